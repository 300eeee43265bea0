#include "ActiveJobPage.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobSheet.h"
#include "AppLog.h"
#include "BusyGuard.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CodeTextLookups.h"
#include "Globals.h"
#include "ModuleTexts.h"
#include "SheetIds.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "VantrelRPC.h"
#include "VirtualListCtrl.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CActiveJobPage, CAppPropertyPage)

BEGIN_MESSAGE_MAP(CActiveJobPage, CAppPropertyPage)
ON_WM_DESTROY()
ON_CBN_SELCHANGE(ActiveJobIds::kThread, OnThreadChanged)
ON_COMMAND(ActiveJobIds::kRefreshCommand, OnRefreshCommand)
ON_BN_CLICKED(ActiveJobIds::kRefresh, OnRefreshCommand)
ON_BN_CLICKED(ActiveJobIds::kJob, OnNoAction)
ON_BN_CLICKED(ActiveJobIds::kHolderLink, OnNoAction)
ON_BN_CLICKED(ActiveJobIds::kWaitObjectLink, OnNoAction)
ON_BN_CLICKED(ActiveJobIds::kSqlTrigger, OnNoAction)
END_MESSAGE_MAP()

namespace
{
using namespace ActiveJobIds;

constexpr const char* kNoSheet = "CActiveJobPage::Refresh - GetPropertySheet() returned NULL";
constexpr const char* kNoConnection = "No connection";
constexpr DWORD kWorkerEndWaitMs = 30000;

struct HeaderTip
{
    UINT label;
    UINT field;
    const char* text;
};

// The header's tooltips, each on its label and its field (a link form only).
constexpr HeaderTip kTips[] = {
    {kJobLabel, kJob, "The job name, user, number whose information is shown on this screen"},
    {kThreadLabel, kThread, "Use the drop down list to view a different thread within the job."},
    {0, kRefresh, "Refresh the window for the current job and thread."},
    {kSubsystemLabel, kSubsystem, "The name of the subsystem the job is running in."},
    {kFunctionLabel, kFunction,
     "The last high-level function initiated by the primary thread.  This field is blank when a logged function has "
     "not been performed.  The field is not cleared when a function is completed."},
    {kCurrentUserLabel, kCurrentUser,
     "The real user profile for which the job/thread is doing work.  This may be different than the user profile at "
     "job initiation, especially for an Halvos prestarted job."},
    {kJobTypeLabel, kJobType, "Identifies the basic type of job that is running."},
    {kCpuLabel, kCpu,
     "The total CPU time used by the job.  This value is given in milliseconds unless otherwise noted."},
    {kDiskIoLabel, kDiskIo, "The total disk I/O operations used by the job."},
    {kWaitObjectLabel, kWaitObjectLink,
     "This is the object or LIC segment that the job/thread/task was waiting on at the moment the snapshot was "
     "taken."},
    {kDatabaseCpuLabel, kDatabaseCpu,
     "The total database CPU time used by the job.  This value is given in milliseconds unless otherwise noted."},
    {kTempStorageLabel, kTempStorage,
     "The total temporary storage used by the job.  This value is given in megabytes unless otherwise noted."},
    {kHolderLabel, kHolderLink,
     "This is the job/thread/task that was preventing this job/thread/task from doing work at the moment the "
     "snapshot was taken."},
    {kStartedLabel, kStarted, "The date and time the job became active."},
    {kSqlTriggerLabel, kSqlTrigger, "This is the job that triggered the SQL activity in this job to occur."},
    {kPoolLabel, kPool, "The memory pool ID the job is running in."},
    {kPriorityLabel, kPriority,
     "The current operating-system and machine-level priorities of the job at the moment the snapshot was taken.  "
     "With dynamic priority scheduling active (system value QDYNPTYSCD is 1) the value may differ from the RUNPTY "
     "value shown by the Work with Active Jobs command.  A job that runs with RUNPTY(20), for example, may show 23 "
     "here.  The value is the one the machine schedules the job with."},
    {kLastRefreshLabel, kLastRefresh,
     "The date and time of the last refresh of the data shown in this interface.  Note: The time is given from the "
     "PC's perspective rather than the Halvos."},
};

// The six header rows: labels and fields from left to right, the refresh button closing row 1;
// both forms of the wait object and of the holder take the same cells.
constexpr UINT kHeaderRows[6][8] = {
    {kJobLabel, kJob, kThreadLabel, kThread, kRefresh, 0, 0, 0},
    {kSubsystemLabel, kSubsystem, kStatusLabel, kStatus, kFunctionLabel, kFunction, kPageFaultsLabel, kPageFaults},
    {kCurrentUserLabel, kCurrentUser, kJobTypeLabel, kJobType, kCpuLabel, kCpu, kDiskIoLabel, kDiskIo},
    {kWaitObjectLabel, kWaitObjectText, kDatabaseCpuLabel, kDatabaseCpu, kTempStorageLabel, kTempStorage, 0, 0},
    {kHolderLabel, kHolderText, kStartedLabel, kStarted, kSqlTriggerLabel, kSqlTrigger, 0, 0},
    {kPoolLabel, kPool, kPriorityLabel, kPriority, kLastRefreshLabel, kLastRefresh, 0, 0},
};
} // namespace

