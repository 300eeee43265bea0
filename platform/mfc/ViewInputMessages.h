#pragma once
// The mouse, key, cursor, scroll and file-drop messages that a view's child control hands
// to the view first: on Windows the view's window is the control itself.
#include "WinMessages.h"

inline bool IsViewInputMessage(UINT message)
{
    switch (message)
    {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEWHEEL:
    case WM_MOUSELEAVE:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SETCURSOR:
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_DROPFILES:
        return true;
    default:
        return false;
    }
}
