#include "VKJobSearchCollectionDlg.h"

#include "FolderVorskFlags.h"
#include "VKJobSearchBrowseDlg.h"
#include "VorskDataDefinition.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "DataViewerChoices.h"
#include "HostTimestamps.h"
#include "MainFrameLink.h"
#include "MessageMap.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "SearchHistory.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNAMIC(CVKJobSearchCollectionDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVKJobSearchCollectionDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_VKS_STARTS_WITH, OnStartsWith)
ON_BN_CLICKED(IDC_VKS_BROWSE_VALUE, OnBrowseValue)
ON_BN_CLICKED(IDC_VKS_BROWSE_MODULE, OnBrowseModule)
ON_BN_CLICKED(IDC_VKS_BROWSE_PROCEDURE, OnBrowseProcedure)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kTypeRadios[CVKJobSearchCollectionDlg::kTypes] = {
    IDC_VKS_TYPE_JOB,        IDC_VKS_TYPE_SUBSYSTEM, IDC_VKS_TYPE_POOL,       IDC_VKS_TYPE_USER,
    IDC_VKS_TYPE_CALL_STACK, IDC_VKS_TYPE_SQL,       IDC_VKS_TYPE_TASK_COUNT, IDC_VKS_TYPE_WAIT_OBJECT,
    IDC_VKS_TYPE_JAVA,       IDC_VKS_TYPE_QRO_HASH,  IDC_VKS_TYPE_PLAN_ID};

constexpr const char* kTypeKey = "CVKJobSearchCollectionDlg_m_iRadioType";
constexpr const char* kTasksKey = "CVKJobSearchCollectionDlg_m_iIncludeTasks";
constexpr const char* kSecondariesKey = "CVKJobSearchCollectionDlg_m_iIncludeSecondaries";
constexpr const char* kCaseKey = "CVKJobSearchCollectionDlg_m_iCaseSensitive";
constexpr const char* kStartsWithKey = "CVKJobSearchCollectionDlg_m_iStartsWith2";
constexpr const char* kTimestampForm = "yyy-MM-dd-HH.mm.ss";

// The flags positions of the call-stack, SQL and Java call-stack files.
constexpr int kCallStackFlag = 35;
constexpr int kSQLFlag = 26;
constexpr int kJavaFlag = 33;

CString HistoryKey(int type)
{
    return "VKJobSearchCollectionDlg_" + IntToString(type);
}

CString MemberOf(const CString& entry)
{
    CString member = entry.Mid(entry.Find('/') + 1);
    if (const int open = member.Find('('); open >= 0)
        member = member.Left(open);
    return member;
}