CActiveJobPage::CActiveJobPage(CODBCDataManager* manager, const CString& system, const CActiveJobRecord* record,
                               BOOL threadScope, UINT templateId)
    : CAppPropertyPage(manager, templateId, system, "CActiveJobPage", "Halvos"), m_bThreadScope(threadScope)
{
    if (record)
    {
        m_strJobName = record->m_strJobName;
        m_strJobUser = record->m_strJobUser;
        m_strJobNumber = record->m_strJobNumber;
    }
    m_bCreateOK = FALSE;
}

CActiveJobSheet* CActiveJobPage::GetJobSheet() const
{
    return dynamic_cast<CActiveJobSheet*>(GetPropertySheet());
}

bool CActiveJobPage::IsShuttingDown()
{
    return g_bAppShuttingDown.load();
}

bool CActiveJobPage::PostPayload(const CActiveJobWorkerParams& params, void* payload)
{
    const HWND page = params.m_hWnd;
    if (!page || !params.m_pPageAlive || !params.m_pPageAlive->load() || !IsWindow(page))
        return false;
    return ::PostMessage(page, WM_VANTREL_DATA_READY, 0, reinterpret_cast<LPARAM>(payload));
}

void CActiveJobPage::OnDestroy()
{
    m_pAlive->store(false);
    if (m_hWorkerThread)
    {
        // The worker needs nothing of this thread: a plain wait, bounded by the host's answer.
        if (WaitForSingleObject(m_hWorkerThread, kWorkerEndWaitMs) != WAIT_OBJECT_0)
            VANTREL_LOG("CActiveJobPage::OnDestroy - the worker did not end", LOG_ERROR, "CActiveJobPage::OnDestroy");
        CloseHandle(m_hWorkerThread);
        m_hWorkerThread = nullptr;
    }
    CAppPropertyPage::OnDestroy();
}

CVantrelRPC* CActiveJobPage::GetRPCConnection(const CString& system)
{
    return CAppPropertyPage::GetRPCConnection(system.IsEmpty() ? m_strSystemName : system);
}

BOOL CActiveJobPage::RefuseWhenBusy(const char* name)
{
    if (!CVantrelView::IsValid())
        return TRUE;
    if (!IsBusy())
        return FALSE;
    const CString text = CString(kInterfaceInUse) + name;
    SetError(text, 0, 0, 0, FALSE, FALSE);
    VANTREL_LOG(text, LOG_ERROR, name);
    return TRUE;
}

BOOL CActiveJobPage::OnInitDialog()
{
    if (!CAppPropertyPage::OnInitDialog())
        return FALSE;
    CActiveJobSheet* sheet = GetJobSheet();
    if (!sheet)
        return FALSE;
    m_strThread = sheet->m_strThread;
    for (const HeaderTip& tip : kTips)
    {
        if (tip.label)
            AddToolTip(static_cast<int>(tip.label), tip.text, 0);
        AddToolTip(static_cast<int>(tip.field), tip.text, 0);
    }
    if (CComboBox* threads = dynamic_cast<CComboBox*>(GetDlgItem(kThread)))
        for (const CActiveJobThreadEntry& entry : sheet->m_vecThreads)
            threads->AddString(entry.m_strText.GetString());
    UpdateData(FALSE);
    return TRUE;
}

BOOL CActiveJobPage::InitDialogWithList(CVirtualListCtrl& list,
                                        std::initializer_list<std::pair<const char*, int>> columns)
{
    if (!list.GetSafeHwnd())
        list.SubclassDlgItem(kList, this);
    if (!CActiveJobPage::OnInitDialog())
        return FALSE;
    if (!list.GetSafeHwnd())
    {
        SetError("Dialog control IDC_LIST is NULL", 0, 0, 0, FALSE, FALSE);
        return TRUE;
    }
    list.Init(this);
    list.SetSystem(m_strSystemName);
    for (const auto& [heading, format] : columns)
        list.AddColumn(heading, format);
    return TRUE;
}

