#include "VantrelRPCMgr.h"

#include "CWnd.h"
#include "Clock.h"
#include "InstallerLinks.h"
#include "KernelObjects.h"
#include "LogLevels.h"
#include "VantrelRPC.h"
#include "VantrelSetupApp.h"
#include "globals.h"

#include <atomic>

// What the connect worker shares with the requesting thread; the last of the two frees it.
struct CVantrelRPCMgr::Request
{
    std::shared_ptr<CVantrelRPC> session;
    CRPCConnectRequest connect;
    std::atomic<BOOL> connected{FALSE};
};

CVantrelRPCMgr::CVantrelRPCMgr()
{
    InitializeCriticalSection(&m_lock);
}

CVantrelRPCMgr::~CVantrelRPCMgr()
{
    DeleteCriticalSection(&m_lock);
}

bool CVantrelRPCMgr::Lock(int tries, DWORD stepMs)
{
    for (int i = 0; i < tries; ++i)
    {
        if (TryEnterCriticalSection(&m_lock))
            return true;
        if (i + 1 < tries)
            Sleep(stepMs);
    }
    return false;
}

void CVantrelRPCMgr::Unlock()
{
    LeaveCriticalSection(&m_lock);
}

CString CVantrelRPCMgr::KeyOf(const CString& system, int connectionNumber)
{
    CString key = system;
    key.MakeLower();
    key.AppendFormat("_%d", connectionNumber);
    key.Trim().MakeUpper();
    return key;
}

CVantrelRPC* CVantrelRPCMgr::Find(const CString& key)
{
    const auto found = m_sessions.find(key);
    return found == m_sessions.end() ? nullptr : found->second.get();
}

void CVantrelRPCMgr::SetError(const CString& text)
{
    CVantrelSetupApp::AddToLog(text, LOG_ERROR, __FILE__, __LINE__, "CVantrelRPCMgr::SetError");
}

UINT CVantrelRPCMgr::ConnectThreadProc(LPVOID parameter)
{
    if (!parameter)
        return 1;
    std::shared_ptr<Request> request = *static_cast<std::shared_ptr<Request>*>(parameter);
    delete static_cast<std::shared_ptr<Request>*>(parameter);
    const BOOL connected = request->session->Connect(request->connect);
    request->session->m_bConnectFailed = !connected;
    request->connected = connected;
    return connected ? 0 : 1;
}

CVantrelRPC* CVantrelRPCMgr::GetConnection(const CString& system, CWnd* owner, CString& error, int connectionNumber,
                                           const CString& userId, const CString& password, ULONG systemObject,
                                           BOOL signOn)
{
    return Get(system, owner, owner ? owner->GetSafeHwnd() : nullptr, false, error, connectionNumber, userId,
               password, systemObject, signOn);
}

CVantrelRPC* CVantrelRPCMgr::GetConnection(const CString& system, HWND owner, CString& error, int connectionNumber,
                                           const CString& userId, const CString& password, ULONG systemObject,
                                           BOOL signOn)
{
    CString lower = system;
    if (lower.MakeLower() == "localpc")
        return nullptr;
    return Get(system, nullptr, owner, true, error, connectionNumber, userId, password, systemObject, signOn);
}