struct ToolTip
{
    UINT ids[2];
    const char* text;
};
const ToolTip kToolTips[] = {
    {{IDC_VKS_COLLECTIONS_LABEL, IDC_VKS_COLLECTIONS}, "The data to include in the search results."},
    {{IDC_VKS_TOTAL_LABEL, IDC_VKS_TOTAL},
     "The total intervals from all collections included.  In some cases they may overlap."},
    {{IDC_VKS_FIRST_LABEL, IDC_VKS_FIRST}, "The smallest interval number from all collections included."},
    {{IDC_VKS_LAST_LABEL, IDC_VKS_LAST}, "The largest interval number from all collections included."},
    {{IDC_VKS_START_LABEL, IDC_VKS_START},
     "The earliest time from all collections included.  Modify this value to reduce the results."},
    {{IDC_VKS_END_LABEL, IDC_VKS_END},
     "The latest time from all collections included.  Modify this value to reduce the results."},
    {{IDC_VKS_STARTS_WITH, 0},
     "If checked, the data searched match the 1st characters of the value in the drop down list."},
    {{IDC_VKS_VALUE_LABEL, IDC_VKS_VALUE},
     "This identifies the data to search within the included collections.  Type a value and click the Browse "
     "button for a preview of the results returned."},
    {{IDC_VKS_BROWSE_VALUE, IDC_VKS_BROWSE_MODULE},
     "This provides a list of possible values relating to the search type.  In some cases the results are "
     "summarized showing the top CPU contributors first."},
    {{IDC_VKS_TYPE_JOB, 0},
     "Click this option to create a report for the desired a job or task name.  From that report, right-click for "
     "more options such as graphing the desired job over time.  This is field TDEJOBNAME in QAPYVKTDE."},
    {{IDC_VKS_TYPE_SUBSYSTEM, 0},
     "Click this option for a subsystem name search within the Vorsker data.  Only job records matching this "
     "subsystem will be included.  This is field JOBSBS in QAPYVKPRC."},
    {{IDC_VKS_TYPE_POOL, 0},
     "Click this option for a pool ID search within the Vorsker data.  Only job records matching this pool ID "
     "will be included.  This is field POOL in QAPYVKTDE."},
    {{IDC_VKS_TYPE_USER, 0},
     "Click this option for a current user profile search within the Vorsker data.  Only job records matching "
     "this value will be included.  This is field CURRUP in QAPYVKTDE."},
    {{IDC_VKS_TYPE_CALL_STACK, 0},
     "Click this option to search the call stack data within the Vorsker data.  This shows program/procedure "
     "information from file QAPYVKPROC, but can be used to drill down into additional reports."},
    {{IDC_VKS_TYPE_SQL, 0},
     "Click this option to search for text in one of the SQL statements captured by Vorsker.  This report shows "
     "records from file QAPYVKSQL that match the value provided."},
    {{IDC_VKS_TYPE_TASK_COUNT, 0},
     "Click this option to search for job records for a specific job/task/thread on the system.  This is a "
     "number that uniquely identifies the job.  From that report, right-click for more options such as graphing "
     "the desired job over time.  This is field TASKCOUNT in QAPYVKTDE."},
    {{IDC_VKS_TYPE_WAIT_OBJECT, 0},
     "Click this option to search for job records matching a specific wait object name.  This is field WOOBJNAM "
     "in QAPYVKTDE."},
    {{IDC_VKS_TYPE_JAVA, 0},
     "Click this option to search the Java (JVM) call stack data for a procedure name of interest.  Call stacks "
     "for jobs that run from a JVM are stored separately in a different set of files vs the regular Vorsker call "
     "stack data."},
    {{IDC_VKS_TYPE_QRO_HASH, 0},
     "Click this option to search for job records containing the desired QRO hash value.  Leave blank to show "
     "all records with a non-null value.  This is field TRESERVE13 in QAPYVKTDE and must be entered in "
     "hexadecimal format."},
    {{IDC_VKS_TYPE_PLAN_ID, 0},
     "Click this option to search for job records containing the desired Plan ID value.  Leave blank to show all "
     "data with a non-null value.  This is field TRESERVE14 in QAPYVKTDE and must be provided in decimal "
     "format."},
};
} // namespace

CVKJobSearchCollectionDlg::CVKJobSearchCollectionDlg(const CString& system, const std::vector<CString>& collections,
                                                     const CString& release, CWnd* parent, const CString& initialValue,
                                                     CFolderVorskFlags* flags)
    : CVantrelDlg(kTemplate, system, parent), m_strVRM(release), m_pFlags(flags)
{
    m_iRadioType = std::clamp(CVantrelPreferences::GetInt(kTypeKey, 0), 0, kTypes - 1);
    m_iIncludeTasks = CVantrelPreferences::GetInt(kTasksKey, 1);
    m_iIncludeSecondaries = CVantrelPreferences::GetInt(kSecondariesKey, 0);
    m_iCaseSensitive = CVantrelPreferences::GetInt(kCaseKey, 0);
    m_iStartsWith = CVantrelPreferences::GetInt(kStartsWithKey, 0);
    for (const CString& entry : collections)
    {
        if (!m_vecOfCollections.empty())
            m_strCollections += ", ";
        m_vecOfCollections.push_back(entry);
        m_strCollections += entry;
        if (m_vecOfCollections.size() == 1 && entry.Find('/') >= 0)
        {
            m_strLibrary = entry.Left(entry.Find('/'));
            m_strMember = MemberOf(entry);
        }
        if (static_cast<int>(m_vecOfCollections.size()) == kMostCollections)
        {
            m_strCollections += ", ...";
            break;
        }
    }
    if (!initialValue.IsEmpty())
        m_strSearchValue = initialValue;
    m_vecRadioIDs[0].assign(std::begin(kTypeRadios), std::end(kTypeRadios));
    m_nRadioSel[0] = m_iRadioType;
}

