#pragma once
// The search panes and SQL editor: what the folder registers at start.

// The docking pane classes of the main window: the library filter pane.
void InstallSearch();
