#include "CSSearchCollectionDlg.h"

#include "CSSearchBrowseDlg.h"
#include "FolderZYVCol.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CDataExchange.h"
#include "DataViewerChoices.h"
#include "CodeLookups.h"
#include "MainFrm.h"
#include "MessageMap.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "SearchHistory.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "ZYVDataDefinition.h"

IMPLEMENT_DYNAMIC(CCSSearchCollectionDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CCSSearchCollectionDlg, CVantrelDlg)
ON_COMMAND_RANGE(IDC_CSS_KIND_FIRST, IDC_CSS_KIND_LAST, OnKind)
ON_BN_CLICKED(IDC_CSS_STARTS_WITH, OnStartsWith)
ON_BN_CLICKED(IDC_CSS_BROWSE, OnBrowse)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kKindKey = "CSSearchCollectionDlg_m_iRadioType";
constexpr const char* kStartsWithKey = "CSSearchCollectionDlg_m_iStartsWith2";
constexpr const char* kIncludeTasksKey = "CSSearchCollectionDlg_m_iIncludeTasks";
constexpr const char* kIncludeSecondariesKey = "CSSearchCollectionDlg_m_iIncludeSecondaries";
constexpr const char* kCaseSensitiveKey = "CSSearchCollectionDlg_m_iCaseSensitive";

CString HistoryKey(int kind)
{
    return "CSSearchCollectionDlg_" + IntToString(kind);
}

CString IntervalTime(const char* function, const char* name)
{
    return CString(function) +
           "('20' || SUBSTR(DTETIM, 1, 2) || '-' || SUBSTR(DTETIM, 3, 2) || '-' || SUBSTR(DTETIM, 5, 2) || '-' || "
           "SUBSTR(DTETIM, 7, 2) || '.' || SUBSTR(DTETIM, 9, 2) || '.' || SUBSTR(DTETIM, 11, 2) || '.000000' ) AS " +
           name;
}

CString MemberOf(const CString& entry)
{
    CString member = entry.Mid(entry.Find('/') + 1);
    if (const int open = member.Find('('); open >= 0)
        member = member.Left(open);
    return member;
}
} // namespace

CCSSearchCollectionDlg::CCSSearchCollectionDlg(CWnd* owner, const CString& system,
                                               const std::vector<CString>& collections, const CString& release,
                                               const CString& initialText)
    : CVantrelDlg(kTemplate, system, owner), m_strRelease(release)
{
    m_strCollectionsText = CollectionsText(collections, &m_vecCollections);
    if (!m_vecCollections.empty())
    {
        const CString& first = m_vecCollections.front();
        m_strLibrary = first.Left(first.Find('/'));
        m_strMember = MemberOf(first);
    }
    m_iSearchKind = CVantrelPreferences::GetInt(kKindKey, 0);
    if (m_iSearchKind < 0 || m_iSearchKind > 5)
        m_iSearchKind = 0;
    m_bStartsWith = CVantrelPreferences::GetInt(kStartsWithKey, 0) ? TRUE : FALSE;
    m_bIncludeTasks = CVantrelPreferences::GetInt(kIncludeTasksKey, 1) ? TRUE : FALSE;
    m_bIncludeSecondaries = CVantrelPreferences::GetInt(kIncludeSecondariesKey, 0) ? TRUE : FALSE;
    m_bCaseSensitive = CVantrelPreferences::GetInt(kCaseSensitiveKey, 0) ? TRUE : FALSE;
    m_strSearchText = initialText;
    for (UINT id = IDC_CSS_KIND_FIRST; id <= IDC_CSS_KIND_LAST; ++id)
        m_vecRadioIDs[0].push_back(static_cast<int>(id));
    m_nRadioSel[0] = m_iSearchKind;
}

CString CCSSearchCollectionDlg::CollectionsText(const std::vector<CString>& collections, std::vector<CString>* kept)
{
    CString text;
    for (const CString& entry : collections)
    {
        if (!text.IsEmpty())
            text += ", ";
        text += entry;
        if (kept)
            kept->push_back(entry);
        if (kept ? static_cast<int>(kept->size()) == kMostCollections : false)
        {
            text += ", ...";
            break;
        }
    }
    return text;
}

std::vector<CString> CCSSearchCollectionDlg::ParseHistory(CString stored, int limit)
{
    return ParseSearchHistory(stored, limit);
}

