#include "PCSearchBrowseDlg.h"

#include "CDataExchange.h"
#include "DBMONDataDefinition.h"
#include "ODBCDataManager.h"
#include "PlanCacheDataDefinition.h"
#include "ReportCatalogLink.h"
#include "SqlMessages.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CPCSearchBrowseDlg, CListBrowseDlg)

namespace
{
constexpr int kBrowseTextKind = 8;
} // namespace

CPCSearchBrowseDlg::CPCSearchBrowseDlg(const CString& system, const CString& library, const CString& release,
                                       const CString& snapshotName, const CString& table, int kind,
                                       const CString& filter, CWnd* owner, BOOL monitor)
    : CListBrowseDlg(IDD_PC_SEARCH_BROWSE, system, owner, IDC_PCF_LIST, RunState::Ignored, DoubleClick::Handled),
      m_strLibrary(library), m_strRelease(release), m_strSnapshotName(snapshotName), m_strTable(table),
      m_strFilter(filter), m_iKind(kind), m_bMonitor(monitor)
{
    m_strInfo = "Values of " + library + "/" + table;
}

CString CPCSearchBrowseDlg::ResultWithoutQuotes() const
{
    CString result = m_strResult;
    result.Remove('\'');
    return result;
}

void CPCSearchBrowseDlg::DoDataExchange(CDataExchange* pDX)
{
    CListBrowseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PCF_BROWSE_INFO, m_strInfo);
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
    std::unique_ptr<CPlanCacheDataDefinition> definition;
    if (m_bMonitor)
        definition = std::make_unique<CDBMONDataDefinition>(m_strSystemName, m_strLibrary, m_strTable, m_strTable);
    else
        definition = std::make_unique<CPlanCacheDataDefinition>(m_strSystemName, m_strLibrary, m_strTable, m_strTable);
    definition->SetOwnerWnd(this);
    if (!m_strRelease.IsEmpty())
        definition->SetReportOSVRM(m_strRelease);
    CReportCatalogFilter filter = definition->GetReportCatalogFilter();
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
            definition->SetSQL(sql);
        }
    definition->SetCollectionAndLibrary(m_strLibrary, m_strLibrary);
    definition->PrepareDefinition();
    MakeListManager(std::move(definition));
    AttachList();
    m_list.EnableWindow(TRUE);
    m_list.EndFill(TRUE);
    return CVantrelDlg::DoInit();
}

void CPCSearchBrowseDlg::OnListDoubleClicked()
{
    if (m_list.GetSelectedCount() > 0)
        OnOK();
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
    std::vector<int> rows;
    m_list.GetSelectedRows(rows);
    for (const int row : rows)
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
    LayOutGrid(
        10, 8, bFirstPass,
        {{IDC_PCF_BROWSE_INFO, 0, 6, 0, 1}, {IDOK, 6, 8, 0, 1}, {IDCANCEL, 6, 8, 1, 2}, {IDC_PCF_LIST, 0, 8, 2, 10}});
}
