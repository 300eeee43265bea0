#pragma once
// A scope without redrawing of a window: off when it begins, on again (after the window's
// refresh message WM_APP+0x86 when asked for) and redrawn when it ends. Sent on the
// user-interface thread, posted from other threads.
#include "Win32Types.h"

class CWnd;

constexpr UINT WM_INSTALLER_REFRESH_LIST = 0x8000 + 0x86;

class CRedrawLock
{
public:
    CRedrawLock(CWnd* window, BOOL refresh = FALSE);
    ~CRedrawLock();
    CRedrawLock(const CRedrawLock&) = delete;
    CRedrawLock& operator=(const CRedrawLock&) = delete;

private:
    void Deliver(UINT message, WPARAM wParam) const;

    HWND m_hWnd = nullptr;
    BOOL m_bRefresh = FALSE;
};
