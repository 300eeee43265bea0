#pragma once
// The search panes and SQL editor: what the folder registers at start.

// The docking pane classes of the main window and the data viewers: the library filter
// pane, the find pane and the data viewers' data pane.
void InstallSearch();
