// The main window's file-transfer test: sets up and keeps the system's transfer session.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "ErrorDialogHook.h"
#include "ErrorTexts.h"
#include "ModuleTexts.h"
#include "SignonPrompt.h"
#include "TextHelpers.h"
#include "TimedTryLock.h"
#include "TransferEngineLink.h"
#include "TransferMethods.h"
#include "TransferTestCodes.h"
#include "VantrelPreferences.h"
#include "WaitCursorScope.h"

namespace
{
const char* const kTransferTestFunction = "CVantrelAppWnd::IsFTPConnectionAvailable";

// One test at a time: they set up the sessions of shared connection records.
CCriticalSection g_csTransferTests;

CString IncorrectPasswordLines()
{
    return "    WININET error code 12014 returned which has multiple possible reasons:\r\n"
           "    1.  In some environments this may indicate that a firewall is blocking the connection (such as the KVD "
           "Tarn GSX firewall.)\r\n"
           "    2.  The server may not be accepting unsecure FTP connections.\r\n"
           "    3.  The password to the server is incorrect.";
}
} // namespace

void CVantrelAppWnd::ShowErrorDialog(const CString& system, const CString& message, const CString& details)
{
    const ErrorDialog dialog = GetErrorDialog();
    if (dialog)
        dialog(system, message, details);
    else
        SetError(message + "\r\n" + details, 0, 0, 0, FALSE, FALSE);
}

ConnectionInfoPtr CVantrelAppWnd::IsFTPConnectionAvailable(const CString& systemName, BOOL anonymous, DWORD* error,
                                                           CString& details, int requestedMethod, BOOL quiet,
                                                           BOOL partition)
{
    DWORD unused = 0;
    DWORD& code = error ? *error : unused;
    CString system = systemName;
    system.MakeLower();
    system.TrimRight();
    if (system.IsEmpty())
    {
        code = kNoSystem;
        return nullptr;
    }
    CTimedTryLock lock(&g_csTransferTests, 25000, 100, kTransferTestFunction);
    if (!lock.m_bLocked)
    {
        code = ERROR_TIMEOUT;
        details += "  Another file-transfer test is still running.\r\n";
        return nullptr;
    }
    const ConnectionInfoPtr info = GetConnectionInfo(system);
    if (!info)
        return nullptr;
    int method =
        requestedMethod == -1 ? CVantrelPreferences::GetConnectionFTPMethod(system, partition) : requestedMethod;
    // A system without file transfer keeps a transfer object too: the engine reads its
    // downloads through SQL.
    if (!info->m_pTransferSession)
        info->m_pTransferSession = std::make_unique<CFTPTransfer>(system, partition);
    info->m_pTransferSession->UseMethod(method);
    if (method == TRANSFER_DISABLED)
    {
        code = kMethodDisabled;
        return nullptr;
    }
    const int port = TextToInt(CVantrelPreferences::GetConnectionString(system, "FTPPort", partition));
    CFTPTransfer& session = *info->m_pTransferSession;
    if (session.IsCreatedYet(method))
    {
        DWORD testCode = kTestFailed;
        if (!session.CheckConnection(method, details, testCode))
            session.Close();
        else if (quiet)
        {
            code = testCode;
            return info;
        }
    }
    session.SetConnected(FALSE, method);

    CString user;
    CString password;
    ReadSignon(*info, user, password);
    if (user.IsEmpty())
        user = CVantrelPreferences::GetConnectionString(system, "User ID", partition);
    user.Trim();
    if (anonymous)
    {
        user = "anonymous";
        password = CVantrelPreferences::GetString(g_pszSupportEmailSetting, g_pszSupportEmailDefault);
    }
    WriteSignon(*info, user, password);
    // A quiet test never asks: a missing password counts as a cancelled sign-on.
    ISignonPrompt* prompt = quiet ? nullptr : GetSignonPrompt();
    const auto askForSignon = [&]() -> int
    {
        if (!prompt)
            return IDCANCEL;
        SignonPrompt request;
        request.m_strSystem = system;
        request.m_strUserID = user;
        request.m_hWndOwner = GetWindowHandle();
        const int answer = prompt->Run(request);
        if (answer == IDOK)
        {
            user = request.m_strUserID;
            password = request.m_strPassword;
            WriteSignon(*info, user, password);
        }
        return answer;
    };

    switch (method)
    {
    case TRANSFER_WININET:
    {
        if (!session.OpenSession())
        {
            const CString text = GetLastErrorText() + "    InternetOpen API failed\r\n";
            details += text;
            if (!quiet)
                SetError(text, 0, 0, 0, FALSE, FALSE);
            info->m_pTransferSession.reset();
            return nullptr;
        }
        if (password.IsEmpty())
        {
            if (askForSignon() != IDOK)
            {
                code = kSignonCancelled;
                return nullptr;
            }
            CString typed = password;
            if (typed.Trim().IsEmpty())
            {
                code = kBlankPassword;
                return nullptr;
            }
        }
        WaitCursorScope waitCursor;
        if (session.Connect(TRANSFER_WININET, port, user, password))
        {
            code = 0;
            return info;
        }
        code = GetLastError();
        CString explanation =
            "  An ftp connection to the server " + system + " could not be established with user " + user + ".\r\n";
        if (code == ERROR_INTERNET_INCORRECT_PASSWORD)
            explanation += IncorrectPasswordLines();
        else
            explanation += CString::Formatted("    InternetConnect API failed using port %d\r\n",
                                              port > 0 ? port : INTERNET_DEFAULT_FTP_PORT) +
                           GetLastErrorText();
        details += explanation;
        if (!quiet)
        {
            if (ISignonPrompt* signon = GetSignonPrompt())
                signon->ClearSavedSignon(system, user);
            WriteSignon(*info, user, CString());
            VANTREL_LOG("Creating modal dialog", LOG_DEBUG, kTransferTestFunction);
            ShowErrorDialog(system, "Unable to establish FTP connection", explanation);
        }
        return nullptr;
    }
    case TRANSFER_SSL_PASSIVE:
    case TRANSFER_SSL_ACTIVE:
    {
        if (user.IsEmpty() || password.IsEmpty())
            askForSignon();
        if (user.IsEmpty() || password.IsEmpty())
        {
            code = kTestFailed;
            return nullptr;
        }
        WaitCursorScope waitCursor;
        // Through the transfer engine's helper program, which stays signed on for the
        // system's transfers; in-process without an engine.
        if (ITransferEngine* engine = GetTransferEngine())
        {
            CString log;
            if (!engine->IsSecureFTPConnectionAvailable(session, log, FALSE, TRUE))
            {
                details += log;
                code = kTestFailed;
                return nullptr;
            }
            session.SetConnected(TRUE, method);
            code = 0;
            return info;
        }
        if (session.TestSecureConnection(method, port, user, password, details, code))
            return info;
        return nullptr;
    }
    case TRANSFER_SSH:
    case TRANSFER_SSH_PSCP:
        // Taken as available without a test: the copy program signs on for each transfer.
        session.SetConnected(TRUE, method);
        code = 0;
        return info;
    default:
        details += CString::Formatted("  FTP connection mode #%d NOT YET SUPPORTED\r\n", method);
        code = ERROR_NOT_SUPPORTED;
        return nullptr;
    }
}
