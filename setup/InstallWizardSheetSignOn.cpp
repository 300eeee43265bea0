// The installer sheet's host sign-on: the connection records, CreateNewConnection on the
// client-access system object, the connection check with its sign-on worker, and the
// restore check of the host's system value.
#include "InstallWizardSheet.h"

#include "Clock.h"
#include "ApiFormats.h"
#include "HostApiFrame.h"
#include "HostApiWrappers.h"
#include "ConnectionParms.h"
#include "ConnectionRecords.h"
#include "InstallWizardSheetDlg.h"
#include "KernelObjects.h"
#include "LogLevels.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelSetupApp.h"
#include "WindowStyles.h"
#include "fklco.h"
#include "fklrc.h"
#include "fklsv.h"
#include "globals.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
constexpr const char* kConnecting =
    "Connecting to Halvos, please wait.  If connection has been LOST, it may take a minute to reestablish connection.";
constexpr const char* kNoConnection = "No connection";
constexpr int kSignOnTries = 25;
constexpr auto kSignOnPause = std::chrono::milliseconds(100);

void SignOnLog(const CString& text, int level, int line, const char* function = "CInstallWizardSheet::CreateNewConnection")
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, line, function);
}

CString Prefix(const ConnectionParms& parms)
{
    CString prefix = CConnectionRecords::KeyOf(parms.system);
    if (parms.connectionNumber >= 1 && parms.connectionNumber <= 9999)
        prefix += CString::Formatted(" (%d)", parms.connectionNumber);
    return prefix + " - ";
}

CString Rc(UINT rc)
{
    return CString::Formatted("%u", rc);
}

// The installer's main window, the host dialog, which forwards to the sheet.
CInstallWizardSheetDlg* MainHost()
{
    IInstallMainWindow* main = GetAppWnd();
    return main ? dynamic_cast<CInstallWizardSheetDlg*>(main) : nullptr;
}

bool TakeSignOnLock(std::unique_lock<std::timed_mutex>& lock)
{
    for (int i = 0; i < kSignOnTries; ++i)
    {
        if (lock.try_lock())
            return true;
        std::this_thread::sleep_for(kSignOnPause);
    }
    return false;
}

} // namespace

std::timed_mutex& CInstallWizardSheet::SignOnLock()
{
    static std::timed_mutex lock;
    return lock;
}

ConnectionInfo CInstallWizardSheet::GetConnectionInfo(const CString& system)
{
    return CConnectionRecords::Get(system);
}

void CInstallWizardSheet::RemoveConnectionInfo(const CString& system)
{
    bool host = false;
    if (!CConnectionRecords::Remove(system, &host) || !host)
        return;
    if (CVantrelRPC* session = GetRPCConnection(system))
        session->Disconnect(TRUE);
}

CVantrelRPC* CInstallWizardSheet::GetRPCConnection(const CString& system)
{
    return GetRPCConnection(system, CString(), CString());
}

CVantrelRPC* CInstallWizardSheet::GetRPCConnection(const CString& system, const CString& user, const CString& password)
{
    CVantrelRPCMgr* sessions = CVantrelDBConnectionMap::GetSessionManager();
    if (!sessions)
        return nullptr;
    CString error;
    return sessions->GetConnection(system, GetSafeHwnd(), error, 0, user, password, 0, TRUE);
}

void CInstallWizardSheet::ClearObjectCheckCache(bool keepPrograms)
{
    CConnectionRecords::ClearObjectCheckCache(keepPrograms);
}

void CInstallWizardSheet::SetPortLookupMode(const CString& system, ULONG systemHandle, int)
{
    const DWORD value = CVantrelPreferences::GetConnectionDWORD(system, "Port Lookup Mode");
    if (value != 2 && value != 3)
        return;
    BOOL mayChange = FALSE;
    if (fklCO_CanModifyPortLookupMode(systemHandle, &mayChange) == FKL_OK && mayChange)
        fklCO_SetPortLookupMode(systemHandle, value - 1);
}

void CInstallWizardSheet::ConfigureSSL(const CString& system, ULONG systemHandle, int connectionNumber)
{
    const UINT secure = CVantrelPreferences::GetConnectionDWORD(system, "Secure Sockets Layer") == 1 ? 1 : 0;
    const UINT rc = fklCO_UseSecureSockets(systemHandle, secure);
    SignOnLog(system + CString::Formatted(" (%d) - fklCO_UseSecureSockets(%u) RC = %u", connectionNumber, secure, rc),
              LOG_INFO, __LINE__, "CInstallWizardSheet::ConfigureSSL");
}