CString CVKJobSearchCollectionDlg::IntervalStatement(const std::vector<CString>& collections)
{
    const CString columns = "SELECT COUNT(*) AS TOTAL, MIN(INTERVAL) AS MININT, MAX(INTERVAL) AS MAXINT, "
                            "MIN(ISTARTTOD) AS STARTTIME, MAX(IENDTOD) AS ENDTIME FROM ";
    if (collections.size() <= 1)
        return columns + "QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>>";
    CString from;
    for (const CString& entry : collections)
    {
        if (!from.IsEmpty())
            from += " UNION ALL ";
        from += "SELECT * FROM QTEMP/QAPYVKINTI_" + entry.Left(entry.Find('/')) + "_" + MemberOf(entry);
    }
    return columns + "(" + from + ") X";
}

bool CVKJobSearchCollectionDlg::IsTypeEnabled(int type) const
{
    const int release = TextToInt(m_strVRM);
    switch (type)
    {
    case 4:
        return m_bHasCallStacks;
    case 5:
        return m_bHasSQL;
    case 8:
        return m_bHasJavaCallStacks;
    case 9:
        return release >= 720;
    case 10:
        return release >= 740;
    default:
        return true;
    }
}

CString CVKJobSearchCollectionDlg::SearchCaption(int type, bool startsWith)
{
    const CString suffix = startsWith ? " starts with:" : " contains:";
    static const char* const kWords[kTypes] = {"Job",   "Subsystem",   nullptr,   "Current user", "Program", "SQL",
                                               nullptr, "Wait object", "Program", nullptr,        nullptr};
    static const char* const kFixed[kTypes] = {nullptr,      nullptr, "Pool ID:", nullptr,     nullptr,   nullptr,
                                               "Taskcount:", nullptr, nullptr,    "QRO hash:", "Plan ID:"};
    if (type < 0 || type >= kTypes)
        return CString();
    return kWords[type] ? kWords[type] + suffix : CString(kFixed[type]);
}

void CVKJobSearchCollectionDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VKS_COLLECTIONS, m_strCollections);
    DDX_Text(pDX, IDC_VKS_TOTAL, m_strTotal);
    DDX_Text(pDX, IDC_VKS_FIRST, m_strFirstInterval);
    DDX_Text(pDX, IDC_VKS_LAST, m_strLastInterval);
    DDX_Control(pDX, IDC_VKS_VALUE, m_cbSearchValue);
    DDX_CBStringExact(pDX, IDC_VKS_VALUE, m_strSearchValue);
    DDX_Text(pDX, IDC_VKS_VALUE_LABEL, m_strSearchCaption);
    DDX_Text(pDX, IDC_VKS_MODULE_LABEL, m_strModuleCaption);
    DDX_Text(pDX, IDC_VKS_MODULE, m_strModuleOrEnum);
    DDX_Text(pDX, IDC_VKS_PROCEDURE_LABEL, m_strProcedureCaption);
    DDX_Text(pDX, IDC_VKS_PROCEDURE, m_strProcedure);
    DDX_Check(pDX, IDC_VKS_STARTS_WITH, m_iStartsWith);
    DDX_Check(pDX, IDC_VKS_INCLUDE_TASKS, m_iIncludeTasks);
    DDX_Check(pDX, IDC_VKS_INCLUDE_SECONDARIES, m_iIncludeSecondaries);
    DDX_Check(pDX, IDC_VKS_CASE_SENSITIVE, m_iCaseSensitive);
    if (m_bTimesShown)
    {
        DDX_DateTimeCtrl(pDX, IDC_VKS_START, m_timeStart);
        DDX_DateTimeCtrl(pDX, IDC_VKS_END, m_timeEnd);
    }
    DDX_Control(pDX, IDC_VKS_VIEWER, m_cbDataViewer);
    if (pDX->m_bSaveAndValidate && m_cbDataViewer.GetSafeHwnd())
        if (const int chosen = m_cbDataViewer.GetCurSel(); chosen >= 0)
            m_iDataViewer = static_cast<int>(m_cbDataViewer.GetItemData(chosen));
}

