#include "BusyGuard.h"

#include "CWnd.h"
#include "VantrelView.h"
#include "globals.h"

CBusyGuard::CBusyGuard(CVantrelView& view, CWnd* window) : m_view(view), m_hWnd(window ? window->GetSafeHwnd() : nullptr)
{
    m_view.SetBusy(TRUE);
}

CBusyGuard::~CBusyGuard()
{
    // The view belongs to the window: once the window is gone, so may be the view.
    if (IsUIThread() && ::IsWindow(m_hWnd))
        m_view.SetBusy(FALSE);
}
