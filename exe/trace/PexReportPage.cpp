#include "PexReportPage.h"

#include "PexDataDefinition.h"

IMPLEMENT_DYNAMIC(CPexReportPage, CAppPropertyPage)

CPexReportPage::CPexReportPage(CPexDataDefinition* pDefinition, UINT nTemplateID)
    : CAppPropertyPage(nullptr, nTemplateID, pDefinition ? pDefinition->m_strSystemName : CString(), "CPexReportPage",
                       "Halvos"),
      m_pReportDefinition(pDefinition)
{
    if (pDefinition)
    {
        m_strCollectionName = pDefinition->GetCollectionName();
        m_strLibraryName = pDefinition->GetLibraryName();
    }
}

CPexReportPage::~CPexReportPage() = default;

BOOL CPexReportPage::OnSetActive()
{
    if (!CAppPropertyPage::OnSetActive())
        return FALSE;
    UpdateData(FALSE);
    return TRUE;
}
