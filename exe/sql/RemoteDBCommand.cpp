#include "RemoteDBCommand.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "CommandRecords.h"
#include "HostTimestamps.h"
#include "MessageCore.h"
#include "ModuleTexts.h"
#include "NumberText.h"
#include "OptionalLock.h"
#include "QueueMessages.h"
#include "QueueViewLink.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

#include <cstring>
#include <memory>
#include <mutex>

std::atomic<bool> CRemoteDBCommand::m_bRunning{false};

namespace
{
constexpr DWORD kLockMs = 5000;
constexpr DWORD kStartLockMs = 25000;
// Repeats of the last statement within this time are dropped when asked.
constexpr std::int64_t kRepeatMicroseconds = 10000000;
// The native error of a lost link that the request never crossed: the host did not get it.
constexpr SQLINTEGER kNativeNotSent = 10038;

CCommandRecords g_records;
CThreadHandle g_hThread;
CThreadHandle g_hCancelThread;
std::atomic<bool> g_bCancelRunning{false};
std::mutex g_clockMutex;
std::function<std::time_t()> g_clock;

std::time_t Now()
{
    std::lock_guard<std::mutex> guard(g_clockMutex);
    return g_clock ? g_clock() : std::time(nullptr);
}

HWND StatusFrame()
{
    IQueueViewLink* link = GetQueueViewLink();
    return link ? link->GetDBCommandViewFrame() : nullptr;
}

WPARAM LowId(std::uint64_t id)
{
    return static_cast<WPARAM>(static_cast<std::uint32_t>(id));
}

CString ElapsedText(ULONGLONG start)
{
    return " (" + FormatDouble(static_cast<double>(GetTickCount64() - start) / 1000.0, 3) + " seconds)";
}

// Every diagnostic record of the handle as the queue shows it; the last record's state
// and native error go to the caller.
CString CollectDiagnostics(const CString& system, CODBCConnection* connection, SQLSMALLINT handleType, char* state,
                           SQLINTEGER* lastNative)
{
    const SQLHANDLE handle = handleType == SQL_HANDLE_STMT ? static_cast<SQLHANDLE>(connection->m_queueStmtHandle)
                                                           : static_cast<SQLHANDLE>(connection->m_conHandle);
    CString collected;
    for (SQLSMALLINT number = 1;; ++number)
    {
        SQLCHAR sqlState[6] = {};
        SQLCHAR message[512] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        const SQLRETURN rc =
            SQLGetDiagRec(handleType, handle, number, sqlState, &native, message, sizeof message, &length);
        if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO)
            break;
        const CString stateText(reinterpret_cast<const char*>(sqlState));
        const CString driverText(reinterpret_cast<const char*>(message));
        if (state)
            std::memcpy(state, sqlState, 6);
        if (lastNative)
            *lastNative = native;
        collected += CRemoteDBCommand::FormatDiagnostic(driverText, stateText, native) + "\r\n";
        VANTREL_LOG(collected, LOG_SQLER, "CRemoteDBCommand::GetErrorMsg");
        VANTREL_LOG(system + " - " + connection->m_strJobName + " - SQL State: " + stateText +
                        CString::Formatted(" RC: %d", native) + " Msg: " + driverText,
                    LOG_SQLER, "CRemoteDBCommand::GetErrorMsg");
    }
    return collected;
}

struct CancelRequest
{
    CODBCConnection* connection = nullptr;
};
} // namespace

CString CRemoteDBCommand::FormatDiagnostic(const CString& message, const CString& state, SQLINTEGER native)
{
    CString text = message + "\r\nState: " + state + "\r\n RC: " + CString::Formatted("%d", static_cast<int>(native));
    for (const char* prefix : {"[KVD]", "[Ferrolink ODBC Driver]", "[Jovane for Halvos]"})
        ReplaceText(text, prefix, CString());
    if (text.GetLength() >= 8 && text.Left(7) == "SQL0438")
    {
        const int open = text.Find("<");
        const int close = text.Find(">");
        if (open >= 0 && close > open)
            text = text.Mid(open + 1, close - open - 1);
    }
    return text;
}