BOOL CVKJobSearchCollectionDlg::OnInitDialog()
{
    SetSmallIcon(IDI_VK_SEARCH_COLLECTION);
    return CVantrelDlg::OnInitDialog();
}

void CVKJobSearchCollectionDlg::FailInit(const CString& text)
{
    VANTREL_LOG(text, LOG_ERROR, "CVKJobSearchCollectionDlg::OnInitDialog");
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetStatusBarText(text, 0, TRUE);
    EndDialog(IDCANCEL);
}

BOOL CVKJobSearchCollectionDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    if (m_pFlags)
    {
        m_bHasCallStacks = m_pFlags->m_bFlag[kCallStackFlag];
        m_bHasSQL = m_pFlags->m_bFlag[kSQLFlag];
        m_bHasJavaCallStacks = m_pFlags->m_bFlag[kJavaFlag];
    }
    {
        CVorskDataDefinition definition(m_strSystemName, m_strLibrary, "QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>>",
                                        m_strMember);
        definition.SetSQL(IntervalStatement(m_vecOfCollections));
        definition.m_strReportCategory = "SUM";
        definition.m_vecOfCollections = m_vecOfCollections;
        definition.PrepareDefinition();
        CODBCDataManager manager(&definition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) || manager.GetRecordCount() < 1)
        {
            FailInit("ERROR: CVKJobSearchCollectionDlg::OnInitDialog() - SQL returned no data");
            return FALSE;
        }
        const std::pair<const char*, CString*> values[] = {{"TOTAL", &m_strTotal},
                                                           {"MININT", &m_strFirstInterval},
                                                           {"MAXINT", &m_strLastInterval},
                                                           {"STARTTIME", &m_strStartTime},
                                                           {"ENDTIME", &m_strEndTime}};
        for (const auto& value : values)
        {
            manager.GetFieldValue(value.first, *value.second, 0);
            value.second->Trim();
        }
        manager.CloseCursor();
    }
    auto* start = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(static_cast<int>(IDC_VKS_START)));
    auto* end = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(static_cast<int>(IDC_VKS_END)));
    if (!start || !end)
    {
        FailInit("ERROR: CVKJobSearchCollectionDlg::OnInitDialog() - timestamp controls invalid");
        return FALSE;
    }
    m_timeStart = ParseTimestampText(m_strStartTime);
    m_timeEnd = ParseTimestampText(m_strEndTime);
    start->SetFormat(kTimestampForm);
    end->SetFormat(kTimestampForm);
    m_bTimesShown = m_strStartTime.GetLength() == 26;
    FillDataViewerChoices(m_cbDataViewer);
    LoadSearchHistory();
    SetToolTips();
    UpdateData(FALSE);
    SyncRadioGroups();
    ClearLoadingMessage();
    return TRUE;
}

void CVKJobSearchCollectionDlg::SetToolTips()
{
    for (const ToolTip& tip : kToolTips)
        for (UINT id : tip.ids)
            if (id)
                AddToolTip(static_cast<int>(id), tip.text, 0);
}

void CVKJobSearchCollectionDlg::LoadSearchHistory()
{
    m_strHistory = CVantrelPreferences::GetString(HistoryKey(m_iRadioType), CString());
    if (m_cbSearchValue.GetSafeHwnd())
        FillSearchHistoryBox(m_cbSearchValue, HistoryKey(m_iRadioType));
}

