#include "VantrelJobSummaryDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostTimestamps.h"
#include "LibraryFileCombos.h"
#include "JobWaitResourceIds.h"
#include "MessageMap.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VorskDataDefinition.h"
#include "WindowRouting.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelJobSummaryDlg, CVantrelDlg)

namespace
{
enum : int
{
    IDC_JS_HEADING = 1770,
    IDC_JS_CHOSEN_CAPTION = 1771,
    IDC_JS_LIBRARY_CAPTION = 3542,
    IDC_JS_LIBRARY_LABEL = 3573,
    IDC_JS_LIBRARY = 2833,
    IDC_JS_CHOSEN = 2348,
    IDC_JS_AVAILABLE_LABEL = 3575,
    IDC_JS_AVAILABLE = 2349,
    IDC_JS_ADD = 1480,
    IDC_JS_JOBS_LABEL = 2668,
    IDC_JS_MATCH_MODE = 1230,
    IDC_JS_JOBS = 4168,
    IDC_JS_CASE = 1334,
    IDC_JS_REMOVE = 1145,
    IDC_JS_CLEAR = 1143,
    IDC_JS_USERS_LABEL = 2977,
    IDC_JS_USERS = 4053,
    IDC_JS_GROUP = 2846,
    IDC_JS_SUBSYSTEMS_LABEL = 3758,
    IDC_JS_SUBSYSTEMS = 4315,
    IDC_JS_OUTPUT_LABEL = 3669,
    IDC_JS_OUTPUT = 1235,
    IDC_JS_START_LABEL = 1915,
    IDC_JS_START = 2477,
    IDC_JS_OPTION4 = 1333,
    IDC_JS_END_LABEL = 3402,
    IDC_JS_END = 2478,
    IDC_JS_OPTION2 = 1331,
    IDC_JS_HOURS_LABEL = 3756,
    IDC_JS_HOURS = 4308,
    IDC_JS_CPU_LABEL = 2569,
    IDC_JS_CPU = 2563,
    IDC_JS_GENERIC = 7109,
    IDC_JS_DESCRIPTION_LABEL = 3759,
    IDC_JS_DESCRIPTION = 4028,
    IDC_JS_PRECISION_LABEL = 2978,
    IDC_JS_PRECISION = 1211,
};
constexpr UINT kFullTemplate = 663;
constexpr int kKeyPart = 10;
constexpr int kReleaseLength = 3;
constexpr int kListColumnWidth = 165;
constexpr int kFetchRows = 200;
constexpr int kFirstReleaseWithSummaryFlag = 720;
constexpr std::time_t kDefaultSpan = 86400;
constexpr int kSummaryObjectNameLength = 10;
constexpr int kBusyLogLine = 482;
const char* const kMatchModes[] = {"Job name contains", "Job name starts with"};
const char* const kPrecisions[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

CString Clean(CString text)
{
    text.Trim();
    return text.MakeUpper();
}

// "LIB/COL(740)" into its parts; the release stays empty without "(".
void SplitEntry(const CString& entry, CString& library, CString& collection, CString& release)
{
    const int slash = entry.Find('/');
    library = slash >= 0 ? entry.Left(slash) : entry;
    collection = slash >= 0 ? entry.Mid(slash + 1) : CString();
    library.TrimRight();
    collection.TrimRight();
    release.Empty();
    if (const int open = collection.Find('('); open >= 0)
    {
        release = collection.Mid(open + 1, kReleaseLength);
        collection = collection.Left(open);
    }
}

std::vector<int> Selected(const CVirtualListCtrl& list)
{
    std::vector<int> rows;
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (list.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED)
            rows.push_back(i);
    return rows;
}
} // namespace

BEGIN_MESSAGE_MAP(CVantrelJobSummaryDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_JS_ADD, OnAdd)
ON_BN_CLICKED(IDC_JS_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_JS_CLEAR, OnClear)
ON_BN_CLICKED(IDC_JS_GENERIC, OnGenericJobs)
ON_CBN_SELCHANGE(IDC_JS_LIBRARY, OnLibraryChanged)
END_MESSAGE_MAP()

platform::Hook<bool(const CString&, const CString&, const CString&, CJobSummaryCollection&)>&
CVantrelJobSummaryDlg::CollectionInfo()
{
    static platform::Hook<bool(const CString&, const CString&, const CString&, CJobSummaryCollection&)> hook;
    return hook;
}

CVantrelJobSummaryDlg::CVantrelJobSummaryDlg(const CString& system, const CString& library, const CString& release,
                                             CWnd* parent, const std::vector<CString>* presetKeys, int componentType,
                                             UINT templateId)
    : CVantrelDlg(templateId, system, parent, FALSE), m_strLibrary(library), m_strVRM(release),
      m_iComponentType(componentType), m_pPresetKeys(presetKeys), m_nTemplate(templateId)
{
    m_strGenericJobPrecision = CVantrelPreferences::GetString("GenericJobPrecision", "6");
}

void CVantrelJobSummaryDlg::SetInitialTimeRange(const CString& start, const CString& end)
{
    m_strInitialStart = start;
    m_strInitialEnd = end;
    m_bRangePreset = true;
}

JobSummaryChoices CVantrelJobSummaryDlg::Choices() const
{
    JobSummaryChoices choices;
    choices.componentType = m_iComponentType;
    choices.jobNames = m_strJobNames;
    choices.users = m_strUsers;
    choices.subsystems = m_strSubsystems;
    choices.caseSensitive = m_bCaseSensitive;
    choices.matchMode = m_iMatchMode;
    choices.minHours = m_strMinHours;
    choices.minCPUSeconds = m_strMinCPUSeconds;
    choices.startTime = m_strStartTime;
    choices.endTime = m_strEndTime;
    choices.description = m_strDescription;
    choices.option2 = m_bOption2 ? 1 : 0;
    choices.option4 = m_bOption4 ? 1 : 0;
    choices.genericJobs = m_bGenericJobs ? 1 : 0;
    choices.genericJobPrecision = m_strGenericJobPrecision;
    return choices;
}

CString CVantrelJobSummaryDlg::GetFilterText()
{
    m_strFilterText = JobSummaryFilters::FilterText(Choices());
    return m_strFilterText;
}

std::vector<CString> CVantrelJobSummaryDlg::ChosenEntries() const
{
    std::vector<CString> entries;
    if (m_listChosen.GetSafeHwnd())
        for (int i = 0; i < m_listChosen.GetItemCount(); ++i)
            entries.push_back(m_listChosen.GetItemText(i, 0));
    return entries;
}

void CVantrelJobSummaryDlg::GetCollections(std::vector<CJobSummaryCollection>& collections) const
{
    collections.clear();
    // Once the dialog has closed, the records OK made from the chosen list.
    if (!m_listChosen.GetSafeHwnd())
    {
        for (const CJobSummaryCollection& record : m_vecCollections)
            collections.push_back({record.m_strLibrary, record.m_strCollection, CString(), CString(), record.m_strVRM,
                                   false});
        return;
    }
    for (const CString& entry : ChosenEntries())
    {
        CJobSummaryCollection record;
        SplitEntry(entry, record.m_strLibrary, record.m_strCollection, record.m_strVRM);
        collections.push_back(record);
    }
}

std::vector<CString> CVantrelJobSummaryDlg::GetCollectionKeys() const
{
    std::vector<CJobSummaryCollection> collections;
    GetCollections(collections);
    std::vector<CString> keys;
    for (const CJobSummaryCollection& c : collections)
        keys.push_back(PadOrTruncate(c.m_strLibrary, kKeyPart) + PadOrTruncate(c.m_strCollection, kKeyPart) +
                       PadOrTruncate(c.m_strVRM, kReleaseLength));
    return keys;
}

void CVantrelJobSummaryDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JS_LIBRARY, m_cbLibraries);
    DDX_Control(pDX, IDC_JS_MATCH_MODE, m_cbMatchMode);
    DDX_Control(pDX, IDC_JS_PRECISION, m_cbPrecision);
    DDX_Control(pDX, IDC_JS_OUTPUT, m_cbOutputLibrary);
    DDX_Control(pDX, IDC_JS_CHOSEN, m_listChosen);
    DDX_Control(pDX, IDC_JS_AVAILABLE, m_listAvailable);
    if (m_nTemplate == kFullTemplate)
    {
        DDX_Text(pDX, IDC_JS_JOBS, m_strJobNames);
        DDX_Text(pDX, IDC_JS_HOURS, m_strMinHours);
        DDX_Text(pDX, IDC_JS_CPU, m_strMinCPUSeconds);
    }
    DDX_Text(pDX, IDC_JS_USERS, m_strUsers);
    DDX_Text(pDX, IDC_JS_SUBSYSTEMS, m_strSubsystems);
    DDX_Text(pDX, IDC_JS_DESCRIPTION, m_strDescription);
    DDX_Check(pDX, IDC_JS_CASE, m_bCaseSensitive);
    DDX_CBIndex(pDX, IDC_JS_MATCH_MODE, m_iMatchMode);
    DDX_Check(pDX, IDC_JS_OPTION2, m_bOption2);
    DDX_Check(pDX, IDC_JS_OPTION4, m_bOption4);
    DDX_Check(pDX, IDC_JS_GENERIC, m_bGenericJobs);
    DDX_CBString(pDX, IDC_JS_PRECISION, m_strGenericJobPrecision);
    DDX_DateTimeCtrl(pDX, IDC_JS_START, m_timeStart);
    DDX_DateTimeCtrl(pDX, IDC_JS_END, m_timeEnd);
}

