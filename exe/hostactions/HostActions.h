#pragma once
// The dialogs of the actions on host objects: the explorer list's and tree's commands open
// them through the links those declare, set here at start.
void InstallHostActions();