void CVKJobSearchCollectionDlg::SaveSearchHistory()
{
    if (m_cbSearchValue.GetSafeHwnd())
        StoreSearchHistoryBox(m_cbSearchValue, HistoryKey(m_iRadioType), m_strSearchValue);
}

BOOL CVKJobSearchCollectionDlg::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    const auto* radio = std::find(std::begin(kTypeRadios), std::end(kTypeRadios), id);
    if (code == CN_COMMAND && !handlerInfo && radio != std::end(kTypeRadios))
    {
        // The history shown is the type's that was current until this click.
        m_strSearchValue.Empty();
        SaveSearchHistory();
        m_iRadioType = static_cast<int>(radio - std::begin(kTypeRadios));
        LoadSearchHistory();
        SyncRadioGroups();
        return TRUE;
    }
    return CVantrelDlg::OnCmdMsg(id, code, extra, handlerInfo);
}

void CVKJobSearchCollectionDlg::OnStartsWith()
{
    SyncRadioGroups();
}

void CVKJobSearchCollectionDlg::ShowControl(UINT id, bool shown)
{
    if (CWnd* control = GetDlgItem(static_cast<int>(id)))
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CVKJobSearchCollectionDlg::EnableControl(UINT id, bool enabled)
{
    if (CWnd* control = GetDlgItem(static_cast<int>(id)))
        control->EnableWindow(enabled ? TRUE : FALSE);
}

void CVKJobSearchCollectionDlg::SyncRadioGroups()
{
    const int type = m_iRadioType;
    m_strSearchValue.Empty();
    SaveSearchHistory();
    m_nRadioSel[0] = type;
    CVantrelDlg::SyncRadioGroups();
    m_iRadioType = type;
    m_nRadioSel[0] = type;
    for (int i = 0; i < kTypes; ++i)
        EnableControl(kTypeRadios[i], IsTypeEnabled(i));
    for (UINT id : {IDC_VKS_VALUE_LABEL, IDC_VKS_VALUE, IDC_VKS_BROWSE_VALUE})
        ShowControl(id, true);
    for (UINT id : {IDC_VKS_MODULE_LABEL, IDC_VKS_MODULE, IDC_VKS_BROWSE_MODULE, IDC_VKS_PROCEDURE_LABEL,
                    IDC_VKS_PROCEDURE, IDC_VKS_BROWSE_PROCEDURE, IDC_VKS_PROCEDURE_NOTE})
        ShowControl(id, false);
    bool timed = true;
    const bool starts = m_iStartsWith != 0;
    const CString suffix = starts ? " starts with:" : " contains:";
    m_strSearchCaption = SearchCaption(type, starts);
    ShowControl(IDC_VKS_STARTS_WITH, type != 2 && type != 6 && type != 9 && type != 10);
    if (type == 4 || type == 8)
    {
        for (UINT id : {IDC_VKS_PROCEDURE_LABEL, IDC_VKS_PROCEDURE, IDC_VKS_BROWSE_PROCEDURE, IDC_VKS_PROCEDURE_NOTE})
            ShowControl(id, true);
        m_strProcedureCaption = "Procedure" + suffix;
        timed = false;
    }
    if (type == 4 || type == 7)
    {
        for (UINT id : {IDC_VKS_MODULE_LABEL, IDC_VKS_MODULE, IDC_VKS_BROWSE_MODULE})
            ShowControl(id, true);
        m_strModuleCaption = type == 4 ? "Module" + suffix : CString("Enum:");
    }
    if (type == 8)
        for (UINT id : {IDC_VKS_VALUE_LABEL, IDC_VKS_VALUE, IDC_VKS_BROWSE_VALUE})
            ShowControl(id, false);
    for (UINT id : {IDC_VKS_START_LABEL, IDC_VKS_START, IDC_VKS_END_LABEL, IDC_VKS_END})
        EnableControl(id, timed);
    ShowControl(IDC_VKS_INCLUDE_TASKS, type <= 2);
    ShowControl(IDC_VKS_INCLUDE_SECONDARIES, type <= 2 || type == 9 || type == 10);
    ShowControl(IDC_VKS_CASE_SENSITIVE, type == 0 || type == 5 || type == 7);
    UpdateData(FALSE);
}

bool CVKJobSearchCollectionDlg::KeepsCase() const
{
    return m_iCaseSensitive && (m_iRadioType == 0 || m_iRadioType == 5 || m_iRadioType == 7);
}

bool CVKJobSearchCollectionDlg::Browse(int kind, const CString& text, CString& value)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVKJobSearchCollectionDlg::Browse");
    CVKJobSearchBrowseDlg browse(this, m_strSystemName, m_vecOfCollections, m_strVRM, kind, m_iIncludeTasks,
                                 m_iStartsWith, text);
    if (browse.DoModal() != IDOK)
        return false;
    value = browse.m_strValue;
    return true;
}

