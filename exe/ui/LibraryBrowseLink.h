#pragma once
// The host-object dialog that lists a system's libraries for a choice, as the dialogs
// below it open it: its subsystem registers the runner at start. User-interface thread.
#include "CString.h"

#include <functional>

class CWnd;

// Runs the browse modally for the system with the filter (a name or a generic name);
// with IDOK the library holds the chosen one.
using LibraryBrowser = std::function<int(CWnd* owner, const CString& system, const CString& filter, CString& library)>;

void SetLibraryBrowser(LibraryBrowser browser);
// An empty function while none is registered.
LibraryBrowser GetLibraryBrowser();
