#pragma once
// A window the main window remembers: its object and its handle, set and cleared
// together. It reads as absent once the handle is no window, so a view that died
// without saying so is not used.
#include "CWnd.h"

struct RememberedWindow
{
    CWnd* m_pWnd = nullptr;
    HWND m_hWnd = nullptr;

    // A null or dead window clears the pair; TRUE when the window was kept.
    BOOL Set(CWnd* window);
    void Clear()
    {
        m_pWnd = nullptr;
        m_hWnd = nullptr;
    }
    // The object while its handle is still its window, else null.
    CWnd* Get() const;
};
