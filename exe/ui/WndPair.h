#pragma once
// A window remembered as its object and its handle, set and cleared together. It reads
// null as soon as the handle is no longer a window or belongs to another object, so a
// window destroyed meanwhile is never used.
#include "CWnd.h"
#include "MessageCore.h"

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
    // Off the user-interface thread the window's map cannot be read: with permission the
    // remembered window while its own handle is still that window, else null.
    CWnd* Get(BOOL allowOtherThread) const
    {
        if (platform::IsMainThread())
            return Get();
        if (!allowOtherThread || !m_pWnd || !m_hWnd || !IsWindow(m_hWnd))
            return nullptr;
        return m_pWnd->GetSafeHwnd() == m_hWnd ? m_pWnd : nullptr;
    }
    HWND Handle() const { return m_hWnd; }
    bool IsSet() const { return m_hWnd != nullptr; }

private:
    CWnd* m_pWnd = nullptr;
    HWND m_hWnd = nullptr;
};
