#include "SecureFtpHelper.h"

#include "AppWndLink.h"
#include "Clock.h"
#include "ConnectionInfo.h"
#include "FTPTransfer.h"
#include "HelperProcesses.h"
#include "KernelObjects.h"
#include "LocalFileHelpers.h"
#include "Processes.h"
#include "SystemAddress.h"
#include "TextHelpers.h"
#include "TransferMethods.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>

namespace
{
const char* const kHelperName = "VantrelFTPHelper";
// How long a kept helper may take to sign on before the check gives up on it.
constexpr int kKeptSignOnWaitMs = 30000;

struct Signon
{
    CString user;
    CString password;
};

bool ReadSignon(const CString& system, Signon& signon)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    const ConnectionInfoPtr record = appWnd ? appWnd->GetConnectionInfo(system) : nullptr;
    if (!record)
        return false;
    signon.user = record->m_strUserID;
    signon.password = record->m_strPassword;
    return !signon.user.IsEmpty() && !signon.password.IsEmpty();
}

CString PortText(const CFTPTransfer& transfer)
{
    CString port = CVantrelPreferences::GetConnectionString(transfer.GetSystem(), "FTPPort", transfer.IsPartition());
    return port.Trim();
}

// A fresh file of the temporary folder named prefix + system + "_" + flag + "_T" + the use's
// stamp + suffix + ".txt".
CString HelperFile(const CString& prefix, const CString& system, const CString& flag, const CString& suffix)
{
    return MakeFreshLocalFileName(GetTempDir(), prefix + system + "_" + flag + "_T" + MakeUseStamp() + suffix, ".txt");
}

struct HelperCall
{
    CString input;
    CString output;
    std::vector<CString> arguments;

    CString CommandLine() const
    {
        CString text = kHelperName;
        for (const CString& argument : arguments)
            text += " " + argument;
        return text;
    }
};

HelperCall MakeCall(const CFTPTransfer& transfer, const Signon& signon, const CString& input, const CString& output,
                    const CString& keepFlag)
{
    HelperCall call{input, output, {}};
    call.arguments = {transfer.GetSystem(),
                      PortText(transfer),
                      signon.user,
                      output,
                      "1",
                      transfer.GetMethod() == TRANSFER_SSL_PASSIVE ? "1" : "0",
                      GetSSLProtocolFlags(transfer.GetSystem(), transfer.IsPartition()),
                      input};
    if (!keepFlag.IsEmpty())
        call.arguments.push_back(keepFlag);
    return call;
}

bool WriteInput(const CString& path, const CString& line)
{
    QFile file(path.Q());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(line.Q().toUtf8() + "\r\n") > 0;
}

// Starts the helper with the password, the server's address and the trusted certificates
// on its standard input.
bool StartHelper(const CFTPTransfer& transfer, const Signon& signon, const HelperCall& call,
                 PROCESS_INFORMATION& information)
{
    const std::string program = platform::FindProgram(kHelperName, GetExeDir().GetString());
    if (program.empty())
        return false;
    SystemAddress address;
    std::string failure;
    const std::string host = ResolveSystemAddress(transfer.GetSystem().GetString(), address, failure)
                                 ? address.host
                                 : std::string(transfer.GetSystem().GetString());
    const std::string trusted =
        CVantrelPreferences::GetConnectionString(transfer.GetSystem(), "SSLTrustedCertificates", transfer.IsPartition())
            .GetString();
    std::vector<std::string> arguments;
    for (const CString& argument : call.arguments)
        arguments.push_back(argument.GetString());
    return platform::StartProcessWithInput(program, arguments, GetTempDir().GetString(),
                                           std::string(signon.password.GetString()) + "\n" + host + "\n" + trusted +
                                               "\n",
                                           information) != FALSE;
}

bool Succeeded(const CString& output)
{
    return !output.IsEmpty() && output.Find("Exception") < 0;
}

bool StillRunning(HANDLE process)
{
    DWORD exitCode = 0;
    return GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE;
}
} // namespace