bool CRemoteDBCommand::CountsAsSuccess(SQLRETURN rc, const CString& diagnostics)
{
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NO_DATA || diagnostics.Find("SQL0385") >= 0;
}

void CRemoteDBCommand::SetClock(std::function<std::time_t()> clock)
{
    std::lock_guard<std::mutex> guard(g_clockMutex);
    g_clock = std::move(clock);
}

HANDLE CRemoteDBCommand::GetThreadHandle()
{
    return g_hThread.Get();
}

void CRemoteDBCommand::Clear()
{
    g_records.Clear(m_bRunning, kStartLockMs, "CRemoteDBCommand::Clear");
}

void CRemoteDBCommand::AddCommand(const CString& systemName, const CString& statement, const CString& expectedResult,
                                  int connectionKind, BYTE suppressRepeat)
{
    const CString system = CapitalizeFirst(systemName);
    CommandInfo info;
    info.m_iKind = -1;
    info.m_ullID = g_records.NextId();
    info.m_strSystem = system;
    info.m_iSpare = -1;
    info.m_iConnectionKind = connectionKind;
    CString errorText;
    if (CODBCConnection* connection = GetConnection(system, 0, errorText))
        info.m_strJob = connection->m_strJobName.GetLength() >= 26 ? connection->m_strJobName : CString();
    const std::time_t now = Now();
    info.m_strSubmitted = FormatHostTimestamp(now, false, true);
    info.m_strCommand = statement;
    info.m_strStatus = "Waiting";
    info.m_strExpectedResult = expectedResult;
    const auto repeats = [&](const CommandInfo& last)
    {
        if (!suppressRepeat || last.m_strSystem != system || last.m_strCommand != statement)
            return false;
        const CString before = FormatHostTimestamp(ParseTimestampText(last.m_strSubmitted), true, true);
        return TimestampDiffMicroseconds(before, FormatHostTimestamp(now, true, true)) < kRepeatMicroseconds;
    };
    g_records.Add(std::move(info), kLockMs, "CRemoteDBCommand::AddCommand", repeats);
}

CString CRemoteDBCommand::BuildQcmdexcStatement(const CString& command)
{
    const CString length = PadLeftZeros(CString::Formatted("%d", command.GetLength()), 10) + ".00000";
    CString doubled = command;
    ReplaceText(doubled, "'", "''");
    return "CALL QSYS" + CString("/") + "QCMDEXC ('" + doubled + "', " + length + ")";
}

void CRemoteDBCommand::AddCLCommand(const CString& system, const CString& command, const CString& expectedResult)
{
    AddCommand(system, BuildQcmdexcStatement(command), expectedResult, 0, FALSE);
}

int CRemoteDBCommand::GetCommandCount()
{
    return g_records.Count();
}

CommandInfo CRemoteDBCommand::GetCommandInfoAt(int index)
{
    return g_records.At(index, kLockMs, "CRemoteDBCommand::GetCommandInfoAt");
}

void CRemoteDBCommand::SetCommandInfoAt(int index, const CommandInfo& info)
{
    g_records.SetAt(index, info, kLockMs, "CRemoteDBCommand::SetCommandInfoAt");
}

void CRemoteDBCommand::RemoveCommandInfoAt(int index)
{
    g_records.RemoveAt(index, kLockMs, "CRemoteDBCommand::RemoveCommandInfoAt");
}

