#pragma once
// The partition layer: registers how the workbench makes its partition helpers.
void InstallPartitions();