CVantrelRPC* CVantrelRPCMgr::Get(const CString& system, CWnd* owner, HWND ownerHwnd, bool byHandle, CString& error,
                                 int connectionNumber, const CString& userId, const CString& password,
                                 ULONG systemObject, BOOL signOn)
{
    if (system.IsEmpty())
        return nullptr;
    CString lower = system;
    lower.MakeLower();
    const CString key = KeyOf(lower, connectionNumber);
    {
        // The look-up and the waiting mark under the lock; the wait below without it.
        EnterCriticalSection(&m_lock);
        CVantrelRPC* found = Find(key);
        const bool waiting = !found && !m_waiting.insert(key).second;
        LeaveCriticalSection(&m_lock);
        if (found)
            return found;
        if (waiting)
            return nullptr;
    }
    auto clearWaiting = [&] {
        EnterCriticalSection(&m_lock);
        m_waiting.erase(key);
        LeaveCriticalSection(&m_lock);
    };

    const ULONGLONG start = GetTickCount64();
    auto request = std::make_shared<Request>();
    request->session = std::make_shared<CVantrelRPC>();
    request->connect.system = lower;
    request->connect.ownerWindow = owner;
    request->connect.ownerHwnd = ownerHwnd;
    request->connect.connectionNumber = connectionNumber;
    request->connect.userId = userId;
    request->connect.password = password;
    request->connect.systemObject = systemObject;
    request->connect.signOn = signOn;
    auto* parameter = new std::shared_ptr<Request>(request);
    const HANDLE thread = StartAutoDeleteThread(&CVantrelRPCMgr::ConnectThreadProc, parameter);
    if (!thread)
    {
        delete parameter;
        error = "Failed to create RPC connect thread for " + system;
        SetError(error);
        clearWaiting();
        return nullptr;
    }

    const int answer = WaitForConnectWorker(thread);
    const std::shared_ptr<CVantrelRPC> session = request->session;

    ConnectionInfo record;
    const bool failedMark = byHandle ? session->SignOnFailed()
                                     : session->SignOnFailed() || !session->GetSystemObject() ||
                                           session->m_bConnectFailed;
    if (failedMark && installer_links::GetConnectionInfo(lower, record))
        installer_links::MarkConnectionFailed(lower);

    const bool success = byHandle ? answer == 1
                                  : answer == 1 && session->GetSystemObject() && !session->m_bConnectFailed;
    if (!success)
    {
        CString text;
        text.Format("ERROR: %s (%d) Unable to create RPC connection (%s) ", system, connectionNumber,
                    byHandle ? "HWND" : "pWnd");
        if (answer == 0)
            text += " - timeout";
        else if (answer == -1)
            text += " - GUI shutting down";
        else if (answer == -2)
            text += " - Unexpected error";
        else
            text.AppendFormat(" - Windows GetLastError() %d", answer);
        session->SetPendingError(text);
        if (IInstallMainWindow* main = GetAppWnd())
            SendMessageBarText(text, main->GetSafeHwnd());
        if (!byHandle)
        {
            // The worker may still run: it keeps its share of the session until it ends.
            clearWaiting();
            return nullptr;
        }
    }
    else
    {
        CString text;
        text.Format("%s %s - Creating RPC connection took %llu", system, session->GetJob(),
                    GetTickCount64() - start);
        CVantrelSetupApp::AddToLog(text, LOG_RPCIF, __FILE__, __LINE__, "CVantrelRPCMgr::GetConnection");
    }
    EnterCriticalSection(&m_lock);
    m_sessions[key] = session;
    m_waiting.erase(key);
    LeaveCriticalSection(&m_lock);
    return session.get();
}

CVantrelRPC* CVantrelRPCMgr::GetConnection(const CString& system, int& connectionNumber, const CString& job)
{
    std::vector<CString> jobs;
    GetJobsVector(system, &jobs);
    if (!Lock(25, 100))
    {
        SetError("CVantrelRPCMgr::GetConnection failed - in use");
        return nullptr;
    }
    CVantrelRPC* session = nullptr;
    for (const CString& entry : jobs)
        if (entry.Left(26) == job)
        {
            CString part;
            int number = 0;
            if (!SplitConnectionKey(entry, part, number))
                break;
            connectionNumber = number;
            session = Find(KeyOf(system, number));
            break;
        }
    Unlock();
    return session;
}

void CVantrelRPCMgr::Disconnect(const CString& system, int connectionNumber, BOOL endJob)
{
    if (!Lock(3, 100))
    {
        SetError("CVantrelRPCMgr::Disconnect failed - in use");
        return;
    }
    const auto found = m_sessions.find(KeyOf(system, connectionNumber));
    if (found != m_sessions.end())
    {
        if (endJob && found->second)
            found->second->Disconnect(TRUE);
        m_sessions.erase(found);
    }
    Unlock();
}