void CRemoteDBCommand::StartThread()
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!platform::IsMainThread() || !appWnd)
        return;
    IQueueViewLink* link = GetQueueViewLink();
    CCommandRecords::StartHooks hooks;
    hooks.refreshView = [link] { return link && link->RefreshDBCommandView(); };
    hooks.createView = [link] { return link && link->CreateDBCommandView(); };
    hooks.reach = [](const CommandInfo& first, CString& errorText)
    { return GetConnection(first.m_strSystem, first.m_iConnectionKind, errorText) != nullptr; };
    hooks.reportUnreachable = [appWnd](const CString& failed)
    { MsgBox(appWnd, failed, MB_ICONINFORMATION, g_strProductTitle); };
    if (!g_records.ReadyToStart(m_bRunning, kStartLockMs, "CRemoteDBCommand::StartThread", hooks))
        return;
    // Running from here on, so nobody clears the records between the start and the worker's first step.
    bool expected = false;
    if (!m_bRunning.compare_exchange_strong(expected, true))
        return;
    CThreadHandle thread = StartAutoDeleteThread(&CRemoteDBCommand::WorkerThread, nullptr);
    if (!thread)
    {
        m_bRunning = false;
        return;
    }
    g_hThread = std::move(thread);
}

UINT CRemoteDBCommand::WorkerThread(LPVOID)
{
    Execute();
    m_bRunning = false;
    const HWND appWnd = GetAppWndHwnd();
    if (!appWnd)
        return 1;
    PostMessage(appWnd, WM_VANTREL_QUEUE_ENDED, 0, 1);
    return 0;
}

void CRemoteDBCommand::Execute()
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd)
        return;
    const HWND frame = StatusFrame();
    if (!frame)
    {
        MsgBox(appWnd, "Unable to run commands in the Remote SQL Statement Status view.  The view is not active.",
               MB_ICONERROR);
        return;
    }
    g_records.RunWaiting(
        kLockMs, "CRemoteDBCommand::Execute",
        [frame](CommandInfo& info)
        {
            if (IsWindow(frame))
                SendMessage(frame, WM_VANTREL_DB_STATUS_1, LowId(info.m_ullID), 0);
            info.m_bSucceeded = RunCommand(info.m_strSystem, info, FALSE) ? TRUE : FALSE;
            if (info.m_bSucceeded)
            {
                ReplaceText(info.m_strStatus, info.m_strSystem + " - ", CString());
                if (info.m_strStatus.IsEmpty() || info.m_strStatus == "Running")
                    info.m_strStatus = info.m_strExpectedResult.IsEmpty() ? CString("Done") : info.m_strExpectedResult;
            }
            else if (info.m_strStatus.IsEmpty() || info.m_strStatus == "Running")
                info.m_strStatus = "Failed";
        },
        [frame](const CommandInfo& info)
        {
            if (IsWindow(frame))
            {
                PostMessage(frame, WM_VANTREL_DB_STATUS_1, LowId(info.m_ullID), 0);
                PostMessage(frame, WM_VANTREL_DB_STATUS_3, 0, 0);
            }
        });
}

bool CRemoteDBCommand::RunCommand(const CString& system, CommandInfo& info, BOOL retried)
{
    CString errorText;
    CODBCConnection* connection = GetConnection(system, info.m_iConnectionKind, errorText);
    const ULONGLONG start = GetTickCount64();
    if (!connection)
    {
        info.m_strStatus = errorText + ElapsedText(start);
        return false;
    }
    bool success = false;
    bool retry = false;
    CString status;
    {
        COptionalLock lock(&connection->m_csConnection, TRUE, "CRemoteDBCommand::RunCommand");
        info.m_strJob = connection->m_strJobName;
        const QByteArray text = info.m_strCommand.ToUtf8();
        const SQLRETURN rc = SQLExecDirect(connection->m_queueStmtHandle, (SQLCHAR*)text.constData(), SQL_NTS);
        info.m_strCompleted = FormatHostTimestamp(std::time(nullptr), false, true);
        if (rc == SQL_SUCCESS)
            success = true;
        else
        {
            char state[6] = {};
            SQLINTEGER native = 0;
            status = CollectDiagnostics(system, connection, SQL_HANDLE_STMT, state, &native);
            // A statement that may have reached the host is never run a second time.
            if (CString(state) == "08S01" && native == kNativeNotSent && !retried)
                retry = true;
            else if (CountsAsSuccess(rc, status))
            {
                success = true;
                if (status.Find("SQL0385") >= 0)
                    status.Empty();
            }
            else if (status.IsEmpty())
                status = CString::Formatted("SQLExecDirect returned %d", static_cast<int>(rc));
        }
        if (!retry)
            SQLCloseCursor(connection->m_queueStmtHandle);
    }
    if (retry)
    {
        VANTREL_LOG(system + " - communication link failure before the statement was sent; connecting again", LOG_SQLER,
                    "CRemoteDBCommand::RunCommand");
        CVantrelDBConnectionMap::Disconnect(system, kQueueConnection);
        return RunCommand(system, info, TRUE);
    }
    if (success)
    {
        // Warnings of a statement that succeeded stay behind its result.
        info.m_strStatus = info.m_strExpectedResult + ElapsedText(start);
        if (!status.IsEmpty())
            info.m_strStatus += "\r\n" + status;
        return true;
    }
    info.m_strStatus = status + ElapsedText(start);
    return false;
}

