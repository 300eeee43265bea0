#pragma once
// A window kept above all others for a while (SetWindowPos with HWND_TOPMOST and back).
// Only the native window's stacking flag changes: the window is neither hidden, moved
// nor resized, so a modal loop it runs goes on.
#include "Win32Types.h"

namespace platform
{
// The top-level window of the window's widget made topmost or not; FALSE when the window
// has no native window on this thread.
BOOL SetWindowTopmost(HWND hWnd, BOOL topmost);
// TRUE while the window's top-level native window stays on top.
BOOL IsWindowTopmost(HWND hWnd);

// Topmost from construction to the end of the scope, when it was not before.
class CTopmostScope
{
public:
    explicit CTopmostScope(HWND hWnd);
    ~CTopmostScope();
    CTopmostScope(const CTopmostScope&) = delete;
    CTopmostScope& operator=(const CTopmostScope&) = delete;

private:
    HWND m_hWnd;
    BOOL m_bRaised = FALSE;
};
} // namespace platform
