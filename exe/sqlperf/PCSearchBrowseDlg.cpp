#include "PCSearchBrowseDlg.h"

#include "CDataExchange.h"
#include "DBMONDataDefinition.h"
#include "ODBCDataManager.h"
#include "PlanCacheDataDefinition.h"
#include "ReportCatalogLink.h"
#include "SqlMessages.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CPCSearchBrowseDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CPCSearchBrowseDlg, CVantrelDlg)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnRowsArrived)
ON_NOTIFY(NM_DBLCLK, IDC_PCF_LIST, OnDoubleClick)
END_MESSAGE_MAP()

namespace
{
constexpr int kBrowseTextKind = 8;
} // namespace

CPCSearchBrowseDlg::CPCSearchBrowseDlg(const CString& system, const CString& library, const CString& release,
                                       const CString& snapshotName, const CString& table, int kind,
                                       const CString& filter, CWnd* owner, BOOL monitor)
    : CVantrelDlg(IDD_PC_SEARCH_BROWSE, system, owner), m_strLibrary(library), m_strRelease(release),
      m_strSnapshotName(snapshotName), m_strTable(table), m_strFilter(filter), m_iKind(kind), m_bMonitor(monitor)
{
    m_strInfo = "Values of " + library + "/" + table;
}

CPCSearchBrowseDlg::~CPCSearchBrowseDlg()
{
    // The manager reads its definition while it goes: it goes first.
    m_pManager.reset();
    m_pDefinition.reset();
}

CString CPCSearchBrowseDlg::ResultWithoutQuotes() const
{
    CString result = m_strResult;
    result.Remove('\'');
    return result;
}

void CPCSearchBrowseDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PCF_BROWSE_INFO, m_strInfo);
    DDX_Control(pDX, IDC_PCF_LIST, m_list);
}

BOOL CPCSearchBrowseDlg::OnInitDialog()
{
    SetSmallIcon(IDI_PC_SEARCH);
    CString title;
    GetWindowText(title);
    SetTitleWithSystem(title);
    CVantrelDlg::OnInitDialog();
    m_list.SetSystem(m_strSystemName);
    m_list.Init(this);
    // One statement text at a time; several values of every other kind.
    if (m_iKind == kBrowseTextKind)
        m_list.ModifyStyle(0, LVS_SINGLESEL);
    else
        m_list.ModifyStyle(LVS_SINGLESEL, 0);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CPCSearchBrowseDlg::DoInit()
{
    if (m_bMonitor)
        m_pDefinition = std::make_unique<CDBMONDataDefinition>(m_strSystemName, m_strLibrary, m_strTable, m_strTable);
    else
        m_pDefinition = std::make_unique<CPlanCacheDataDefinition>(m_strSystemName, m_strLibrary, m_strTable,
                                                                   m_strTable);
    m_pDefinition->SetOwnerWnd(this);
    if (!m_strRelease.IsEmpty())
        m_pDefinition->SetReportOSVRM(m_strRelease);
    CReportCatalogFilter filter = m_pDefinition->GetReportCatalogFilter();
    filter.m_strComponentCode = "PC";
    filter.m_strCategory = "JFB";
    filter.m_strSubType.Empty();
    filter.m_strVersionCondition.Empty();
    const CReportCatalogListPtr entries = GetReportCatalog(filter);
    if (!entries || entries->empty())
    {
        // The dialog's own line shows it once the initialisation ends; until then a message
        // would go to the main window's bar. Nothing is queried and the list stays empty.
        m_strPendingMessage = kNoQuery;
        m_pDefinition.reset();
        return CVantrelDlg::DoInit();
    }
    CString value = m_strFilter;
    value.Remove('*');
    value.Remove('\'');
    for (const auto& entry : *entries)
        if (!entry->m_strReportSubType.Trim().IsEmpty() && TextToInt(entry->m_strReportSubType) == m_iKind)
        {
            CString sql = entry->m_strSQL;
            sql.Replace("<<FILTER>>", value);
            m_pDefinition->SetSQL(sql);
        }
    m_pDefinition->SetCollectionAndLibrary(m_strLibrary, m_strLibrary);
    m_pDefinition->PrepareDefinition();
    m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), this, FALSE, 0, CString(), FALSE, FALSE,
                                                    nullptr, nullptr, FALSE);
    m_list.AttachDataManager(m_pManager.get(), &m_list, this);
    m_list.EnableWindow(TRUE);
    m_list.EndFill(TRUE);
    return CVantrelDlg::DoInit();
}

LRESULT CPCSearchBrowseDlg::OnRowsArrived(WPARAM wParam, LPARAM lParam)
{
    return m_pManager && m_list.GetSafeHwnd() ? m_list.OnRunSQLThreadFinished(wParam, lParam) : 0;
}

void CPCSearchBrowseDlg::OnDoubleClick(NMHDR*, LRESULT* result)
{
    if (m_list.GetSelectedCount() > 0)
        OnOK();
    *result = 0;
}

void CPCSearchBrowseDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    if (m_list.GetSelectedCount() == 0)
    {
        SetError(kNothingSelected, 0, 0, 0, FALSE, FALSE);
        return;
    }
    CString result;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
    {
        const CString text = GetListCellText(&m_list, row, 0);
        if (m_iKind == kBrowseTextKind)
            result = text;
        else
            result += "'" + text + "', ";
    }
    if (result.Right(2) == ", ")
        result = result.Left(result.GetLength() - 2);
    m_strResult = result;
    CVantrelDlg::OnOK();
}

void CPCSearchBrowseDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 10;
    constexpr double columns = 8;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double top, double bottom)
    { PlaceInRows(static_cast<int>(id), first / columns, last / columns, r + top, r + bottom, bFirstPass); };
    place(IDC_PCF_BROWSE_INFO, 0, 6, 0, 1);
    place(IDOK, 6, 8, 0, 1);
    place(IDCANCEL, 6, 8, 1, 2);
    place(IDC_PCF_LIST, 0, 8, 2, rows);
}
