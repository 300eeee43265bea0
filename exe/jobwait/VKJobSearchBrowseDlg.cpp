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

IMPLEMENT_DYNAMIC(CVKJobSearchBrowseDlg, CListBrowseDlg)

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
    : CListBrowseDlg(kTemplate, system, owner, IDC_VKB_LIST, RunState::FollowsList, DoubleClick::ChoosesWhenIdle),
      m_strVRM(release), m_vecOfCollections(collections), m_iBrowseKind(kind), m_iIncludeTasks(includeTasks),
      m_iStartsWith(startsWith), m_strSearchText(searchText)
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
    auto owned = std::make_unique<CVorskDataDefinition>(m_strSystemName, m_strLibrary, "QAPYVKTDE", m_strMember);
    CVorskDataDefinition* definition = owned.get();
    const CReportCatalogListPtr entries = FindBrowseEntries(*definition, m_vecOfCollections, m_strVRM);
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
            definition->m_strSystemName = kLocalDatabase;
            sql.Replace("<<OSVRM>>", definition->GetReportVRM());
            static const char* const kCaptions[][2] = {{"BUCKETNUM", "Bucket number"},
                                                       {"BUCKETDESC", "Bucket description"},
                                                       {"ENUMID", "Wait type number (ENUM)"},
                                                       {"EYE", "Wait type code"},
                                                       {"ENUMDESC", "Wait type description"}};
            for (const auto& caption : kCaptions)
                definition->SetColumnDesc(caption[0], caption[1], true);
        }
        definition->SetNewSQL(sql);
        definition->m_strFileName = chosen->m_strFile.IsEmpty() ? CString("QAPYVKTDE") : chosen->m_strFile;
    }
    definition->SetCollectionAndLibrary(m_strMember, m_strLibrary);
    if (!local)
        definition->PrepareDefinition();
    MakeListManager(std::move(owned), local ? kLocalSourceKind : 0);
    definition->SetColumnDesc("OBJNAME", "Job name/user/number: thread ID", true);
    definition->SetColumnDesc("JBTDE", "Taskcount", true);
    AttachList();
    ClearLoadingMessage();
    return TRUE;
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
    ReadSelectedRowCells(m_list, GetListDataManager() ? static_cast<int>(GetListDataManager()->GetColumns().size()) : 0,
                         {&m_strValue, &m_strValue2, &m_strValue3});
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

void CVKJobSearchBrowseDlg::InitResizeLayout(BOOL bFirstPass)
{
    LayOutGrid(12, 8, bFirstPass, {{IDOK, 4, 6, 0, 1}, {IDCANCEL, 6, 8, 0, 1}, {IDC_VKB_LIST, 0, 8, 1, 12}});
}
