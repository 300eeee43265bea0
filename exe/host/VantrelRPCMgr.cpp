#include "VantrelRPCMgr.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CWnd.h"
#include "HostNames.h"
#include "HostTimestamps.h"
#include "MessageRouting.h"
#include "RPCSessionCopy.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "TimedTryLock.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"

#include <QtCore/QElapsedTimer>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace
{
using SessionPtr = std::shared_ptr<CVantrelRPC>;

// A null session is a dead entry: its connect was given up.
std::mutex g_mapMutex;
std::map<CString, SessionPtr>& Sessions()
{
    // Never destroyed: a session still open at exit would clean up into the client
    // libraries' handle tables, which the exit may already have destroyed.
    static auto* const sessions = new std::map<CString, SessionPtr>;
    return *sessions;
}

CCriticalSection g_csManager;
std::atomic<unsigned> g_attempts{0};
std::atomic<int> g_runningConnects{0};

// Counted from before the worker starts to its end.
struct RunningConnect
{
    RunningConnect() = default;
    ~RunningConnect() { --g_runningConnects; }
    RunningConnect(const RunningConnect&) = delete;
    RunningConnect& operator=(const RunningConnect&) = delete;
};

struct RPCConnectThreadData
{
    CWnd* m_pOwner = nullptr;
    HWND m_hOwner = nullptr;
    CString m_strSystem;
    CString m_strError;
    CString m_strUserID;
    CString m_strPassword;
    int m_iThread = 0;
    FKLHANDLE m_hSysObject = 0;
    BYTE m_bAllowPrompt = TRUE;
    SessionPtr m_pSession; // keeps a given-up session alive until the worker leaves it
    HWND m_hMainWnd = nullptr;
    unsigned m_uAttempt = 0;
};

UINT ConnectThreadProc(LPVOID parameter)
{
    const RunningConnect running;
    std::unique_ptr<RPCConnectThreadData> data(static_cast<RPCConnectThreadData*>(parameter));
    if (!data)
        return 1;
    if (!CVantrelRPC::IsValid(data->m_pSession.get()))
        return 1;
    RPCConnectInfo info;
    info.m_strSystem = data->m_strSystem;
    info.m_pOwner = data->m_pOwner;
    info.m_hOwner = data->m_hOwner;
    info.m_iThread = data->m_iThread;
    info.m_strUserID = data->m_strUserID;
    info.m_strPassword = data->m_strPassword;
    info.m_hSysObject = data->m_hSysObject;
    info.m_bAllowPrompt = data->m_bAllowPrompt;
    return data->m_pSession->Connect(&info) ? 0 : 1;
}

SessionPtr FindShared(const CString& key)
{
    std::lock_guard<std::mutex> guard(g_mapMutex);
    const auto it = Sessions().find(key);
    return it == Sessions().end() ? nullptr : it->second;
}

bool IsShuttingDown()
{
    return GetAppWnd() == nullptr;
}

// The valid sessions of a system (every one when empty), matched on the lower-case name,
// walked under the manager's lock and the map's guard.
void ForEachValidSession(const CString& lowerSystem, const char* caller, const std::function<void(CVantrelRPC&)>& visit)
{
    CTimedTryLock lock(&g_csManager, 25000, 100, caller);
    if (!lock.m_bLocked)
        return;
    std::lock_guard<std::mutex> guard(g_mapMutex);
    for (const auto& [key, session] : Sessions())
    {
        if (!CVantrelRPC::IsValid(session.get()))
            continue;
        CString own = session->m_strSystem;
        own.MakeLower();
        if (lowerSystem.IsEmpty() || own == lowerSystem)
            visit(*session);
    }
}
} // namespace

CString CVantrelRPCMgr::MakeKey(const CString& system, int thread)
{
    CString key = system + "_" + CString(QString::number(thread));
    key.MakeLower();
    return key;
}

bool CVantrelRPCMgr::IsInternalHost(const CString& system)
{
    return IsInternalTestSystem(system);
}

CString CVantrelRPCMgr::FormatIdleTime(long long microseconds)
{
    if (microseconds <= 3600000000LL)
        return CString(QString::number(static_cast<double>(microseconds) / 60000000.0, 'f', 1) +
                       QStringLiteral(" mins"));
    return CString(QString::number(static_cast<double>(microseconds) / 3600000000.0, 'f', 2) + QStringLiteral(" hrs"));
}

CVantrelRPC* CVantrelRPCMgr::FindConnection(const CString& system, int thread, BOOL create)
{
    const CString key = MakeKey(system, thread);
    std::lock_guard<std::mutex> guard(g_mapMutex);
    const auto it = Sessions().find(key);
    if (it != Sessions().end())
        return it->second.get();
    if (!create)
        return nullptr;
    auto session = std::make_shared<CVantrelRPC>();
    CVantrelRPC* pointer = session.get();
    Sessions().emplace(key, std::move(session));
    return pointer;
}