void CVKJobSearchCollectionDlg::OnBrowseValue()
{
    UpdateData(TRUE);
    m_strSearchValue.Remove('*');
    if (!KeepsCase())
        m_strSearchValue.MakeUpper();
    CString chosen;
    if (!Browse(m_iRadioType, m_strSearchValue, chosen))
        return;
    m_strSearchValue = chosen;
    if (!KeepsCase())
        chosen.MakeUpper();
    int index = m_cbSearchValue.FindStringExact(-1, chosen.GetString());
    if (index < 0)
        index = m_cbSearchValue.AddString(chosen.GetString());
    m_cbSearchValue.SetCurSel(index);
    UpdateData(FALSE);
}

void CVKJobSearchCollectionDlg::OnBrowseModule()
{
    UpdateData(TRUE);
    m_strModuleOrEnum.MakeUpper();
    if (Browse(m_iRadioType == 7 ? 44 : 42, m_strModuleOrEnum, m_strModuleOrEnum))
        UpdateData(FALSE);
}

void CVKJobSearchCollectionDlg::OnBrowseProcedure()
{
    UpdateData(TRUE);
    if (Browse(m_iRadioType == 8 ? 8 : 43, m_strProcedure, m_strProcedure))
        UpdateData(FALSE);
}

void CVKJobSearchCollectionDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    m_strSearchValue.Remove('*');
    if (m_iRadioType == 6)
    {
        m_strSearchValue.TrimRight();
        m_strSearchValue.MakeUpper();
        m_strSearchValue.Replace("'", "''");
    }
    else
    {
        m_strSearchValue.Trim();
        if (!KeepsCase())
            m_strSearchValue.MakeUpper();
        m_strModuleOrEnum.Trim();
        m_strModuleOrEnum.MakeUpper();
        m_strProcedure.TrimRight();
    }
    CString refusal;
    if (m_iRadioType == 4 && m_strSearchValue.IsEmpty() && m_strModuleOrEnum.IsEmpty() && m_strProcedure.IsEmpty())
        refusal = kNoFieldValue;
    else if (m_iRadioType == 7 && m_strSearchValue.IsEmpty() && m_strModuleOrEnum.IsEmpty())
        refusal = kNoFieldValue;
    else if (m_iRadioType == 8 && m_strProcedure.IsEmpty())
        refusal = kNoProcedure;
    else if (m_iRadioType != 4 && m_iRadioType != 7 && m_iRadioType != 8 && m_iRadioType != 9 && m_iRadioType != 10 &&
             m_strSearchValue.IsEmpty())
        refusal = kNoValue;
    if (!refusal.IsEmpty())
    {
        SetError(refusal, 0, 0, 0, FALSE, FALSE);
        if (refusal == kNoValue)
            if (CWnd* combo = GetDlgItem(static_cast<int>(IDC_VKS_VALUE)))
                combo->SetFocus();
        return;
    }
    const CString start = FormatHostTimestamp(m_timeStart, false, true) + ".000000";
    const CString end = FormatHostTimestamp(m_timeEnd, false, true) + ".000000";
    m_strSearchStart.Empty();
    m_strSearchEnd.Empty();
    if (m_bTimesShown && (start.Left(19) != m_strStartTime.Left(19) || end.Left(19) != m_strEndTime.Left(19)))
    {
        m_strSearchStart = start;
        m_strSearchEnd = end;
        m_strSearchEnd.Replace(".000000", ".999999");
    }
    SaveSearchHistory();
    const CString value = m_strSearchValue;
    const CString module = m_strModuleOrEnum;
    const CString procedure = m_strProcedure;
    UpdateData(FALSE);
    CVantrelPreferences::SetInt(kTypeKey, m_iRadioType, TRUE);
    CVantrelPreferences::SetInt(kTasksKey, m_iIncludeTasks, TRUE);
    CVantrelPreferences::SetInt(kSecondariesKey, m_iIncludeSecondaries, TRUE);
    CVantrelPreferences::SetInt(kCaseKey, m_iCaseSensitive, TRUE);
    CVantrelPreferences::SetInt(kStartsWithKey, m_iStartsWith, TRUE);
    CVantrelDlg::OnOK();
    m_strSearchValue = value;
    m_strModuleOrEnum = module;
    m_strProcedure = procedure;
}

