// The main window's timers and the workers they start: keep-alive of idle host
// connections, the log flush and the status pulse that times each connected host.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "AppWndMessages.h"
#include "Clock.h"
#include "Globals.h"
#include "KernelObjects.h"
#include "LostLink.h"
#include "MessageCore.h"
#include "NumberReleaseText.h"
#include "OptionalLock.h"
#include "ProcessWatcherLink.h"
#include "ShutdownEvent.h"
#include "SqlMessages.h"
#include "ThreadHelpers.h"
#include "VantrelApp.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelODBCMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>

namespace
{
constexpr UINT kInternalKeepAliveMs = 900000;
constexpr UINT kLogFlushMs = 60000;
constexpr UINT kStatusPulseStartMs = 10000;
constexpr UINT kMinuteMs = 60000;
// Keeps minutes times 60000 inside the timer's period.
constexpr UINT kMaxKeepAliveMinutes = 35000;

constexpr int kPulseConnection = 6;
constexpr DWORD kPulseCycleMs = 30000;
constexpr ULONGLONG kPulseSlotMs = 30000;
constexpr ULONGLONG kPulseLoggedMs = 500;
constexpr const char* kPulse = "RunHalvosStatusPulse";
constexpr const char* kPulseStatement = "SELECT CURRENT TIMESTAMP FROM SYSKVD/SYSDUMMY1";

// Program-wide: timer 1035 starts the pulse at its first tick only.
std::atomic<bool> g_bFirstPulseTick{true};
std::atomic<bool> g_bBlinkPhase{false};
// The frame's tab-group state as the user-interface thread last saw it, for the pulse.
std::atomic<bool> g_bGroupedMDI{false};

// The pulse's statement while it runs, so that the shut-down can cancel it; the pulse
// frees the statement only after taking it out under the lock.
std::mutex g_pulseStatementLock;
SQLHSTMT g_hPulseStatement = SQL_NULL_HSTMT;

void SetPulseStatement(SQLHSTMT statement)
{
    std::lock_guard<std::mutex> lock(g_pulseStatementLock);
    g_hPulseStatement = statement;
}

void CancelPulseStatement()
{
    std::lock_guard<std::mutex> lock(g_pulseStatementLock);
    if (g_hPulseStatement != SQL_NULL_HSTMT)
        SQLCancel(g_hPulseStatement);
}

void PulseLog(const CString& text, int level = LOG_SQLDG)
{
    VANTREL_LOG(text, level, kPulse);
}

struct Diagnostic
{
    bool read = false;
    CString state;
    SQLINTEGER native = 0;
    CString message;
};

Diagnostic ReadDiagnostic(SQLSMALLINT type, SQLHANDLE handle)
{
    Diagnostic diagnostic;
    SQLCHAR state[6] = {};
    SQLCHAR message[512] = {};
    SQLSMALLINT length = 0;
    if (SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &diagnostic.native, message, sizeof message, &length)))
    {
        diagnostic.read = true;
        diagnostic.state = reinterpret_cast<const char*>(state);
        diagnostic.message = reinterpret_cast<const char*>(message);
    }
    return diagnostic;
}

// Waits for a worker of the window, pumping on the user-interface thread so that what
// it sends meanwhile is served.
void JoinThread(HANDLE& handle)
{
    if (!handle)
        return;
    if (platform::ThreadHasMessageQueue())
        PumpUntilSignaled(handle);
    else
        WaitForSingleObject(handle, INFINITE);
    CloseHandle(handle);
    handle = nullptr;
}

