#include "VKJobSearchBrowseDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "MessageMap.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "ReportCatalog.h"
#include "SqlMessages.h"
#include "TextHelpers.h"
#include "VorskDataDefinition.h"

IMPLEMENT_DYNAMIC(CVKJobSearchBrowseDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVKJobSearchBrowseDlg, CVantrelDlg)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_VKB_LIST, OnListChanged)
ON_NOTIFY(NM_CLICK, IDC_VKB_LIST, OnListClick)
ON_NOTIFY(NM_DBLCLK, IDC_VKB_LIST, OnListDoubleClick)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnRowsArrived)
END_MESSAGE_MAP()

namespace
{
// The browse kinds whose statement holds a LIKE marker over one column.
struct VKBrowseMarker
{
    int kind;
    const char* marker;
    const char* column;
};
constexpr VKBrowseMarker kVKBrowseMarkers[] = {
    {1, "<<SBSSEARCH>>", "JOBSBS"},   {3, "<<USERSEARCH>>", "CURRUP"},    {4, "<<PGMSEARCH>>", "PGMNAME"},
    {5, "<<SQLSEARCH>>", "SQLSTMT"},  {7, "<<OBJSEARCH>>", "WOOBJNAM"},   {8, "<<PROCNAME>>", "PROCNAME"},
    {42, "<<MODSEARCH>>", "MODNAME"}, {43, "<<PROCSEARCH>>", "PROCNAME"},
};

// The LIKE operand alone (the statement names the column): "LIKE '%'" without a text.
CString VKLikeOperand(const CString& text, bool startsWith)
{
    if (text.IsEmpty())
        return "LIKE '%'";
    const CString condition = SearchLikeCondition("X", text, startsWith);
    return condition.Mid(2);
}
constexpr int kBucketsAndEnums = 44;
constexpr const char* kLocalDatabase = "LOCAL_VANTREL_UI";
// The data-source kind of a local catalogue: nothing is parameterised for a host.
constexpr int kLocalSourceKind = 5;
} // namespace

CVKJobSearchBrowseDlg::CVKJobSearchBrowseDlg(CWnd* owner, const CString& system,
                                             const std::vector<CString>& collections, const CString& release, int kind,
                                             int includeTasks, int startsWith, const CString& searchText)
    : CVantrelDlg(kTemplate, system, owner), m_strVRM(release), m_vecOfCollections(collections), m_iBrowseKind(kind),
      m_iIncludeTasks(includeTasks), m_iStartsWith(startsWith), m_strSearchText(searchText)
{
    if (!m_vecOfCollections.empty())
    {
        const CString& first = m_vecOfCollections.front();
        const int slash = first.Find('/');
        m_strLibrary = slash < 0 ? first : first.Left(slash);
        m_strMember = slash < 0 ? CString() : first.Mid(slash + 1);
        // The search passes "member(release)": the release names no member.
        if (const int open = m_strMember.Find('('); open >= 0)
            m_strMember = m_strMember.Left(open);
    }
}

CVKJobSearchBrowseDlg::~CVKJobSearchBrowseDlg()
{
    // The manager reads its definition while it closes its cursor: it goes first.
    if (m_pManager)
        m_pManager->CloseCursor();
    m_pManager.reset();
    m_pDefinition.reset();
}

CString CVKJobSearchBrowseDlg::FillBrowseStatement(CString sql, int kind, int includeTasks, int startsWith,
                                                   const CString& searchText)
{
    const bool starts = startsWith != 0;
    switch (kind)
    {
    case 0:
    case 6:
    case 11:
    case 12:
        sql.Replace("<<TYPESEARCH>>", includeTasks == 1 ? " <> ''" : " <> 'T'");
        sql.Replace("<<JOBSEARCH>>", SearchLikeCondition("TDEJOBNAME", searchText, starts));
        return sql;
    case 9:
        sql.Replace("<<QROSEARCH>>", VKLikeOperand(searchText, starts));
        return sql;
    case 10:
        // The statement reads "<column> <<PLANIDSEARCH>>": a plan identifier keeps the
        // LIKE and adds its equality; a text that is no decimal number lists nothing.
        if (searchText.IsEmpty())
            sql.Replace("<<PLANIDSEARCH>>", "LIKE '%'");
        else if (searchText.SpanIncluding("0123456789") == searchText)
            sql.Replace("<<PLANIDSEARCH>>", "LIKE '%' AND TRESERVE14 = " + searchText);
        else
            sql.Replace("<<PLANIDSEARCH>>", "LIKE '%' AND 1=0");
        return sql;
    default:
        break;
    }
    for (const VKBrowseMarker& row : kVKBrowseMarkers)
        if (row.kind == kind)
            sql.Replace(row.marker, SearchLikeCondition(row.column, searchText, starts));
    return sql;
}

void CVKJobSearchBrowseDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VKB_LIST, m_list);
}

