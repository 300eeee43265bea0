#pragma once
// One sign-on request of the installer's sheet. A worker holds it by shared ownership, so
// a request whose caller gave up waiting lives until the worker is done with it.
#include "CString.h"
#include "Win32Types.h"

#include <atomic>

struct ConnectionParms
{
    CString system;
    // Shown as " (n)" in the texts when 1 to 9999.
    int connectionNumber = 0;
    CString userId;
    CString password;
    BOOL requirePassword = FALSE;
    HWND statusWindow = nullptr;
    HWND ownerWindow = nullptr;
    // The signed-on system object; untouched on failure.
    std::atomic<ULONG> result{0};
};
