#include "ODBCDataManager.h"

#include "RowSetReadAhead.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "ComponentTypes.h"
#include "MessageCore.h"
#include "NamedSQLLock.h"
#include "NumberReleaseText.h"
#include "OptionalLock.h"
#include "SqlMessages.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "ValueFormatter.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <QCoreApplication>
#include <QTimer>

#include <mutex>
#include <thread>

namespace
{
// How often a closed view's manager is looked at until nothing works on it.
constexpr int kReleasePollMs = 50;

std::mutex g_fieldSourceMutex;
FieldDefinitionSource g_fieldSource;

int KindOf(const CVantrelQueryDefinition* definition)
{
    if (!definition)
        return 0;
    if (definition->m_iDataSourceKind != 0)
        return definition->m_iDataSourceKind;
    if (definition->m_strSystemName.Find("LOCAL_VANTREL") == 0)
        return 5;
    if (definition->m_strSystemName.Find("NOTES_") == 0)
        return 6;
    return 0;
}

BOOL DebugLogFor(const CVantrelQueryDefinition* definition)
{
    if (definition && definition->m_strSystemName.Left(6).CompareNoCase("LOCAL_") == 0)
    {
        const int local = CVantrelPreferences::GetInt("DebugLogLocalSQL", 0);
        if (local != 0)
            return TRUE;
    }
    return CVantrelPreferences::GetInt("DebugLogSQL", 0) != 0;
}
} // namespace

CODBCDataManager::CODBCDataManager(HWND owner, CVantrelQueryDefinition* definition, BOOL initFieldDefs,
                                   const CString& schema, BYTE asynchronous, BYTE noRowLimit, HWND ownerFrame,
                                   CODBCConnection* connection, BYTE waitForWorker)
    : CVirtualDataManager(definition, KindOf(definition)), m_pQueryDefinition(definition)
{
    m_hOwnerWnd = owner && IsWindow(owner) ? owner : GetAppWndHwnd();
    if (!owner || !IsWindow(owner))
        m_pOwnerWnd = GetAppWnd();
    m_hOwnerFrame = ownerFrame;
    m_bAsynchronous = asynchronous;
    m_bNoRowLimit = noRowLimit;
    m_bWaitForWorker = waitForWorker;
    Construct(initFieldDefs, schema, connection);
}

CODBCDataManager::CODBCDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner, BOOL initFieldDefs,
                                   int dataSourceKind, const CString& schema, BYTE asynchronous, BYTE noRowLimit,
                                   HWND ownerFrame, CODBCConnection* connection, BYTE waitForWorker)
    : CVirtualDataManager(definition, dataSourceKind), m_pQueryDefinition(definition)
{
    m_pOwnerWnd = owner ? owner : GetAppWnd();
    const HWND handle = m_pOwnerWnd ? m_pOwnerWnd->GetWindowHandle() : nullptr;
    m_hOwnerWnd = handle && IsWindow(handle) ? handle : nullptr;
    m_hOwnerFrame = ownerFrame;
    m_bAsynchronous = asynchronous;
    m_bNoRowLimit = noRowLimit;
    m_bWaitForWorker = waitForWorker;
    Construct(initFieldDefs, schema, connection);
}

void CODBCDataManager::Construct(BOOL initFieldDefs, const CString& schema, CODBCConnection* connection)
{
    m_pConnection = connection;
    m_strFetchSizeText = CVantrelPreferences::GetString("SQLCompViewFetchSize2", "200");
    m_lFetchEnd = TextToInt(m_strFetchSizeText);
    m_strRowSetSizeHalvos = CVantrelPreferences::GetString("SQLRowSetSizeHalvos3", "200");
    m_strRowSetSizeAccess = CVantrelPreferences::GetString("SQLRowSetSizeAccess2", "500");
    m_strMaxFieldBytes = CVantrelPreferences::GetString("SQLMaxFieldBytes3", "265");
    m_iIdleMinutes = 60;
    SetSystem(m_strSystemName);
    if (m_pQueryDefinition)
    {
        m_bDebugLog = DebugLogFor(m_pQueryDefinition);
        m_bInitFieldDefs = initFieldDefs;
        CreateConnectionHandles(FALSE);
    }
    else if (!m_strSystemName.IsEmpty())
        CreateConnectionHandles(TRUE);
    if (IsHost() && !schema.IsEmpty())
        ExecuteSQLStatement("SET CURRENT SCHEMA " + schema, FALSE);
}

