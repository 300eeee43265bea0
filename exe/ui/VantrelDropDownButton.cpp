#include "VantrelDropDownButton.h"

#include "CWnd.h"
#include "ControlMessages.h"
#include "Cursor.h"

IMPLEMENT_DYNCREATE(CVantrelDropDownButton, CMFCToolBarMenuButton)

CVantrelDropDownButton::CVantrelDropDownButton(UINT id, int image, HMENU menu) : CMFCToolBarMenuButton(id, menu, image)
{
    m_bDrawDownArrow = TRUE;
}

SIZE CVantrelDropDownButton::OnCalculateSize(CDC* dc, const CSize& sizeDefault, BOOL horizontal)
{
    SIZE size = CMFCToolBarMenuButton::OnCalculateSize(dc, sizeDefault, horizontal);
    size.cx += kArrowWidth;
    return size;
}

BOOL CVantrelDropDownButton::OnClick(CWnd* wnd, BOOL)
{
    if (!wnd || !wnd->GetSafeHwnd())
        return FALSE;
    CPoint cursor;
    GetCursorPos(&cursor);
    wnd->ScreenToClient(&cursor);
    if (cursor.x < m_rect.right - kArrowWidth || !m_rect.PtInRect(cursor))
        return FALSE;
    CWnd* owner = wnd->GetOwner() ? wnd->GetOwner() : wnd->GetParent();
    if (!owner)
        return FALSE;
    NMTOOLBAR info;
    info.hdr.hwndFrom = wnd->GetSafeHwnd();
    info.hdr.idFrom = static_cast<UINT_PTR>(wnd->GetDlgCtrlID());
    info.hdr.code = TBN_DROPDOWN;
    info.iItem = static_cast<int>(m_nID);
    info.rcButton = m_rect;
    owner->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
    return TRUE;
}
