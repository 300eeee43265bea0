#include "QueryDefPage.h"

#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CQueryDefPage, CAppPropertyPage)

CQueryDefPage::CQueryDefPage(CVantrelQueryDefinition* pDefinition, UINT nTemplateID)
    : CAppPropertyPage(nullptr, nTemplateID, pDefinition ? pDefinition->GetSystemName() : CString(), "CQueryDefPage",
                       "Halvos"),
      m_pDefinition(pDefinition)
{
}
