#pragma once
// The installer's session for remote commands and program calls on one host system: one
// host server job, its code-page converters, the prepared call's parameters and the host
// messages of the last request. Each operation that takes the session's lock gives up
// after its own budget with a "failed - in use" log line.
#include "CString.h"
#include "CriticalSection.h"
#include "Win32Types.h"

#include <atomic>
#include <vector>

class CWnd;
struct ConnectionInfo;

// A host object name (10 characters at most, upper case); no keyword or blank fits in one.
bool IsHostObjectName(const CString& name);
// The command as the session sends it: a name without a library runs as QSYS's.
CString QualifiedCommand(const CString& command);

// One parameter of the prepared call: input and output copies of its length.
struct CVantrelRPCParm
{
    BYTE* input = nullptr;
    BYTE* output = nullptr;
    ULONG length = 0;
    BOOL convert = FALSE;
};

struct CRPCConnectRequest
{
    CString system;
    CWnd* ownerWindow = nullptr;
    HWND ownerHwnd = nullptr;
    int connectionNumber = 0;
    CString userId;
    CString password;
    ULONG systemObject = 0;
    BOOL signOn = TRUE;
};

class CVantrelRPC
{
public:
    CVantrelRPC();
    ~CVantrelRPC();
    CVantrelRPC(const CVantrelRPC&) = delete;
    CVantrelRPC& operator=(const CVantrelRPC&) = delete;

    BOOL Connect(const CRPCConnectRequest& request);
    void Initialize(const CString& system);
    BOOL InitProgramCall(const CString& program, const CString& library, int count, const CString& context);
    void AddParm(USHORT type, ULONG length, int index, const CString& value, BOOL convert);
    void AddParmBytes(USHORT type, ULONG length, int index, BYTE* data);
    BOOL CallProgram(void* owner = nullptr);
    // 0 after a good call, the call's code otherwise; -1 when in use, not connected or
    // no call was prepared.
    int CallProgram_GetReturnCode(void* owner = nullptr);
    CString GetParm(int index, BOOL converted) const;
    BYTE* GetParmBuffer(int index, BOOL input) const;
    // The declared length of a prepared parameter; 0 for none.
    ULONG GetParmLength(int index) const;
    int RunCommand(const CString& system, const CString& command, BOOL retry = FALSE);

    int GetHostMessageCount() const;
    CString GetHostMessageText(int index) const;
    CString GetHostMessageID(int index) const;
    CString GetHostMessageData(int index);
    CString GetHostMessages() const;
    void DisplayHostError(const CString& headline, BOOL withLastActivity);

    CString ConvertToEBCDIC(char* target, ULONG targetLength, const char* source, ULONG sourceLength, BOOL quiet);
    CString ConvertToASCII(char* target, ULONG targetLength, const char* source, ULONG sourceLength, BOOL quiet);

    BOOL EnsureConnected();
    BOOL IsInUse();
    void SetPendingError(const CString& text) { m_pendingError = text; }
    void Disconnect(BOOL endJob);
    void Cleanup();

    // Object check of the session's own: CHKOBJ of a valid library/object name and type.
    BOOL CheckObject(const CString& library, const CString& object, const CString& type);

    const CString& GetSystem() const { return m_system; }
    const CString& GetJob() const { return m_job; }
    int GetJobCCSID() const { return m_jobCcsid; }
    int GetConnectionNumber() const { return m_connectionNumber; }
    BOOL IsConnected() const { return m_request != nullptr; }
    BOOL WasReconnected() const { return m_reconnected; }
    BOOL SignOnFailed() const { return m_signOnFailed; }
    ULONG GetSystemObject() const { return m_systemObject; }
    const CString& GetLastActivity() const { return m_lastActivity; }
    const CString& GetLastActivityTime() const { return m_lastActivityTime; }
    void SetLastActivityTime(const CString& time) { m_lastActivityTime = time; }
    const CString& GetLogPrefix() const { return m_logPrefix; }
    const CString& GetPendingError() const { return m_pendingError; }
    // The user and password the session signed on with.
    const CString& GetUserId() const { return m_userId; }
    const CString& GetPassword() const { return m_password; }

    std::atomic<BOOL> m_bConnectFailed{TRUE};

private:
    bool Lock(DWORD budgetMs);
    void Unlock();
    void SetPrefix(const CString& system, bool withJob);
    void FreeParms();
    void DeleteConverters();
    int Call(const char* name, bool showErrors);
    BOOL ConnectWithRecord(const ConnectionInfo& record);
    BOOL ReconnectFromRecord();
    // Leaves the session's lock when it goes.
    struct Held
    {
        CVantrelRPC* session;
        ~Held() { session->Unlock(); }
    };
    CString Convert(ULONG converter, char* target, ULONG targetLength, const char* source, ULONG sourceLength,
                    BOOL quiet, const char* direction);
    void Log(const CString& text, int level, const char* function) const;

    BOOL m_initialised = FALSE;
    CWnd* m_ownerWindow = nullptr;
    HWND m_ownerHwnd = nullptr;
    CString m_program;
    CString m_library;
    CString m_system;
    CString m_logPrefix;
    CString m_userId;
    CString m_password;
    ULONG m_systemObject = 0;
    int m_jobCcsid = -1;
    int m_connectionNumber = 0;
    int m_parmCount = 0;
    int m_lastCreateResult = 0;
    BOOL m_reconnected = FALSE;
    BOOL m_signOnFailed = FALSE;
    std::vector<CVantrelRPCParm> m_parms;
    CString m_job;
    CString m_lastActivity;
    CString m_lastActivityTime;
    ULONG* m_request = nullptr;
    ULONG m_programHandle = 0;
    ULONG m_messages = 0;
    ULONG m_toHost = 0;
    ULONG m_fromHost = 0;
    BOOL m_convertersMade = FALSE;
    CString m_pendingError;
    CString m_pendingErrorDetail;
    CRITICAL_SECTION m_lock;
};