CString CRemoteDBCommand::GetErrorMsg(const CString& system, SQLSMALLINT handleType, const CString& prefix,
                                      int connectionKind, char* state, SQLINTEGER* native)
{
    CString scratch;
    CODBCConnection* connection = GetConnection(system, connectionKind, scratch);
    if (!connection)
        return CString();
    COptionalLock lock(&connection->m_csConnection, TRUE, "CRemoteDBCommand::GetErrorMsg");
    const CString collected = CollectDiagnostics(system, connection, handleType, state, native);
    if (collected.Find("SQL0385") >= 0)
        return CString();
    return prefix + collected;
}

CODBCConnection* CRemoteDBCommand::GetConnection(const CString& system, int connectionKind, CString& errorText)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    const HWND appHwnd = GetAppWndHwnd();
    if (!appWnd || IsClosingOrInvalidWindow(appHwnd))
        return nullptr;
    if (CODBCConnection* existing = CVantrelDBConnectionMap::GetConnection(system, kQueueConnection))
        return existing;
    CODBCConnection* record = CVantrelDBConnectionMap::ODBCConnectMulti(
        appHwnd, appHwnd, system, errorText, connectionKind, CString(), CString(), kQueueConnection, CString(), FALSE);
    if (!record || IsClosingOrInvalidWindow(appHwnd))
        return nullptr;
    ShowReadyMessage(appWnd);
    if (!CVantrelDBConnectionMap::RunSetHandles(&record->m_queueStmtHandle, appHwnd, appHwnd, system, errorText,
                                                connectionKind, CString(), CString(), kQueueConnection, CString(),
                                                FALSE))
        return nullptr;
    record->m_queueCancel = DriverCancel::Find(record->m_conHandle, record->m_queueStmtHandle);
    return record;
}

void CRemoteDBCommand::CancelRunningSQL(const CString& system, int connectionKind)
{
    if (g_bCancelRunning)
        return;
    CString scratch;
    CODBCConnection* connection = GetConnection(system, connectionKind, scratch);
    if (!connection)
        return;
    g_bCancelRunning = true;
    auto* request = new CancelRequest{connection};
    CThreadHandle thread = StartAutoDeleteThread(&CRemoteDBCommand::CancelRemoteSQLProc, request);
    if (!thread)
    {
        delete request;
        g_bCancelRunning = false;
        return;
    }
    const HANDLE handle = thread.Get();
    g_hCancelThread = std::move(thread);
    if (platform::IsMainThread())
        PumpUntilSignaled(handle);
    else
        WaitForSingleObject(handle, INFINITE);
}

UINT CRemoteDBCommand::CancelRemoteSQLProc(LPVOID parameter)
{
    std::unique_ptr<CancelRequest> request(static_cast<CancelRequest*>(parameter));
    // The statement lock is held by the running statement: the cancel goes past it.
    if (request->connection && request->connection->m_queueStmtHandle)
        request->connection->m_queueCancel.Run(request->connection->m_queueStmtHandle);
    g_bCancelRunning = false;
    return 0;
}
