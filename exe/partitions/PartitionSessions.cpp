// The SSH console sessions and the script runner of the partition helper.
#include "PartitionHelper.h"

#include "AppLog.h"
#include "Clock.h"
#include "AppWndLink.h"
#include "ConnectionInfo.h"
#include "DocumentOpener.h"
#include "ErrorDialogHook.h"
#include "HelperProcesses.h"
#include "KernelObjects.h"
#include "MessageCore.h"
#include "PartitionTexts.h"
#include "ProgramRunner.h"
#include "Processes.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

#include <map>
#include <memory>
#include <mutex>

namespace
{
const char* const kConsoleProgram = "SSHConsole";
const char* const kTitle = "KVD Vantrel for Halvos";
const char* const kSupportContact = "  Contact Vantrel support at vantrel-support@kvd-software.example.";
constexpr qint64 kSessionStartMs = 30000;

// One lock per session key: a session takes one script at a time.
std::recursive_mutex& SessionLock(const CString& key)
{
    static std::mutex tableMutex;
    static std::map<QString, std::unique_ptr<std::recursive_mutex>> locks;
    std::lock_guard<std::mutex> guard(tableMutex);
    std::unique_ptr<std::recursive_mutex>& lock = locks[key.Q()];
    if (!lock)
        lock = std::make_unique<std::recursive_mutex>();
    return *lock;
}

// The source's bytes under the target's name, whole or not at all.
bool CopyWhole(const CString& source, const CString& target)
{
    const QString part = target.Q() + ".part";
    QFile::remove(part);
    if (!QFile::copy(source.Q(), part))
        return false;
    QFile::remove(target.Q());
    return QFile::rename(part, target.Q());
}

CString DataFile(const CString& name)
{
    return GetAppDataDir() + "/" + name;
}
} // namespace

void CPartitionHelper::WaitStep()
{
    if (platform::IsMainThread())
        platform::PumpEvents(nullptr, 10);
    else
        Sleep(10);
}

CString CPartitionHelper::ConsoleExitText(int code)
{
    static const char* const texts[] = {
        "Bad number of parameters or an unexpected java exception occurred in SSHConsole.jar.",
        "Unknown host exception",
        "Unable to signon with user provided",
        "Connected OK, but unable to read input file",
        "Connected OK, but running one of the commands in the input file script failed",
        "ConnectException occurred (firewall issue?)",
        "Putty key file specified but not found",
        "Authentication failed for the SSH key file",
    };
    return code >= 1 && code <= 8 ? CString(texts[code - 1]) : CString();
}