void CActiveJobPage::DoDataExchange(CDataExchange* dx)
{
    CAppPropertyPage::DoDataExchange(dx);
    CActiveJobSheet* sheet = GetJobSheet();
    if (!sheet || !sheet->GetSafeHwnd())
        return;
    if (GetDlgItem(kPageText))
        DDX_Text(dx, static_cast<int>(kPageText), m_strPageText);
    DDX_CBStringExact(dx, static_cast<int>(kThread), m_strThread);
    if (dx->m_bSaveAndValidate)
        return;
    CActiveJobGeneralInfo& info = sheet->m_info;
    CString job = sheet->GetJobText();
    const std::pair<UINT, CString*> fields[] = {
        {kJob, &job},
        {kSubsystem, &info.m_strSubsystem},
        {kStatus, &info.m_strStatus},
        {kFunction, &info.m_strFunction},
        {kPageFaults, &info.m_strPageFaults},
        {kCurrentUser, &info.m_strCurrentUser},
        {kJobType, &info.m_strJobType},
        {kCpu, &info.m_strCpuTime},
        {kDiskIo, &info.m_strDiskIo},
        {kWaitObjectText, &info.m_strWaitObject},
        {kWaitObjectLink, &info.m_strWaitObject},
        {kDatabaseCpu, &info.m_strDatabaseCpu},
        {kTempStorage, &info.m_strTempStorage},
        {kHolderText, &info.m_strHolder},
        {kHolderLink, &info.m_strHolder},
        {kStarted, &info.m_strStarted},
        {kPool, &info.m_strPool},
        {kPriority, &info.m_strRunPriority},
        {kLastRefresh, &info.m_strLastRefresh},
    };
    for (const auto& [id, value] : fields)
        if (GetDlgItem(id))
            DDX_Text(dx, static_cast<int>(id), *value);
}

void CActiveJobPage::UpdateControlVisibility()
{
    CActiveJobSheet* sheet = GetJobSheet();
    if (!sheet)
        return;
    const auto showOne = [this](UINT link, UINT text, bool linked)
    {
        CWnd* linkWnd = GetDlgItem(link);
        CWnd* textWnd = GetDlgItem(text);
        if (!linkWnd)
            return;
        CWnd* shown = linked ? linkWnd : textWnd;
        CWnd* hidden = linked ? textWnd : linkWnd;
        if (hidden)
            hidden->ShowWindow(SW_HIDE);
        if (shown)
        {
            shown->ShowWindow(SW_SHOW);
            shown->BringWindowToTop();
        }
    };
    showOne(kWaitObjectLink, kWaitObjectText, !sheet->m_info.m_strWaitObject.IsEmpty());
    showOne(kHolderLink, kHolderText, !sheet->m_info.m_strHolder.IsEmpty());
}

BOOL CActiveJobPage::DoInit()
{
    const BOOL started = DoInitStart();
    const BOOL refreshed = Refresh();
    BOOL ended = TRUE;
    if (GetSafeHwnd() && GetPropertySheet())
    {
        ended = DoInitEnd();
        UpdateData(FALSE);
        UpdateControlVisibility();
    }
    return started && refreshed && ended;
}

BOOL CActiveJobPage::Refresh()
{
    if (!CAppPropertyPage::Refresh())
        return FALSE;
    if (GetJobSheet())
    {
        UpdateGeneralInfo();
        return TRUE;
    }
    VANTREL_LOG(kNoSheet, LOG_ERROR, "CActiveJobPage::Refresh");
    return FALSE;
}

