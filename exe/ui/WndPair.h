#pragma once
// A window remembered as its object and its handle, set and cleared together. It reads
// null as soon as the handle is no longer a window or belongs to another object, so a
// window destroyed meanwhile is never used.
#include "CWnd.h"

class CWndPair
{
public:
    // Remembers the window when its handle is a window, else clears the pair.
    void Set(CWnd* pWnd)
    {
        m_pWnd = pWnd;
        m_hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
        if (!m_hWnd || !IsWindow(m_hWnd))
            Clear();
    }
    void Clear()
    {
        m_pWnd = nullptr;
        m_hWnd = nullptr;
    }
    CWnd* Get() const
    {
        if (!m_hWnd || !IsWindow(m_hWnd))
            return nullptr;
        return CWnd::FromHandlePermanent(m_hWnd) == m_pWnd ? m_pWnd : nullptr;
    }
    HWND Handle() const { return m_hWnd; }
    bool IsSet() const { return m_hWnd != nullptr; }

private:
    CWnd* m_pWnd = nullptr;
    HWND m_hWnd = nullptr;
};
