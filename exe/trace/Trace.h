#pragma once

// Registers the trace collections' definitions, folders and views.
void InstallTrace();