BOOL CVantrelJobSummaryDlg::OnInitDialog()
{
    SetSmallIcon(IDI_VK_JOB_SUMMARY);
    SetTitleWithSystem(CString());
    return CVantrelDlg::OnInitDialog();
}

BOOL CVantrelJobSummaryDlg::DoInit()
{
    // The base's initialisation refreshes the dialog's lists: they are filled after it.
    if (!CVantrelDlg::DoInit())
        return FALSE;
    m_strCollectionFile = m_iComponentType == kSystemCollections ? "QAPMCONF" : "QAPYVKRUNI";
    for (const char* mode : kMatchModes)
        m_cbMatchMode.AddString(mode);
    for (const char* precision : kPrecisions)
        m_cbPrecision.AddString(precision);
    if (!m_bRangePreset)
    {
        LoadCollections();
        if (m_vecCollections.empty())
        {
            SetError(m_iComponentType == kSystemCollections
                         ? "No valid Collection Services collections exist in the current library"
                         : "No valid Vorsker collections exist in the current library",
                     0, 0, 0, FALSE, FALSE);
            ClearLoadingMessage();
            return TRUE;
        }
    }
    if (GetRPCConnection())
    {
        FillLibrariesWithFileCombo(m_strSystemName, m_strCollectionFile, this, {&m_cbLibraries, &m_cbOutputLibrary});
        SelectEntryNoCase(m_cbOutputLibrary, m_strLibrary);
    }
    m_timeStart = ParseTimestampText(m_strInitialStart);
    if (m_strInitialEnd.IsEmpty())
    {
        m_strInitialEnd = m_strInitialStart;
        m_timeEnd = m_timeStart + kDefaultSpan;
    }
    else
        m_timeEnd = ParseTimestampText(m_strInitialEnd);
    for (CVirtualListCtrl* list : {&m_listChosen, &m_listAvailable})
    {
        list->Init(this);
        list->InsertColumn(0, "Collection name", LVCFMT_LEFT, kListColumnWidth);
    }
    m_cbLibraries.SetCurSel(m_cbLibraries.FindStringExact(-1, m_strLibrary.GetString()));
    m_cbMatchMode.SetCurSel(0);
    FillAvailableList(m_bRangePreset);
    if (!m_bRangePreset)
        RecomputeTimeRange();
    ShowRange();
    UpdateData(FALSE);
    OnAdd();
    UpdateData(TRUE);
    EnablePrecision();
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelJobSummaryDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 14;
    m_grid.m_dColumns = 12;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double first, double last, double row, double height = 1)
    { PlaceControl(id, first / 12, (r + row) / 14, last / 12, (r + row + height) / 14, bFirstPass, r + row); };
    place(IDC_JS_HEADING, 0, 12, 0);
    place(IDC_JS_LIBRARY_CAPTION, 0, 5, 1);
    place(IDC_JS_CHOSEN_CAPTION, 6, 12, 1);
    place(IDC_JS_LIBRARY_LABEL, 0, 2, 2);
    place(IDC_JS_LIBRARY, 2, 5, 2);
    place(IDC_JS_CHOSEN, 6, 12, 2, 3);
    place(IDC_JS_AVAILABLE_LABEL, 0, 2, 3);
    place(IDC_JS_AVAILABLE, 2, 5, 3, 2);
    place(IDC_JS_ADD, 5, 6, 3.5);
    place(IDC_JS_JOBS_LABEL, 0, 1.5, 5);
    place(IDC_JS_MATCH_MODE, 1.5, 3, 5);
    place(IDC_JS_JOBS, 3, 5, 5);
    place(IDC_JS_CASE, 5, 6, 5);
    place(IDC_JS_REMOVE, 7, 9, 5);
    place(IDC_JS_CLEAR, 9, 11, 5);
    place(IDC_JS_USERS_LABEL, 0, 2, 6);
    place(IDC_JS_USERS, 2, 6, 6);
    place(IDC_JS_GROUP, 6, 12, 6, 7);
    place(IDC_JS_SUBSYSTEMS_LABEL, 0, 2, 7);
    place(IDC_JS_SUBSYSTEMS, 2, 6, 7);
    place(IDC_JS_OUTPUT_LABEL, 6.5, 8.5, 7);
    place(IDC_JS_OUTPUT, 8.5, 11.5, 7);
    place(IDC_JS_START_LABEL, 0, 2, 8);
    place(IDC_JS_START, 2, 5, 8);
    place(IDC_JS_OPTION4, 6.5, 11.5, 8);
    place(IDC_JS_END_LABEL, 0, 2, 9);
    place(IDC_JS_END, 2, 5, 9);
    place(IDC_JS_OPTION2, 6.5, 11.5, 9);
    place(IDC_JS_HOURS_LABEL, 0, 2, 10);
    place(IDC_JS_HOURS, 2, 3, 10);
    place(IDC_JS_CPU_LABEL, 3, 5, 10);
    place(IDC_JS_CPU, 5, 6, 10);
    place(IDC_JS_GENERIC, 6.5, 11.5, 10);
    place(IDC_JS_DESCRIPTION_LABEL, 0, 2, 11);
    place(IDC_JS_DESCRIPTION, 2, 6, 11);
    place(IDC_JS_PRECISION_LABEL, 6.5, 9, 11);
    place(IDC_JS_PRECISION, 9, 11.5, 11);
    place(IDOK, 7.5, 9.5, 12);
    place(IDCANCEL, 9.5, 11.5, 12);
}