CODBCDataManager::~CODBCDataManager()
{
    // A delete that races a statement worker's start or run waits for the worker's last step,
    // which gives the manager back before it posts its finish.
    while (m_nWorkerOwnership.load() == 0)
        std::this_thread::yield();
    m_bRunning = false;
    FreeStatement();
    FreeColumnBuffers();
    if (m_pConnection && UseDataViewerConnections() && m_pConnection->m_iConnection >= 10 &&
        m_pConnection->m_iConnection <= 999)
        m_pConnection->m_bInUse = false;
    LeaveUserList();
}

bool CODBCDataManager::IsUnused() const
{
    return m_nWorkerOwnership.load() == 2 && !m_bCancelWorkerActive.load() && m_nWaitingCalls.load() == 0 &&
           !m_bFetching.load() && !m_bFilling.load() && !m_bReconnecting.load();
}

void CODBCDataManager::ReleaseFromClosedView(std::unique_ptr<CODBCDataManager> manager)
{
    if (!manager)
        return;
    // A cancel worker may still touch the manager after the statement worker's end.
    if (!manager->m_bCancelWorkerActive.load() && manager->HandToWorker())
    {
        manager.release();
        return;
    }
    QCoreApplication* application = QCoreApplication::instance();
    // Without an event loop the destructor's own wait is the guard.
    if (manager->IsUnused() || !application)
    {
        manager.reset();
        return;
    }
    // Looked at again from the event loop, never inside a call that waits in the manager.
    QTimer::singleShot(kReleasePollMs, application,
                       [held = manager.release()] { ReleaseFromClosedView(std::unique_ptr<CODBCDataManager>(held)); });
}

namespace
{
// Order: this lock, then a record's own user lock. Never destroyed: the connection maps
// detach their users at the process's end.
std::recursive_mutex& UserListsLock()
{
    static auto* lock = new std::recursive_mutex;
    return *lock;
}
} // namespace

void CODBCDataManager::JoinUserList(CODBCConnection* record)
{
    std::lock_guard<std::recursive_mutex> lists(UserListsLock());
    for (CODBCConnection* joined : std::vector<CODBCConnection*>(m_vecJoined))
    {
        if (joined == record)
            continue;
        COptionalLock users(&joined->m_csUsers, IsHost(), "CODBCDataManager::JoinUserList");
        std::erase(joined->m_vecUsers, this);
    }
    m_vecJoined.assign(1, record);
    COptionalLock users(&record->m_csUsers, IsHost(), "CODBCDataManager::JoinUserList");
    auto& list = record->m_vecUsers;
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
}

void CODBCDataManager::LeaveUserList()
{
    std::lock_guard<std::recursive_mutex> lists(UserListsLock());
    for (CODBCConnection* joined : m_vecJoined)
    {
        COptionalLock users(&joined->m_csUsers, IsHost(), "CODBCDataManager::LeaveUserList");
        std::erase(joined->m_vecUsers, this);
    }
    m_vecJoined.clear();
}

void CODBCDataManager::DetachUsers(CODBCConnection* record, const char* caller)
{
    std::lock_guard<std::recursive_mutex> lists(UserListsLock());
    COptionalLock users(&record->m_csUsers, TRUE, caller);
    for (CODBCDataManager* user : record->m_vecUsers)
    {
        if (!user)
            continue;
        std::erase(user->m_vecJoined, record);
        if (user->m_pConnection == record)
            user->ReleaseConnection();
    }
    record->m_vecUsers.clear();
}

