#include "ActiveJobPageDetails.h"

#include "ActiveJobSheet.h"
#include "RedrawLock.h"
#include "SheetIds.h"

IMPLEMENT_DYNAMIC(CActiveJobPageDetails, CAppPropertyPage)

CActiveJobPageDetails::CActiveJobPageDetails(CActiveJobSheet& sheet, const CString& system)
    : CAppPropertyPage(nullptr, IDD_TWO_PANE_PAGE_WIDE, system, "CActiveJobPageDetails", "Halvos"), m_sheet(sheet)
{
}

BOOL CActiveJobPageDetails::OnInitDialog()
{
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(IDC_TWO_PANE_BODY, this))
    {
        m_list.Init(this);
        m_list.InsertColumn(0, "Description", LVCFMT_LEFT, 200);
        m_list.InsertColumn(1, "Value", LVCFMT_LEFT, 300);
    }
    return CAppPropertyPage::OnInitDialog();
}

BOOL CActiveJobPageDetails::DoInit()
{
    FillRows();
    return TRUE;
}

BOOL CActiveJobPageDetails::Refresh()
{
    if (!CAppPropertyPage::Refresh())
        return FALSE;
    if (!m_sheet.LoadGeneralInfo(this, FALSE))
        SetError(m_sheet.m_strLastError, 0, 0, 0, FALSE, FALSE);
    FillRows();
    return TRUE;
}

void CActiveJobPageDetails::FillRows()
{
    if (!m_list.GetSafeHwnd())
        return;
    CRedrawLock lock(&m_list);
    m_list.DeleteAllItems();
    for (const auto& [name, value] : m_sheet.m_info.Rows())
        AddPropertyRow(name, value, TRUE, TRUE);
    m_list.EndFill(TRUE);
}

void CActiveJobPageDetails::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    PlaceInRows(IDC_TWO_PANE_BODY, 0, 1, m_dCurrentRow, m_grid.m_dRows, bFirstPass);
}
