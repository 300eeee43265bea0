#include "RedrawLock.h"

#include "CWnd.h"
#include "MessageCore.h"
#include "WinMessages.h"
#include "WindowStyles.h"

CRedrawLock::CRedrawLock(CWnd* window, BOOL refresh) : m_bRefresh(refresh)
{
    const HWND handle = window ? window->GetSafeHwnd() : nullptr;
    if (!handle || !::IsWindow(handle))
        return;
    m_hWnd = handle;
    Deliver(WM_SETREDRAW, FALSE);
}

CRedrawLock::~CRedrawLock()
{
    if (!m_hWnd || !::IsWindow(m_hWnd))
        return;
    if (m_bRefresh)
        Deliver(WM_INSTALLER_REFRESH_LIST, 0);
    Deliver(WM_SETREDRAW, TRUE);
    if (platform::IsMainThread())
        if (CWnd* window = CWnd::FromHandle(m_hWnd))
            window->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CRedrawLock::Deliver(UINT message, WPARAM wParam) const
{
    if (platform::IsMainThread())
        ::SendMessage(m_hWnd, message, wParam, 0);
    else
        ::PostMessage(m_hWnd, message, wParam, 0);
}