void CVantrelJobSummaryDlg::LoadCollections()
{
    if (m_iComponentType != kSystemCollections)
    {
        LoadVKCollections(m_strLibrary, CString());
        return;
    }
    const auto reader = CollectionInfo().Get();
    if (m_pPresetKeys && !m_pPresetKeys->empty())
        for (const CString& key : *m_pPresetKeys)
        {
            CJobSummaryCollection record;
            record.m_strLibrary = Clean(key.Left(kKeyPart));
            record.m_strCollection = Clean(key.Mid(kKeyPart, kKeyPart));
            record.m_strVRM = key.Right(kReleaseLength);
            if (reader)
                reader(m_strSystemName, record.m_strLibrary, record.m_strCollection, record);
            record.m_bSelected = true;
            m_vecCollections.push_back(record);
        }
    else if (CVantrelRPC* session = GetRPCConnection())
    {
        std::vector<CString> members;
        if (GetMemberList(session, m_strLibrary, m_strCollectionFile, members))
            for (const CString& member : members)
            {
                CJobSummaryCollection record;
                record.m_strLibrary = Clean(m_strLibrary);
                record.m_strCollection = Clean(member);
                record.m_strVRM = m_strVRM;
                record.m_bSelected = true;
                m_vecCollections.push_back(record);
            }
    }
}

