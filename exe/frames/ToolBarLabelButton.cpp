#include "ToolBarLabelButton.h"

IMPLEMENT_SERIAL(CToolBarLabelButton, CMFCToolBarButton, 1)

CToolBarLabelButton::CToolBarLabelButton()
{
    m_bText = TRUE;
    m_nID = 0;
    m_iImage = -1;
}

void CToolBarLabelButton::OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal,
                                 BOOL customizeMode, BOOL highlight, BOOL drawBorder, BOOL grayDisabledButtons)
{
    const UINT style = m_nStyle;
    m_nStyle &= ~kDisabledStyle;
    CMFCToolBarButton::OnDraw(dc, rect, images, horizontal, customizeMode, highlight, drawBorder,
                              grayDisabledButtons);
    m_nStyle = style;
}
