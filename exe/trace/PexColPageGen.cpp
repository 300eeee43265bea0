#include "PexColPageGen.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "Clock.h"
#include "JobHelpers.h"
#include "MainFrameLink.h"
#include "MessageMap.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PexDataDefinition.h"
#include "RedrawLock.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "TraceResourceIds.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CPexColPageGen, CColPage)

BEGIN_MESSAGE_MAP(CPexColPageGen, CColPage)
ON_BN_CLICKED(IDC_PEX_COL_JOB_LOG, OnShowJobLog)
ON_BN_CLICKED(IDC_PEX_COL_FETCH_TIMES, OnFetchEventTimes)
END_MESSAGE_MAP()

namespace
{
constexpr int kActiveSession = 206;
constexpr int kQualifiedJobLength = 26;
constexpr const char* kBusy = "Interface already in use.";

CString Number(const CString& text)
{
    return FormatNumberText(text, TRUE);
}

bool IsSuspended(const CPexColData& record)
{
    return !record.m_strSuspendStartTime.IsEmpty() && TextToInt64(record.m_strSuspendTimeTotal) != 0;
}

// The host writes system names in capitals and the page shows them in lower case: the
// names compare without their case.
bool SameSystem(CString shown, CString collectedOn)
{
    return shown.Trim().CompareNoCase(collectedOn.Trim()) == 0;
}

CString WithoutLeadingZeros(CString text)
{
    text.TrimLeft("0");
    return text;
}
} // namespace

CPexColPageGen::CPexColPageGen(const CPexColData& record, CPexDataDefinition* pDefinition)
    : CColPage(pDefinition), m_record(record)
{
    m_nTemplateID = TemplateFor(record);
    m_strLibrary = record.m_strLibraryName;
    m_strCollection = record.m_strCollectionName;
}

CPexColPageGen::~CPexColPageGen()
{
    ReleaseQuery();
}

void CPexColPageGen::ReleaseQuery()
{
    delete m_pDataManager;
    m_pDataManager = nullptr;
    delete m_pDefinition;
    m_pDefinition = nullptr;
}

UINT CPexColPageGen::TemplateFor(const CPexColData& record)
{
    if (record.m_bIsCompleteInError || record.m_strEndPexFormat == "1")
        return IDD_PEX_COL_PAGE_GEN_ERROR;
    if (record.m_iFolderType == kActiveSession)
        return IDD_PEX_COL_PAGE_GEN_SESSION;
    return IDD_PEX_COL_PAGE_GEN;
}

UINT CPexColPageGen::GetHelpTopicID() const
{
    return IDS_PEX_HELP_GENERAL;
}

void CPexColPageGen::DoDataExchange(CDataExchange* pDX)
{
    CColPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PEX_COL_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_PEX_COL_TYPE, m_strTypeText);
    DDX_Text(pDX, IDC_PEX_COL_STATUS, m_strStatusText);
    if (m_record.m_bIsCompleteInError || m_record.m_strEndPexFormat == "1" || m_record.m_bIsActive)
        return;
    if (m_record.m_bIsServiceFile)
    {
        for (const UINT id : {IDC_PEX_COL_SERVICE_1, IDC_PEX_COL_SERVICE_2})
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(SW_HIDE);
        return;
    }
    if (GetDlgItem(IDC_PEX_COL_FIRST_EVENT))
    {
        DDX_Text(pDX, IDC_PEX_COL_FIRST_EVENT, m_strFirstTime);
        DDX_Text(pDX, IDC_PEX_COL_LAST_EVENT, m_strLastTime);
    }
}

BOOL CPexColPageGen::OnInitDialog()
{
    // The list is the resizer's before the base lays the page out.
    if (!m_list.GetSafeHwnd() && GetDlgItem(IDC_TWO_PANE_BODY_ID) && m_list.SubclassDlgItem(IDC_TWO_PANE_BODY_ID, this))
    {
        m_list.Init(this);
        m_list.InsertColumn(0, "Description", LVCFMT_LEFT, 200);
        m_list.InsertColumn(1, "Value", LVCFMT_LEFT, 300);
    }
    CColPage::OnInitDialog();
    return TRUE;
}

