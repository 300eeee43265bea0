#pragma once
// Suspends a window's drawing for a scope: redraw off at the start, and at the end the
// "redraw ended" message, redraw on and a redraw of the window with its children at once.
// On the user-interface thread the messages are sent; from any other thread they are posted
// and the final redraw is left to the window.
#include "Win32Types.h"

class CWnd;

class CRedrawLock
{
public:
    // The message the window gets before its redraw is switched back on.
    static constexpr UINT kRedrawEndedMessage = 32902;

    explicit CRedrawLock(CWnd* window);
    explicit CRedrawLock(HWND window);
    ~CRedrawLock();
    CRedrawLock(const CRedrawLock&) = delete;
    CRedrawLock& operator=(const CRedrawLock&) = delete;

private:
    void Deliver(UINT message, WPARAM wParam) const;

    HWND m_hWnd = nullptr;
    bool m_bOnUserInterfaceThread = false;
};
