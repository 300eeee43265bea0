#include "TreeTableHeaderCtrl.h"

int CTreeTableHeaderCtrl::ColumnAt(CPoint point) const
{
    for (int item = 0; item < GetItemCount(); ++item)
    {
        CRect rect;
        if (GetItemRect(item, &rect) && rect.PtInRect(point))
            return item;
    }
    return -1;
}

LRESULT CTreeTableHeaderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_RBUTTONUP)
        m_ptRightClick = CPoint(lParam);
    return CHeaderCtrl::WindowProc(message, wParam, lParam);
}

BOOL CTreeTableHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message != WM_NOTIFY || !header || header->code != NM_RCLICK || !m_rightClick)
        return CHeaderCtrl::OnChildNotify(message, wParam, lParam, result);
    CPoint screen = m_ptRightClick;
    ClientToScreen(&screen);
    m_rightClick(ColumnAt(m_ptRightClick), screen);
    if (result)
        *result = 1;
    return TRUE;
}