void CODBCDataManager::FreeStatement()
{
    DropReadAhead();
    if (m_stmtHandle)
        SQLFreeHandle(SQL_HANDLE_STMT, m_stmtHandle);
    m_stmtHandle = SQL_NULL_HSTMT;
    m_driverCancel = DriverCancel();
}

bool CODBCDataManager::IsOwnerWindow() const
{
    return m_hOwnerWnd && IsWindow(m_hOwnerWnd);
}

BOOL CODBCDataManager::HasConnection() const
{
    return m_dwSignature == kSignature && m_bConnected && m_pConnection != nullptr;
}

void CODBCDataManager::AddMessage(const CString& text, BOOL clear)
{
    CString stamp = FormatLocalTimestamp();
    if (stamp.GetLength() > 20)
        stamp = stamp.Mid(11);
    std::lock_guard<std::mutex> guard(m_logMutex);
    if (clear)
        m_strMessageLog.Empty();
    m_strMessageLog += stamp + " - " + text + "\r\n";
}

CString CODBCDataManager::GetMessageLog() const
{
    std::lock_guard<std::mutex> guard(m_logMutex);
    return m_strMessageLog;
}

void CODBCDataManager::ClearMessageLog()
{
    std::lock_guard<std::mutex> guard(m_logMutex);
    m_strMessageLog.Empty();
}

BOOL CODBCDataManager::RunSQL()
{
    if (!HasConnection())
        return FALSE;
    CString sql = m_pQueryDefinition->m_strSQL;
    if (!m_pQueryDefinition->m_vecPreSQLStatements.empty())
        m_vecPreSQLStatements = m_pQueryDefinition->m_vecPreSQLStatements;
    if (!m_pQueryDefinition->m_vecPreSQLCommands.empty())
        m_vecPreSQLCommands = m_pQueryDefinition->m_vecPreSQLCommands;
    sql.Trim();
    if (sql.IsEmpty())
    {
        AddMessage("Error: SQL statement is blank.\r\n", TRUE);
        m_bRunning = false;
        SetCanceled(TRUE);
        if (m_bPostFinished)
            PostMessage(m_hOwnerWnd, WM_VANTREL_SQL_FINISHED, 0, 0);
        return FALSE;
    }
    if (m_pQueryDefinition->m_iNumberOfRows >= 1)
    {
        m_lRecordCount = m_lRowLimit = m_pQueryDefinition->m_iNumberOfRows;
        m_bNoRowLimit = FALSE;
    }
    else
    {
        m_lRowLimit = -1;
        m_bNoRowLimit = TRUE;
    }

    if (!m_bAsynchronous)
    {
        ExecuteCurrentSQL();
        m_bRunning = false;
        if (m_bPostFinished)
            PostMessage(m_hOwnerWnd, WM_VANTREL_SQL_FINISHED, 0, 0);
        // The log writes "Error:"; a failed statement also sets the failed flag.
        CString log = GetMessageLog();
        log.MakeUpper();
        return !IsCanceled() && log.Find("ERROR") < 0;
    }

    m_bStop = false;
    m_bRunCancelPending = false;
    m_bRunStatementSent = false;
    m_bRunning = true;
    SetCanceled(FALSE);
    // The worker owns its end from before it starts, so that a delete racing its start waits.
    m_nWorkerOwnership = 0;
    CThreadHandle thread = StartAutoDeleteThread(&CODBCDataManager::RunSQLProc, this);
    if (!thread)
    {
        m_nWorkerOwnership = 2;
        LogMsg("RunSQLProc failed", 0);
        return FALSE;
    }
    if (!m_bWaitForWorker)
        return TRUE;
    const CWaitingCall waiting(*this);
    const BOOL waited = WaitForSQLThread(thread.Get());
    m_bRunning = false;
    if (m_bPostFinished)
        PostMessage(m_hOwnerWnd, WM_VANTREL_SQL_FINISHED, 0, 1);
    return waited && !IsCanceled();
}

