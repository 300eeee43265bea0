#pragma once

// Registers the factory of the program's graph displays, scales and labels.
void InstallGraphViews();
