#pragma once
// Live work management: what the folder registers at start.

// The docking pane classes of the main window's live work panes: the object locks, output queues,
// user profiles, spool files, tables, objects and IFS links panes.
void InstallLiveWork();