// The pulse of one system: false when the pulse ends for good.
bool PulseSystem(const CString& system, int& failures, HWND window, ULONGLONG* answered = nullptr)
{
    const CString prefix = system + CString::Formatted(" (%d)", kPulseConnection);
    CODBCConnection* record = CVantrelDBConnectionMap::GetConnection(system, kPulseConnection);
    if (!record || !record->IsConnected())
    {
        CString error;
        record = CVantrelDBConnectionMap::ODBCConnectMulti(window, window, system, error, 0, CString(), CString(),
                                                           kPulseConnection, CString(), FALSE);
        if (!record || !record->IsConnected())
        {
            ++failures;
            return true;
        }
    }
    if (g_bAppShuttingDown)
        return false;

    const ULONGLONG start = GetTickCount64();
    bool lost = false;
    {
        COptionalLock lock(&record->m_csConnection, TRUE, kPulse);
        SQLHSTMT statement = SQL_NULL_HSTMT;
        SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, record->m_conHandle, &statement);
        if (!SQL_SUCCEEDED(rc))
        {
            const Diagnostic diagnostic = ReadDiagnostic(SQL_HANDLE_DBC, record->m_conHandle);
            if (diagnostic.read)
                PulseLog(CString::Formatted("%s - SQLAllocHandle failed: rc=%d, SQLSTATE=%s, Native=%d, Msg=%s",
                                            prefix.GetString(), static_cast<int>(rc), diagnostic.state.GetString(),
                                            static_cast<int>(diagnostic.native), diagnostic.message.GetString()));
            else
                PulseLog(CString::Formatted("%s - SQLAllocHandle failed: rc=%d (no diag info)", prefix.GetString(),
                                            static_cast<int>(rc)));
            return false;
        }
        SetPulseStatement(statement);
        rc = SQLExecDirect(statement, (SQLCHAR*)kPulseStatement, SQL_NTS);
        SetPulseStatement(SQL_NULL_HSTMT);
        if (SQL_SUCCEEDED(rc))
        {
            failures = 0;
            SQLFreeHandle(SQL_HANDLE_STMT, statement);
        }
        else
        {
            ++failures;
            const Diagnostic diagnostic = ReadDiagnostic(SQL_HANDLE_STMT, statement);
            SQLFreeHandle(SQL_HANDLE_STMT, statement);
            CString text;
            if (!diagnostic.read)
                text = CString::Formatted("%s - SQLExecDirect failed: rc=%d (no diag info)", prefix.GetString(),
                                          static_cast<int>(rc));
            else
            {
                lost = IsLostLink(diagnostic.state, diagnostic.native);
                text = CString::Formatted("%s %s- SQLExecDirect failed: rc=%d, SQLSTATE=%s, Native=%d, Msg=%s",
                                          prefix.GetString(), lost ? "CONNECTION LOST! " : "", static_cast<int>(rc),
                                          diagnostic.state.GetString(), static_cast<int>(diagnostic.native),
                                          diagnostic.message.GetString());
            }
            if (lost)
                PulseLog(text);
            else if (CVantrelAppWnd::IsPulseFailureLogged(failures))
                PulseLog(text);
        }
    }
    if (lost)
    {
        // Outside the connection's lock, which the disconnect takes itself.
        CVantrelDBConnectionMap::Disconnect(system, kPulseConnection);
        return false;
    }
    const ULONGLONG elapsed = GetTickCount64() - start;
    if (elapsed > kPulseLoggedMs)
        PulseLog(CString::Formatted("%s - Halvos status pulse rsp time is %llu", prefix.GetString(),
                                    static_cast<unsigned long long>(elapsed)));
    if (IProcessWatcher* watcher = GetProcessWatcher())
        watcher->SetLastRspTime(CString(system).MakeLower(), elapsed);
    if (answered && failures == 0)
        *answered = elapsed;
    return true;
}
} // namespace

BOOL CVantrelAppWnd::PulseOnce(const CString& system, HWND window, ULONGLONG& elapsedMs)
{
    int failures = 0;
    ULONGLONG answered = ~0ULL;
    PulseSystem(system, failures, window, &answered);
    if (answered == ~0ULL)
        return FALSE;
    elapsedMs = answered;
    return TRUE;
}

