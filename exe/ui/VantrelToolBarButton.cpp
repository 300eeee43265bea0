#include "VantrelToolBarButton.h"

#include "DrawingObjects.h"

#include "CDC.h"

IMPLEMENT_DYNCREATE(CVantrelToolBarButton, CMFCToolBarButton)

void CVantrelToolBarButton::OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages*, BOOL, BOOL customizeMode,
                                   BOOL highlight, BOOL, BOOL)
{
    bool active = highlight || (m_nStyle & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
    // While the toolbar is customised only locked buttons keep their state.
    if (customizeMode && !m_bLocked)
        active = false;
    if (!m_bDisableFill)
    {
        if (active)
            dc->FillSolidRect(&rect, g_crHighlight);
        CMFCVisualManager::GetInstance()->OnFillButtonInterior(
            dc, this, rect, active ? CMFCVisualManager::ButtonsIsHighlighted : CMFCVisualManager::ButtonsIsRegular);
    }
    DrawLabel(dc, rect);
}