void CInstallWizardSheet::ShowStatusText(const CString& text, HWND window, int kind)
{
    if (IsUIThread())
    {
        if (::IsWindow(GetSafeHwnd()))
            SetError(text, kind);
        return;
    }
    PostMsgBox(text, window);
}

BOOL CInstallWizardSheet::CreateNewConnection(ConnectionParms& parms)
{
    if (g_bClosing.load())
    {
        SignOnLog("CInstallWizardSheet::CreateNewConnection failed - shutting down", LOG_ERROR, __LINE__);
        return FALSE;
    }
    if (!::IsWindow(GetSafeHwnd()))
    {
        SignOnLog("CInstallWizardSheet::CreateNewConnection failed - invalid Main Window", LOG_ERROR, __LINE__);
        return FALSE;
    }
    if (!::IsWindow(parms.statusWindow))
    {
        SignOnLog("CInstallWizardSheet::CreateNewConnection failed - invalid Main Window HWND", LOG_ERROR, __LINE__);
        return FALSE;
    }
    const CString prefix = Prefix(parms);
    ShowStatusText(prefix + kConnecting, parms.statusWindow, 2);
    const int verify = CVantrelPreferences::GetInt("VerifyConnections", 0);
    const ULONGLONG started = GetTickCount64();
    CString user = parms.userId;
    CString password = parms.password;
    SignOnLog(prefix + "CInstallWizardSheet::CreateNewConnection(" + parms.system + ", " + user + ")", LOG_INFO,
              __LINE__);

    const CString key = CConnectionRecords::KeyOf(parms.system);
    FKLHANDLE object = 0;
    SignOnLog(prefix + "fklCO_CreateSystem(" + key + ") RC = " + Rc(fklCO_CreateSystem(key.GetString(), &object)),
              LOG_INFO, __LINE__);
    SignOnLog(prefix + "fklCO_SetPromptMode(FKLCO_PROMPT_NEVER) RC = " + Rc(fklCO_SetPromptMode(object, 2)), LOG_INFO,
              __LINE__);
    SetPortLookupMode(parms.system, object, parms.connectionNumber);
    ConfigureSSL(parms.system, object, parms.connectionNumber);
    FKLHANDLE messages = 0;
    fklSV_CreateErrHandle(&messages);
    // Released on every path.
    struct Handles
    {
        FKLHANDLE& object;
        FKLHANDLE& messages;
        ~Handles()
        {
            if (messages)
                fklSV_DeleteErrHandle(messages);
            if (object)
                fklCO_DeleteSystem(object);
        }
    } handles{object, messages};

    const CString storedUser = CVantrelPreferences::GetConnectionString(parms.system, "User ID");
    const DWORD signOnMode = CVantrelPreferences::GetConnectionDWORD(parms.system, "Signon Mode");
    if (user.IsEmpty() && signOnMode == 1)
        user = storedUser;

    // The host's or the library's message of a failed sign-on follows the text.
    const auto fail = [&]
    {
        CConnectionRecords::Remove(parms.system);
        char reason[512] = {};
        ULONG count = 0;
        CString text = prefix + kNoConnection;
        if (messages && fklSV_GetErrCount(messages, &count) == FKL_SV_OK && count > 0 &&
            fklSV_GetErrText(messages, 1, reason, sizeof reason - 1, nullptr) == FKL_SV_OK)
            text += CString(" - ") + reason;
        ShowStatusText(text, parms.statusWindow, 0);
        return FALSE;
    };
    const auto setCredentials = [&]
    {
        SignOnLog(prefix + "fklCO_SetUserIDEx(" + user + ") RC = " + Rc(fklCO_SetUserIDEx(object, user.GetString())),
                  LOG_INFO, __LINE__);
        const UINT rc = fklCO_SetPassword(object, password.GetString());
        SignOnLog(prefix + "fklCO_SetPassword() RC = " + Rc(rc), LOG_INFO, __LINE__);
        return rc;
    };

    ConnectionInfo record;
    bool haveRecord = CConnectionRecords::Find(parms.system, record);
    if (haveRecord && record.canceled)
    {
        ShowStatusText(prefix + "Can't connect (canceled)", parms.statusWindow, 0);
        return FALSE;
    }
    if (!haveRecord && !user.IsEmpty() && !password.IsEmpty())
    {
        record = CConnectionRecords::Get(parms.system);
        record.userId = user;
        record.password = password;
        CConnectionRecords::Store(parms.system, record);
        haveRecord = true;
    }
    if (haveRecord && !record.userId.IsEmpty())
    {
        // Through the record: its user, and its password unless it has none.
        user = record.userId;
        if (signOnMode == 2)
            password.Empty();
        if (record.password.IsEmpty())
            record.password = password;
        password = record.password;
        setCredentials();
        SignOnLog(prefix + "fklCO_SetValidateMode(FKLCO_VALIDATE_ALWAYS) RC = " + Rc(fklCO_SetValidateMode(object, 1)),
                  LOG_INFO, __LINE__);
        if (password.IsEmpty() || user.IsEmpty())
        {
            SignOnLog(prefix + "fklCO_Signon NOT CALLed user/pwd not set!", LOG_ERROR, __LINE__);
            return fail();
        }
        SignOnLog(prefix + "Calling fklCO_Signon()...", LOG_INFO, __LINE__);
        UINT rc = 0;
        {
            std::unique_lock<std::timed_mutex> lock(SignOnLock(), std::defer_lock);
            if (!TakeSignOnLock(lock))
            {
                SignOnLog(prefix + "fklCO_Signon NOT CALLed - already in use!", LOG_ERROR, __LINE__);
                return FALSE;
            }
            rc = fklCO_Signon(object, messages);
        }
        SignOnLog(prefix + "fklCO_Signon() RC = " + Rc(rc), LOG_INFO, __LINE__);
        if (rc != FKL_OK)
        {
            record.password.Empty();
            CConnectionRecords::Store(parms.system, record);
            return fail();
        }
        char signedOnUser[51] = {};
        ULONG length = sizeof signedOnUser - 1;
        SignOnLog(prefix + "fklCO_GetUserIDEx() RC = " + Rc(fklCO_GetUserIDEx(object, signedOnUser, &length)),
                  LOG_INFO, __LINE__);
        // The object's yes/no query: whether its links are to use secure sockets.
        UINT secure = 0;
        const UINT query = fklCO_GetUseSecureSockets(object, &secure);
        if (verify == 1 && query == FKL_OK && secure == 0)
        {
            const std::pair<UINT, const char*> services[] = {{4, "fklCO_Verify FKLCO_SERVICE_DATABASE failed"},
                                                             {5, "fklCO_Verify FKLCO_SERVICE_ODBC failed"},
                                                             {7, "fklCO_Verify FKLCO_SERVICE_REMOTECMD failed"}};
            for (const auto& [service, text] : services)
                if (fklCO_Verify(object, service, messages) != FKL_OK)
                {
                    ShowStatusText(prefix + text, parms.statusWindow, 0);
                    return FALSE;
                }
        }
        CConnectionRecords::Store(parms.system, record);
        if (query != FKL_OK)
            return fail();
    }
    else
    {
        if (user.IsEmpty() || password.IsEmpty() || setCredentials() != FKL_OK)
            return fail();
        record = CConnectionRecords::Get(parms.system);
    }
    record.userId = user;
    record.password = password;
    record.systemHandle = object;
    CConnectionRecords::Store(parms.system, record);
    // The logon utility starts no more: the sign-on put itself into the shared sign-on cache
    // the utility would fill, so no program is handed the password.
    SignOnLog(prefix + CString::Formatted("CInstallWizardSheet::CreateNewConnection took %llu",
                                          static_cast<unsigned long long>(GetTickCount64() - started)),
              LOG_INFO, __LINE__);
    parms.result = object;
    // The object is the caller's now.
    object = 0;
    return TRUE;
}

