#include "VantrelReportListPage.h"

#include "SheetResourceIds.h"

IMPLEMENT_DYNAMIC(CVantrelReportListPage, CAppPropertyPage)

CVantrelReportListPage::CVantrelReportListPage(CODBCDataManager* pDataManager, UINT nTemplateID,
                                               const CString& strClassName)
    : CAppPropertyPage(pDataManager, nTemplateID, CString(), strClassName, "Halvos")
{
}

BOOL CVantrelReportListPage::OnInitDialog()
{
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(IDC_REPORT_LIST, this))
    {
        m_list.Init(this);
        m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 160);
        m_list.InsertColumn(1, "Value", LVCFMT_LEFT, 300);
    }
    return CAppPropertyPage::OnInitDialog();
}

void CVantrelReportListPage::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_REPORT_LIST, 0, m_dCurrentRow * m_grid.m_dRowFraction, 1, 1, bFirstPass, m_dCurrentRow,
                     &m_list);
}
