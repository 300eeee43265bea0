#pragma once
// The installer's program-call sessions, one per system and connection number. A new
// session signs on and starts its server job on a worker while the requesting thread
// waits with message pumping; the manager's lock is never held across that wait.
#include "CString.h"
#include "CriticalSection.h"
#include "Win32Types.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class CVantrelRPC;
class CWnd;

class CVantrelRPCMgr
{
public:
    CVantrelRPCMgr();
    ~CVantrelRPCMgr();
    CVantrelRPCMgr(const CVantrelRPCMgr&) = delete;
    CVantrelRPCMgr& operator=(const CVantrelRPCMgr&) = delete;

    // Null when the session did not come about in the "Timeout" preference's seconds.
    CVantrelRPC* GetConnection(const CString& system, CWnd* owner, CString& error, int connectionNumber,
                               const CString& userId, const CString& password, ULONG systemObject, BOOL signOn);
    // A session that did not come about in time is still stored and returned, unconnected.
    CVantrelRPC* GetConnection(const CString& system, HWND owner, CString& error, int connectionNumber,
                               const CString& userId, const CString& password, ULONG systemObject, BOOL signOn);
    CVantrelRPC* GetConnection(const CString& system, int& connectionNumber, const CString& job);

    void Disconnect(const CString& system, int connectionNumber, BOOL endJob);
    void DisconnectAll(const CString& system, BOOL endJob);
    void Reconnect(CWnd* owner, const CString& system, int connectionNumber, BOOL endJob);
    void ReconnectAll(CWnd* owner, const CString& system, int keptConnectionNumber);
    void TouchConnection(CWnd* owner, const CString& system, int connectionNumber);
    BOOL KeepAlive();

    CString GetJobName(const CString& system, int connectionNumber);
    // The jobs of the system's sessions, each as its job, "_" and its connection number.
    void GetJobsVector(const CString& system, std::vector<CString>* jobs);
    void GetConnections(const CString& system, std::vector<CVantrelRPC*>* sessions);
    void GetSystems(std::vector<CString>* systems);
    int GetConnectionAge(const CString& system, int connectionNumber, CWnd* owner);
    CString GetConnectionText(const CString& system, int connectionNumber, CWnd* owner);
    void SetError(const CString& text);

    // "SYSTEM_N": the lower-case system, "_" and the number, trimmed and upper-cased.
    static CString KeyOf(const CString& system, int connectionNumber);
    // Idle time up to an hour in minutes with one decimal, longer in hours with two.
    static CString FormatIdleTime(long long microseconds);

private:
    struct Request;
    CVantrelRPC* Get(const CString& system, CWnd* owner, HWND ownerHwnd, bool byHandle, CString& error,
                     int connectionNumber, const CString& userId, const CString& password, ULONG systemObject,
                     BOOL signOn);
    static UINT ConnectThreadProc(LPVOID parameter);
    bool Lock(int tries, DWORD stepMs);
    void Unlock();
    CVantrelRPC* Find(const CString& key);

    std::map<CString, std::shared_ptr<CVantrelRPC>> m_sessions;
    std::set<CString> m_waiting;
    CRITICAL_SECTION m_lock;
};