UINT CInstallWizardSheet::RunCreateNewConnectionProc(LPVOID parameter)
{
    std::unique_ptr<std::shared_ptr<ConnectionParms>> holder(static_cast<std::shared_ptr<ConnectionParms>*>(parameter));
    const std::shared_ptr<ConnectionParms> parms = holder ? *holder : nullptr;
    if (!parms || g_bClosing.load())
        return 1;
    CInstallWizardSheetDlg* host = MainHost();
    if (!host)
        return 1;
    host->RunCreateNewConnectionProc(*parms);
    return parms->result.load() ? 0 : 1;
}

BOOL CInstallWizardSheet::WaitForConnectionThread(HANDLE thread, int seconds)
{
    if (!thread)
        return FALSE;
    const HWND self = GetSafeHwnd();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (::IsWindow(self) && !g_bClosing.load() && std::chrono::steady_clock::now() < limit &&
           WaitForSingleObject(thread, 10) == WAIT_TIMEOUT)
        PumpWhileWaiting(thread);
    return FALSE;
}

int CInstallWizardSheet::IsConnectionAvailable(HWND owner, HWND window, CString system, CString& userId,
                                               CString& password, BOOL requirePassword, BOOL resetCanceled)
{
    return CheckConnection(owner, window, system, userId, password, requirePassword, resetCanceled, 1);
}