void CVantrelJobSummaryDlg::LoadVKCollections(const CString& library, const CString& select)
{
    const CString key = PadOrTruncate(library, kKeyPart);
    if (m_strLoadedLibraries.Find(key) >= 0)
        return;
    m_strLoadedLibraries += key;
    CWaitCursorOnUIThread wait(this);
    CVorskDataDefinition definition(m_strSystemName, library, "QAPYVKRUNI", "QAPYVKRUNI");
    const int limit = TextToInt(CVantrelPreferences::GetString("MaxCollectionsVK", "500"));
    CString quoted = library;
    quoted.Replace("'", "''");
    definition.SetSQL("CALL QZKMGUI" + definition.m_strNamingSeparator + "QZKMVKGRIA('" + quoted + "', " +
                      CString::Formatted("%d, '', %d, '')", limit, m_bSummaryAvailable));
    CODBCDataManager manager(&definition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    manager.m_lBlockSize = kFetchRows;
    const BOOL ran = manager.RetrieveAllRecordsIntoCache(FALSE, limit, FALSE, FALSE, FALSE, -1);
    if (ran && TextToInt(GetSystemVRM()) >= kFirstReleaseWithSummaryFlag && manager.IsEOF())
        m_bSummaryAvailable = 1;
    for (; ran && !manager.IsEOF(); manager.MoveNextRow())
    {
        CString member, release, start, end;
        manager.GetFieldValue("MBRNAME", member);
        member = Clean(member);
        if (member.IsEmpty())
            break;
        manager.GetFieldValue("DBVRM", release);
        release.Trim();
        m_strVRM = release.GetLength() == 6 ? CString(release.Mid(1, 1) + release.Mid(3, 1) + release.Mid(5, 1))
                                            : release;
        manager.GetFieldValue("STARTTOD", start);
        manager.GetFieldValue("ENDTOD", end);
        m_vecCollections.push_back(
            {Clean(library), member, start.Trim(), end.Trim(), m_strVRM, member == Clean(select)});
    }
    manager.CloseCursor();
    ClearLoadingMessage();
}

void CVantrelJobSummaryDlg::FillAvailableList(bool preselect)
{
    m_listAvailable.DeleteAllItems();
    std::vector<CString> members;
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !GetMemberList(session, m_strLibrary, m_strCollectionFile, members))
    {
        SetError("No valid collections exist in library " + m_strLibrary, 0, 0, 0, FALSE, FALSE);
        return;
    }
    for (const CString& member : members)
    {
        const CString entry = Clean(member);
        const int row = m_listAvailable.InsertItem(m_listAvailable.GetItemCount(), entry.GetString());
        bool selected = !preselect;
        if (preselect && m_pPresetKeys)
            for (const CString& key : *m_pPresetKeys)
                selected = selected || Clean(key.Mid(kKeyPart, kKeyPart)) == entry;
        if (selected)
            m_listAvailable.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
}

void CVantrelJobSummaryDlg::OnLibraryChanged()
{
    const int selected = m_cbLibraries.GetCurSel();
    if (selected < 0)
        return;
    m_cbLibraries.GetLBText(selected, m_strLibrary);
    FillAvailableList(false);
}

void CVantrelJobSummaryDlg::OnAdd()
{
    UpdateData(TRUE);
    const std::vector<int> rows = Selected(m_listAvailable);
    if (rows.empty())
    {
        SetError(kNoSelection, 0, 0, 0, FALSE, FALSE);
        return;
    }
    for (int row : rows)
        AddToSelectedList(Clean(m_strLibrary), m_listAvailable.GetItemText(row, 0));
    if (!m_bRangePreset)
        RecomputeTimeRange();
    m_bRangePreset = false;
}

void CVantrelJobSummaryDlg::AddToSelectedList(const CString& library, const CString& collection)
{
    const CString key = Clean(library + "/" + collection);
    for (const CString& entry : ChosenEntries())
    {
        const int open = entry.Find('(');
        if ((open >= 0 ? entry.Left(open) : entry).CompareNoCase(key) == 0)
            return;
    }
    AddCollection(library, collection);
    m_listChosen.InsertItem(m_listChosen.GetItemCount(), (key + "(" + m_strVRM + ")").GetString());
}

void CVantrelJobSummaryDlg::AddCollection(CString library, CString collection)
{
    CWaitCursorOnUIThread wait(this);
    library = Clean(library);
    collection = Clean(collection);
    if (m_iComponentType == kSystemCollections)
    {
        const auto found = std::find_if(m_vecCollections.begin(), m_vecCollections.end(),
                                        [&](const CJobSummaryCollection& c)
                                        { return c.m_strLibrary == library && c.m_strCollection == collection; });
        if (found != m_vecCollections.end() && !found->m_strStart.IsEmpty())
            return;
        if (found != m_vecCollections.end())
            m_vecCollections.erase(found);
        CJobSummaryCollection record{library, collection, CString(), CString(), m_strVRM, true};
        if (const auto reader = CollectionInfo().Get())
            reader(m_strSystemName, library, collection, record);
        m_strVRM = record.m_strVRM;
        m_vecCollections.push_back(record);
    }
    else
        LoadVKCollections(library, collection);
    UpdateData(FALSE);
    ClearLoadingMessage();
}

void CVantrelJobSummaryDlg::OnRemove()
{
    if (Selected(m_listChosen).empty())
    {
        SetError(kNoSelection, 0, 0, 0, FALSE, FALSE);
        return;
    }
    m_listChosen.DeleteSelectedItems();
    RecomputeTimeRange();
}

void CVantrelJobSummaryDlg::OnClear()
{
    m_listChosen.DeleteAllItems();
    m_vecCollections.clear();
    RecomputeTimeRange();
}

void CVantrelJobSummaryDlg::RecomputeTimeRange()
{
    m_strInitialStart.Empty();
    m_strInitialEnd.Empty();
    if (std::any_of(m_vecCollections.begin(), m_vecCollections.end(),
                    [](const CJobSummaryCollection& c) { return c.m_strStart.IsEmpty(); }))
        m_vecCollections.clear();
    const std::vector<CString> entries = ChosenEntries();
    if (m_vecCollections.empty())
    {
        m_strLoadedLibraries.Empty();
        if (m_iComponentType == kJobWaitCollections)
            for (const CString& entry : entries)
            {
                CString library, collection, release;
                SplitEntry(entry, library, collection, release);
                if (m_strLoadedLibraries.Find(PadOrTruncate(library, kKeyPart)) < 0)
                    AddCollection(library, collection);
            }
    }
    for (CJobSummaryCollection& record : m_vecCollections)
    {
        record.m_bSelected = false;
        for (const CString& entry : entries)
        {
            CString library, collection, release;
            SplitEntry(entry, library, collection, release);
            record.m_bSelected = record.m_bSelected || (library == record.m_strLibrary && collection == record.m_strCollection);
        }
        if (!record.m_bSelected)
            continue;
        if (!record.m_strStart.IsEmpty() && (m_strInitialStart.IsEmpty() || record.m_strStart < m_strInitialStart))
            m_strInitialStart = record.m_strStart;
        if (!record.m_strEnd.IsEmpty() && record.m_strEnd > m_strInitialEnd)
            m_strInitialEnd = record.m_strEnd;
    }
    if (!m_strInitialStart.IsEmpty())
        m_timeStart = ParseTimestampText(m_strInitialStart);
    if (!m_strInitialEnd.IsEmpty())
        m_timeEnd = ParseTimestampText(m_strInitialEnd);
    ShowRange();
}

void CVantrelJobSummaryDlg::ShowRange()
{
    for (auto [id, time] : {std::pair{IDC_JS_START, m_timeStart}, {IDC_JS_END, m_timeEnd}})
        if (auto* picker = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(id)))
        {
            picker->SetFormat("yyy-MM-dd-HH.mm.ss");
            picker->SetTime(time);
        }
}

