#pragma once
// One remote program-call session with a host system for one caller-chosen thread
// number: sign-on, the host server job and its initialisation, CL commands and typed
// program calls with the host's code page converted, host messages, and one reconnect
// after a lost link. The session manager (CVantrelRPCMgr) owns every session.
#include "CString.h"
#include "FklHandleTable.h"
#include "SyncObjects.h"
#include "VantrelRPCParm.h"
#include "Win32Types.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class CWnd;

struct RPCConnectInfo
{
    CString m_strSystem;
    CWnd* m_pOwner = nullptr;
    HWND m_hOwner = nullptr;
    int m_iThread = 0;
    CString m_strUserID;
    CString m_strPassword; // memory only, never logged
    FKLHANDLE m_hSysObject = 0;
    BYTE m_bAllowPrompt = TRUE;
};

// The error dialog of a host error on the user-interface thread; the user-interface
// layer registers it at start. Without it the text goes to the message bar.
struct RPCHostError
{
    CString m_strCaption;
    CString m_strDetails;
    CWnd* m_pParent = nullptr;
    CString m_strSystem;
    CString m_strJob;
};
using RPCErrorDialog = std::function<void(const RPCHostError& error)>;

class CVantrelRPC
{
public:
    static constexpr DWORD kSignature = 0x524F4350;
    static constexpr DWORD kDestroyedSignature = 0xDEADBEEF;
    // The parameter kinds of the host API wrappers.
    static constexpr USHORT kParmBinary = 3;
    static constexpr USHORT kParmTextInput = 19;
    static constexpr USHORT kParmIndicator = 35;
    static constexpr USHORT kParmText = 51;

    CVantrelRPC();
    ~CVantrelRPC();
    CVantrelRPC(const CVantrelRPC&) = delete;
    CVantrelRPC& operator=(const CVantrelRPC&) = delete;

    // A non-null pointer to a live session.
    static bool IsValid(const CVantrelRPC* session) { return session && session->m_dwSignature == kSignature; }
    static void SetErrorDialog(RPCErrorDialog dialog);

    BOOL Connect(RPCConnectInfo* info);
    void Initialize(const CString& system);
    void Disconnect(BOOL endServerJob);
    void Cleanup();
    BOOL IsInUse();

    BOOL InitProgramCall(const CString& program, const CString& library, int count, const CString& caller);
    void AddParm(USHORT kind, ULONG length, int index, const CString& value, BOOL convert);
    void AddParmBytes(USHORT kind, ULONG length, int index, BYTE* bytes);
    BOOL CallProgram();
    CString GetParm(int index, BOOL text);
    BYTE* GetParmBuffer(int index, BOOL text);
    void FreeParms();
    // 0 success; -1 when the command could not be started; else the API's code.
    int RunCommand(const CString& system, const CString& command);

    CString ConvertToEBCDIC(const BYTE* source, ULONG sourceLength, BYTE* target, ULONG targetLength, BOOL quiet);
    CString ConvertToASCII(const BYTE* source, ULONG sourceLength, BYTE* target, ULONG targetLength, BOOL quiet);

    int GetHostMessageCount();
    CString GetHostMessageText(int index);
    CString GetHostMessages();
    CString GetHostMessageData(int index);

    void SetPendingError(const CString& text);
    void DisplayHostError(CString caption, BOOL includeLastActivity);

    // The manager's wait gave up: a connect that ends later leaves the session alone.
    void GiveUp() { m_bGivenUp = true; }
    // The last activity's text and time, as other threads read them while the session works.
    void GetActivity(CString& text, CString& time) const;
    // The last activity's time becomes now.
    void MarkActivityTime();

    DWORD m_dwSignature = kSignature;
    BOOL m_bInitialized = FALSE;
    CCriticalSection m_lock;
    // Held by a program call from its parameters until its outputs are read.
    CCriticalSection m_useLock;
    CWnd* m_pOwner = nullptr;
    HWND m_hOwner = nullptr;
    CString m_strProgram;
    CString m_strLibrary;
    CString m_strSystem;
    CString m_strLogPrefix;
    CString m_strUserID;
    CString m_strPassword;
    FKLHANDLE m_hSysObject = 0;
    LONG m_lJobCCSID = -1;
    int m_iThread = 0;
    int m_iParmCount = 0;
    ULONG m_lLastRC = 0;
    BYTE m_bReconnected = FALSE;
    std::vector<CVantrelRPCParm> m_parms;
    CString m_strJob;
    CString m_strLastActivity;
    CString m_strLastActivityTime;
    FKLHANDLE m_sysHandle = 0;
    FKLHANDLE m_hProgram = 0;
    FKLHANDLE m_hMessages = 0;
    FKLHANDLE m_hToHost = 0;
    FKLHANDLE m_hFromHost = 0;
    CString m_strPendingError;
    CString m_strConnectError; // why the last Connect left the session without a job

private:
    // The job initialisation after the server job started; always succeeds.
    void InitializeJob();
    BOOL CheckObject(const CString& library, const CString& object, const CString& type);
    // 4019 and 25420: disconnect and connect again; TRUE when connected again.
    bool Reconnect(ULONG code);
    void SetActivity(const CString& text);
    void SetActivityText(const CString& text);

    std::atomic<bool> m_bGivenUp{false};
    // Guards the last activity's text and time.
    mutable std::mutex m_activityMutex;
};
