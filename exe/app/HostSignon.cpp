// The main window's host sign-on (CHostSignon): the program-wide connection records and
// host CCSIDs, and the sign-on of a system in its steps.
#include "HostSignon.h"

#include "AppLog.h"
#include "CWnd.h"
#include "ClientAccessInstall.h"
#include "Clock.h"
#include "Globals.h"
#include "HelperProcesses.h"
#include "HostNames.h"
#include "KernelObjects.h"
#include "MainFrameLink.h"
#include "ModuleTexts.h"
#include "SignonCache.h"
#include "SignonFiles.h"
#include "SignonPrompt.h"
#include "SyncObjects.h"
#include "SystemCache.h"
#include "TimedTryLock.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "WaitCursorScope.h"
#include "WinApp.h"
#include "Workstation.h"
#include "ZebrunHelper.h"
#include "fklco.h"
#include "fklsv.h"

#include <QtCore/QFile>

#include <algorithm>
#include <map>
#include <string>

namespace
{
constexpr const char* kSignonFunction = "CVantrelAppWnd::CreateNewConnection";
constexpr DWORD kSignonModeWindowsUser = 0;
constexpr DWORD kSignonModeSpecificUser = 1;
constexpr DWORD kSignonModePrompt = 2;
constexpr DWORD kSignonModeWindowsUserToo = 3;

// Program-wide: every main window object shares the records and CCSIDs.
CCriticalSection g_recordLock;
std::map<CString, ConnectionInfoPtr> g_records;
CCriticalSection g_ccsidLock;
std::map<CString, int> g_ccsids;

CString Lower(CString text)
{
    text.MakeLower();
    return text;
}

void Log(const CString& text, int level = LOG_INFO)
{
    VANTREL_LOG(text, level, kSignonFunction);
}

// The host's first message of a refused sign-on without its id ("CPF... - "), as the user
// reads it; empty when the host sent none.
CString HostMessageSentence(FKLHANDLE messages)
{
    ULONG count = 0;
    if (!messages || fklSV_GetErrCount(messages, &count) != FKL_OK || count == 0)
        return CString();
    char text[kFklMessageTextSize] = {};
    ULONG needed = 0;
    if (fklSV_GetErrText(messages, 1, text, sizeof text, &needed) != FKL_OK)
        return CString();
    CString sentence(text);
    const int dash = sentence.Find(" - ");
    if (dash >= 0)
        sentence = sentence.Mid(dash + 3);
    return sentence.Trim();
}

const char* RetryText(UINT rc);

// "No connection" and what was wrong with the user or password: the host's sentence, or
// the code's text when the host said nothing; empty for codes the user cannot mend.
CString RetryRefusalText(UINT rc, FKLHANDLE messages)
{
    const char* code = RetryText(rc);
    if (!code)
        return CString();
    const CString sentence = HostMessageSentence(messages);
    return CString("No connection") + (sentence.IsEmpty() ? CString(code) : ": " + sentence);
}

// What a failed sign-on tells when no dialog can take it further: the texts of the
// dialog's own ending for the code.
CString SignonFailureText(UINT rc, FKLHANDLE messages)
{
    if (rc == FKL_PASSWORD_EXPIRED)
        return "Your password has expired.";
    if (rc == FKL_HOST_NOT_FOUND)
        return "No connection: System name or IP address not found.";
    const CString refusal = RetryRefusalText(rc, messages);
    if (!refusal.IsEmpty())
        return refusal;
    return "No connection" + CString::Formatted(" rc=%u", rc);
}

// The dialog-loop return codes that let the user try again, with their texts.
const char* RetryText(UINT rc)
{
    static const std::map<UINT, const char*> texts = {
        {FKL_UNKNOWN_USERID, ": FKL_UNKNOWN_USERID"},
        {FKL_WRONG_PASSWORD, ": WRONG_PASSWORD"},
        {FKL_INVALID_PASSWORD, ": FKL_INVALID_PASSWORD"},
        {FKL_USER_PROFILE_DISABLED, ": FKL_USER_PROFILE_DISABLED"},
        {FKL_INVALID_USERID, ": FKL_INVALID_USERID"},
        {FKL_PW_TOO_LONG, ": FKL_PW_TOO_LONG"},
        {FKL_PW_TOO_SHORT, ": FKL_PW_TOO_SHORT"},
        {FKL_PW_REPEAT_CHARACTER, ": FKL_PW_REPEAT_CHARACTER"},
        {FKL_PW_ADJACENT_DIGITS, ": FKL_PW_ADJACENT_DIGITS"},
        {FKL_PW_CONSECUTIVE_CHARS, ": FKL_PW_CONSECUTIVE_CHARS"},
        {FKL_PW_PREVIOUSLY_USED, ": FKL_PW_PREVIOUSLY_USED"},
        {FKL_PW_DISALLOWED_CHAR, ": FKL_PW_DISALLOWED_CHAR"},
        {FKL_PW_NEED_NUMERIC, ": FKL_PW_NEED_NUMERIC"},
        {FKL_PW_MATCHES_OLD, ": FKL_PW_MATCHES_OLD"},
        {FKL_PW_NOT_ALLOWED, ": FKL_PW_NOT_ALLOWED"},
        {FKL_PW_CONTAINS_USERID, ": FKL_PW_CONTAINS_USERID"},
        {FKL_PW_LAST_INVALID_PWD, ": FKL_PW_LAST_INVALID_PWD"},
        {FKL_PW_STAR_NONE, ": FKL_PW_STAR_NONE"},
        {FKL_PW_QPWDVLDPGM, ": FKL_PW_QPWDVLDPGM"},
        {FKL_PW_CHG_NOT_ALLOWED, ": FKL_PW_CHG_NOT_ALLOWED"},
        {FKL_PW_VALUE_NOT_VALID, ": FKL_PW_VALUE_NOT_VALID"},
    };
    const auto found = texts.find(rc);
    return found == texts.end() ? nullptr : found->second;
}

void EraseRecord(const CString& lowerSystem)
{
    CSingleLock lock(&g_recordLock, TRUE);
    g_records.erase(lowerSystem);
}

} // namespace