bool CPartitionHelper::RunSSHScript(const CString& script, CString& inputFile, CString& outputFile, bool showWindow,
                                    bool wait, bool viewOutput, int sessionMode)
{
    // The console has no window of its own here: shown or not, it runs the same.
    (void)showWindow;
    const CString base = GetKeepAliveName();
    if (inputFile.IsEmpty())
        inputFile = DataFile(base + "RunSSHScript.txt");
    if (outputFile.IsEmpty())
        outputFile = DataFile(base + "RunSSHScript.out");
    const CString key = SessionKey(m_strSystem, m_iSession);
    std::lock_guard<std::recursive_mutex> sessionLock(SessionLock(key));
    if (!WriteStringToFile(inputFile, script, false))
        return false;
    const CString sessionInput = DataFile(base + ".txt");
    const CString sessionGo = sessionInput + ".GO";
    if (sessionMode > 0)
        outputFile = DataFile(base + ".out");
    const auto openOutput = [&]()
    {
        if (!viewOutput)
            return;
        DWORD exitCode = 0;
        const CString editor = GetTextEditorProgram();
        if (editor.IsEmpty() || !RunProcess(editor, {outputFile}, CString(), SW_SHOWNORMAL, &exitCode))
            VANTREL_LOG("The output " + outputFile + " cannot be opened", LOG_ERROR, "CZebrunHelper::RunSSHScript");
    };

    // Waits until the session has taken its script: its output is then complete.
    const auto waitTaken = [&]()
    {
        while (QFile::exists(sessionInput.Q()))
        {
            if (!IsSSHSessionRunning(m_strSystem, m_iSession))
            {
                // The session ended before it took the script: its reason, and the script not left for another.
                DWORD exitCode = 0;
                const bool ended = GetHelperProcessExitCode(key, &exitCode) != FALSE;
                QFile::remove(sessionInput.Q());
                QFile::remove(sessionGo.Q());
                const CString reason = ended ? ConsoleExitText(static_cast<int>(exitCode)) : CString();
                MsgBox(GetOwnerWnd(),
                       (reason.IsEmpty() ? "The SSH session with system " + m_strSystem +
                                               " ended before it ran the script."
                                         : reason) +
                           "\r\nSee " + GetTempDir() + "/SSHConsole.log",
                       MB_ICONINFORMATION, "SSH Error");
                return false;
            }
            WaitStep();
        }
        QFile::remove(sessionGo.Q());
        openOutput();
        return true;
    };

    if (sessionMode == 2)
    {
        if (!EnsureSSHSession(m_strSystem, m_iSession))
            return false;
        if (!CopyWhole(inputFile, sessionInput) || !CopyWhole(inputFile, sessionGo))
            return false;
        if (!wait)
            return true;
        return waitTaken();
    }
    if (sessionMode == 1)
    {
        // One console per session: a second one would take the first one's scripts.
        EndHelperProcess(key);
        // The console starts on the session's own input, whatever file the script was written to.
        if (inputFile.Q() != sessionInput.Q() && !CopyWhole(inputFile, sessionInput))
            return false;
        inputFile = sessionInput;
    }

    CVantrelAppWndLink* appWnd = GetAppWnd();
    const ConnectionInfoPtr info = appWnd ? appWnd->GetConnectionInfo(m_strSystem) : nullptr;
    if (!info)
        return false;
    const BOOL own = !info->m_bIsHalvos;
    const CString user = info->m_strUserID.IsEmpty()
                             ? CVantrelPreferences::GetConnectionString(m_strSystem, "User ID", own).Trim()
                             : info->m_strUserID;
    const CString port = CVantrelPreferences::GetConnectionString(m_strSystem, "SSHPort", own).Trim();
    const CString hostKey = CVantrelPreferences::GetConnectionString(m_strSystem, "SSHHostKey", own).Trim();
    const CString address = CVantrelPreferences::GetConnectionString(m_strSystem, "IP Address", own).Trim();
    std::vector<std::string> arguments;
    CString shown = kConsoleProgram;
    const auto add = [&](const CString& argument, const CString& text)
    {
        arguments.push_back(argument.Q().toStdString());
        shown += " " + text;
    };
    if (!port.IsEmpty())
        add("-P", "-P"), add(port, port);
    if (!hostKey.IsEmpty())
        add("-hostkey", "-hostkey"), add(hostKey, hostKey);
    if (!address.IsEmpty())
        add("-address", "-address"), add(address, address);
    add(m_strSystem, m_strSystem);
    add(user, user + " <password>");
    add(inputFile, "\"" + inputFile + "\"");
    add(outputFile, "\"" + outputFile + "\"");
    if (!info->m_strSSHKeyFile.IsEmpty())
        add(info->m_strSSHKeyFile, "\"" + info->m_strSSHKeyFile + "\"");

    const CString program = GetExeDir() + "/" + kConsoleProgram;
    if (!QFile::exists(program.Q()))
    {
        MsgBox(GetOwnerWnd(), "Unable to locate " + CString(kConsoleProgram) + " in the Vantrel install directory " +
                                  GetExeDir() + ".  This program should be provided with the latest builds." +
                                  CVantrelPreferences::GetString("SupportContact", kSupportContact),
               MB_ICONINFORMATION, kTitle);
        return false;
    }
    VANTREL_LOG(m_strSystem + " - " + shown, LOG_FTPDG, "CZebrunHelper::RunSSHScript");
    PROCESS_INFORMATION process;
    // The password goes on the console's standard input, never on its command line.
    if (!platform::StartProcessWithInput(program.Q().toStdString(), arguments, GetExeDir().Q().toStdString(),
                                         info->m_strPassword.Q().toStdString() + "\n", process))
    {
        const CString details = "Unable to run the SSH script using command " + shown + "\r\n\r\n" +
                                CString::Formatted("error %lu", static_cast<unsigned long>(GetLastError()));
        VANTREL_LOG(m_strSystem + " - " + details, LOG_ERROR, "CZebrunHelper::RunSSHScript");
        VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CZebrunHelper::RunSSHScript");
        if (const ErrorDialog dialog = GetErrorDialog())
            dialog(m_strSystem, "Connection attempt to " + m_strSystem + " failed",
                   "Unable to connect to system " + m_strSystem + "\r\n" + details);
        else
            MsgBox(GetOwnerWnd(), "Unable to connect to system " + m_strSystem, MB_ICONINFORMATION, kTitle);
        return false;
    }
    if (sessionMode > 0)
    {
        KeepHelperProcess(key, process.hProcess);
        // A session opened with its own commands is read once it has run them.
        if (wait)
            return waitTaken();
    }
    else if (wait)
    {
        while (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
            WaitStep();
        CloseHandle(process.hProcess);
    }
    else
        CloseHandle(process.hProcess);
    openOutput();
    return true;
}

bool CPartitionHelper::EnsureSSHSession(const CString& system, int session)
{
    if (IsSSHSessionRunning(system, session))
        return true;
    const CString key = SessionKey(system, session);
    std::lock_guard<std::recursive_mutex> sessionLock(SessionLock(key));
    EndHelperProcess(key);
    SetSystem(system);
    m_iSession = session;
    QElapsedTimer started;
    started.start();
    const CString base = GetKeepAliveName();
    CString input = DataFile(base + ".txt");
    CString output = DataFile(base + ".out");
    if (!RunSSHCommands({}, input, output, true, false, false, 1, false, true))
        return false;
    while (QFile::exists(input.Q()))
    {
        DWORD exitCode = 0;
        if (GetHelperProcessExitCode(key, &exitCode) && exitCode >= 1 && exitCode <= 8)
        {
            EndHelperProcess(key);
            QFile::remove(input.Q());
            MsgBox(GetOwnerWnd(),
                   ConsoleExitText(static_cast<int>(exitCode)) + "\r\nSee " + GetTempDir() + "/SSHConsole.log",
                   MB_ICONINFORMATION, "SSH Error");
            return false;
        }
        if (started.elapsed() > kSessionStartMs)
        {
            // A console that never connects is not left behind.
            EndHelperProcess(key);
            QFile::remove(input.Q());
            MsgBox(GetOwnerWnd(),
                   "An error occurred while attempting to establish a SSH session with system " + system,
                   MB_ICONINFORMATION, kTitle);
            return false;
        }
        WaitStep();
    }
    return true;
}

void CPartitionHelper::EndSSHSessions(const CString& system)
{
    EndHelperProcess(SessionKey(system, 0));
    EndHelperProcess(SessionKey(system, 1));
}