UINT CODBCDataManager::RunSQLProc(LPVOID parameter)
{
    auto* self = static_cast<CODBCDataManager*>(parameter);
    if (!self || !self->IsValidDataManager())
        return 1;
    // The worker's last step. The report may close while its statement ends and take the
    // definition with it: the end reads only the manager's own fields. It gives the manager
    // back before it posts the finish, so that an owner deleting the manager on that message
    // never waits; a manager its closed view handed over is freed here, after the post.
    auto finish = [self] {
        HWND owner = nullptr;
        bool post = false;
        if (self->m_dwSignature == kSignature && !self->m_bWaitForWorker)
        {
            self->m_bRunning = false;
            owner = self->m_hOwnerWnd;
            post = self->m_bPostFinished;
        }
        const bool handedOver = self->m_nWorkerOwnership.exchange(2) == 1;
        if (post)
            PostMessage(owner, WM_VANTREL_SQL_FINISHED, 0, 1);
        if (handedOver)
            delete self;
    };
    if (!self->m_bConnected)
    {
        self->CreateConnectionHandles(TRUE);
        if (!self->HasConnection())
        {
            self->SetCanceled(TRUE);
            finish();
            return 1;
        }
    }
    bool failed = false;
    for (const CString& command : self->m_vecPreSQLCommands)
    {
        if (self->m_bRunCancelPending ||
            !self->RunCLCommand(command, TRUE, TRUE, "Command executed successfully") || self->m_bStop ||
            self->m_bCancelRequested)
        {
            failed = true;
            break;
        }
    }
    self->m_vecPreSQLCommands.clear();
    if (!failed)
    {
        for (const CString& statement : self->m_vecPreSQLStatements)
        {
            if (self->m_bRunCancelPending || !self->ExecuteSQLStatement(statement, TRUE) || self->m_bStop ||
                self->m_bCancelRequested)
            {
                failed = true;
                break;
            }
        }
    }
    self->m_vecPreSQLStatements.clear();
    if (failed || self->StopsBeforeExecution())
        self->SetCanceled(TRUE);
    else
        self->ExecuteCurrentSQL();
    self->m_bRunCancelPending = false;
    const UINT code = self->IsCanceled() ? 1 : 0;
    finish();
    return code;
}

void CODBCDataManager::ExecuteCurrentSQL()
{
    ResetRowCounters(-1, -1);
    m_iColumnCount = 0;
    m_bPlaceholderCount = FALSE;
    if (m_pQueryDefinition->m_iNumberOfRows < 1 && !m_bNoRowLimit)
        m_bNoRowLimit = TRUE;
    SetCanceled(FALSE);
    m_vecResultHistory.clear();
    ClearMessageLog();

    // The named SQL lock is taken around the execution itself, inside the statement
    // lock, so that every path takes the locks in one order.
    const CString sql = m_pQueryDefinition->m_strSQL;
    m_pQueryDefinition->PrepareAliases(this, GetComponentCode(m_pQueryDefinition->m_iComponentType));
    OpenSQLStatement(sql);
    // A cancel of this run that stopped it on any path before its statement was sent.
    if (!m_bRunStatementSent)
        StopsBeforeExecution();

    bool available = !m_bStop && m_lRecordCount >= 1 && !IsCanceled();
    if (!available)
    {
        CString upper = sql;
        upper.Trim();
        upper.MakeUpper();
        available = upper.GetLength() > 5 && upper.Left(5) == "CALL " && m_iColumnCount > 0;
    }
    if (available && m_bStop)
        return;
    if (!m_bRetrieveAll || (m_lFetchStart != -1 && m_lFetchStart != 0))
    {
        if (m_lFetchStart == -1)
            return;
        if (m_lFetchEnd - m_lFetchStart > 200 && m_iMaxRowsetSize < 200)
            m_iExplicitRowSetSize = 200;
        PrepareCache(m_lFetchStart, m_lFetchEnd);
        return;
    }
    if (m_bProcedureCount && m_pProcedureCount)
    {
        m_lRecordCount = *m_pProcedureCount;
        m_pProcedureCount = nullptr;
    }
    if (m_lRecordCount == 0)
        m_lRecordCount = 1000;
    m_lFetchStart = 0;
    // The first block the retrieve-all asked for (the run's reset took the fetch window).
    if (m_lFirstBlockRows > 0)
        m_lFetchEnd = m_lFirstBlockRows;
    if (m_pQueryDefinition->m_bFetchAll || m_lFetchEnd == -1 || !m_bNoRowLimit)
        m_lFetchEnd = m_lRecordCount + 1;
    PrepareCache(m_lFetchStart, m_lFetchEnd);
}