void CVantrelAppWnd::StartTimers()
{
    SetTimer(kInternalKeepAliveTimer, kInternalKeepAliveMs, nullptr);
    SetKeepAliveTimer(FALSE);
    SetTimer(kLogFlushTimer, kLogFlushMs, nullptr);
    SetTimer(kStatusPulseTimer, kStatusPulseStartMs, nullptr);
}

UINT CVantrelAppWnd::GetKeepAliveMinutes(const CString& text)
{
    const QByteArray bytes = text.ToUtf8();
    // The integer reading decides whether the value counts; the decimal one gives the minutes.
    if (std::atoll(bytes.constData()) < 1)
        return 1;
    const double minutes = std::strtod(bytes.constData(), nullptr);
    return minutes >= kMaxKeepAliveMinutes ? kMaxKeepAliveMinutes : static_cast<UINT>(minutes);
}

void CVantrelAppWnd::SetKeepAliveTimer(BOOL periodic)
{
    KillTimer(periodic ? kInternalKeepAliveTimer : kKeepAliveTimer);
    if (periodic)
    {
        SetTimer(kInternalKeepAliveTimer, kInternalKeepAliveMs, nullptr);
        return;
    }
    if (CVantrelPreferences::GetInt("KeepAlive", 1) != 1)
        return;
    const UINT minutes = GetKeepAliveMinutes(CVantrelPreferences::GetString("KeepAliveN", "15"));
    SetTimer(kKeepAliveTimer, minutes * kMinuteMs, nullptr);
}

void CVantrelAppWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kQueueRefreshTimer)
    {
        RefreshExplorerAfterQueue(true);
        return;
    }
    if (nIDEvent != kKeepAliveTimer && nIDEvent != kInternalKeepAliveTimer && nIDEvent != kLogFlushTimer &&
        nIDEvent != kStatusPulseTimer)
    {
        CMainFrame::OnTimer(nIDEvent);
        return;
    }
    if (IsClosingOrInvalidWindow(GetAppWndHwnd()))
        return;
    // Grouped: the windows are split into more than one tab group.
    int groups = 0;
    g_bGroupedMDI = AreMDITabs(&groups) && IsMDITabbedGroup() && groups > 1;
    if (nIDEvent == kKeepAliveTimer || nIDEvent == kInternalKeepAliveTimer)
    {
        const BOOL periodic = nIDEvent == kInternalKeepAliveTimer;
        if (m_hKeepAliveThread)
            ShowMessageBarText("Keep alive already running, skipping this round", nullptr, 2);
        else
        {
            ShowMessageBarText("Keeping connections alive...", nullptr, 2);
            m_hKeepAliveThread =
                StartAutoDeleteThread(&RunKeepAliveProc, reinterpret_cast<LPVOID>(static_cast<intptr_t>(periodic)))
                    .Release();
            if (!m_hKeepAliveThread)
                ShowMessageBarText("Keep alive thread failed to start", nullptr, 0);
        }
        SetKeepAliveTimer(periodic);
        return;
    }
    if (nIDEvent == kLogFlushTimer)
    {
        if (m_hLogFlushThread)
        {
            ShowMessageBarText("Log flush already running, skipping this round", nullptr, 2);
            return;
        }
        VANTREL_LOG("Log flush running", LOG_INFO, "CVantrelAppWnd::OnTimer");
        m_hLogFlushThread = StartAutoDeleteThread(&RunLogFlushProc, nullptr).Release();
        if (!m_hLogFlushThread)
            ShowMessageBarText("Log flush thread failed to start", nullptr, 0);
        return;
    }
    g_bBlinkPhase = !g_bBlinkPhase;
    if (!g_bFirstPulseTick.exchange(false))
        return;
    KillTimer(kStatusPulseTimer);
    VANTREL_LOG("Starting Halvos status pulse...", LOG_DEBUG, "CVantrelAppWnd::OnTimer");
    m_hStatusPulseThread = StartAutoDeleteThread(&RunHalvosStatusPulse, nullptr).Release();
    if (!m_hStatusPulseThread)
        VANTREL_LOG("Halvos status pulse failed to start", LOG_DEBUG, "CVantrelAppWnd::OnTimer");
}

