#pragma once

// Registers the factory of the program's graph displays, scales and labels, and completes
// the graph window's entry with the graph view.
void InstallGraphViews();