BOOL CODBCDataManager::WaitForSQLThread(HANDLE thread)
{
    if (IsCanceled())
        return FALSE;
    if (!m_bStop && thread)
    {
        bool first = true;
        while (!m_bStop)
        {
            if (!IsOwnerWindow())
                break;
            DWORD exitCode = 0;
            if (!GetExitCodeThread(thread, &exitCode) || exitCode != STILL_ACTIVE)
                break;
            if (IsCanceled())
            {
                if (GetMessageLog().Find("FKLCO1047") >= 0)
                {
                    m_bConnected = false;
                    ReconnectIfLost();
                    continue;
                }
                return FALSE;
            }
            if (first)
                first = false;
            if (platform::IsMainThread())
            {
                const bool running = PumpWhileWaiting(thread);
                if (!running)
                    break;
                // Up to 20 ms between pumps, woken as soon as the worker ends.
                WaitForSingleObject(thread, 20);
            }
            else
                WaitForSingleObject(thread, INFINITE);
            if (!IsOwnerWindow())
                return FALSE;
        }
    }
    else if (!m_hOwnerWnd)
        return FALSE;
    if (!IsOwnerWindow())
        return FALSE;
    // The host's rows are still to be read into the cache; the fill ends the cursor.
    if (platform::IsMainThread() && IsHost())
        BeginWaitCursorOnUIThread(GetOwnerWindow());
    return TRUE;
}

void CODBCDataManager::CancelSQL(BOOL cancel)
{
    if (!GetAppWnd())
        return;
    if (!cancel)
    {
        m_bStop = false;
        m_bCancelRequested = false;
        return;
    }
    ++m_uCancelRequests;
    if (m_bCancelRequested || m_bStop || !IsOwnerWindow())
        return;
    LogMsg("Canceling SQL.  Please wait...", 0);
    m_bCancelRequested = true;
    if (m_bRunning)
    {
        // SQLCancel reaches only a statement already sent; the worker checks this
        // before it sends one.
        m_bRunCancelPending = true;
        m_bCancelWorkerActive = true;
        CThreadHandle thread = StartAutoDeleteThread(&CODBCDataManager::CancelSQLProc, this);
        if (!thread)
        {
            m_bCancelWorkerActive = false;
            LogMsg("CancelSQLProc failed", 0);
        }
        return;
    }
    m_bStop = true;
    m_bCancelRequested = false;
}

UINT CODBCDataManager::CancelSQLProc(LPVOID parameter)
{
    auto* self = static_cast<CODBCDataManager*>(parameter);
    if (!self || !self->IsValidDataManager())
        return 1;
    return static_cast<UINT>(self->RunSQLCancel());
}

