#pragma once
// Registers the connection dialogs at start: the connection list's runner and the
// report windows' system picker.
void InstallConnectionDialogs();
