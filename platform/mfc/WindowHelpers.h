#pragma once
// Small window and pumping helpers both programs use as the class library's callers do.
#include "Win32Types.h"

class CWnd;

// The window exists, is visible and enabled and, with bForeground, is the active
// top-level window or a child of it. FALSE for a null window.
BOOL IsWindowUsable(const CWnd* window, BOOL bForeground);
// Hides or shows the window without activating, moving, sizing or redrawing it.
void HideWindowQuietly(CWnd* window);
void ShowWindowQuietly(CWnd* window);
// Pumps until the object is signalled; user-interface thread and non-null handle only.
void PumpUntilSignaled(HANDLE handle);
// Drains the waiting events and runs the application's idle work once.
void PeekAndPump();