int CInstallWizardSheet::CheckConnection(HWND owner, HWND window, CString system, CString& userId, CString& password,
                                         BOOL requirePassword, BOOL resetCanceled, int retriesLeft)
{
    if (!::IsWindow(owner) || !::IsWindow(window) || g_bClosing.load())
        return 0;
    system.Trim();
    if (system.IsEmpty())
    {
        SetError(CString(kNoConnection) + " - system provided is blank", 0);
        return 0;
    }
    SetError(kConnecting, 1);
    const CString key = CConnectionRecords::KeyOf(system);
    ConnectionInfo record = GetConnectionInfo(key);
    if (resetCanceled)
    {
        record.canceled = false;
        CConnectionRecords::SetCanceled(key, false);
    }
    BOOL signedOn = FALSE;
    ULONG conversations = 0;
    fklCO_IsSystemSignedOn(key.GetString(), &signedOn);
    fklCO_GetActiveConversations(key.GetString(), &conversations);
    CVantrelSetupApp::AddToLog(system + " - fklCO_GetActiveConversations(" + system + ") returned " +
                                   CString::Formatted("%lu", static_cast<unsigned long>(conversations)),
                               LOG_RPCIF, __FILE__, __LINE__, "CInstallWizardSheet::IsConnectionAvailable");
    // The system's query by name: a sign-on of this process, or a conversation the host
    // accepted, is there.
    if (signedOn || conversations > 0)
    {
        if (conversations > 0 && !record.userId.IsEmpty() && (!requirePassword || !record.password.IsEmpty()))
        {
            userId = record.userId;
            userId.MakeUpper();
            password = record.password;
            SetError(CString(), 1);
            return 1;
        }
    }
    else if (record.password.IsEmpty() && password.IsEmpty())
    {
        const ConnectionInfo defaults = GetConnectionInfo("DEFAULT_VANTREL_SIGNON");
        if (!defaults.userId.IsEmpty())
        {
            userId = defaults.userId;
            password = defaults.password;
        }
    }

    BeginWaitCursorOnUIThread(this);
    m_bConnectionCheckBusy = TRUE;
    auto parms = std::make_shared<ConnectionParms>();
    parms->system = key;
    parms->userId = userId;
    parms->password = password;
    parms->requirePassword = requirePassword;
    parms->statusWindow = GetSafeHwnd();
    parms->ownerWindow = GetSafeHwnd();
    auto* holder = new std::shared_ptr<ConnectionParms>(parms);
    int result = 0;
    const HANDLE thread = StartAutoDeleteThread(RunCreateNewConnectionProc, holder);
    if (!thread)
    {
        delete holder;
        MsgBoxHWnd(owner, system + " - " + kNoConnection + " - RunCreateNewConnectionProc failed!", MB_ICONERROR);
    }
    else
    {
        WaitForConnectionThread(thread, CVantrelPreferences::GetInt("VerifyConnections", 0) == 1 ? 30 : 10);
        const ULONG object = parms->result.load();
        if (!object)
        {
            // The failed sign-on removed the record: the mark goes on a new one.
            ConnectionInfo canceled = GetConnectionInfo(key);
            canceled.canceled = true;
            CConnectionRecords::Store(key, canceled);
            if (GetMessageText().IsEmpty() || GetMessageText() == kConnecting ||
                GetMessageText().Find(kConnecting) >= 0)
                SetError(system + " - " + kNoConnection + " - CreateNewConnection failed", 0);
        }
        else
        {
            ConnectionInfo signedOnRecord;
            if (CConnectionRecords::Find(key, signedOnRecord))
            {
                if (!signedOnRecord.userId.IsEmpty())
                    userId = signedOnRecord.userId;
                if (!signedOnRecord.password.IsEmpty())
                    password = signedOnRecord.password;
            }
            CVantrelRPCMgr* sessions = CVantrelDBConnectionMap::GetSessionManager();
            CString error;
            CVantrelRPC* session =
                sessions ? sessions->GetConnection(key, GetSafeHwnd(), error, 0, userId, password, object, TRUE) : nullptr;
            if (!session || !session->IsConnected())
            {
                RemoveConnectionInfo(key);
                if (retriesLeft > 0)
                    result = CheckConnection(GetSafeHwnd(), GetSafeHwnd(), key, userId, password, TRUE, FALSE,
                                             retriesLeft - 1);
            }
            else
            {
                if (!userId.IsEmpty())
                    CVantrelPreferences::SetConnectionString(key, "User ID", userId);
                else
                    userId = CVantrelPreferences::GetConnectionString(key, "User ID");
                userId.MakeUpper();
                result = 1;
            }
        }
        CloseHandle(thread);
    }
    m_bConnectionCheckBusy = FALSE;
    EndWaitCursorOnUIThread(this);
    return result;
}