BOOL CVKJobSearchBrowseDlg::OnInitDialog()
{
    SetSmallIcon(IDI_VK_SEARCH_BROWSE);
    CString title;
    GetWindowText(title);
    SetTitleWithSystem(title);
    const BOOL result = CVantrelDlg::OnInitDialog();
    m_list.SetSystem(m_strSystemName);
    m_list.Init(this);
    UpdateData(FALSE);
    return result;
}

BOOL CVKJobSearchBrowseDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    m_pDefinition = std::make_unique<CVorskDataDefinition>(m_strSystemName, m_strLibrary, "QAPYVKTDE", m_strMember);
    m_pDefinition->SetOwnerWnd(this);
    m_pDefinition->m_vecOfCollections = m_vecOfCollections;
    m_pDefinition->SetReportOSVRM(m_strVRM);

    CReportCatalogFilter filter = m_pDefinition->GetReportCatalogFilter();
    filter.m_strCategory = "JFB";
    const CReportCatalogListPtr entries = CReportCatalog::GetGraphCatalog(filter);
    if (!entries || entries->empty())
    {
        ShowMessageBox(GetSafeHwnd(), kNoBrowseQuery, 0, CString(), 0, 0, FALSE);
        return FALSE;
    }
    CString sql;
    const CReportCatalogEntry* chosen = nullptr;
    for (const auto& entry : *entries)
        if (!CString(entry->m_strReportSubType).Trim().IsEmpty() &&
            TextToInt(entry->m_strReportSubType) == m_iBrowseKind)
        {
            chosen = entry.get();
            sql = FillBrowseStatement(entry->m_strSQL, m_iBrowseKind, m_iIncludeTasks, m_iStartsWith, m_strSearchText);
            break;
        }
    // The wait buckets and enums of the release come from the user-interface database.
    const bool local = m_iBrowseKind == kBucketsAndEnums;
    if (chosen && !sql.IsEmpty())
    {
        if (local)
        {
            m_pDefinition->m_strSystemName = kLocalDatabase;
            sql.Replace("<<OSVRM>>", m_pDefinition->GetReportVRM());
            static const char* const kCaptions[][2] = {{"BUCKETNUM", "Bucket number"},
                                                       {"BUCKETDESC", "Bucket description"},
                                                       {"ENUMID", "Wait type number (ENUM)"},
                                                       {"EYE", "Wait type code"},
                                                       {"ENUMDESC", "Wait type description"}};
            for (const auto& caption : kCaptions)
                m_pDefinition->SetColumnDesc(caption[0], caption[1], true);
        }
        m_pDefinition->SetNewSQL(sql);
        m_pDefinition->m_strFileName = chosen->m_strFile.IsEmpty() ? CString("QAPYVKTDE") : chosen->m_strFile;
    }
    m_pDefinition->SetCollectionAndLibrary(m_strMember, m_strLibrary);
    if (!local)
        m_pDefinition->PrepareDefinition();
    m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), this, FALSE, local ? kLocalSourceKind : 0,
                                                    CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    m_source = CODBCDialogDataSource(m_pManager.get());
    m_pDefinition->SetColumnDesc("OBJNAME", "Job name/user/number: thread ID", true);
    m_pDefinition->SetColumnDesc("JBTDE", "Taskcount", true);
    m_list.AttachDataManager(m_pManager.get(), &m_list, this);
    ClearLoadingMessage();
    return TRUE;
}

LRESULT CVKJobSearchBrowseDlg::OnRowsArrived(WPARAM wParam, LPARAM lParam)
{
    return m_pManager && m_list.GetSafeHwnd() ? m_list.OnRunSQLThreadFinished(wParam, lParam) : 0;
}

void CVKJobSearchBrowseDlg::OnListChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
}

void CVKJobSearchBrowseDlg::OnListClick(NMHDR*, LRESULT* result)
{
    *result = 0;
}

void CVKJobSearchBrowseDlg::OnListDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (!IsSQLRunning())
        OnOK();
}

void CVKJobSearchBrowseDlg::OnOK()
{
    static const char* const kFunction = "CVKJobSearchBrowseDlg::OnOK";
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd())
        return;
    const bool running = IsSQLRunning() != FALSE;
    if (running)
        CancelRunningSQL();
    if (running || IsBusy())
    {
        SetError("Interface already in use.", 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG(CString("Interface already in use."), LOG_ERROR, kFunction);
        return;
    }
    UpdateData(TRUE);
    if (m_list.GetSelectedCount() != 1)
    {
        ShowMessageBox(GetSafeHwnd(), kSelectOne, 0, CString(), 0, 0, FALSE);
        return;
    }
    ReadSelectedRowCells(m_list, m_pManager ? static_cast<int>(m_pManager->GetColumns().size()) : 0,
                         {&m_strValue, &m_strValue2, &m_strValue3});
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

void CVKJobSearchBrowseDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 12;
    constexpr double columns = 8;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double top, double bottom)
    { PlaceInRows(static_cast<int>(id), first / columns, last / columns, r + top, r + bottom, bFirstPass); };
    place(IDOK, 4, 6, 0, 1);
    place(IDCANCEL, 6, 8, 0, 1);
    place(IDC_VKB_LIST, 0, 8, 1, rows);
}
