#include "SWIntervalReportValuesPage.h"

#include "CDataExchange.h"
#include "IntervalPageLayout.h"

IMPLEMENT_DYNAMIC(CSWIntervalReportValuesPage, CSWIntervalReportPage)

CSWIntervalReportValuesPage::CSWIntervalReportValuesPage(CODBCDataManager* pDataManager, UINT nTemplateID,
                                                         const CString& strClassName, int nValueFormat)
    : CSWIntervalReportPage(pDataManager, nTemplateID, strClassName), m_nValueFormat(nValueFormat)
{
}

void CSWIntervalReportValuesPage::InitResizeLayout(BOOL bFirstPass)
{
    CSWIntervalReportPage::InitResizeLayout(bFirstPass);
    PlaceHeadingAndList(*this, kHeading, kList, bFirstPass);
}

void CSWIntervalReportValuesPage::DoDataExchange(CDataExchange* pDX)
{
    CSWIntervalReportPage::DoDataExchange(pDX);
    if (GetDlgItem(kList) && !ValueList().GetSafeHwnd())
        DDX_Control(pDX, kList, ValueList());
}

BOOL CSWIntervalReportValuesPage::OnInitDialog()
{
    if (!CSWIntervalReportPage::OnInitDialog())
        return FALSE;
    if (CVirtualListCtrl& list = ValueList(); list.GetSafeHwnd())
    {
        list.Init(this);
        list.AddColumn("Description", LVCFMT_LEFT);
        list.AddColumn("Value", m_nValueFormat);
    }
    UpdatePageData(FALSE);
    return TRUE;
}

BOOL CSWIntervalReportValuesPage::DoInit()
{
    if (!CSWIntervalReportPage::DoInit())
        return FALSE;
    return Refresh();
}

BOOL CSWIntervalReportValuesPage::IsSQLRunning()
{
    return CSWIntervalReportPage::IsSQLRunning() || m_rows.IsBusy();
}

BOOL CSWIntervalReportValuesPage::ReadIntervalRow(const CString& statement)
{
    if (!m_pParentQD)
        return FALSE;
    if (!m_rows.Read(*m_pParentQD, this, statement))
    {
        ShowStatementError("SQL statement in Interval Details failed", m_rows.LastError(), m_rows.SentStatement(),
                           m_rows.SystemName());
        return FALSE;
    }
    if (!m_rows.MoveToInterval(m_strInterval))
    {
        SetError("No data found", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    return TRUE;
}

void CSWIntervalReportValuesPage::BeginFill()
{
    CVirtualListCtrl& list = ValueList();
    list.SetRedraw(FALSE);
    list.DeleteAllItems();
}

void CSWIntervalReportValuesPage::AddValueRow(const CString& name, const CString& value)
{
    CVirtualListCtrl& list = ValueList();
    const int row = list.InsertItem(list.GetItemCount(), name.GetString());
    list.SetItemText(row, 1, value.GetString());
}

void CSWIntervalReportValuesPage::EndFill()
{
    CVirtualListCtrl& list = ValueList();
    list.AutoSizeColumns(TRUE, TRUE);
    list.SetRedraw(TRUE);
    UpdatePageData(FALSE);
}
