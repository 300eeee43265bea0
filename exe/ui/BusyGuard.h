#pragma once
// Marks a window busy for the duration of a scope and shows the wait cursor. The work
// may close the window, so the end re-finds it by its handle and touches it only when
// the handle still belongs to a window of the guarded class.
#include "CWnd.h"
#include "Cursor.h"
#include "MessageCore.h"

template <class T> class CBusyGuard
{
public:
    CBusyGuard(T* pWnd, BOOL bArg) : m_pWnd(pWnd), m_bArg(bArg), m_bOnUIThread(platform::IsMainThread())
    {
        if (!m_pWnd)
            return;
        m_hWnd = m_pWnd->GetSafeHwnd();
        m_pWnd->SetBusy(TRUE, m_bArg);
        if (m_bOnUIThread)
            m_hPrevCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    }
    ~CBusyGuard()
    {
        if (!m_pWnd || !m_bOnUIThread || !m_hWnd || !IsWindow(m_hWnd))
            return;
        m_pWnd = dynamic_cast<T*>(CWnd::FromHandle(m_hWnd));
        if (!m_pWnd)
            return;
        m_pWnd->SetBusy(FALSE, m_bArg);
        if (m_hPrevCursor)
            SetCursor(m_hPrevCursor);
    }
    CBusyGuard(const CBusyGuard&) = delete;
    CBusyGuard& operator=(const CBusyGuard&) = delete;

private:
    T* m_pWnd;
    HWND m_hWnd = nullptr;
    BOOL m_bArg;
    bool m_bOnUIThread;
    HCURSOR m_hPrevCursor = nullptr;
};

// The guards of a sheet's refresh: the caller marks the window busy itself; the end
// re-finds the window on the user-interface thread only and shows no cursor.
template <class T> class CCursorlessBusyGuard
{
public:
    CCursorlessBusyGuard(T* pWnd, BOOL bArg) : m_pWnd(pWnd), m_hWnd(pWnd ? pWnd->GetSafeHwnd() : nullptr), m_bArg(bArg)
    {
    }
    ~CCursorlessBusyGuard()
    {
        if (!m_pWnd || !m_hWnd || !platform::IsMainThread() || !IsWindow(m_hWnd))
            return;
        if (T* window = dynamic_cast<T*>(CWnd::FromHandle(m_hWnd)); window == m_pWnd)
            window->SetBusy(FALSE, m_bArg);
    }
    CCursorlessBusyGuard(const CCursorlessBusyGuard&) = delete;
    CCursorlessBusyGuard& operator=(const CCursorlessBusyGuard&) = delete;

private:
    T* m_pWnd;
    HWND m_hWnd;
    BOOL m_bArg;
};