void CVKJobSearchCollectionDlg::OnCancel()
{
    UpdateData(TRUE);
    SaveSearchHistory();
    UpdateData(FALSE);
    CVantrelDlg::OnCancel();
}

void CVKJobSearchCollectionDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 20;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    auto place = [&](UINT id, double left, double right, double row)
    {
        PlaceInRows(static_cast<int>(id), left / m_grid.m_dColumns, right / m_grid.m_dColumns, r + row, r + row + 1,
                    bFirstPass);
    };
    place(IDC_VKS_COLLECTIONS_LABEL, 0, 1.5, 0);
    place(IDC_VKS_COLLECTIONS, 1.5, 8, 0);
    for (int i = 0; i < kTypes; ++i)
        place(kTypeRadios[i], 0, 2.5, 1 + i);
    place(IDC_VKS_VALUE_LABEL, 2.5, 4, 1);
    place(IDC_VKS_VALUE, 4, 7, 1);
    place(IDC_VKS_BROWSE_VALUE, 7, 8, 1);
    place(IDC_VKS_MODULE_LABEL, 2.5, 4, 2);
    place(IDC_VKS_MODULE, 4, 7, 2);
    place(IDC_VKS_BROWSE_MODULE, 7, 8, 2);
    place(IDC_VKS_PROCEDURE_LABEL, 2.5, 4, 3);
    place(IDC_VKS_PROCEDURE, 4, 7, 3);
    place(IDC_VKS_BROWSE_PROCEDURE, 7, 8, 3);
    place(IDC_VKS_PROCEDURE_NOTE, 4, 8, 4);
    place(IDC_VKS_STARTS_WITH, 2.5, 5, 5);
    place(IDC_VKS_CASE_SENSITIVE, 5, 8, 5);
    place(IDC_VKS_INCLUDE_TASKS, 2.5, 5, 6);
    place(IDC_VKS_INCLUDE_SECONDARIES, 5, 8, 6);
    place(IDC_VKS_TOTAL_LABEL, 0, 1.5, 13);
    place(IDC_VKS_TOTAL, 1.5, 3, 13);
    place(IDC_VKS_FIRST_LABEL, 3, 3.7, 13);
    place(IDC_VKS_FIRST, 3.7, 5, 13);
    place(IDC_VKS_LAST_LABEL, 5, 5.7, 13);
    place(IDC_VKS_LAST, 5.7, 7, 13);
    place(IDC_VKS_START_LABEL, 0, 1.5, 14);
    place(IDC_VKS_START, 1.5, 4, 14);
    place(IDC_VKS_END_LABEL, 0, 1.5, 15);
    place(IDC_VKS_END, 1.5, 4, 15);
    place(IDC_VKS_VIEWER_LABEL, 0, 1.5, 16);
    place(IDC_VKS_VIEWER, 1.5, 4, 16);
    place(IDOK, 5, 6.5, 18);
    place(IDCANCEL, 6.5, 8, 18);
}
