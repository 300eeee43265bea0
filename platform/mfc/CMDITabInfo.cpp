#include "CMDITabInfo.h"

void CMDITabInfo::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
    {
        archive << static_cast<int>(m_tabLocation) << static_cast<int>(m_style) << m_bTabCloseButton << m_bTabIcons
                << m_bTabCustomTooltips << m_bAutoColor << m_bDocumentMenu << m_bEnableTabSwap << m_nTabBorderSize;
        return;
    }
    int location = 0;
    int style = 0;
    archive >> location >> style >> m_bTabCloseButton >> m_bTabIcons >> m_bTabCustomTooltips >> m_bAutoColor >>
        m_bDocumentMenu >> m_bEnableTabSwap >> m_nTabBorderSize;
    m_tabLocation = location == CMFCTabCtrl::LOCATION_BOTTOM ? CMFCTabCtrl::LOCATION_BOTTOM : CMFCTabCtrl::LOCATION_TOP;
    m_style =
        static_cast<CMFCTabCtrl::Style>(std::clamp(style, 0, static_cast<int>(CMFCTabCtrl::STYLE_3D_ROUNDED_SCROLL)));
}