CVantrelRPC* CVantrelRPCMgr::GetConnection(const CString& system, CWnd* owner, CString& errorText, int thread,
                                           const CString& userId, const CString& password, FKLHANDLE sysObject,
                                           BYTE allowPrompt)
{
    return Connect(system, owner, owner ? owner->GetSafeHwnd() : nullptr, true, errorText, thread, userId, password,
                   sysObject, allowPrompt);
}

CVantrelRPC* CVantrelRPCMgr::GetConnection(const CString& system, HWND owner, CString& errorText, int thread,
                                           const CString& userId, const CString& password, FKLHANDLE sysObject,
                                           BYTE allowPrompt)
{
    return Connect(system, nullptr, owner, false, errorText, thread, userId, password, sysObject, allowPrompt);
}

CVantrelRPC* CVantrelRPCMgr::Connect(const CString& system, CWnd* ownerObject, HWND ownerHandle, bool objectForm,
                                     CString& errorText, int thread, const CString& userId, const CString& password,
                                     FKLHANDLE sysObject, BYTE allowPrompt)
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app || system.IsEmpty())
        return nullptr;
    CVantrelRPC* found = FindConnection(system, thread, TRUE);
    const CString key = MakeKey(system, thread);
    const SessionPtr session = FindShared(key);
    if (!found || !session || !CVantrelRPC::IsValid(session.get()))
        return nullptr;
    if (!session->m_strSystem.IsEmpty())
        return session.get();

    CString lower = system;
    lower.MakeLower();
    QElapsedTimer elapsed;
    elapsed.start();
    auto data = std::make_unique<RPCConnectThreadData>();
    data->m_pOwner = ownerObject;
    data->m_hOwner = ownerHandle;
    data->m_strSystem = lower;
    data->m_strError = errorText;
    data->m_strUserID = userId;
    data->m_strPassword = password;
    data->m_iThread = thread;
    data->m_hSysObject = sysObject;
    data->m_bAllowPrompt = allowPrompt;
    data->m_pSession = session;
    data->m_hMainWnd = GetAppWndHwnd();
    data->m_uAttempt = ++g_attempts;
    ++g_runningConnects;
    CThreadHandle worker = StartAutoDeleteThread(ConnectThreadProc, data.get());
    if (!worker)
    {
        --g_runningConnects;
        if (objectForm)
            errorText.Format("%s (%d) - Failed to create RPC connection", lower, thread);
        else
            errorText.Format("Failed to create RPC connect thread for %s", lower);
        PostMessageBarText(errorText, nullptr, 0);
        return nullptr;
    }
    data.release(); // the worker owns the record now

    int seconds = TextToInt(CVantrelPreferences::GetString("Timeout", "30"));
    if (seconds < 1)
        seconds = 30;
    const int waited = WaitWhileThreadRuns(worker.Get(), seconds);
    if (waited == 1)
    {
        errorText.Format("%s (%d) %s - Creating RPC connection took %llu ms", lower, thread, session->m_strJob,
                         static_cast<unsigned long long>(elapsed.elapsed()));
        VANTREL_LOG(errorText, LOG_RPCIF, "CVantrelRPCMgr::GetConnection");
        if (!CVantrelRPC::IsValid(session.get()))
            return nullptr;
        if (!session->m_sysHandle)
        {
            // No job started: the caller gets the sign-on's error, and the next request
            // for the key connects anew instead of getting a session without a job.
            errorText = "ERROR: " + session->m_strConnectError;
            VANTREL_LOG(errorText, LOG_RPCER, "CVantrelRPCMgr::GetConnection");
            std::lock_guard<std::mutex> guard(g_mapMutex);
            const auto it = Sessions().find(key);
            if (it != Sessions().end() && it->second == session)
                Sessions().erase(it);
            return nullptr;
        }
        if (thread == 0)
            if (CVantrelAppWndLink* window = GetAppWnd())
                window->SetCCSID(lower, static_cast<int>(session->m_lJobCCSID));
        return session.get();
    }
    errorText =
        "ERROR: " + lower + " (" + CString(QString::number(thread)) + ") Unable to create RPC connection (pWnd) ";
    if (waited == 0)
        errorText += " - timeout";
    else if (waited == -1)
        errorText += " - GUI shutting down";
    else if (waited == -2)
        errorText += " - Unexpected error";
    else
        errorText += " - Windows GetLastError() " + CString(QString::number(waited));
    session->SetPendingError(errorText);
    if (CVantrelAppWndLink* window = GetAppWnd())
        window->ShowMessageBarText(errorText, GetAppWndHwnd(), 0);
    // The worker may still be inside Connect: its record holds the session until it leaves.
    session->GiveUp();
    std::lock_guard<std::mutex> guard(g_mapMutex);
    const auto it = Sessions().find(key);
    if (it != Sessions().end() && it->second == session)
        it->second.reset();
    return nullptr;
}