HWND CHostSignon::GetWindowHandle() const
{
    return m_frame.GetWindowHandle();
}

void CHostSignon::ShowMessageBarText(const CString& text, HWND window, int kind)
{
    m_frame.ShowMessageBarText(text, window, kind);
}

ConnectionInfoPtr CHostSignon::GetConnectionInfo(const CString& system)
{
    const CString name = Lower(system);
    CSingleLock lock(&g_recordLock, TRUE);
    const auto found = g_records.find(name);
    if (found != g_records.end())
        return found->second;
    auto record = std::make_shared<ConnectionInfo>();
    if (name.Find("local_vantrel") < 0 && name.Find("default_vantrel") < 0)
    {
        record->m_strASPGroup = GetSystemASPGroup(system);
        record->m_strRDBName = GetSystemRDBName(system);
        record->m_strType = CVantrelPreferences::GetConnectionString(system, "Type", TRUE);
        record->m_strSSHKeyFile = CVantrelPreferences::GetConnectionString(system, "SSHKeyFile", TRUE);
        record->m_bIsHalvos = record->m_strType.IsEmpty() || record->m_strType == "Halvos" ? 1 : 0;
    }
    else
        record->m_bIsHalvos = 0;
    g_records[name] = record;
    return record;
}

void CHostSignon::ReadSignon(const ConnectionInfo& info, CString& user, CString& password)
{
    CSingleLock lock(&g_recordLock, TRUE);
    user = info.m_strUserID;
    password = info.m_strPassword;
}

void CHostSignon::WriteSignon(ConnectionInfo& info, const CString& user, const CString& password)
{
    CSingleLock lock(&g_recordLock, TRUE);
    info.m_strUserID = user;
    info.m_strPassword = password;
}

void CHostSignon::SetCanceled(ConnectionInfo& info, bool canceled)
{
    CSingleLock lock(&g_recordLock, TRUE);
    info.m_bCanceled = canceled ? 1 : 0;
}

void CHostSignon::KeepSignonThread(ConnectionInfo& info, HANDLE thread)
{
    CSingleLock lock(&g_recordLock, TRUE);
    if (info.m_hSignonThread)
        CloseHandle(info.m_hSignonThread);
    info.m_hSignonThread = thread;
}

void CHostSignon::StoreSignon(const CString& system, const CString& user, const CString& password)
{
    WriteSignon(*GetConnectionInfo(system), user, password);
}