int CInstallWizardSheet::CheckConnectionForWindow(CWnd* window, const CString& system, CString& userId,
                                                  CString& password, BOOL requirePassword, BOOL resetCanceled)
{
    if (!IsUIThread())
    {
        SetError("Can't create or get connection from a worker thread.  Contact Vantrel support", 0);
        return 0;
    }
    if (!window || !::IsWindow(window->GetSafeHwnd()))
    {
        SetError("Can't create or get connection.  Window is invalid.", 0);
        return 0;
    }
    return IsConnectionAvailable(GetSafeHwnd(), window->GetSafeHwnd(), system, userId, password, requirePassword,
                                 resetCanceled);
}

BOOL CInstallWizardSheet::IsObjectRestoreAllowed(const CString& system)
{
    CVantrelRPC* session = GetRPCConnection(system);
    BYTE* text = nullptr;
    BYTE* bytes = nullptr;
    if (!RetrieveSystemValue_QWCRSVAL(session, "QALWOBJRST", &text, &bytes))
        return FALSE;
    constexpr size_t kReceiverLength = 1000;
    using namespace hostfmt;
    if (ReadBinary4(bytes, kReceiverLength, SystemValues::Count.offset) != 1)
        return FALSE;
    const int offset = ReadBinary4(bytes, kReceiverLength, SystemValues::kOffsetsStart);
    const int length = ReadBinary4(bytes, kReceiverLength, static_cast<size_t>(offset) + SystemValues::Length.offset);
    if (offset <= 0 || length <= 0)
        return FALSE;
    const CString value = ReadFixedText(text, kReceiverLength, static_cast<size_t>(offset) + SystemValues::kDataStart,
                                        static_cast<size_t>(length));
    return value.Find("*ALL") >= 0 || (value.Find("*ALWSYSSTT") >= 0 && value.Find("*ALWPGMADP") >= 0);
}

void CInstallWizardSheet::RegisterConnectionLinks()
{
    installer_links::SetConnectionInfoRunner(
        [](const CString& name, ConnectionInfo& info)
        {
            CInstallWizardSheetDlg* host = MainHost();
            return host && host->GetConnectionInfo(name, info);
        });
    installer_links::SetConnectionFailedRunner([](const CString& system)
                                               { CConnectionRecords::SetCanceled(system, true); });
    installer_links::SetSignOnRunner(
        [](const CString& system, int connectionNumber, CString& userId, CString& password, HWND owner) -> ULONG
        {
            CInstallWizardSheetDlg* host = MainHost();
            CInstallWizardSheet* sheet = host ? host->GetLiveSheet() : nullptr;
            if (!sheet)
                return 0;
            ConnectionParms parms;
            parms.system = system;
            parms.connectionNumber = connectionNumber;
            parms.userId = userId;
            parms.password = password;
            parms.statusWindow = sheet->GetSafeHwnd();
            parms.ownerWindow = owner;
            if (!host->RunCreateNewConnectionProc(parms))
                return 0;
            ConnectionInfo record;
            if (CConnectionRecords::Find(system, record))
            {
                userId = record.userId;
                password = record.password;
            }
            return parms.result.load();
        });
}