namespace SecureFtpHelper
{
CString HelperKey(const CString& system)
{
    CString key = system + "_0";
    return TrimUpper(key);
}

BOOL IsSecureFTPConnectionAvailable(CFTPTransfer& transfer, CString& log, BOOL verbose, BOOL keepRunning)
{
    Signon signon;
    if (!ReadSignon(transfer.GetSystem(), signon))
        return FALSE;
    const CString system = transfer.GetSystem();
    const CString key = HelperKey(system);
    if (keepRunning && IsHelperProcessRunning(key))
        return TRUE;
    const CString passive = transfer.GetMethod() == TRANSFER_SSL_PASSIVE ? "1" : "0";
    log = "  Attempting to establish an ftp connection to the server " + system + " port " + PortText(transfer) +
          " with user " + signon.user + " (ssl=1, passive=" + passive + ")...";
    const CString flag = keepRunning ? "1" : "0";
    const HelperCall call =
        MakeCall(transfer, signon,
                 HelperFile("VantrelIsSecureFTPConnectionAvailable_", system, flag, "_In"),
                 HelperFile("VantrelIsSecureFTPConnectionAvailable_", system, flag, "_Out"), keepRunning ? "1" : "");
    QFile::remove(call.output.Q());
    if (!WriteInput(call.input, "2"))
    {
        log += "    Unable to create FTP input file " + call.input + "\r\n";
        return FALSE;
    }
    log += "\r\n    Running command: " + CVantrelPaths::JoinPath(GetExeDir(), call.CommandLine());
    PROCESS_INFORMATION information = {};
    if (!StartHelper(transfer, signon, call, information))
    {
        log += "RUNDOSCommand returned FALSE\r\nUnable to run FTP command using the command " + call.CommandLine() +
               ". \r\n";
        return FALSE;
    }
    if (keepRunning)
    {
        // A kept helper writes its report once signed on and goes on running.
        const ULONGLONG started = GetTickCount64();
        while (!QFileInfo::exists(call.output.Q()) && StillRunning(information.hProcess) &&
               GetTickCount64() - started < kKeptSignOnWaitMs)
            QThread::msleep(10);
        if (StillRunning(information.hProcess) && Succeeded(ReadLocalTextFile(call.output)))
            KeepHelperProcess(key, information.hProcess);
        else
        {
            if (StillRunning(information.hProcess))
                TerminateProcess(information.hProcess, 0);
            CloseHandle(information.hProcess);
        }
    }
    else
    {
        WaitForSingleObject(information.hProcess, INFINITE);
        CloseHandle(information.hProcess);
    }
    const CString output = ReadLocalTextFile(call.output);
    if (Succeeded(output))
    {
        if (verbose)
            log += "\r\n\r\n      " + output;
        else
            log.Empty();
        return TRUE;
    }
    log += "    VantrelFTPHelper.exe FAILED. See the log file below:\r\n\r\n      " + output;
    return FALSE;
}

BOOL TestUpload(CFTPTransfer& transfer, CString& log)
{
    Signon signon;
    if (!ReadSignon(transfer.GetSystem(), signon))
        return FALSE;
    const CString system = transfer.GetSystem();
    const HelperCall call = MakeCall(transfer, signon, HelperFile("VantrelFTPConnectionTest_", system, "0", "_In"),
                                     HelperFile("VantrelFTPConnectionTest_", system, "0", "_Out"), CString());
    const CString local = HelperFile("VantrelFTPConnectionTest_", system, "0", "_Data");
    {
        QFile file(local.Q());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write("Vantrel connection test\r\n") <= 0)
        {
            log += "Unable to create FTP input file " + local + "\r\n";
            return FALSE;
        }
    }
    const CString remote = QFileInfo(local.Q()).fileName();
    QFile::remove(call.output.Q());
    if (!WriteInput(call.input, "1," + local + "," + remote + "\r\n6,DELE " + remote))
    {
        log += "Unable to create FTP input file " + call.input + "\r\n";
        return FALSE;
    }
    PROCESS_INFORMATION information = {};
    const bool started = StartHelper(transfer, signon, call, information);
    if (started)
    {
        WaitForSingleObject(information.hProcess, INFINITE);
        CloseHandle(information.hProcess);
    }
    QFile::remove(local.Q());
    if (!started)
    {
        log += "RUNDOSCommand returned FALSE\r\nUnable to perform file transfer using the command " +
               call.CommandLine() + ". \r\n";
        return FALSE;
    }
    const CString output = ReadLocalTextFile(call.output);
    if (Succeeded(output))
        return TRUE;
    log += "Unable to perform file transfer using the command " + call.CommandLine() + ". \r\n" + output;
    return FALSE;
}

BOOL Transfer(CFTPTransfer& transfer, BOOL download, const CString& local, const CString& remote, BOOL binary,
              CString& log)
{
    Signon signon;
    if (!ReadSignon(transfer.GetSystem(), signon))
    {
        log += "No user and password for " + transfer.GetSystem() + "\r\n";
        return FALSE;
    }
    // The input file's fields are separated by commas, one operation a line.
    for (const CString& path : {local, remote})
        if (path.Find(',') >= 0 || path.Find('\r') >= 0 || path.Find('\n') >= 0)
        {
            log += "The path " + path + " holds a comma or a line break, which the secure transfer cannot carry\r\n";
            return FALSE;
        }
    const CString system = transfer.GetSystem();
    const HelperCall call = MakeCall(transfer, signon, HelperFile("VantrelFTPIn_", system, "0", ""),
                                     HelperFile("VantrelFTPOut_", system, "0", ""), "0");
    QFile::remove(call.output.Q());
    const CString line = CString(download ? "0," : "1,") + local + "," + remote + "," + (binary ? "1" : "0");
    if (!WriteInput(call.input, line))
    {
        log += "Unable to create FTP input file " + call.input + "\r\n";
        return FALSE;
    }
    PROCESS_INFORMATION information = {};
    if (!StartHelper(transfer, signon, call, information))
    {
        log += "RUNDOSCommand returned FALSE\r\nUnable to perform file transfer using the command " +
               call.CommandLine() + ". \r\n";
        return FALSE;
    }
    WaitForSingleObject(information.hProcess, INFINITE);
    CloseHandle(information.hProcess);
    const CString output = ReadLocalTextFile(call.output);
    if (Succeeded(output))
    {
        log = output;
        return TRUE;
    }
    log += "Unable to perform file transfer using the command " + call.CommandLine() + ". \r\n" + output;
    return FALSE;
}

BOOL StartBatch(const CFTPTransfer& transfer, const CString& input, const CString& output, HANDLE& process,
                CString& commandLine)
{
    Signon signon;
    const bool signedOn = ReadSignon(transfer.GetSystem(), signon);
    const HelperCall call = MakeCall(transfer, signon, input, output, CString());
    commandLine = call.CommandLine();
    PROCESS_INFORMATION information = {};
    if (!signedOn || !StartHelper(transfer, signon, call, information))
        return FALSE;
    process = information.hProcess;
    return TRUE;
}

void EndFTPHelpersOfSystem(const CString& system)
{
    EndHelperProcessesOfSystem(system);
}

void EndAllFTPHelpers()
{
    EndAllHelperProcesses();
}
} // namespace SecureFtpHelper