void CVantrelRPCMgr::Disconnect(const CString& system, int thread, BOOL endServerJob)
{
    CTimedTryLock lock(&g_csManager, 2500, 100, "CVantrelRPCMgr::Disconnect");
    if (!lock.m_bLocked)
        return;
    SessionPtr session;
    {
        std::lock_guard<std::mutex> guard(g_mapMutex);
        const auto it = Sessions().find(MakeKey(system, thread));
        if (it == Sessions().end())
            return;
        session = std::move(it->second);
        Sessions().erase(it);
    }
    if (session)
        session->Disconnect(endServerJob);
}

void CVantrelRPCMgr::DisconnectAll(const CString& system, BOOL endServerJob)
{
    CTimedTryLock lock(&g_csManager, 2500, 100, "CVantrelRPCMgr::DisconnectAll");
    if (!lock.m_bLocked)
        return;
    CString lower = system;
    lower.MakeLower();
    std::vector<SessionPtr> ended;
    {
        std::lock_guard<std::mutex> guard(g_mapMutex);
        for (auto it = Sessions().begin(); it != Sessions().end();)
        {
            const SessionPtr& session = it->second;
            CString own = session ? session->m_strSystem : CString();
            own.MakeLower();
            if (session && !lower.IsEmpty() && own != lower)
            {
                ++it;
                continue;
            }
            if (session)
                ended.push_back(session);
            it = Sessions().erase(it);
        }
    }
    // With no system named (shut-down) the host jobs stay.
    for (const SessionPtr& session : ended)
        if (!lower.IsEmpty())
            session->Disconnect(endServerJob);
}

void CVantrelRPCMgr::GetConnections(const CString& system, std::vector<CVantrelRPC*>* list)
{
    if (IsShuttingDown() || !list)
        return;
    list->clear();
    ForEachValidSession(system, "CVantrelRPCMgr::GetConnections",
                        [list](CVantrelRPC& session) { list->push_back(&session); });
}

void CVantrelRPCMgr::GetConnectionCopies(const CString& system, std::vector<CRPCSessionCopy>& copies)
{
    copies.clear();
    if (IsShuttingDown())
        return;
    CString wanted = system;
    wanted.MakeLower();
    ForEachValidSession(wanted, "CVantrelRPCMgr::GetConnectionCopies",
                        [&copies](CVantrelRPC& session)
                        {
                            CRPCSessionCopy copy;
                            copy.m_strSystem = session.m_strSystem;
                            copy.m_iThread = session.m_iThread;
                            copy.m_strJob = session.m_strJob;
                            session.GetActivity(copy.m_strLastActivity, copy.m_strLastActivityTime);
                            copy.m_bInUse = session.IsInUse();
                            copies.push_back(copy);
                        });
}

CString CVantrelRPCMgr::GetConnectionText(const CString& system, int thread)
{
    const SessionPtr session = FindShared(MakeKey(system, thread));
    if (!GetAppWnd() || !CVantrelRPC::IsValid(session.get()))
        return CString();
    const CString& job = session->m_strJob;
    CString activity;
    CString activityTime;
    session->GetActivity(activity, activityTime);
    const long long idle = TimestampDiffMicroseconds(activityTime, FormatLocalTimestamp());
    CString text;
    text.Format("%d: %s-%s  (%d) %s", thread, job.Left(4), job.Right(6), static_cast<int>(session->m_lJobCCSID),
                FormatIdleTime(idle));
    return text;
}

CString CVantrelRPCMgr::GetHostJob(const CString& system, int thread)
{
    if (system.IsEmpty())
        return CString();
    const SessionPtr session = FindShared(MakeKey(system, thread));
    return CVantrelRPC::IsValid(session.get()) ? session->m_strJob : CString();
}

void CVantrelRPCMgr::MarkActivity(const CString& system, int thread)
{
    const SessionPtr session = FindShared(MakeKey(system, thread));
    if (CVantrelRPC::IsValid(session.get()))
        session->MarkActivityTime();
}

BOOL CVantrelRPCMgr::KeepAlive(BOOL internalHosts)
{
    if (IsShuttingDown())
        return TRUE;
    std::vector<SessionPtr> sessions;
    {
        CTimedTryLock lock(&g_csManager, 25000, 100, "CVantrelRPCMgr::GetConnections");
        if (!lock.m_bLocked)
            return TRUE;
        std::lock_guard<std::mutex> guard(g_mapMutex);
        for (const auto& [key, session] : Sessions())
            if (CVantrelRPC::IsValid(session.get()))
                sessions.push_back(session);
    }
    for (const SessionPtr& session : sessions)
    {
        if (IsShuttingDown())
            break;
        if (!CVantrelRPC::IsValid(session.get()) || session->IsInUse() ||
            IsInternalHost(session->m_strSystem) != (internalHosts != FALSE))
            continue;
        // The command queue's sessions are left alone while its worker runs.
        if (session->m_iThread == 2 && CRemoteCommand::m_bRunning)
            continue;
        session->RunCommand(session->m_strSystem, "CHKOBJ OBJ(*LIBL/QSYS) OBJTYPE(*LIB)");
    }
    return TRUE;
}

int CVantrelRPCMgr::GetRunningConnects()
{
    return g_runningConnects.load();
}
