#include "PexDfnPageGen.h"

#include "CDataExchange.h"
#include "PexDfnData.h"
#include "PexFtrData.h"
#include "TraceResourceIds.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CPexDfnPageGen, CAppPropertyPage)

CPexDfnPageGen::CPexDfnPageGen(CPexDfnData* pDefinition)
    : CAppPropertyPage(nullptr, IDD_PEX_DFN_PAGE_GEN, pDefinition ? pDefinition->m_strSystem : CString(),
                       "CPexDfnPageGen", "Halvos"),
      m_pDefinition(pDefinition)
{
}

CPexDfnPageGen::CPexDfnPageGen(CPexFtrData* pFilter)
    : CAppPropertyPage(nullptr, IDD_PEX_DFN_PAGE_GEN, pFilter ? pFilter->m_strSystemName : CString(),
                       "CPexDfnPageGen", "Halvos"),
      m_pFilter(pFilter)
{
}

BOOL CPexDfnPageGen::OnInitDialog()
{
    CAppPropertyPage::OnInitDialog();
    if (m_pDefinition)
    {
        m_strHeading = "PEX definition information:";
        m_strInfo = m_pDefinition->GetSummary();
    }
    else if (m_pFilter)
    {
        m_strHeading = "PEX filter information:";
        m_strInfo = m_pFilter->GetDescription();
    }
    UpdateData(FALSE);
    if (m_editInfo.GetSafeHwnd())
    {
        // The columns of the text line up only in the fixed-pitch font, which replaces the
        // program font the base page gave every control.
        if (CAppPropertyPage::m_pFont)
            m_editInfo.SetFont(CVantrelPreferences::GetFixedFont(), TRUE);
        m_editInfo.SetSel(0, 0);
        m_editInfo.LineScroll(-m_editInfo.GetFirstVisibleLine());
    }
    ClearWaitMessage();
    return TRUE;
}

void CPexDfnPageGen::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PEX_DFN_INFO, m_editInfo);
    DDX_Text(pDX, IDC_PEX_DFN_INFO, m_strInfo);
    DDX_Text(pDX, IDC_PEX_DFN_HEADING, m_strHeading);
}

void CPexDfnPageGen::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    PlaceControl(IDC_PEX_DFN_INFO, 0, 0, 1, 1, bFirstPass);
}
