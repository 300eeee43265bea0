// The main window's SSH connection test: runs the SSH console helper with a one-line
// script, asking for the password until the host takes it.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "CoreMessages.h"
#include "DocumentOpener.h"
#include "HelperProcesses.h"
#include "ProgramRunner.h"
#include "SignonPrompt.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "WaitCursorScope.h"
#include "Workstation.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>

namespace
{
const char* const kSSHTestFunction = "CVantrelAppWnd::IsSSHConnectionAvailable";
const char* const kHelperName = "SSHConsole";
const char* const kScriptLine = "SEND \"<<ENDSCRIPT>>\";";
const char* const kSupportContactSetting = "SupportContact";
const char* const kSupportContact = "  Contact Vantrel support at vantrel-support@kvd-software.example.";
constexpr int kVerified = 0;
constexpr int kSignonRefused = 3;
constexpr int kUnreachable = 6;

CString Quoted(const CString& text)
{
    return "\"" + text + "\"";
}
} // namespace

ConnectionInfoPtr CVantrelAppWnd::IsSSHConnectionAvailable(const CString& system)
{
    CString details;
    return IsSSHConnectionAvailable(system, details, FALSE);
}

ConnectionInfoPtr CVantrelAppWnd::IsSSHConnectionAvailable(const CString& systemName, CString& details, BOOL quiet)
{
    CString system = systemName;
    system.MakeLower();
    system.TrimRight();
    if (system.IsEmpty())
        return nullptr;
    const ConnectionInfoPtr info = GetConnectionInfo(system);
    if (!info)
        return nullptr;
    // A console helper kept connected to the system needs no test.
    if (info->m_bTransferVerified || IsHelperProcessRunning(system + "_0"))
        return info;
    info->m_bTransferVerified = 0;
    const BOOL own = !info->m_bIsHalvos;
    CString user;
    CString password;
    ReadSignon(*info, user, password);
    if (user.IsEmpty())
        user = CVantrelPreferences::GetConnectionString(system, "User ID", own);
    user.Trim();

    SignonPrompt request;
    request.m_strSystem = system;
    request.m_strUserID = user;
    request.m_strPassword = password;
    request.m_hWndOwner = GetWindowHandle();
    const CString folder = GetTempDir();
    const CString scriptFile = CVantrelPaths::JoinPath(folder, "SSHConnectionTest.txt");
    const CString outputFile = CVantrelPaths::JoinPath(folder, "SSHConnectionTest.out");
    const CString logFile = CVantrelPaths::JoinPath(folder, "SSHConsole.log");
    const CString helper = CVantrelPaths::JoinPath(GetExeDir(), kHelperName);
    {
        QFile script(scriptFile.Q());
        if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            script.write(QByteArray(kScriptLine) + '\n') < 0)
            VANTREL_LOG(system + " - the script " + scriptFile + " cannot be written", LOG_ERROR, kSSHTestFunction);
    }
    // The console's host key pin and port, when the system has them.
    const CString port = CVantrelPreferences::GetConnectionString(system, "SSHPort", own).Trim();
    const CString hostKey = CVantrelPreferences::GetConnectionString(system, "SSHHostKey", own).Trim();
    const CString address = CVantrelPreferences::GetConnectionString(system, "IP Address", own).Trim();

    const auto askToOpenLog = [&]()
    {
        if (quiet)
            return;
        if (SetError(details + "Do you want to open the log file?", 0, 0, MB_YESNO, TRUE, TRUE) != ID_MESSAGE_BAR_YES)
            return;
        const CString editor = GetTextEditorProgram();
        DWORD exitCode = 0;
        if (editor.IsEmpty() || !RunProcess(editor, {logFile}, folder, SW_SHOWNORMAL, &exitCode))
            VANTREL_LOG("The log " + logFile + " cannot be opened", LOG_ERROR, kSSHTestFunction);
    };

    while (true)
    {
        if (password.IsEmpty())
        {
            ISignonPrompt* prompt = quiet ? nullptr : GetSignonPrompt();
            if (!prompt || prompt->Run(request) != IDOK)
                return nullptr;
            user = request.m_strUserID;
            password = request.m_strPassword;
            WriteSignon(*info, user, password);
        }
        WaitCursorScope waitCursor;
        // The password goes on the helper's standard input, never on its command line.
        QStringList arguments;
        CString shown = Quoted(helper);
        if (!port.IsEmpty())
        {
            arguments << "-P" << port.Q();
            shown += " -P " + port;
        }
        if (!hostKey.IsEmpty())
        {
            arguments << "-hostkey" << hostKey.Q();
            shown += " -hostkey " + hostKey;
        }
        if (!address.IsEmpty())
        {
            arguments << "-address" << address.Q();
            shown += " -address " + address;
        }
        arguments << system.Q() << user.Q() << scriptFile.Q() << outputFile.Q();
        shown += " " + system + " " + user + " <password> " + Quoted(scriptFile) + " " + Quoted(outputFile);
        if (!info->m_strSSHKeyFile.IsEmpty())
        {
            arguments << (info->m_strSSHKeyFile).Q();
            shown += " " + Quoted(info->m_strSSHKeyFile);
        }
        if (!QFile::exists(helper.Q()))
        {
            details = "Unable to locate " + helper +
                      " in the Vantrel install directory.  \r\n\r\n"
                      "This program should be provided with the latest builds." +
                      CVantrelPreferences::GetString(kSupportContactSetting, kSupportContact);
            if (!quiet)
                SetError(details, 0, 0, 0, FALSE, TRUE);
            return nullptr;
        }
        QProcess process;
        process.setWorkingDirectory(GetExeDir().Q());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(helper.Q(), arguments);
        if (!process.waitForStarted(-1))
        {
            details =
                "Unable to run the SSH script using command " + shown + "\r\n\r\n" + CString(process.errorString());
            VANTREL_LOG(system + " - " + details, LOG_ERROR, kSSHTestFunction);
            if (!quiet)
            {
                VANTREL_LOG("Creating modal dialog", LOG_DEBUG, kSSHTestFunction);
                ShowErrorDialog(system, "Unable to run the SSH script on " + system, details);
            }
            return nullptr;
        }
        process.write(password.Q().toUtf8() + '\n');
        process.closeWriteChannel();
        process.waitForFinished(-1);
        const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        VANTREL_LOG(system + " - " + shown + " ended with " + CString::Formatted("%d", exitCode), LOG_FTPDG,
                    kSSHTestFunction);
        if (exitCode == kVerified)
        {
            if (!user.IsEmpty())
                CVantrelPreferences::SetConnectionString(system, "User ID", user, own);
            info->m_bTransferVerified = 1;
            return info;
        }
        if (exitCode == kSignonRefused)
        {
            details =
                "The user id/password was incorrect when using SSH to connect to system " + system + ".  rc=3\r\n\r\n";
            if (quiet)
                return nullptr;
            askToOpenLog();
            request.m_strPassword.Empty();
            if (ISignonPrompt* prompt = GetSignonPrompt())
                prompt->ClearSavedSignon(system, user);
            request.m_bIgnoreSaved = TRUE;
            password.Empty();
            WriteSignon(*info, user, password);
            continue;
        }
        if (exitCode == kUnreachable)
            details = "Unable to connect using SSH to system " + system +
                      ".  rc=6  No ssh server may exist or there may be proxy server or firewall blocking access to "
                      "it.\r\n\r\n";
        else
            details = "Unable to connect using SSH to system " + system + CString::Formatted(".  rc=%d", exitCode) +
                      "\r\n\r\n";
        askToOpenLog();
        return nullptr;
    }
}
