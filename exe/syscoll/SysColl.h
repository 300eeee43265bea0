#pragma once

// Registers the system collections' definitions, folders and views.
void InstallSysColl();