void CHostSignon::RemoveConnectionInfo(const CString& system)
{
    // The system's secure FTP helpers stay signed on only while its record lives.
    EndHelperProcessesOfSystem(system);
    bool halvos = false;
    {
        CSingleLock lock(&g_recordLock, TRUE);
        const auto found = g_records.find(Lower(system));
        if (found != g_records.end())
        {
            halvos = found->second->m_bIsHalvos != 0;
            if (found->second->m_hSignonThread)
            {
                CloseHandle(found->second->m_hSignonThread);
                found->second->m_hSignonThread = nullptr;
            }
            g_records.erase(found);
        }
    }
    EndSystemSessions(system, halvos);
}

std::vector<CString> CHostSignon::GetRecordSystems()
{
    std::vector<CString> names;
    CSingleLock lock(&g_recordLock, TRUE);
    for (const auto& [name, record] : g_records)
        names.push_back(name);
    return names;
}

void CHostSignon::RemoveAllConnectionInfo()
{
    std::vector<CString> names;
    {
        CSingleLock lock(&g_recordLock, TRUE);
        for (const auto& [name, record] : g_records)
            names.push_back(name);
    }
    for (const CString& name : names)
        RemoveConnectionInfo(name);
    CSingleLock lock(&g_ccsidLock, TRUE);
    g_ccsids.clear();
}

int CHostSignon::GetCCSID(const CString& system)
{
    CTimedTryLock lock(&g_ccsidLock, 500, 100, "CVantrelAppWnd::GetCCSID");
    if (!lock.m_bLocked)
        return 0;
    const auto found = g_ccsids.find(Lower(system));
    return found == g_ccsids.end() ? 0 : found->second;
}

void CHostSignon::SetCCSID(const CString& system, int ccsid)
{
    CSingleLock lock(&g_ccsidLock, TRUE);
    g_ccsids[Lower(system)] = ccsid == 0 ? 37 : ccsid;
}

CHostSignon::PostSignon CHostSignon::CheckSignedOnSystem(FKLHANDLE system, FKLHANDLE messages, const CString& prefix,
                                                         CString& user)
{
    char reported[50] = {};
    ULONG length = sizeof reported;
    const UINT rcUser = fklCO_GetUserIDEx(system, reported, &length);
    if (rcUser == FKL_OK)
        user = reported;
    Log(prefix + CString::Formatted("fklCO_GetUserIDEx() RC = %u", rcUser));
    ULONG conversations = 0;
    const UINT status = fklCO_GetActiveConversationCount(system, &conversations);
    if (status != FKL_OK)
        return PostSignon::StatusFailed;
    if (CVantrelPreferences::GetInt("VerifyConnections", 0) != 1 || conversations != 0)
        return PostSignon::Ok;
    const std::pair<UINT, const char*> services[] = {
        {FKLCO_SERVICE_DATABASE, "fklCO_Verify FKLCO_SERVICE_DATABASE failed"},
        {FKLCO_SERVICE_ODBC, "fklCO_Verify FKLCO_SERVICE_ODBC failed"},
        {FKLCO_SERVICE_REMOTECMD, "fklCO_Verify FKLCO_SERVICE_REMOTECMD failed"},
    };
    for (const auto& [service, failure] : services)
    {
        if (fklCO_Verify(system, service, messages) != FKL_OK)
        {
            ShowMessageBarText(prefix + failure, nullptr, 0);
            return PostSignon::VerifyFailed;
        }
    }
    return PostSignon::Ok;
}

// The state one sign-on carries through its steps.
struct CHostSignon::Attempt
{
    // Releases the system object and the error handle of a sign-on unless it succeeded.
    struct SignonHandles
    {
        FKLHANDLE system = 0;
        FKLHANDLE messages = 0;
        bool keepSystem = false;
        ~SignonHandles()
        {
            if (system && !keepSystem)
                fklCO_DeleteSystem(system);
            if (messages)
                fklSV_DeleteErrHandle(messages);
        }
    };

    CString system;
    CString lowerSystem;
    CString prefix;
    CString user;
    CString password;
    DWORD mode = 0;
    ConnectionInfoPtr info;
    SignonHandles handles;
    // A sign-on was tried; the saved sign-on goes with the dialog's first showing.
    bool attempted = false;
    bool clearSaved = false;
    // Why the sign-on without the dialog failed, for a run that has no dialog.
    CString failure;

