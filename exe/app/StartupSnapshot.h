#pragma once
// The test switch of a run with a display: once the start and its checks are done, the
// program's top-level windows, the main window's geometry and the connection list's
// rows go into a state file (JSON), and a picture of the main window into an image file.
#include "CString.h"

class CVantrelAppWnd;

class CStartupSnapshot
{
public:
    // Waits (pumping) up to the time for the main window to be shown and painted, then
    // writes both files. FALSE with the reason when either cannot be written.
    static BOOL Write(CVantrelAppWnd& window, const CString& statePath, const CString& grabPath, CString& error);
};