CString CCSSearchCollectionDlg::StoreHistory(const std::vector<CString>& entries)
{
    return StoreSearchHistory(entries);
}

CString CCSSearchCollectionDlg::SearchLabel(int kind, bool startsWith)
{
    const CString ending = startsWith ? " starts with:" : " contains:";
    switch (kind)
    {
    case 0:
        return "Job" + ending;
    case 1:
        return "Subsystem" + ending;
    case 2:
        return "Pool ID:";
    case 3:
        return "Current user" + ending;
    case 4:
        return "Enum:";
    default:
        return "Taskcount (hex):";
    }
}

void CCSSearchCollectionDlg::FillDataViewerTargets(CComboBox& combo)
{
    FillDataViewerChoices(combo);
}

void CCSSearchCollectionDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CSS_SEARCH_TEXT, m_cbSearch);
    DDX_Control(pDX, IDC_CSS_VIEWER, m_cbDataViewer);
    DDX_Text(pDX, IDC_CSS_COLLECTIONS, m_strCollectionsText);
    DDX_Check(pDX, IDC_CSS_STARTS_WITH, m_bStartsWith);
    DDX_Check(pDX, IDC_CSS_INCLUDE_TASKS, m_bIncludeTasks);
    DDX_Check(pDX, IDC_CSS_INCLUDE_SECONDARIES, m_bIncludeSecondaries);
    DDX_Check(pDX, IDC_CSS_CASE_SENSITIVE, m_bCaseSensitive);
    DDX_Text(pDX, IDC_CSS_SEARCH_LABEL, m_strSearchLabel);
    DDX_CBString(pDX, IDC_CSS_SEARCH_TEXT, m_strSearchText);
    DDX_Text(pDX, IDC_CSS_INTERVALS, m_strIntervals);
    DDX_Text(pDX, IDC_CSS_FIRST_INTERVAL, m_strFirstInterval);
    DDX_Text(pDX, IDC_CSS_LAST_INTERVAL, m_strLastInterval);
    DDX_Text(pDX, IDC_CSS_START_TIME, m_strStartTime);
    DDX_Text(pDX, IDC_CSS_END_TIME, m_strEndTime);
    DDX_Text(pDX, IDC_CSS_FROM_TIME, m_strFromTime);
    DDX_Text(pDX, IDC_CSS_TO_TIME, m_strToTime);
}

BOOL CCSSearchCollectionDlg::OnInitDialog()
{
    SetSmallIcon(IDI_CS_SEARCH_COLLECTION);
    const BOOL result = CVantrelDlg::OnInitDialog();
    SetTitleWithSystem(AppendSystemName("Search System Collections"));
    ReadSummary();
    m_strFromTime = m_strStartTime;
    m_strToTime = m_strEndTime;
    m_iShownKind = m_iSearchKind;
    FillDataViewerTargets(m_cbDataViewer);
    LoadHistory();
    UpdateData(FALSE);
    UpdateSearchKind();
    ClearLoadingMessage();
    return result;
}

void CCSSearchCollectionDlg::ReadSummary()
{
    // An entry without a library names no file; the definition would make an alias of it,
    // and the one refused alias failed the whole summary.
    std::vector<CString> named;
    CString from;
    for (const CString& entry : m_vecCollections)
    {
        if (entry.Find('/') < 0)
            continue;
        named.push_back(entry);
        if (!from.IsEmpty())
            from += " UNION ALL ";
        from += "SELECT * FROM QTEMP/QAPMSYSTEM_" + entry.Left(entry.Find('/')) + "_" + MemberOf(entry);
    }
    if (from.IsEmpty())
        return;
    const CString sql = "SELECT COUNT(*) AS TOTAL, MIN(INTNUM) AS MININT, MAX(INTNUM) AS MAXINT, " +
                        IntervalTime("MIN", "STARTTIME") + ", " + IntervalTime("MAX", "ENDTIME") + " FROM (" + from +
                        ") X";
    CZYVDataDefinition definition(m_strSystemName, m_strLibrary, "QAPMSYSTEM", m_strMember);
    definition.m_strReportCategory = "SUM";
    definition.m_vecOfCollections = named;
    definition.SetSQL(sql);
    definition.PrepareDefinition();
    CODBCDataManager manager(&definition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) || manager.GetRecordCount() < 1)
        return;
    auto value = [&](const char* column)
    {
        CString text;
        manager.GetFieldValue(column, text, 0);
        return text.Trim();
    };
    m_strIntervals = value("TOTAL");
    m_strFirstInterval = value("MININT");
    m_strLastInterval = value("MAXINT");
    m_strStartTime = value("STARTTIME");
    m_strEndTime = value("ENDTIME");
}

