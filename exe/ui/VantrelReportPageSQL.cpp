#include "VantrelReportPageSQL.h"

#include "ODBCDataManager.h"
#include "SheetResourceIds.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CVantrelReportPageSQL, CAppPropertyPage)

CVantrelReportPageSQL::CVantrelReportPageSQL(CODBCDataManager* pDataManager)
    : CAppPropertyPage(pDataManager, IDD_REPORT_PAGE_SQL, CString(), "CVantrelReportPageSQL", "Halvos")
{
    if (m_pSourceDefinition)
        m_strStartTitle = m_strTitleText = m_pSourceDefinition->m_strParameterizedTitle;
}

BOOL CVantrelReportPageSQL::DoInit()
{
    SetDlgItemText(IDC_REPORT_TITLE, m_strTitleText.GetString());
    if (m_pSourceDefinition)
        SetDlgItemText(IDC_REPORT_SQL, m_pSourceDefinition->m_strSQL.GetString());
    return TRUE;
}

BOOL CVantrelReportPageSQL::SaveChanges()
{
    if (GetSafeHwnd() && GetDlgItem(IDC_REPORT_TITLE))
        GetDlgItemText(IDC_REPORT_TITLE, m_strTitleText);
    return CAppPropertyPage::SaveChanges();
}

void CVantrelReportPageSQL::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceControl(IDC_REPORT_TITLE, 0, row * m_grid.m_dRowFraction, 1, (row + 1) * m_grid.m_dRowFraction, bFirstPass,
                 row);
    PlaceControl(IDC_REPORT_SQL, 0, (row + 1) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 1);
}