LRESULT CVantrelAppWnd::OnKeepAliveDone(WPARAM, LPARAM)
{
    ShowMessageBarText("Keep alive done", nullptr, 1);
    if (m_hKeepAliveThread)
        CloseHandle(m_hKeepAliveThread);
    m_hKeepAliveThread = nullptr;
    return 0;
}

LRESULT CVantrelAppWnd::OnSQLErrorPosition(WPARAM, LPARAM lParam)
{
    delete reinterpret_cast<CSQLErrorRecord*>(lParam);
    return 0;
}

LRESULT CVantrelAppWnd::OnLogFlushDone(WPARAM, LPARAM)
{
    if (m_hLogFlushThread)
        CloseHandle(m_hLogFlushThread);
    m_hLogFlushThread = nullptr;
    return 0;
}

void CVantrelAppWnd::JoinWorkers()
{
    SignalShutdown();
    CancelPulseStatement();
    JoinThread(m_hStatusPulseThread);
    JoinThread(m_hKeepAliveThread);
    JoinThread(m_hLogFlushThread);
}

bool CVantrelAppWnd::IsPulseDue(int failures, ULONGLONG tickCount)
{
    if (failures < 4)
        return true;
    const ULONGLONG every = static_cast<ULONGLONG>(std::min(failures - 3, 10));
    return (tickCount / kPulseSlotMs) % every == 0;
}

bool CVantrelAppWnd::IsPulseFailureLogged(int failures)
{
    return failures <= 3 || failures % 10 == 0;
}

bool CVantrelAppWnd::GetBlinkPhase()
{
    return g_bBlinkPhase;
}

UINT CVantrelAppWnd::RunKeepAliveProc(LPVOID parameter)
{
    const BOOL internalHosts = parameter != nullptr;
    if (!g_bGeneratingReports && !g_bAppShuttingDown && GetAppWnd())
    {
        CVantrelRPCMgr::KeepAlive(internalHosts);
        CVantrelDBConnectionMap::GetMaps(internalHosts);
    }
    if (const HWND window = GetAppWndHwnd())
        ::PostMessage(window, WM_VANTREL_KEEPALIVE_DONE, 0, 0);
    return 0;
}

UINT CVantrelAppWnd::RunLogFlushProc(LPVOID)
{
    auto* app = dynamic_cast<CVantrelApp*>(AfxGetApp());
    if (!app || !GetAppWnd() || g_bAppShuttingDown)
        return 1;
    app->LogFlushTimer();
    VANTREL_LOG("Log flush done", LOG_INFO, "CVantrelAppWnd::RunLogFlushProc");
    if (const HWND window = GetAppWndHwnd())
        ::PostMessage(window, WM_VANTREL_LOGFLUSH_DONE, 0, 0);
    return 0;
}

UINT CVantrelAppWnd::RunHalvosStatusPulse(LPVOID)
{
    // Consecutive failures per system, for the pulse's whole life.
    std::map<CString, int> failures;
    for (;;)
    {
        if (g_bAppShuttingDown)
            return 0;
        const HWND window = GetAppWndHwnd();
        if (!GetAppWnd() || !window)
            return 1;
        if (g_bGroupedMDI)
        {
            PulseLog("RunHalvosStatusPulse aborting because user is using Grouped MDI", LOG_DEBUG);
            return 1;
        }
        std::vector<CString> systems;
        CVantrelDBConnectionMap::GetSystems(systems);
        for (const CString& system : systems)
        {
            if (g_bAppShuttingDown)
                return 1;
            int& count = failures[system];
            if (!IsPulseDue(count, GetTickCount64()))
                continue;
            if (!PulseSystem(system, count, window))
                return 1;
        }
        if (WaitForShutdown(kPulseCycleMs))
            return 0;
    }
}
