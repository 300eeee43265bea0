#include "RedrawLock.h"

#include "CWnd.h"
#include "MessageCore.h"
#include "WinMessages.h"
#include "WindowStyles.h"

CRedrawLock::CRedrawLock(CWnd* window) : CRedrawLock(window ? window->GetSafeHwnd() : nullptr)
{
}

CRedrawLock::CRedrawLock(HWND window) : m_hWnd(window), m_bOnUserInterfaceThread(platform::IsMainThread())
{
    Deliver(WM_SETREDRAW, FALSE);
}

CRedrawLock::~CRedrawLock()
{
    Deliver(kRedrawEndedMessage, 0);
    Deliver(WM_SETREDRAW, TRUE);
    if (!m_bOnUserInterfaceThread)
        return;
    if (CWnd* window = CWnd::FromHandlePermanent(m_hWnd))
        window->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CRedrawLock::Deliver(UINT message, WPARAM wParam) const
{
    if (!m_hWnd)
        return;
    if (m_bOnUserInterfaceThread)
        ::SendMessage(m_hWnd, message, wParam, 0);
    else
        ::PostMessage(m_hWnd, message, wParam, 0);
}