SQLRETURN CODBCDataManager::RunSQLCancel()
{
    m_strLastCancel = FormatLocalTimestamp();
    AddMessage("RunSQLCancel at " + m_strLastCancel);
    if (!m_pConnection)
    {
        VANTREL_LOG("CODBCDataManager::RunSQLCancel aborting; m_pConnection is NULL", LOG_ERROR,
                    "CODBCDataManager::RunSQLCancel");
        m_bCancelWorkerActive = false;
        return 1;
    }
    // Not under the statement lock: the running call holds it, and the cancel must
    // reach the driver while that call still runs.
    const SQLRETURN rc = m_driverCancel.Run(m_stmtHandle);
    if (IsOwnerWindow())
    {
        AddMessage(rc != SQL_SUCCESS ? CString::Formatted("Error: FAILED rc = %d", static_cast<int>(rc))
                                     : CString("Success!"));
        if (!m_bMultiBlockFetch)
            m_bCancelRequested = false;
        if (IsOwnerWindow())
        {
            m_bStop = false;
            m_strLastCancel.Empty();
        }
    }
    // The worker's last touch: a closed view's manager may be freed from here on.
    m_bCancelWorkerActive = false;
    return rc;
}

BOOL CODBCDataManager::StopsBeforeExecution()
{
    if (!m_bRunCancelPending || !m_bRunning)
        return FALSE;
    m_lRecordCount = 0;
    m_lRecordCountCopy = 0;
    m_strLastSQLState = "HY008";
    SetCanceled(TRUE);
    AddMessage("Error: SQL canceled before it ran");
    return TRUE;
}

void CODBCDataManager::SetCanceled(BOOL canceled)
{
    m_bFailedOrCanceled.exchange(canceled != FALSE);
    if (!canceled && m_lFetchEnd != -1)
    {
        m_lFetchStart = 0;
        m_lFetchEnd = TextToInt(m_strFetchSizeText);
        m_lFetchLimit = -1;
    }
}

BOOL CODBCDataManager::Initialize(BYTE cacheOption, BYTE layoutOption)
{
    if (!m_bConnected && !CreateConnectionHandles(TRUE))
    {
        LogMsg("CODBCDataManager::Initialize - Connection lost and CreateConnectionHandles() failed", 0);
        return FALSE;
    }
    if (m_bInitFieldDefs && !InitializeFieldDefinitions())
    {
        SetCanceled(TRUE);
        LogMsg("CODBCDataManager::Initialize - InitializeFieldDefinitions() failed", 0);
        return FALSE;
    }
    m_bCacheOption = cacheOption;
    m_bLayoutOption = layoutOption;
    if (m_strLibraryName.IsEmpty())
        m_strLibraryName = m_pQueryDefinition->GetLibraryName();
    if (m_strFileName.IsEmpty())
        m_strFileName = m_pQueryDefinition->m_strFileName;
    if (m_strMemberName.IsEmpty())
        m_strMemberName = m_pQueryDefinition->GetMemberName();
    ResetRowCounters(-1, -1);
    if (RunSQL())
        return TRUE;
    if (!m_bConnected)
    {
        Reset();
        ReconnectIfLost();
        CreateConnectionHandles(TRUE);
        if (RunSQL())
            return TRUE;
    }
    LogMsg("CODBCDataManager::Initialize - PrepareAndExecuteCurrentSQL() failed", 0);
    return FALSE;
}

void SetFieldDefinitionSource(FieldDefinitionSource source)
{
    std::lock_guard<std::mutex> guard(g_fieldSourceMutex);
    g_fieldSource = std::move(source);
}

BOOL CODBCDataManager::InitializeFieldDefinitions()
{
    FieldDefinitionSource source;
    {
        std::lock_guard<std::mutex> guard(g_fieldSourceMutex);
        source = g_fieldSource;
    }
    return source && m_pQueryDefinition ? source(*this) : FALSE;
}

