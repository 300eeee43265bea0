#pragma once
// The owner of every remote program-call session, one per system and thread number.
// The first request for a key connects its session on a worker while the asking
// thread waits with events pumped. All members are static; any thread.
#include "CString.h"
#include "FklHandleTable.h"
#include "Win32Types.h"

#include <vector>

class CVantrelRPC;
struct CRPCSessionCopy;
class CWnd;

class CVantrelRPCMgr
{
public:
    static CVantrelRPC* GetConnection(const CString& system, CWnd* owner, CString& errorText, int thread,
                                      const CString& userId = CString(), const CString& password = CString(),
                                      FKLHANDLE sysObject = 0, BYTE allowPrompt = TRUE);
    static CVantrelRPC* GetConnection(const CString& system, HWND owner, CString& errorText, int thread,
                                      const CString& userId = CString(), const CString& password = CString(),
                                      FKLHANDLE sysObject = 0, BYTE allowPrompt = TRUE);
    static CVantrelRPC* FindConnection(const CString& system, int thread, BOOL create);
    static void Disconnect(const CString& system, int thread, BOOL endServerJob);
    static void DisconnectAll(const CString& system, BOOL endServerJob);
    static void GetConnections(const CString& system, std::vector<CVantrelRPC*>* list);
    // Sign-on workers still running; a window they report to stays until they end.
    static int GetRunningConnects();
    // Copies of the valid sessions (every system for an empty name), taken under the
    // manager's lock; none while the program shuts down.
    static void GetConnectionCopies(const CString& system, std::vector<CRPCSessionCopy>& copies);
    static CString GetConnectionText(const CString& system, int thread);
    static CString GetHostJob(const CString& system, int thread);
    static void MarkActivity(const CString& system, int thread);
    static BOOL KeepAlive(BOOL internalHosts);

    // "sys1_0" for system SYS1 and thread 0.
    static CString MakeKey(const CString& system, int thread);
    // The maker's own laboratory hosts, which the keep-alive serves on their own timer.
    static bool IsInternalHost(const CString& system);
    // The idle time as GetConnectionText shows it: minutes up to an hour, then hours.
    static CString FormatIdleTime(long long microseconds);

private:
    static CVantrelRPC* Connect(const CString& system, CWnd* ownerObject, HWND ownerHandle, bool objectForm,
                                CString& errorText, int thread, const CString& userId, const CString& password,
                                FKLHANDLE sysObject, BYTE allowPrompt);
};
