#include "VantrelMenuButton.h"

#include "CMFCPopupMenu.h"

IMPLEMENT_DYNCREATE(CVantrelMenuButton, CMFCToolBarMenuButton)

void CVantrelMenuButton::OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal,
                                BOOL customizeMode, BOOL highlight, BOOL drawBorder, BOOL grayDisabledButtons)
{
    const CString text = m_strText;
    CMFCToolBarMenuButton::OnDraw(dc, rect, images, horizontal, customizeMode, highlight, drawBorder,
                                  grayDisabledButtons);
    m_strText = text;
}

CMFCPopupMenu* CVantrelMenuButton::CreatePopupMenu()
{
    return new CMFCPopupMenu;
}
