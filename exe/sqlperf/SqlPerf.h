#pragma once

// Registers the SQL performance definitions, sheets and dialogs.
void InstallSqlPerf();
