#pragma once
// The test switch of a run with a display: once the start and its checks are done, the
// program's top-level windows (a frame's MDI children and status-pane texts, the shown
// rows of their trees and lists, a tree row with its level and selection, a list row with
// each cell's text, a graph window's plot,
// load state and series colours; a dialog's trees and lists),
// the main window's geometry and the connection list's rows go into a state file (JSON),
// and a picture of each top-level window into an image file (the main window's under the
// given name). Each SIGUSR1 writes both again, from the event loop.
#include "CString.h"

class CVantrelAppWnd;

class CStartupSnapshot
{
public:
    // Waits (pumping) up to the time for the main window to be shown and painted, then
    // writes both files. FALSE with the reason when either cannot be written.
    static BOOL Write(CVantrelAppWnd& window, const CString& statePath, const CString& grabPath, CString& error);
    // From now on SIGUSR1 rewrites the files while the main window lives; FALSE when the
    // signal cannot be routed to the event loop.
    static BOOL RewriteOnSignal(CVantrelAppWnd& window, const CString& statePath, const CString& grabPath);
    // The picture of the top-level window number n (from 1) beside the main window's.
    static CString OtherGrabPath(const CString& grabPath, int n);
};