void CVantrelRPCMgr::DisconnectAll(const CString& system, BOOL endJob)
{
    if (!Lock(3, 100))
    {
        SetError("CVantrelRPCMgr::DisconnectAll failed - in use");
        return;
    }
    CString lower = system;
    lower.MakeLower();
    for (auto entry = m_sessions.begin(); entry != m_sessions.end();)
    {
        const std::shared_ptr<CVantrelRPC>& session = entry->second;
        if (!session || lower.IsEmpty() || session->GetSystem() == lower)
        {
            if (session && endJob)
                session->Disconnect(TRUE);
            entry = m_sessions.erase(entry);
        }
        else
            ++entry;
    }
    Unlock();
}

void CVantrelRPCMgr::Reconnect(CWnd* owner, const CString& system, int connectionNumber, BOOL endJob)
{
    CString lower = system;
    lower.MakeLower();
    if (!Lock(25, 100))
    {
        SetError("CVantrelRPCMgr::Reconnect failed - in use");
        return;
    }
    std::vector<CString> keys;
    for (auto entry = m_sessions.begin(); entry != m_sessions.end();)
    {
        const std::shared_ptr<CVantrelRPC>& session = entry->second;
        if (session && session->GetConnectionNumber() == connectionNumber &&
            (lower.IsEmpty() || session->GetSystem() == lower))
        {
            keys.push_back(entry->first);
            session->Disconnect(endJob);
            entry = m_sessions.erase(entry);
        }
        else
            ++entry;
    }
    Unlock();
    for (const CString& key : keys)
    {
        CString part;
        int number = -1;
        if (SplitConnectionKey(key, part, number) && !part.IsEmpty() && number >= 0)
        {
            CString error;
            GetConnection(part, owner, error, number, CString(), CString(), 0, TRUE);
            TouchConnection(owner, part, number);
        }
    }
}

void CVantrelRPCMgr::ReconnectAll(CWnd* owner, const CString& system, int keptConnectionNumber)
{
    CString lower = system;
    lower.MakeLower();
    if (!Lock(25, 100))
    {
        SetError("CVantrelRPCMgr::ReconnectAll failed - in use");
        return;
    }
    std::vector<CString> keys;
    for (auto entry = m_sessions.begin(); entry != m_sessions.end();)
    {
        const std::shared_ptr<CVantrelRPC>& session = entry->second;
        if (!session)
        {
            entry = m_sessions.erase(entry);
            continue;
        }
        if (lower.IsEmpty() || session->GetSystem() == lower)
        {
            keys.push_back(entry->first);
            if (session->GetConnectionNumber() != keptConnectionNumber)
            {
                session->Disconnect(TRUE);
                entry = m_sessions.erase(entry);
                continue;
            }
        }
        ++entry;
    }
    Unlock();
    for (const CString& key : keys)
    {
        CString part;
        int number = -1;
        if (SplitConnectionKey(key, part, number) && !part.IsEmpty() && number >= 0 && number != keptConnectionNumber)
        {
            CString error;
            GetConnection(part, owner, error, number, CString(), CString(), 0, TRUE);
            TouchConnection(owner, part, number);
        }
    }
}

void CVantrelRPCMgr::TouchConnection(CWnd* owner, const CString& system, int connectionNumber)
{
    if (GetJobName(system, connectionNumber).GetLength() != 26)
        return;
    CString error;
    if (CVantrelRPC* session = GetConnection(system, owner, error, connectionNumber, CString(), CString(), 0, TRUE))
        session->SetLastActivityTime(FormatLocalTimestamp());
}

BOOL CVantrelRPCMgr::KeepAlive()
{
    if (!Lock(25, 100))
    {
        SetError("CVantrelRPCMgr::KeepAlive failed - in use");
        return FALSE;
    }
    for (auto& [key, session] : m_sessions)
        if (session && !session->IsInUse())
            session->RunCommand(session->GetSystem(), "CHKOBJ OBJ(*LIBL/QSYS) OBJTYPE(*LIB)");
    Unlock();
    return TRUE;
}