    void SetUser(const CString& id)
    {
        const UINT result = fklCO_SetUserIDEx(handles.system, id.GetString());
        Log(prefix + "fklCO_SetUserIDEx(" + id + CString::Formatted(") RC = %u", result));
    }
    UINT SetPassword(const CString& secret)
    {
        const UINT result = fklCO_SetPassword(handles.system, secret.GetString());
        Log(prefix + CString::Formatted("fklCO_SetPassword() RC = %u", result));
        return result;
    }
    void ForgetPassword()
    {
        password.Empty();
        CSingleLock lock(&g_recordLock, TRUE);
        info->m_strPassword.Empty();
    }
};

BOOL CHostSignon::CanSignOn(const SignonParms* parms) const
{
    if (!IsNewClientAccessInstalled())
    {
        Log("CVantrelAppWnd::CreateNewConnection failed - FRK not installed", LOG_ERROR);
        return FALSE;
    }
    if (g_bAppShuttingDown)
    {
        Log("CVantrelAppWnd::CreateNewConnection failed - shutting down", LOG_ERROR);
        return FALSE;
    }
    if (!parms)
    {
        Log("CVantrelAppWnd::CreateNewConnection failed - pParms is NULL", LOG_ERROR);
        return FALSE;
    }
    if (!IsWindow(GetWindowHandle()))
    {
        Log("CVantrelAppWnd::CreateNewConnection failed - invalid Main Window", LOG_ERROR);
        return FALSE;
    }
    if (!parms->m_hWndOwner || !IsWindow(parms->m_hWndOwner))
    {
        Log("CVantrelAppWnd::CreateNewConnection failed - invalid Main Window HWND", LOG_ERROR);
        return FALSE;
    }
    return TRUE;
}

void CHostSignon::OpenSystemObject(Attempt& attempt, int connectionNumber)
{
    UINT rc = fklCO_CreateSystem(attempt.lowerSystem.GetString(), &attempt.handles.system);
    Log(attempt.prefix + "fklCO_CreateSystem(" + attempt.system + CString::Formatted(") RC = %u", rc));
    ConfigureSSL(attempt.lowerSystem, attempt.handles.system, connectionNumber);
    rc = fklCO_SetPromptMode(attempt.handles.system, FKLCO_PROMPT_NEVER);
    Log(attempt.prefix + CString::Formatted("fklCO_SetPromptMode(FKLCO_PROMPT_NEVER) RC = %u", rc));
}

void CHostSignon::ChooseUser(Attempt& attempt)
{
    attempt.info = GetConnectionInfo(attempt.system);
    fklSV_CreateErrHandle(&attempt.handles.messages);
    const CString configuredUser = CVantrelPreferences::GetConnectionString(attempt.system, "User ID", FALSE);
    attempt.mode = CVantrelPreferences::GetConnectionDWORD(attempt.system, "Signon Mode", FALSE);
    if (attempt.mode == kSignonModeWindowsUser || attempt.mode == kSignonModeWindowsUserToo)
        attempt.user = GetWindowsUserName();
    else if (attempt.mode == kSignonModeSpecificUser && attempt.user.IsEmpty())
        attempt.user = configuredUser;
}

UINT CHostSignon::CallSignon(Attempt& attempt)
{
    Log(attempt.prefix + "Calling fklCO_Signon()...");
    const UINT rc = fklCO_Signon(attempt.handles.system, attempt.handles.messages);
    attempt.attempted = true;
    Log(attempt.prefix + CString::Formatted("fklCO_Signon() RC = %u", rc));
    return rc;
}

CHostSignon::Outcome CHostSignon::AfterSignon(Attempt& attempt)
{
    const PostSignon check =
        CheckSignedOnSystem(attempt.handles.system, attempt.handles.messages, attempt.prefix, attempt.user);
    if (check == PostSignon::VerifyFailed)
        return Outcome::Failed;
    return check == PostSignon::Ok ? Outcome::SignedOn : Outcome::NotSignedOn;
}

