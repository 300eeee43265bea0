#pragma once
// The parameters of MDI tabs and tab groups.
#include "CArchive.h"
#include "CMFCTabCtrl.h"

class CMDITabInfo
{
public:
    CMFCTabCtrl::Location m_tabLocation = CMFCTabCtrl::LOCATION_TOP;
    CMFCTabCtrl::Style m_style = CMFCTabCtrl::STYLE_3D_SCROLLED;
    BOOL m_bTabCloseButton = TRUE;
    BOOL m_bTabIcons = FALSE;
    BOOL m_bTabCustomTooltips = FALSE;
    BOOL m_bAutoColor = FALSE;
    BOOL m_bDocumentMenu = FALSE;
    BOOL m_bEnableTabSwap = TRUE;
    BOOL m_bFlatFrame = TRUE;
    BOOL m_bActiveTabCloseButton = FALSE;
    int m_nTabBorderSize = 2;

    void Serialize(CArchive& archive);
};
