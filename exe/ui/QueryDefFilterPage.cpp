#include "QueryDefFilterPage.h"

#include "QueryDefSheetIds.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CQueryDefFilterPage, CQueryDefPage)

CQueryDefFilterPage::CQueryDefFilterPage(CVantrelQueryDefinition* pDefinition)
    : CQueryDefPage(pDefinition, IDD_QUERY_DEF_FILTERS),
      m_iCaseSensitive(CVantrelPreferences::GetInt("CVantrelFilterDlg_m_iCaseSensitive", 1))
{
}