void CCSSearchCollectionDlg::LoadHistory()
{
    if (m_cbSearch.GetSafeHwnd())
        FillSearchHistoryBox(m_cbSearch, HistoryKey(m_iShownKind));
}

void CCSSearchCollectionDlg::SaveHistory(int kind)
{
    if (kind >= 0 && m_cbSearch.GetSafeHwnd())
        StoreSearchHistoryBox(m_cbSearch, HistoryKey(kind), m_strSearchText);
}

void CCSSearchCollectionDlg::SyncRadioGroups()
{
    m_nRadioSel[0] = m_iSearchKind;
    CVantrelDlg::SyncRadioGroups();
}

void CCSSearchCollectionDlg::ShowControl(UINT id, bool shown)
{
    if (CWnd* control = GetDlgItem(static_cast<int>(id)))
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CCSSearchCollectionDlg::OnKind(UINT id)
{
    m_iSearchKind = static_cast<int>(id - IDC_CSS_KIND_FIRST);
    UpdateSearchKind();
}

void CCSSearchCollectionDlg::OnStartsWith()
{
    UpdateSearchKind();
}

void CCSSearchCollectionDlg::UpdateSearchKind()
{
    const int kind = m_iSearchKind;
    m_strSearchText.Empty();
    SaveHistory(m_iShownKind);
    UpdateData(TRUE);
    m_iSearchKind = kind;
    SyncRadioGroups();
    for (UINT id : {IDC_CSS_BROWSE, IDC_CSS_SEARCH_LABEL, IDC_CSS_SEARCH_TEXT, IDC_CSS_INCLUDE_TASKS,
                    IDC_CSS_INCLUDE_SECONDARIES})
        ShowControl(id, true);
    for (UINT id : {IDC_CSS_FROM_LABEL, IDC_CSS_FROM_TIME, IDC_CSS_TO_LABEL, IDC_CSS_TO_TIME})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->EnableWindow(TRUE);
    ShowControl(IDC_CSS_CASE_SENSITIVE, false);
    const bool patterned = kind == 0 || kind == 1 || kind == 3;
    ShowControl(IDC_CSS_STARTS_WITH, patterned);
    if (kind == 0)
        ShowControl(IDC_CSS_CASE_SENSITIVE, true);
    if (kind == 5)
    {
        ShowControl(IDC_CSS_INCLUDE_TASKS, false);
        ShowControl(IDC_CSS_INCLUDE_SECONDARIES, false);
    }
    m_strSearchLabel = SearchLabel(kind, m_bStartsWith != FALSE);
    m_iShownKind = kind;
    LoadHistory();
    UpdateData(FALSE);
}

void CCSSearchCollectionDlg::OnBrowse()
{
    UpdateData(TRUE);
    m_strSearchText.Remove('*');
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CCSSearchCollectionDlg::OnBrowse");
    CCSSearchBrowseDlg browse(this, m_strSystemName, m_strLibrary, m_vecCollections, m_strRelease,
                              m_iSearchKind == 5 ? 6 : m_iSearchKind, m_bIncludeTasks ? 1 : 0,
                              m_bIncludeSecondaries ? 1 : 0, m_bStartsWith ? 1 : 0, m_strSearchText);
    if (browse.DoModal() == IDOK)
    {
        m_strSearchText = browse.m_strValue;
        CString upper = m_strSearchText;
        upper.MakeUpper();
        if (upper != m_strSearchText)
            m_bCaseSensitive = TRUE;
    }
    UpdateData(FALSE);
}

void CCSSearchCollectionDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd())
        return;
    if (IsBusy())
    {
        SetError("Interface already in use.CCSSearchCollectionDlg::OnOK", 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG("Interface already in use.CCSSearchCollectionDlg::OnOK", LOG_ERROR, "CCSSearchCollectionDlg::OnOK");
        return;
    }
    UpdateData(TRUE);
    m_strSearchText.Remove('*');
    m_strSearchText.Trim();
    if (!(m_iSearchKind == 0 && m_bCaseSensitive))
        m_strSearchText.MakeUpper();
    if (m_strSearchText.IsEmpty())
    {
        SetError(kNoValue, 0, 0, 0, FALSE, FALSE);
        return;
    }
    if ((m_iSearchKind == 2 || m_iSearchKind == 4) && !IsWholeNumber(m_strSearchText))
    {
        SetError(CFolderZYVCol::kNotWholeNumber, 0, 0, 0, FALSE, FALSE);
        return;
    }
    if (m_strFromTime.Left(19) != m_strStartTime.Left(19) || m_strToTime.Left(19) != m_strEndTime.Left(19))
    {
        m_strChosenFrom = m_strFromTime;
        m_strChosenTo = m_strToTime;
        m_strChosenTo.Replace(".000000", ".999999");
    }
    else
    {
        m_strChosenFrom.Empty();
        m_strChosenTo.Empty();
    }
    const int target = m_cbDataViewer.GetCurSel();
    m_iDataViewerTarget = target >= 0 ? static_cast<int>(m_cbDataViewer.GetItemData(target)) : -1;
    SaveHistory(m_iSearchKind);
    CVantrelPreferences::SetInt(kKindKey, m_iSearchKind, TRUE);
    CVantrelPreferences::SetInt(kStartsWithKey, m_bStartsWith ? 1 : 0, TRUE);
    CVantrelPreferences::SetInt(kIncludeTasksKey, m_bIncludeTasks ? 1 : 0, TRUE);
    CVantrelPreferences::SetInt(kIncludeSecondariesKey, m_bIncludeSecondaries ? 1 : 0, TRUE);
    CVantrelPreferences::SetInt(kCaseSensitiveKey, m_bCaseSensitive ? 1 : 0, TRUE);
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

void CCSSearchCollectionDlg::OnCancel()
{
    UpdateData(TRUE);
    SaveHistory(m_iSearchKind);
    UpdateData(FALSE);
    CVantrelDlg::OnCancel();
}

void CCSSearchCollectionDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 16;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const double rows = m_grid.m_dRows;
    const double columns = m_grid.m_dColumns;
    auto place = [&](UINT id, double left, double right, double row)
    {
        PlaceControl(static_cast<int>(id), left / columns, (r + row) / rows, right / columns, (r + row + 1) / rows,
                     bFirstPass, r + row);
    };
    place(IDC_CSS_COLLECTIONS, 0, 8, 0);
    for (UINT id = IDC_CSS_KIND_FIRST; id <= IDC_CSS_KIND_LAST; ++id)
        place(id, 0, 2, 1 + (id - IDC_CSS_KIND_FIRST));
    place(IDC_CSS_SEARCH_LABEL, 2, 4, 1);
    place(IDC_CSS_SEARCH_TEXT, 4, 7, 1);
    place(IDC_CSS_BROWSE, 7, 8, 1);
    place(IDC_CSS_STARTS_WITH, 2, 5, 2);
    place(IDC_CSS_CASE_SENSITIVE, 5, 8, 2);
    place(IDC_CSS_INCLUDE_TASKS, 2, 5, 3);
    place(IDC_CSS_INCLUDE_SECONDARIES, 5, 8, 3);
    place(IDC_CSS_INTERVALS_LABEL, 0, 2, 8);
    place(IDC_CSS_INTERVALS, 2, 4, 8);
    place(IDC_CSS_FIRST_INTERVAL, 4, 6, 8);
    place(IDC_CSS_LAST_INTERVAL, 6, 8, 8);
    place(IDC_CSS_TIMES_LABEL, 0, 2, 9);
    place(IDC_CSS_START_TIME, 2, 5, 9);
    place(IDC_CSS_END_TIME, 5, 8, 9);
    place(IDC_CSS_FROM_LABEL, 0, 2, 10);
    place(IDC_CSS_FROM_TIME, 2, 5, 10);
    place(IDC_CSS_TO_LABEL, 0, 2, 11);
    place(IDC_CSS_TO_TIME, 2, 5, 11);
    place(IDC_CSS_VIEWER_LABEL, 0, 2, 12);
    place(IDC_CSS_VIEWER, 2, 5, 12);
    place(IDOK, 4, 6, 14);
    place(IDCANCEL, 6, 8, 14);
}