CString CPexColPageGen::TypeText(const CPexColData& record)
{
    const int kind = TextToInt(record.m_strType);
    if (kind == 0 || kind == 1)
        return record.m_strCollectionSubType;
    return record.m_strCollectionSubType + " - " + record.m_strCollectionType;
}

std::vector<std::pair<CString, CString>> CPexColPageGen::PropertyRows(const CPexColData& r, const CString& systemName)
{
    const LONGLONG total = r.m_llElapsedMicroseconds;
    const LONGLONG suspended = TextToInt64(r.m_strSuspendTimeTotal);
    const bool isSuspended = IsSuspended(r);
    std::vector<std::pair<CString, CString>> rows = {
        {"Definition", r.m_strDefinitionName},
        {"Filter", r.m_strFilterName == "*NONE" ? CString() : r.m_strFilterName},
        {"DB VRM", FormatReleaseText(r.m_strCollectionVRM)},
        {"System", systemName},
    };
    if (!SameSystem(systemName, r.m_strSysCollectedOn))
    {
        rows.emplace_back("Collected on", r.m_strSysCollectedOn);
        rows.emplace_back("Collected on VRM", r.m_strSysVersion);
    }
    const std::vector<std::pair<CString, CString>> rest = {
        {"Events", Number(r.m_strTotalEvents)},
        {"Total time", FormatDurationDHMS(total)},
        {"Duration of trace(us)", Number(CString::Formatted("%lld", static_cast<long long>(total - suspended)))},
        {"Max data", r.m_strMaxData},
        {"CPU interval", WithoutLeadingZeros(r.m_strCPUInterval)},
        {"Standby", r.m_strStandbyIndicator},
        {"Break msg", r.m_strBreakMsgIndicator},
        {"Collection job", r.m_strCollectionJob},
        {"ENDPEX format", r.m_strEndPexFormatDesc},
        {"ENDPEX priority", r.m_strEndPexPriority},
        {"ENDPEX threads", r.m_strEndPexThreads},
        {"Start time", r.m_strStartTime},
        {"End time", r.m_strEndTime},
        {"Wrap count", Number(r.m_strWrapCount)},
        {"Suspended time", isSuspended ? FormatDurationDHMS(suspended) : CString("N/A")},
        {"Suspend start time", isSuspended ? r.m_strSuspendStartTime : CString()},
        {"Suspend end time", isSuspended ? r.m_strSuspendEndTime : CString()},
        {"Jobs", Number(r.m_strTotalJobs)},
        {"Threads", Number(r.m_strTotalSecondaryThreads)},
        {"Tasks", Number(r.m_strTotalTasks)},
        {"PMCO interval size (ms)", r.m_strPMCOIntervals},
        {"Filtered events", Number(r.m_strEventsFiltered)},
        {"Missed events", Number(r.m_strEventsMissed)},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

std::vector<std::pair<CString, CString>> CPexColPageGen::SessionRows(const CPexColData& r)
{
    return {
        {"Requested collection duration", r.m_strColDuration},
        {"Collection start time", r.m_strStrKelvStartTime},
        {"Collection end time (ENDPEX started)", r.m_strEndPexStartTime},
        {"User ended collection prematurely?", r.m_bIsEndingPrematurely ? "Yes" : "No"},
        {"Restart time", r.m_strRestartTime},
        {"Resume time", r.m_strResumeTime},
    };
}

BOOL CPexColPageGen::DoInit()
{
    m_strLibrary = CapitalizeFirst(m_record.m_strLibraryName);
    m_strCollection = CapitalizeFirst(m_record.m_strCollectionName);
    m_strDescription = m_record.m_strCollectionDesc;
    m_strSystemName = CapitalizeFirst(m_record.m_strSystemName);
    m_strTypeText = TypeText(m_record);
    m_strStatusText = m_record.m_strStatus;
    {
        CWaitCursorOnUIThread wait(this);
        std::unique_ptr<CRedrawLock> lock;
        if (m_list.GetSafeHwnd())
            lock = std::make_unique<CRedrawLock>(&m_list);
        if (m_record.m_iFolderType != kActiveSession)
        {
            if (m_record.m_bIsServiceFile)
            {
                AddNameValueRow("Start time", m_record.m_strStrKelvStartTime);
                AddNameValueRow("End time", m_record.m_strEndPexCompleteTime);
            }
            else if (m_list.GetSafeHwnd())
            {
                if (TextToInt(m_record.m_strType) != 0 && GetTemplateID() == IDD_PEX_COL_PAGE_GEN)
                    for (const UINT id : {IDC_PEX_COL_FETCH_TIMES, IDC_PEX_COL_FIRST_LABEL, IDC_PEX_COL_LAST_LABEL})
                        if (CWnd* control = GetDlgItem(id))
                            control->ShowWindow(SW_HIDE);
                m_strSystemName.MakeLower();
                for (const auto& [name, value] : PropertyRows(m_record, m_strSystemName))
                    AddNameValueRow(name, value);
            }
        }
        else if (m_list.GetSafeHwnd())
            for (const auto& [name, value] : SessionRows(m_record))
                AddNameValueRow(name, value);
        // The job log needs the job that ran the collection on this system.
        if (m_record.m_strCollectionJob.GetLength() == kQualifiedJobLength &&
            SameSystem(m_strSystemName, m_record.m_strSysCollectedOn))
            if (CVantrelRPC* session = GetRPCConnection(m_strSystemName);
                session && JobExists(session, m_record.m_strCollectionJob))
            {
                if (CWnd* button = GetDlgItem(IDC_PEX_COL_JOB_LOG))
                    button->ShowWindow(SW_SHOW);
                if (m_strStatusText.IsEmpty())
                    m_strTypeText = m_record.m_strCollectionType;
            }
        UpdateData(FALSE);
        if (m_list.GetSafeHwnd())
            m_list.EndFill(TRUE);
    }
    return TRUE;
}

BOOL CPexColPageGen::RunEventTimes()
{
    m_pDataManager =
        new CODBCDataManager(m_pDefinition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    return m_pDataManager->RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) && !m_pDataManager->IsEOF();
}

bool CPexColPageGen::RefusedWhileBusy(const char* method)
{
    if (!IsBusy())
        return false;
    const CString text = CString(kBusy) + method;
    SetError(text, 0, 0, 0, FALSE, TRUE);
    CVantrelLog::AddToLog(text, LOG_ERROR, "pexColPageGen", __LINE__, method);
    return true;
}

void CPexColPageGen::OnFetchEventTimes()
{
    if (!GetSafeHwnd() || RefusedWhileBusy("CPexColPageGen::OnFetchEventTimes"))
        return;
    CBusyGuard<CPexColPageGen> guard(this, FALSE);
    ReleaseQuery();
    if (TextToInt(m_record.m_strType) != 0)
        return;
    auto* definition = new CPexDataDefinition(m_strSystemName, CapitalizeFirst(m_record.m_strLibraryName),
                                              CapitalizeFirst(m_record.m_strCollectionName));
    definition->SetCollectionAndLibrary(m_record.m_strCollectionName, m_record.m_strLibraryName);
    definition->SetOwnerWnd(this);
    m_pDefinition = definition;
    if (!SetReportSQL(kEventTimesStatement))
        definition->SetSQL(kEventTimesStatement);
    definition->PrepareDefinition();
    m_strFirstTime = kRunning;
    m_strLastTime.Empty();
    UpdateData(FALSE);
    PeekAndPump();
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (RunEventTimes())
        {
            m_pDataManager->GetFieldValue("FIRSTTIME", m_strFirstTime);
            m_pDataManager->GetFieldValue("LASTTIME", m_strLastTime);
            m_strFirstTime.Trim();
            m_strLastTime.Trim();
            if (m_strFirstTime.IsEmpty())
                m_strFirstTime = kNoEvents;
            UpdateData(FALSE);
            return;
        }
        const CString error = m_pDataManager->GetLastErrorText();
        SetError(error, 0, 0, 0, FALSE, TRUE);
        // The manager's own rerun may have lost its new link too: the map still holds that
        // link, so only the manager's connected state tells.
        if (attempt > 0 || m_pDataManager->HasConnection())
        {
            // A failure that is not a lost link: the field no longer says the query runs.
            m_strFirstTime = error.IsEmpty() ? CString("SQL FAILED") : error;
            UpdateData(FALSE);
            return;
        }
        m_pDataManager->Reset();
        m_pDataManager->ReconnectIfLost();
        delete m_pDataManager;
        m_pDataManager = nullptr;
    }
}

LRESULT CPexColPageGen::OnRunSQLThreadFinished(WPARAM, LPARAM)
{
    CODBCDataManager* manager = GetDataManager();
    CMainFrameLink* frame = GetMainFrame();
    if (!manager || !frame || !frame->IsValidFrame())
        return -1;
    if (manager->IsCanceled())
    {
        m_strFirstTime = "SQL CANCELED";
        UpdateData(FALSE);
    }
    const ULONGLONG elapsed = m_nStartTick ? GetTickCount64() - m_nStartTick : 0;
    const CString text = CString::Formatted("%s - %s SQL finished in %d ms", manager->GetSystemName().GetString(),
                                            "CPexColPageGen", static_cast<int>(elapsed));
    frame->SetError(text, 0, 0, 0, FALSE, FALSE);
    CVantrelLog::AddToLog(text, LOG_DEBUG, "pexColPageGen", __LINE__, "CPexColPageGen::OnRunSQLThreadFinished");
    m_nStartTick = 0;
    return 0;
}

void CPexColPageGen::OnShowJobLog()
{
    if (!GetSafeHwnd() || RefusedWhileBusy("CPexColPageGen::OnShowJobLog"))
        return;
    CBusyGuard<CPexColPageGen> guard(this, FALSE);
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!session)
    {
        SetError("No connection", 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (SameSystem(m_strSystemName, m_record.m_strSysCollectedOn) &&
        m_record.m_strCollectionJob.GetLength() == kQualifiedJobLength)
        DisplayJobLog(session, this, m_record.m_strCollectionJob, "QPJOBLOG");
    else
        SetError("Unable to determine active job information", 0, 0, 0, FALSE, TRUE);
}

void CPexColPageGen::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    double row = m_dCurrentRow;
    const auto pair = [&](UINT label, UINT value, UINT button)
    {
        PlaceInRows(label, 0, Break(2), row, row + 1, bFirstPass);
        PlaceInRows(value, Break(2), button ? Break(6) : 1, row, row + 1, bFirstPass);
        if (button)
            PlaceInRows(button, Break(6), 1, row, row + 1, bFirstPass);
        row += 1;
    };
    pair(IDC_PEX_COL_DESCRIPTION_LABEL, IDC_PEX_COL_DESCRIPTION, 0);
    pair(IDC_PEX_COL_TYPE_LABEL, IDC_PEX_COL_TYPE, 0);
    pair(IDC_PEX_COL_STATUS_LABEL, IDC_PEX_COL_STATUS, IDC_PEX_COL_JOB_LOG);
    if (GetDlgItem(IDC_PEX_COL_FIRST_EVENT))
    {
        pair(IDC_PEX_COL_FIRST_LABEL, IDC_PEX_COL_FIRST_EVENT, IDC_PEX_COL_FETCH_TIMES);
        pair(IDC_PEX_COL_LAST_LABEL, IDC_PEX_COL_LAST_EVENT, 0);
    }
    if (m_list.GetSafeHwnd())
        PlaceInRows(IDC_TWO_PANE_BODY_ID, 0, 1, row, m_grid.m_dRows, bFirstPass);
}
