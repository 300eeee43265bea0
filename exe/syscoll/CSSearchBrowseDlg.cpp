#include "CSSearchBrowseDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "FolderZYVCol.h"
#include "MessageMap.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "SqlMessages.h"
#include "TextHelpers.h"
#include "ZYVDataDefinition.h"

IMPLEMENT_DYNAMIC(CCSSearchBrowseDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CCSSearchBrowseDlg, CVantrelDlg)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_CSB_LIST, OnListChanged)
ON_NOTIFY(NM_CLICK, IDC_CSB_LIST, OnListClick)
ON_NOTIFY(NM_DBLCLK, IDC_CSB_LIST, OnListDoubleClick)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnRowsArrived)
END_MESSAGE_MAP()

CCSSearchBrowseDlg::CCSSearchBrowseDlg(CWnd* owner, const CString& system, const CString& library,
                                       const std::vector<CString>& collections, const CString& release, int kind,
                                       int includeTasks, int includeSecondaries, int startsWith,
                                       const CString& searchText)
    : CVantrelDlg(kTemplate, system, owner), m_strLibrary(library), m_vecCollections(collections),
      m_strRelease(release), m_iKind(kind), m_iIncludeTasks(includeTasks), m_iIncludeSecondaries(includeSecondaries),
      m_iStartsWith(startsWith), m_strSearchText(searchText)
{
    if (!m_vecCollections.empty())
    {
        m_strCollection = m_vecCollections.front();
        m_strCollection = m_strCollection.Mid(m_strCollection.Find('/') + 1);
        if (const int open = m_strCollection.Find('('); open >= 0)
            m_strCollection = m_strCollection.Left(open);
    }
}

CCSSearchBrowseDlg::~CCSSearchBrowseDlg()
{
    // The manager reads its definition while it closes its cursor: it goes first.
    if (m_pManager)
        m_pManager->CloseCursor();
    m_pManager.reset();
    m_pDefinition.reset();
}

CString CCSSearchBrowseDlg::FillBrowseStatement(CString sql, int kind, int includeTasks, int includeSecondaries,
                                                int startsWith, const CString& searchText)
{
    switch (kind)
    {
    case 0:
    case 6:
    case 11:
    case 12:
    {
        CString types = " IN ('P'";
        if (includeTasks == 1)
            types += ", 'T'";
        if (includeSecondaries)
            types += ", 'S'";
        types += ")";
        sql.Replace("<<TYPESEARCH>>", types);
        sql.Replace("<<JOBSEARCH>>", SearchLikeCondition("OBJNAME", searchText, startsWith != 0));
        break;
    }
    case 1:
        sql.Replace("<<SBSSEARCH>>", SearchLikeCondition("JOBSBS", searchText, startsWith != 0));
        break;
    case 3:
        sql.Replace("<<USERSEARCH>>", SearchLikeCondition("JBCUSR", searchText, startsWith != 0));
        break;
    default:
        break;
    }
    return sql;
}

void CCSSearchBrowseDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CSB_LIST, m_list);
}

BOOL CCSSearchBrowseDlg::OnInitDialog()
{
    SetSmallIcon(IDI_CS_SEARCH_COLLECTION);
    const BOOL result = CVantrelDlg::OnInitDialog();
    SetTitleWithSystem(AppendSystemName("Browse System Collections"));
    m_pDefinition = std::make_unique<CZYVDataDefinition>(m_strSystemName, m_strLibrary, "QAPMJOBMI", m_strCollection);
    m_pDefinition->SetOwnerWnd(this);
    m_pDefinition->m_vecOfCollections = m_vecCollections;
    m_pDefinition->SetReportOSVRM(m_strRelease);

    CReportCatalogFilter filter = m_pDefinition->GetReportCatalogFilter();
    filter.m_strCategory = "JFB";
    // The catalogue answers an empty list, never none, when it has no browse entries.
    const CReportCatalogListPtr entries = GetGraphCatalog(filter);
    if (!entries || entries->empty())
    {
        // The end of the initialisation clears the message line: the text waits for it.
        m_strPendingMessage = kNoBrowseQuery;
        return FALSE;
    }
    for (const auto& found : *entries)
    {
        // The kind is the entry's subcategory, as the search's own entries have it.
        if (CString(found->m_strReportSubType).Trim().IsEmpty() || TextToInt(found->m_strReportSubType) != m_iKind)
            continue;
        CReportCatalogEntry entry = *found;
        entry.m_strSQL = FillBrowseStatement(entry.m_strSQL, m_iKind, m_iIncludeTasks, m_iIncludeSecondaries,
                                             m_iStartsWith, m_strSearchText);
        m_pDefinition->SetSQL(entry.m_strSQL);
        if (!entry.m_strSQL.IsEmpty() &&
            CFolderZYVCol::PrepareJobSignatureReport(this, &entry, m_pDefinition.get(), CString()))
            break;
    }
    m_pDefinition->SetCollectionAndLibrary(m_strCollection, m_strLibrary);
    m_pDefinition->PrepareDefinition();
    m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), this, FALSE, 0, CString(), FALSE, FALSE,
                                                    nullptr, nullptr, FALSE);
    m_source = CODBCDialogDataSource(m_pManager.get());
    m_pDefinition->SetColumnDesc("OBJNAME", "Job name/user/number: thread ID", true);
    m_pDefinition->SetColumnDesc("JBTDE", "Taskcount", true);
    m_list.SetSystem(m_strSystemName);
    m_list.Init(this);
    m_list.AttachDataManager(m_pManager.get(), &m_list, this);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return result;
}

LRESULT CCSSearchBrowseDlg::OnRowsArrived(WPARAM wParam, LPARAM lParam)
{
    return m_pManager && m_list.GetSafeHwnd() ? m_list.OnRunSQLThreadFinished(wParam, lParam) : 0;
}

void CCSSearchBrowseDlg::OnListChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
}

void CCSSearchBrowseDlg::OnListClick(NMHDR*, LRESULT* result)
{
    *result = 0;
}

void CCSSearchBrowseDlg::OnListDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (!IsSQLRunning())
        OnOK();
}

void CCSSearchBrowseDlg::OnOK()
{
    static const char* const kFunction = "CCSSearchBrowseDlg::OnOK";
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd())
        return;
    if (IsBusy())
    {
        const CString text = CString("Interface already in use.") + kFunction;
        SetError(text, 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG(text, LOG_ERROR, kFunction);
        return;
    }
    SetBusy(TRUE, FALSE);
    UpdateData(TRUE);
    if (m_list.GetSelectedCount() != 1)
    {
        SetError(kSelectOne, 0, 0, 0, FALSE, FALSE);
        SetBusy(FALSE, FALSE);
        return;
    }
    ReadSelectedRowCells(m_list, m_pManager ? static_cast<int>(m_pManager->GetColumns().size()) : 0,
                         {&m_strValue, &m_strText, &m_strKey});
    UpdateData(FALSE);
    SetBusy(FALSE, FALSE);
    CVantrelDlg::OnOK();
}

void CCSSearchBrowseDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 12;
    constexpr double columns = 8;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double top, double bottom)
    { PlaceInRows(static_cast<int>(id), first / columns, last / columns, r + top, r + bottom, bFirstPass); };
    place(IDC_CSB_LIST, 0, 8, 0, rows - 1);
    place(IDOK, 4, 6, rows - 1, rows);
    place(IDCANCEL, 6, 8, rows - 1, rows);
}