void CVantrelJobSummaryDlg::EnablePrecision()
{
    for (int id : {IDC_JS_PRECISION_LABEL, IDC_JS_PRECISION})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(m_bGenericJobs == 1);
}

void CVantrelJobSummaryDlg::OnGenericJobs()
{
    UpdateData(TRUE);
    EnablePrecision();
}

void CVantrelJobSummaryDlg::OnOK()
{
    static constexpr const char* kFunction = "CVantrelJobSummaryDlg::OnOK";
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (IsBusy())
    {
        const CString text = CString("Interface already in use.") + kFunction;
        SetError(text, 0, 0, 0, FALSE, FALSE);
        CVantrelLog::AddToLog(text, LOG_ERROR, "VantrelJobSummaryDlg", kBusyLogLine, kFunction);
        return;
    }
    bool close = false;
    {
        CBusyGuard<CVantrelDlg> guard(this, FALSE);
        UpdateData(TRUE);
        const std::vector<CString> entries = ChosenEntries();
        if (entries.empty())
        {
            SetError(kNoSelection, 0, 0, 0, FALSE, FALSE);
            return;
        }
        m_strStartTime = FormatHostTimestamp(m_timeStart, true, true);
        m_strEndTime = FormatHostTimestamp(m_timeEnd, true, true);
        ReplaceText(m_strEndTime, ".000000", ".999999");
        m_vecCollections.clear();
        for (const CString& entry : entries)
        {
            CJobSummaryCollection record;
            SplitEntry(entry, record.m_strLibrary, record.m_strCollection, record.m_strVRM);
            m_vecCollections.push_back(record);
        }
        const int selected = m_cbOutputLibrary.GetCurSel();
        if (selected >= 0)
            m_cbOutputLibrary.GetLBText(selected, m_strOutputLibrary);
        else
            m_cbOutputLibrary.GetWindowText(m_strOutputLibrary);
        m_strOutputLibrary = Clean(m_strOutputLibrary);
        if (m_strOutputLibrary.GetLength() > kSummaryObjectNameLength || !IsValidObjectName(m_strOutputLibrary, false))
        {
            SetError("The library name " + m_strOutputLibrary + " is not valid.", 0, IDC_JS_OUTPUT, 0, FALSE, FALSE);
            return;
        }
        CVantrelRPC* session = GetRPCConnection();
        if (!session || !CreateLibrary_CRTLIB(session, m_strOutputLibrary, "1", TRUE, this))
            return;
        UpdateData(FALSE);
        close = true;
    }
    if (close)
        CVantrelDlg::OnOK();
}

void CVantrelJobSummaryDlg::OnCancel()
{
    UpdateData(TRUE);
    UpdateData(FALSE);
    CVantrelDlg::OnCancel();
}