CHostSignon::Outcome CHostSignon::SignonAsRemembered(Attempt& attempt, const CString& rememberedUser)
{
    attempt.user = rememberedUser;
    attempt.SetUser(attempt.user);
    if (attempt.mode == kSignonModePrompt)
        attempt.password.Empty();
    {
        CSingleLock lock(&g_recordLock, TRUE);
        if (attempt.info->m_strPassword.IsEmpty())
            attempt.info->m_strPassword = attempt.password;
        attempt.password = attempt.info->m_strPassword;
    }
    attempt.SetPassword(attempt.password);
    UINT rc = fklCO_SetValidateMode(attempt.handles.system, FKLCO_VALIDATE_ALWAYS);
    Log(attempt.prefix + CString::Formatted("fklCO_SetValidateMode(FKLCO_VALIDATE_ALWAYS) RC = %u", rc));
    if (attempt.user.IsEmpty() || attempt.password.IsEmpty())
    {
        Log(attempt.prefix + "fklCO_Signon NOT CALLed user/pwd not set!", LOG_ERROR);
        attempt.failure = "No password is saved for " + attempt.user;
        attempt.ForgetPassword();
        attempt.clearSaved = true;
        return Outcome::NotSignedOn;
    }
    rc = CallSignon(attempt);
    if (rc != FKL_OK)
    {
        attempt.failure = SignonFailureText(rc, attempt.handles.messages);
        attempt.ForgetPassword();
        attempt.clearSaved = true;
        return Outcome::NotSignedOn;
    }
    return AfterSignon(attempt);
}

CHostSignon::Outcome CHostSignon::SignonFromSharedCache(Attempt& attempt)
{
    if (attempt.user.IsEmpty() || attempt.mode == kSignonModePrompt)
        return Outcome::NotSignedOn;
    // A sign-on file of the workbench's own goes first: the dialog reads it.
    const CString user = CString(attempt.user).Trim();
    if (QFile::exists(CSignonFiles::GetPath(attempt.lowerSystem, user).Q()) ||
        QFile::exists(CSignonFiles::GetDefaultPath(user).Q()))
        return Outcome::NotSignedOn;
    std::string cached;
    if (!fklSignonCacheGetPassword(attempt.lowerSystem.ToStdString(), user.ToStdString(), cached) || cached.empty())
        return Outcome::NotSignedOn;
    Log(attempt.prefix + "the client-access sign-on cache holds a password for " + attempt.user);
    attempt.password = CString(cached);
    std::fill(cached.begin(), cached.end(), '\0');
    attempt.SetUser(attempt.user);
    attempt.SetPassword(attempt.password);
    UINT rc = fklCO_SetValidateMode(attempt.handles.system, FKLCO_VALIDATE_ALWAYS);
    Log(attempt.prefix + CString::Formatted("fklCO_SetValidateMode(FKLCO_VALIDATE_ALWAYS) RC = %u", rc));
    rc = CallSignon(attempt);
    if (rc != FKL_OK)
    {
        // A cached password the host refuses is not offered to the dialog; a refused one
        // leaves the cache with the dialog's first showing.
        attempt.failure = SignonFailureText(rc, attempt.handles.messages);
        attempt.password.Empty();
        attempt.clearSaved = RetryText(rc) != nullptr;
        return Outcome::NotSignedOn;
    }
    return AfterSignon(attempt);
}