CString CVantrelRPCMgr::GetJobName(const CString& system, int connectionNumber)
{
    if (system.IsEmpty())
        return CString();
    if (!Lock(25, 100))
    {
        SetError("CVantrelRPCMgr::GetJobName failed - in use");
        return CString();
    }
    const CVantrelRPC* session = Find(KeyOf(system, connectionNumber));
    const CString job = session ? session->GetJob() : CString();
    Unlock();
    return job;
}

void CVantrelRPCMgr::GetJobsVector(const CString& system, std::vector<CString>* jobs)
{
    CString upper = system;
    upper.MakeUpper();
    if (upper.IsEmpty() || !jobs)
    {
        SetError("CVantrelRPCMgr::GetJobsVector failed!");
        return;
    }
    if (!Lock(25, 100))
    {
        SetError("CVantrelRPCMgr::GetJobsVector failed - in use");
        return;
    }
    jobs->clear();
    // Only the system's own sessions: another host may run a job of the same name.
    CString lower = upper;
    lower.MakeLower();
    for (const auto& [key, session] : m_sessions)
        if (session && session->GetSystem() == lower)
        {
            CString entry = session->GetJob();
            entry.AppendFormat("_%d", session->GetConnectionNumber());
            jobs->push_back(entry);
        }
    Unlock();
}

void CVantrelRPCMgr::GetConnections(const CString& system, std::vector<CVantrelRPC*>* sessions)
{
    if (!sessions)
        return;
    sessions->clear();
    if (!Lock(25, 100))
    {
        SetError("CVantrelRPCMgr::GetConnections failed - in use");
        return;
    }
    CString lower = system;
    lower.MakeLower();
    for (const auto& [key, session] : m_sessions)
        if (session && session->GetSystem() == lower)
            sessions->push_back(session.get());
    Unlock();
}

void CVantrelRPCMgr::GetSystems(std::vector<CString>* systems)
{
    if (!systems)
        return;
    systems->clear();
    if (!Lock(25, 100))
    {
        SetError("CVantrelRPCMgr::GetSystems failed - in use");
        return;
    }
    for (const auto& [key, session] : m_sessions)
        if (session && std::find(systems->begin(), systems->end(), session->GetSystem()) == systems->end())
            systems->push_back(session->GetSystem());
    Unlock();
}

int CVantrelRPCMgr::GetConnectionAge(const CString& system, int connectionNumber, CWnd*)
{
    if (!Lock(2, 100))
    {
        SetError("CVantrelRPCMgr::GetConnectionAge failed - in use");
        return -1;
    }
    int age = -1;
    if (GetJobName(system, connectionNumber).GetLength() == 26)
        if (const CVantrelRPC* session = Find(KeyOf(system, connectionNumber)))
        {
            const long long micros = MicrosecondsSinceLocalTimestamp(session->GetLastActivityTime());
            if (micros >= 0)
                age = static_cast<int>(micros / 60000000);
        }
    Unlock();
    return age;
}

CString CVantrelRPCMgr::FormatIdleTime(long long microseconds)
{
    CString text;
    if (microseconds <= 3600000000LL)
        text.Format("%.1f mins", static_cast<double>(microseconds) / 60000000.0);
    else
        text.Format("%.2f hrs", static_cast<double>(microseconds) / 3600000000.0);
    return text;
}

CString CVantrelRPCMgr::GetConnectionText(const CString& system, int connectionNumber, CWnd*)
{
    if (!Lock(2, 100))
    {
        SetError("CVantrelRPCMgr::GetConnectionText failed - in use");
        return CString();
    }
    const CString job = GetJobName(system, connectionNumber);
    CString text;
    if (job.IsEmpty())
        text = "No connection";
    else if (job.GetLength() == 26)
    {
        text.Format("%d: %s-%s  ", connectionNumber, job.Left(4), job.Right(6));
        if (const CVantrelRPC* session = Find(KeyOf(system, connectionNumber)))
        {
            const long long micros = MicrosecondsSinceLocalTimestamp(session->GetLastActivityTime());
            text.AppendFormat("(%d) ", session->GetJobCCSID());
            text += FormatIdleTime(micros < 0 ? 0 : micros);
        }
    }
    Unlock();
    return text;
}
