#include "SWIntervalReportPageWaitObj.h"

#include "CDataExchange.h"
#include "IntervalPageLayout.h"
#include "ODBCDataManager.h"
#include "SWIntervalReportPropSheet.h"

IMPLEMENT_DYNAMIC(CSWIntervalReportPageWaitObj, CSWIntervalReportPage)

CSWIntervalReportPageWaitObj::CSWIntervalReportPageWaitObj(CODBCDataManager* pDataManager)
    : CSWIntervalReportPage(pDataManager, kTemplateID, "CSWIntervalReportPageWaitObj")
{
}

void CSWIntervalReportPageWaitObj::InitResizeLayout(BOOL bFirstPass)
{
    CSWIntervalReportPage::InitResizeLayout(bFirstPass);
    if (m_bJobWaitData)
        PlaceHeadingAndList(*this, kHeading, kList, bFirstPass);
}

void CSWIntervalReportPageWaitObj::DoDataExchange(CDataExchange* pDX)
{
    CSWIntervalReportPage::DoDataExchange(pDX);
    if (GetDlgItem(kList) && !m_listWaitObject.GetSafeHwnd())
        DDX_Control(pDX, kList, m_listWaitObject);
}

BOOL CSWIntervalReportPageWaitObj::OnInitDialog()
{
    if (!CSWIntervalReportPage::OnInitDialog())
        return FALSE;
    UpdatePageData(FALSE);
    if (m_listWaitObject.GetSafeHwnd())
    {
        m_listWaitObject.Init(this);
        m_listWaitObject.AddColumn("Description", LVCFMT_LEFT);
        m_listWaitObject.AddColumn("Value", LVCFMT_LEFT);
    }
    return TRUE;
}

BOOL CSWIntervalReportPageWaitObj::DoInit()
{
    if (!CSWIntervalReportPage::DoInit())
        return FALSE;
    return m_bJobWaitData ? Refresh() : FALSE;
}

BOOL CSWIntervalReportPageWaitObj::Refresh()
{
    CSWIntervalReportPropSheet* sheet = GetIntervalSheet();
    if (!CSWIntervalReportPage::Refresh() || !sheet || !m_listWaitObject.GetSafeHwnd())
        return FALSE;
    m_listWaitObject.DeleteAllItems();
    UpdatePageData(TRUE);
    // The general information's row of the interval.
    auto field = [sheet](const char* column)
    {
        CString value;
        if (CODBCDataManager* general = sheet->GetGeneralInfoDM(); general && general->FindColumn(column) >= 0)
            general->GetFieldValue(column, value);
        return value.Trim();
    };
    const std::pair<const char*, CString> rows[] = {
        {"Wait object name", sheet->m_strWaitObject},
        {"Wait object type description", field("WOOBJTYPD")},
        {"Wait object segment type description", field("WOSEGTYPD")},
        {"Object type (hex)", sheet->m_strWaitObjectType},
        {"Segment type (hex)", field("WOSEGTYP")},
        {"LIC wait object", field("LICWO")},
        {"Current or last LIC wait object handle", sheet->m_strWaitObjectHandle},
        {"Wait object base segment address", field("WOBASSEG")},
    };
    for (const auto& [name, value] : rows)
    {
        if (value.IsEmpty() || value == "0")
            continue;
        const int row = m_listWaitObject.InsertItem(m_listWaitObject.GetItemCount(), name);
        m_listWaitObject.SetItemText(row, 1, value.GetString());
    }
    m_listWaitObject.AutoSizeColumns(TRUE, TRUE);
    UpdatePageData(FALSE);
    return TRUE;
}