BOOL CHostSignon::SignonThroughDialog(Attempt& attempt)
{
    ISignonPrompt* const promptDialog = GetSignonPrompt();
    if (!promptDialog)
    {
        // Nobody can be asked: the run ends with what the sign-on met.
        const CString text = attempt.failure.IsEmpty()
                                 ? CString("No password is saved and no sign-on dialog can ask for one")
                                 : attempt.failure;
        Log(attempt.prefix + "no sign-on dialog is registered: " + text, LOG_ERROR);
        ShowMessageBarText(attempt.prefix + text, nullptr, 0);
        return FALSE;
    }
    SignonPrompt prompt;
    prompt.m_strSystem = attempt.lowerSystem;
    prompt.m_strUserID = CString(attempt.user).Trim();
    prompt.m_hWndOwner = GetWindowHandle();
    if (!attempt.password.IsEmpty())
        prompt.m_strPassword = attempt.password;
    if (attempt.mode == kSignonModePrompt || attempt.clearSaved)
    {
        promptDialog->ClearSavedSignon(prompt.m_strSystem, prompt.m_strUserID);
        prompt.m_strPassword.Empty();
        prompt.m_bIgnoreSaved = TRUE;
    }
    for (;;)
    {
        const bool useAsGiven =
            attempt.mode != kSignonModePrompt && !attempt.attempted && !prompt.m_strPassword.IsEmpty();
        if (!useAsGiven && promptDialog->Run(prompt) != IDOK)
        {
            {
                CSingleLock lock(&g_recordLock, TRUE);
                attempt.info->m_bCanceled = 1;
            }
            ShowMessageBarText(attempt.prefix + "user canceled", nullptr, 0);
            return FALSE;
        }
        if (attempt.attempted && prompt.m_strUserID.CompareNoCase("anonymous") == 0)
        {
            ShowMessageBarText(attempt.prefix + "No connection", nullptr, 0);
            return FALSE;
        }
        attempt.user = prompt.m_strUserID;
        attempt.password = prompt.m_strPassword;
        if (attempt.password.IsEmpty())
        {
            ShowMessageBarText(attempt.prefix + "Password cannot be blank", nullptr, 0);
            prompt.m_strError = "Password cannot be blank";
            continue;
        }
        const UINT rc = SignonWithPrompted(attempt);
        if (rc == FKL_OK)
            return CheckSignedOnSystem(attempt.handles.system, attempt.handles.messages, attempt.prefix,
                                       attempt.user) != PostSignon::VerifyFailed;
        if (const CString refusal = RetryRefusalText(rc, attempt.handles.messages); !refusal.IsEmpty())
        {
            promptDialog->ClearSavedSignon(prompt.m_strSystem, attempt.user);
            prompt.m_strPassword.Empty();
            // A default sign-on file would answer again with the password just refused.
            prompt.m_bIgnoreSaved = TRUE;
            prompt.m_strError = refusal;
            continue;
        }
        EndRefusedSignon(attempt, *promptDialog, prompt, rc);
        return FALSE;
    }
}

UINT CHostSignon::SignonWithPrompted(Attempt& attempt)
{
    WaitCursorScope waitCursor;
    attempt.SetUser(attempt.user);
    attempt.SetPassword(attempt.password);
    UINT rc = fklCO_SetPromptMode(attempt.handles.system, FKLCO_PROMPT_NEVER);
    Log(attempt.prefix + CString::Formatted("fklCO_SetPromptMode(FKLCO_PROMPT_NEVER) RC = %u", rc));
    rc = fklCO_SetValidateMode(attempt.handles.system, FKLCO_VALIDATE_ALWAYS);
    Log(attempt.prefix + CString::Formatted("fklCO_SetValidateMode(FKLCO_VALIDATE_ALWAYS) RC = %u", rc));
    Log(attempt.prefix + "calling fklCO_Signon");
    rc = fklCO_Signon(attempt.handles.system, attempt.handles.messages);
    attempt.attempted = true;
    Log(attempt.prefix + CString::Formatted("fklCO_Signon() RC = %u", rc));
    return rc;
}

void CHostSignon::EndRefusedSignon(Attempt& attempt, ISignonPrompt& promptDialog, SignonPrompt& prompt, UINT rc)
{
    if (rc == FKL_PASSWORD_EXPIRED)
    {
        prompt.m_strPassword.Empty();
        promptDialog.ClearSavedSignon(prompt.m_strSystem, attempt.user);
        EraseRecord(attempt.lowerSystem);
        ShowMessageBarText(attempt.prefix + "Your password has expired.", nullptr, 0);
        return;
    }
    if (rc == FKL_COMMUNICATIONS_ERROR)
    {
        ShowMessageBarText(attempt.prefix + "No connection" + CString::Formatted(" rc=%u", rc), nullptr, 0);
        return;
    }
    promptDialog.ClearSavedSignon(prompt.m_strSystem, attempt.user);
    EraseRecord(attempt.lowerSystem);
    ShowMessageBarText(attempt.prefix + "No connection" +
                           (rc == FKL_HOST_NOT_FOUND ? CString(": System name or IP address not found.")
                                                     : CString::Formatted(" rc=%u", rc)),
                       nullptr, 0);
}

