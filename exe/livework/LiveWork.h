#pragma once
// Live work management: what the folder registers at start.

// The docking pane classes of the main window's live work panes: the object locks, output queues and
// user profiles panes.
void InstallLiveWork();
