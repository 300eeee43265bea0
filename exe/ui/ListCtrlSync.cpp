#include "ListCtrlSync.h"

#include "MessageCore.h"
#include "UiIds.h"

IMPLEMENT_DYNAMIC(CListCtrlSync, CVirtualListCtrl)

void CListCtrlSync::SetPartner(CListCtrlSync* pPartner)
{
    m_pPartner = pPartner;
    m_hPartner = pPartner ? pPartner->GetSafeHwnd() : nullptr;
}

CListCtrlSync* CListCtrlSync::GetPartner() const
{
    // The handle tells whether the partner object still stands behind the pointer.
    if (!m_pPartner || !m_hPartner || CWnd::FromHandle(m_hPartner) != m_pPartner)
        return nullptr;
    return m_pPartner->IsValid() ? m_pPartner : nullptr;
}

void CListCtrlSync::ShowTopRowInPartner()
{
    CListCtrlSync* partner = GetPartner();
    if (!partner || partner->IsListBusy())
        return;
    const int top = CListCtrl::GetTopIndex();
    if (top >= 0 && top <= partner->GetItemCount() - 1)
        partner->EnsureVisible(top, FALSE);
}

void CListCtrlSync::SyncSelection(BOOL bSuspendRedraw)
{
    CListCtrlSync* partner = GetPartner();
    if (!partner)
        return;
    const bool suspend = bSuspendRedraw && platform::IsMainThread();
    if (suspend)
        partner->SendMessage(WM_SETREDRAW, FALSE, 0);
    partner->SetItemState(-1, 0, LVIS_SELECTED);
    const int count = partner->GetItemCount();
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0 && row < count; row = GetNextItem(row, LVNI_SELECTED))
        partner->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    if (suspend)
        partner->SendMessage(WM_SETREDRAW, TRUE, 0);
}

LRESULT CListCtrlSync::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_VANTREL_SYNC_PARTNER)
    {
        if (wParam == 0)
            ShowTopRowInPartner();
        SyncSelection(wParam != 0);
        return 0;
    }
    const LRESULT result = CVirtualListCtrl::WindowProc(message, wParam, lParam);
    // The list moves and selects once the input has reached it: the partner follows then.
    if (m_pPartner)
    {
        if (message == WM_KEYDOWN || message == WM_MOUSEWHEEL || message == WM_VSCROLL)
            PostMessage(WM_VANTREL_SYNC_PARTNER, 0, 0);
        else if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)
            PostMessage(WM_VANTREL_SYNC_PARTNER, 1, 0);
    }
    return result;
}