BOOL CActiveJobPage::RefreshViaWorker()
{
    CActiveJobSheet* sheet = GetJobSheet();
    if (!sheet)
        return FALSE;
    if (IsWorkerRunning())
    {
        SetError(g_strPageInUse, 2, 0, 0, FALSE, TRUE);
        VANTREL_LOG(kInterfaceInUse, LOG_ERROR, "CActiveJobPage::RefreshViaWorker");
        return FALSE;
    }
    if (!CAppPropertyPage::Refresh())
        return FALSE;
    sheet = GetJobSheet();
    if (!sheet)
    {
        VANTREL_LOG(kNoSheet, LOG_ERROR, "CActiveJobPage::Refresh");
        return FALSE;
    }
    UpdateGeneralInfo();
    CVantrelRPC* connection = GetRPCConnection(CString());
    if (!CVantrelRPC::IsValid(connection))
    {
        SetError(kNoConnection, 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    return StartWorker(*sheet, connection);
}

BOOL CActiveJobPage::StartWorker(CActiveJobSheet& sheet, CVantrelRPC* connection)
{
    const AFX_THREADPROC procedure = GetWorkerProc();
    if (!procedure)
        return FALSE;
    CActiveJobWorkerParams* params = NewWorkerParams();
    params->m_hWnd = GetSafeHwnd();
    params->m_strQualifiedJob = sheet.GetQualifiedJob();
    params->m_pConnection = connection;
    params->m_pPageAlive = m_pAlive;
    if (const CActiveJobThreadEntry* entry = sheet.FindThreadEntry())
    {
        params->m_bHasThread = true;
        std::memcpy(params->m_threadId, entry->m_threadId, sizeof params->m_threadId);
        params->m_iThreadHandle = entry->m_iThreadHandle;
    }
    CThreadHandle handle = StartAutoDeleteThread(procedure, params);
    if (m_hWorkerThread)
        CloseHandle(m_hWorkerThread);
    m_hWorkerThread = handle.Release();
    if (IsWorkerRunning())
        return TRUE;
    VANTREL_LOG("CActiveJobPage::RefreshViaWorker - StartAutoDeleteThread() failed", LOG_ERROR,
                "CActiveJobPage::RefreshViaWorker");
    delete params;
    return TRUE;
}

LRESULT CActiveJobPage::OnDataReady(WPARAM, LPARAM)
{
    if (CWnd* bar = GetMessageBarWnd())
    {
        CString shown;
        bar->GetWindowText(shown);
        if (shown == g_strPageInUse)
            SetError("", 1, 0, 0, FALSE, FALSE);
    }
    if (m_hWorkerThread)
        CloseHandle(m_hWorkerThread);
    m_hWorkerThread = nullptr;
    return 0;
}

BOOL CActiveJobPage::UpdateGeneralInfo()
{
    CActiveJobSheet* sheet = GetJobSheet();
    if (!sheet)
    {
        VANTREL_LOG("CActiveJobPage::UpdateGeneralInfo() - pSheet is NULL", LOG_ERROR,
                    "CActiveJobPage::UpdateGeneralInfo");
        return FALSE;
    }
    if (!sheet->LoadGeneralInfo(this, m_bThreadScope))
    {
        SetError(sheet->m_strLastError, 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    if (sheet->GetSafeHwnd())
    {
        CString status = sheet->m_info.m_strStatus;
        const CString description = GetCodeTextLookups().LookupJobStatusText(TrimUpper(status), this);
        if (!description.IsEmpty())
        {
            AddToolTip(static_cast<int>(kStatusLabel), description, 0);
            AddToolTip(static_cast<int>(kStatus), description, 0);
        }
    }
    UpdateData(FALSE);
    return TRUE;
}

void CActiveJobPage::OnThreadChanged()
{
    if (RefuseWhenBusy("CActiveJobPage::OnThreadChanged"))
        return;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    CActiveJobSheet* sheet = GetJobSheet();
    if (!sheet)
        return;
    UpdateData(TRUE);
    sheet->m_strThread = m_strThread;
    Refresh();
    UpdateData(FALSE);
}

BOOL CActiveJobPage::UpdateFromSheetAndRefresh()
{
    CActiveJobSheet* sheet = GetJobSheet();
    if (!GetSafeHwnd() || !sheet || !m_bInitDone)
        return FALSE;
    if (IsBusy())
    {
        SetError(kInterfaceInUse, 2, 0, 0, FALSE, FALSE);
        VANTREL_LOG(kInterfaceInUse, LOG_ERROR, "CActiveJobPage::UpdateFromSheetAndRefresh");
        return FALSE;
    }
    m_strJobText = sheet->GetJobText();
    m_strThread = sheet->m_strThread;
    UpdateData(FALSE);
    sheet->DoRefresh(this);
    return TRUE;
}

void CActiveJobPage::OnRefreshCommand()
{
    if (CAppPropertySheet* sheet = GetPropertySheet())
        sheet->DoRefresh(this);
}

void CActiveJobPage::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (RefuseWhenBusy("CActiveJobPage::OnContextMenu"))
        return;
    CAppPropertyPage::OnContextMenu(pWnd, point);
}

void CActiveJobPage::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dColumns = 8;
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column)
        {
            const UINT id = kHeaderRows[row][column];
            if (!id || !GetDlgItem(id))
                continue;
            PlaceInCells(id, column, column, m_dCurrentRow + row, bFirstPass);
            if (id == kWaitObjectText && GetDlgItem(kWaitObjectLink))
                PlaceInCells(kWaitObjectLink, column, column, m_dCurrentRow + row, bFirstPass);
            if (id == kHolderText && GetDlgItem(kHolderLink))
                PlaceInCells(kHolderLink, column, column, m_dCurrentRow + row, bFirstPass);
        }
    m_dCurrentRow += 6;
}

void CActiveJobPage::OnListSelectionNotify(LRESULT* result, const char* name)
{
    *result = 0;
    if (!GetSafeHwnd() || RefuseWhenBusy(name))
        return;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    UpdateControlVisibility();
}