void CHostSignon::KeepSignedOnSystem(Attempt& attempt, SignonParms& parms, DWORD started)
{
    fklSV_DeleteErrHandle(attempt.handles.messages);
    attempt.handles.messages = 0;
    {
        CSingleLock lock(&g_recordLock, TRUE);
        attempt.info->m_strUserID = attempt.user;
        attempt.info->m_strPassword = attempt.password;
        attempt.info->m_hSystem = attempt.handles.system;
        g_records[attempt.lowerSystem] = attempt.info;
    }
    attempt.handles.keepSystem = true;
    Log(attempt.prefix + CString::Formatted("CVantrelAppWnd::CreateNewConnection took %u", GetTickCount() - started));
    parms.m_hSystem = attempt.handles.system;
}

BOOL CHostSignon::CreateNewConnection(SignonParms* parms)
{
    if (!CanSignOn(parms))
        return FALSE;
    Attempt attempt;
    attempt.system = parms->m_strSystem;
    attempt.user = parms->m_strUserID;
    attempt.password = parms->m_strPassword;
    attempt.prefix = attempt.system;
    if (parms->m_iConnectionNumber >= 1 && parms->m_iConnectionNumber <= 9999)
        attempt.prefix += CString::Formatted(" (%d)", parms->m_iConnectionNumber);
    attempt.prefix += " - ";
    ShowMessageBarText(attempt.prefix + g_strConnectingLong, nullptr, 2);
    if (!CSystemCache::IsHalvosSystem(attempt.system))
    {
        ShowMessageBarText(attempt.prefix + "Can't connect.  System is not in Halvos Connections view", nullptr, 0);
        return FALSE;
    }

    const DWORD started = GetTickCount();
    attempt.lowerSystem = Lower(attempt.system);
    Log(attempt.prefix + "CVantrelAppWnd::CreateNewConnection(" + attempt.system + ", " + attempt.user + ")");
    OpenSystemObject(attempt, parms->m_iConnectionNumber);
    ChooseUser(attempt);

    CString rememberedUser;
    {
        CSingleLock lock(&g_recordLock, TRUE);
        if (attempt.info->m_bCanceled)
        {
            lock.Unlock();
            ShowMessageBarText(attempt.prefix + "Can't connect (canceled)", nullptr, 0);
            return FALSE;
        }
        rememberedUser = attempt.info->m_strUserID;
    }

    bool success = false;
    if (!rememberedUser.IsEmpty())
    {
        const Outcome outcome = SignonAsRemembered(attempt, rememberedUser);
        if (outcome == Outcome::Failed)
            return FALSE;
        success = outcome == Outcome::SignedOn;
    }
    else if (!attempt.user.IsEmpty() && !attempt.password.IsEmpty())
    {
        attempt.SetUser(attempt.user);
        success = attempt.SetPassword(attempt.password) == FKL_OK;
    }
    else
    {
        const Outcome outcome = SignonFromSharedCache(attempt);
        if (outcome == Outcome::Failed)
            return FALSE;
        success = outcome == Outcome::SignedOn;
    }
    if (!success && !SignonThroughDialog(attempt))
        return FALSE;
    KeepSignedOnSystem(attempt, *parms, started);
    // The connecting text goes once signed on, unless the bar has moved on meanwhile.
    m_frame.ReplaceMessageBarText(attempt.prefix + g_strConnectingLong, attempt.prefix + "Connected as " + attempt.user,
                                  nullptr, 1);
    return TRUE;
}

void CHostSignon::EndSystemSessions(const CString& system, bool halvos)
{
    if (halvos)
    {
        // Only a session that exists is ended: none is signed on just to be closed.
        CVantrelRPCMgr::Disconnect(system, 0, TRUE);
        return;
    }
    CWnd* mainWindow = AfxGetMainWnd();
    if (const std::unique_ptr<CZebrunHelper> helper =
            CreateZebrunHelper(mainWindow ? mainWindow->GetSafeHwnd() : nullptr, system))
        helper->CloseSSHConnection();
}

void CHostSignon::ConfigureSSL(const CString& system, FKLHANDLE systemObject, int connectionNumber)
{
    const UINT secure = CVantrelPreferences::GetConnectionDWORD(system, "Secure Sockets Layer", FALSE) == 1 ? 1 : 0;
    const UINT rc = fklCO_UseSecureSockets(systemObject, secure);
    VANTREL_LOG(system + CString::Formatted(" (%d) - fklCO_UseSecureSockets(%u) RC = %u", connectionNumber, secure, rc),
                LOG_INFO, "CVantrelAppWnd::ConfigureSSL");
}