void CODBCDataManager::NotifyOwner(BOOL)
{
    static std::once_flag deleter;
    std::call_once(deleter, [] {
        platform::RegisterPayloadDeleter(WM_VANTREL_SQL_ERROR_POSITION,
                                         [](LPARAM lParam) { delete reinterpret_cast<CSQLErrorRecord*>(lParam); });
    });
    if (!IsValidDataManager() || !IsOwnerWindow())
        return;
    // The main window has no SQL editor to place an error in, and nothing there would
    // free the record.
    if (m_pQueryDefinition && IsCanceled() && m_hOwnerWnd != GetAppWndHwnd())
    {
        auto* record =
            new CSQLErrorRecord{m_pQueryDefinition->m_iSQLErrorPosition, m_pQueryDefinition->m_strSQLErrorText};
        if (!PostMessage(m_hOwnerWnd, WM_VANTREL_SQL_ERROR_POSITION, 0, reinterpret_cast<LPARAM>(record)))
            delete record;
    }
}

BOOL CODBCDataManager::MoveFirst()
{
    m_lCurrentRow = 0;
    m_lPageNumber = 0;
    return TRUE;
}

BOOL CODBCDataManager::MoveNext()
{
    m_lCurrentRow = std::min(m_lCurrentRow + m_lRowsPerPage, m_lRecordCount);
    return TRUE;
}

BOOL CODBCDataManager::MovePrevious()
{
    m_lCurrentRow = std::max(m_lCurrentRow - m_lRowsPerPage, 0L);
    return TRUE;
}

BOOL CODBCDataManager::MoveLast()
{
    if (m_lRecordCountCopy == 0 && m_lRecordCount > 0)
        m_lRecordCountCopy = m_lRecordCount;
    m_lCurrentRow = std::max(m_lRecordCount - 1, 0L);
    return TRUE;
}

BOOL CODBCDataManager::SetPosition(int row)
{
    m_lCurrentRow = row;
    return TRUE;
}

BOOL CODBCDataManager::IsConnectionBusy()
{
    if (IsBusy())
        return TRUE;
    if (!CVantrelDBConnectionMap::HasConnection(m_strSystemName, m_iConnectionIndex))
        return FALSE;
    CODBCConnection* record = CVantrelDBConnectionMap::GetConnection(m_strSystemName, m_iConnectionIndex);
    if (!record)
        return FALSE;
    COptionalLock users(&record->m_csUsers, TRUE, "CODBCDataManager::IsConnectionBusy");
    for (CODBCDataManager* user : record->m_vecUsers)
    {
        if (user && user != this && IsWindow(user->m_hOwnerWnd) && user->IsBusy())
            return TRUE;
    }
    return FALSE;
}

CString CODBCDataManager::FormatValue(int column, const CString& value, long row)
{
    if (column < 0 || static_cast<size_t>(column) >= m_vecColumns.size())
        return CString();
    const ColumnInfo& info = m_vecColumns[static_cast<size_t>(column)];
    ValueFormatContext context;
    context.name = info.m_strName;
    context.caption = info.m_strLabel;
    // Without a caption of its own the column's units come from its description.
    if (context.caption.CompareNoCase(context.name) == 0 && m_pQueryDefinition)
        context.caption = m_pQueryDefinition->LookupColumnDescription(context.name);
    context.caption.MakeUpper();
    context.componentCode = GetComponentCode(m_pQueryDefinition ? m_pQueryDefinition->m_iComponentType : 0);
    context.release = m_pQueryDefinition ? m_pQueryDefinition->GetReportVRM() : CString();
    context.owner = GetOwnerWindow();
    context.callStack = [this](const CString& record) { return GetCallStackText(record); };
    context.rowValue = [this, row](const CString& name, CString& text)
    {
        const int other = FindColumn(name);
        if (other < 0)
            return FALSE;
        GetCellText(other, text, row);
        return TRUE;
    };
    return CValueFormatter::Format(context, value);
}

IVantrelWindow* CODBCDataManager::GetOwnerWindow() const
{
    return IsOwnerWindow() ? m_pOwnerWnd : nullptr;
}
