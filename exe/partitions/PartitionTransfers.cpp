// The partition helper's FTPS batches through the helper program, its queued uploads and
// its plain-FTP text reads.
#include "PartitionHelper.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ConnectionInfo.h"
#include "ErrorTexts.h"
#include "FTPTransfer.h"
#include "HostApi.h"
#include "HostNames.h"
#include "KernelObjects.h"
#include "LocalFileHelpers.h"
#include "NumberText.h"
#include "PartitionTexts.h"
#include "PuttyLocation.h"
#include "SecureFtpHelper.h"
#include "TransferMethods.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QThread>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int kPollMs = 500;

// The text after the last "/", the whole text when it has none.
CString FileNameOf(const CString& path)
{
    const int slash = path.ReverseFind('/');
    return slash < 0 ? path : path.Mid(slash + 1);
}

// The text up to and with the last "/", "" when it has none.
CString FolderOf(const CString& path)
{
    const int slash = path.ReverseFind('/');
    return slash < 0 ? CString() : path.Left(slash + 1);
}

// A download's remote entry without its ",size" suffix (a number after the last comma),
// and the size it gave; an entry without one stays whole.
CString CutSizeSuffix(const CString& remote, double& size)
{
    const int comma = remote.ReverseFind(',');
    const CString suffix = comma < 0 ? CString() : remote.Mid(comma + 1).Trim();
    bool number = !suffix.IsEmpty();
    for (int i = 0; number && i < suffix.GetLength(); ++i)
        number = suffix[i].isDigit() || suffix[i] == QLatin1Char('.');
    if (!number)
        return remote;
    size = atof(suffix.GetString());
    return remote.Left(comma);
}

bool HoldsLineBreakOrComma(const CString& path)
{
    return path.Find(',') >= 0 || path.Find('\r') >= 0 || path.Find('\n') >= 0;
}

// The percentage, remote and local file of the output's last "PROGRESS=" line; false when
// it has none or the line is cut short.
bool LastProgress(const CString& output, CString& percent, CString& remote, CString& local)
{
    const int at = static_cast<int>(output.Q().lastIndexOf(QLatin1String("PROGRESS=")));
    if (at < 0)
        return false;
    CString line = output.Mid(at + 9);
    const int end = line.FindOneOf("\r\n");
    if (end >= 0)
        line = line.Left(end);
    const int first = line.Find(',');
    const int second = first < 0 ? -1 : line.Find(',', first + 1);
    if (second < 0)
        return false;
    percent = line.Left(first);
    remote = line.Mid(first + 1, second - first - 1);
    local = line.Mid(second + 1);
    return true;
}

// A host connection keeps its settings on the host side, any other on the partition side;
// a system without a record takes the helper's flag.
BOOL PartitionSide(const ConnectionInfoPtr& record, BOOL helperFlag)
{
    return record ? (record->m_bIsHalvos ? FALSE : TRUE) : helperFlag;
}

void LogFtpError(const CString& text)
{
    VANTREL_LOG(text, LOG_FTPER, "CZebrunHelper::TransferFilesSSL");
}

void LogSshError(const CString& text)
{
    VANTREL_LOG(text, LOG_FTPER, "CZebrunHelper::TransferFilesSSH");
}

constexpr int kPasswordDescriptor = 3;
constexpr int kEndPollMs = 10;

// One step of a copy plan: the program run from its argument list, its output and errors
// appended to the output file, a password (when there is one) readable on descriptor 3.
// While it runs, poll is called every 500 ms. Its exit status; -1 when it did not start.
int RunCopyStep(const std::vector<std::string>& arguments, const std::string& password, const std::string& output,
                const std::function<void()>& poll)
{
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    int secret[2] = {-1, -1};
    if (out < 0 || nothing < 0 || ::pipe2(secret, O_CLOEXEC) != 0)
    {
        for (const int descriptor : {out, nothing, secret[0], secret[1]})
            if (descriptor >= 0)
                ::close(descriptor);
        return -1;
    }
    std::vector<std::string> copies = arguments;
    std::vector<char*> list;
    for (std::string& argument : copies)
        list.push_back(argument.data());
    list.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::dup2(secret[0], kPasswordDescriptor);
        ::execv(list[0], list.data());
        _exit(127);
    }
    ::close(out);
    ::close(nothing);
    ::close(secret[0]);
    if (child < 0)
    {
        ::close(secret[1]);
        return -1;
    }
    // The password goes down the pipe, never into a file or onto a command line.
    const std::string line = password + "\n";
    if (!password.empty())
        (void)!::write(secret[1], line.data(), line.size());
    ::close(secret[1]);
    // The end is looked for often, the progress every 500 ms.
    for (int waited = 0;; waited += kEndPollMs)
    {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (done < 0 && errno != EINTR)
            return -1;
        QThread::msleep(kEndPollMs);
        if (poll && waited % kPollMs == 0 && waited > 0)
            poll();
    }
}

// The run's output with the password's text replaced.
CString MaskedOutput(const CString& path, const CString& password)
{
    CString text = ReadFileIntoString(path, true);
    if (!password.IsEmpty())
        text.Replace(password, "<password>");
    return text;
}

// pscp's progress from its output: the last "ETA:" line's file and percentage.
CString PscpProgress(const CString& prefix, const CString& output, const CString& verb)
{
    const int eta = static_cast<int>(output.Q().lastIndexOf(QLatin1String("ETA:")));
    if (eta < 0)
        return CString();
    const int start = static_cast<int>(output.Q().lastIndexOf(QLatin1Char('\r'), eta)) + 1;
    const int lineStart = std::max(start, static_cast<int>(output.Q().lastIndexOf(QLatin1Char('\n'), eta)) + 1);
    CString line = output.Mid(lineStart);
    const int bar = line.Find('|');
    if (bar < 0)
        return CString::Formatted("%s %s file (status unknown)...", prefix.GetString(), verb.GetString());
    CString name = line.Left(bar);
    name.Trim();
    CString percent = line.Mid(line.ReverseFind('|') + 1);
    const int end = percent.FindOneOf("\r\n");
    if (end >= 0)
        percent = percent.Left(end);
    percent.Remove('%');
    percent.Trim();
    return CString::Formatted("%s %s %s... (%s%%)", prefix.GetString(), verb.GetString(), name.GetString(),
                              percent.GetString());
}
} // namespace

bool CPartitionHelper::MakeSSLTransferLine(bool download, const CString& localEntry, const CString& remoteEntry,
                                           bool hostConnection, bool binary, CString& line, CString& file)
{
    double size = 0;
    CString local = localEntry;
    CString remote = download ? CutSizeSuffix(remoteEntry, size) : remoteEntry;
    if (download)
    {
        if (remote.Right(1) == "/")
        {
            remote += "*";
            local = FolderOf(local);
        }
        else
            local = FolderOf(local) + FileNameOf(remote);
    }
    else if (local.Right(1) == "/")
        local += "*";
    else if (hostConnection && remote.Left(1) != "/" && remote.Right(1) == "/" && remote.GetLength() <= 11 &&
             IsValidObjectName(remote.Left(remote.GetLength() - 1), true))
        remote = "/QSYS.LIB/" + remote.Left(remote.GetLength() - 1) + ".LIB/" + FileNameOf(local);
    else
        remote = FolderOf(remote) + FileNameOf(local);
    file = download ? remote : local;
    if (HoldsLineBreakOrComma(local) || HoldsLineBreakOrComma(remote))
        return false;
    line = CString(download ? "0," : "1,") + local + "," + remote + "," + FormatDouble(size, 0) + "," +
           (binary ? "1" : "0");
    return true;
}

bool CPartitionHelper::TransferFilesSSL(const std::vector<CString>& localPaths, const std::vector<CString>& remotePaths,
                                        const CString&, CString& status, bool download, bool, int, bool binary)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    const ConnectionInfoPtr record = appWnd ? appWnd->GetConnectionInfo(m_strSystem) : nullptr;
    const BOOL partition = PartitionSide(record, m_bSettingsFlag);
    CString port = CVantrelPreferences::GetConnectionString(m_strSystem, "FTPPort", partition);
    port.Trim();
    const int method = CVantrelPreferences::GetConnectionFTPMethod(m_strSystem, partition);
    const CString header = CString::Formatted("%s: %s - %s", m_strSystem.GetString(), port.GetString(),
                                              GetTransferMethodName(method).GetString());
    if (!record)
    {
        status =
            CString::Formatted("%s - TransferFilesSSL() - Could not determine connection info", header.GetString());
        LogFtpError(status);
        return false;
    }
    if (method != TRANSFER_SSL_PASSIVE && method != TRANSFER_SSL_ACTIVE)
    {
        status = CString::Formatted(
            "%s - TransferFilesSSL() - The transfer method must be set to SSL in order to use this function.",
            header.GetString());
        LogFtpError(status);
        return false;
    }
    VANTREL_LOG(CString::Formatted("%s - Setting up VantrelFTPHelper script", header.GetString()), LOG_FTPIF,
                "CZebrunHelper::TransferFilesSSL");
    const CString name = "VantrelTransferFilesSSL_" + m_strSystem + "_" + MakeTimeBasedObjectName("T", TRUE);
    const CString input = MakeFreshLocalFileName(GetTempDir(), name + "_In", ".txt");
    const CString output = MakeFreshLocalFileName(GetTempDir(), name + "_Out", ".txt");

    CString lines;
    CString refused;
    CString localFolder;
    CString remoteFolder;
    const size_t count = std::min(localPaths.size(), remotePaths.size());
    for (size_t i = 0; i < count; ++i)
    {
        if (i == 0)
        {
            double size = 0;
            localFolder = FolderOf(localPaths[i]);
            remoteFolder = FolderOf(download ? CutSizeSuffix(remotePaths[i], size) : remotePaths[i]);
        }
        CString line;
        CString file;
        if (!MakeSSLTransferLine(download, localPaths[i], remotePaths[i], !partition, binary, line, file))
        {
            // A comma or a line break would split the helper's line: that pair alone fails.
            refused += CString::Formatted("%s Not transferred: %s - the path holds a comma or a line break\r\n",
                                          header.GetString(), file.GetString());
            continue;
        }
        VANTREL_LOG(line, LOG_FTPDG, "CZebrunHelper::TransferFilesSSL");
        lines += line + "\n";
    }
    if (!refused.IsEmpty())
        LogFtpError(refused);
    if (!WriteStringToFile(input, lines, false))
    {
        status =
            "TransferFilesSSL() + " + CString::Formatted("Unable to create FTP input file %s\r\n", input.GetString());
        LogFtpError(status);
        return false;
    }
    LogFtpError(download
                    ? CString::Formatted("%s Downloading %d file(s) from %s to %s", header.GetString(),
                                         static_cast<int>(count), remoteFolder.GetString(), localFolder.GetString())
                    : CString::Formatted("%s Uploading %d file(s) to %s from %s", header.GetString(),
                                         static_cast<int>(count), remoteFolder.GetString(), localFolder.GetString()));

    CFTPTransfer transfer(m_strSystem, partition);
    HANDLE process = nullptr;
    CString commandLine;
    if (!SecureFtpHelper::StartBatch(transfer, input, output, process, commandLine))
    {
        QFile::remove(input.Q());
        status = "RUNDOSCommand returned FALSE\r\nUnable to perform file transfer using the command " + commandLine +
                 ". \r\n";
        LogFtpError(status);
        return false;
    }
    CString shown;
    for (;;)
    {
        const bool ended = WaitForSingleObject(process, kPollMs) != WAIT_TIMEOUT;
        const CString text = ReadFileIntoString(output, true);
        if (ended)
        {
            CloseHandle(process);
            QFile::remove(output.Q());
            status = CString::Formatted(text.Find("PROGRESS=") >= 0 ? "%s Transfer completed: %s"
                                                                    : "%s Transfer completed but may have failed: %s",
                                        header.GetString(), text.GetString()) +
                     refused;
            LogFtpError(status);
            return true;
        }
        CString percent, remote, local;
        if (LastProgress(text, percent, remote, local) && text != shown)
        {
            shown = text;
            LogFtpError(download ? CString::Formatted("%s Downloading %s to %s... (%s%%)", header.GetString(),
                                                      remote.GetString(), local.GetString(), percent.GetString())
                                 : CString::Formatted("%s Uploading %s to %s... (%s%%)", header.GetString(),
                                                      local.GetString(), remote.GetString(), percent.GetString()));
        }
    }
}

CString CPartitionHelper::ReadRemoteFile(const CString& remotePath, int, BOOL quiet)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    const CString local = CVantrelPaths::JoinPath(GetTempDir(), m_strSystem + "ReadFTPFile.out");
    QFile::remove(local.Q());
    const BOOL partition = m_bSettingsFlag;
    const int method = CVantrelPreferences::GetConnectionFTPMethod(m_strSystem, partition);
    DWORD error = 0;
    CString details;
    const ConnectionInfoPtr record =
        appWnd ? appWnd->IsFTPConnectionAvailable(m_strSystem, FALSE, &error, details, -1, quiet, partition) : nullptr;
    if (!record || !record->m_pTransferSession)
        return CString();
    if (method != TRANSFER_WININET)
    {
        if (!quiet)
            MsgBox(GetOwnerWnd(),
                   "Unable to download file " + remotePath + " because Transfer method " +
                       GetTransferMethodName(method) + " has not been implemented yet.",
                   MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return CString();
    }
    CFTPTransfer& transfer = *record->m_pTransferSession;
    if (!FtpGetFile(transfer.GetConnection(), remotePath.GetString(), local.GetString(), FALSE, FILE_ATTRIBUTE_NORMAL,
                    INTERNET_FLAG_RELOAD | FTP_TRANSFER_TYPE_ASCII, 0))
    {
        if (!quiet)
            MsgBox(GetOwnerWnd(),
                   "Unable to download file " + remotePath + ".  The destination file was " + local + "\r\n" +
                       GetLastErrorText(),
                   MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return CString();
    }
    return ReadFileIntoString(local, true);
}

bool CPartitionHelper::TransferFilesSSH(const std::vector<CString>& localPaths, const std::vector<CString>& remotePaths,
                                        const CString&, CString& status, bool download, bool, int)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd)
        return false;
    const ConnectionInfoPtr record = appWnd->GetConnectionInfo(m_strSystem);
    const BOOL partition = PartitionSide(record, m_bSettingsFlag);
    const int method = CVantrelPreferences::GetConnectionFTPMethod(m_strSystem, partition);
    const CString prefix = m_strSystem + " - " + GetTransferMethodName(method);
    const auto fail = [&](const CString& text)
    {
        status = text;
        LogSshError(text);
        return false;
    };
    if (!record)
        return fail(prefix + " - TransferFilesSSH() - Could not determine connection info");
    if (method != TRANSFER_SSH && method != TRANSFER_SSH_PSCP)
        return fail(prefix + " - TransferFilesSSH() - The transfer method must be set to SSH or SSH (pscp) in order "
                             "to use this function.");
    if (method == TRANSFER_SSH)
        return fail(prefix + " - TransferFilesSSH() - The transfer method SSH is not available in this version.  "
                             "Edit the connection and set the Transfer Method to SSH (pscp).");
    const CString putty = GetPuttyDir();
    if (putty.IsEmpty())
        return fail("Putty (pscp.exe) not found.  Set Preferences -> Frestel -> Putty install directory to resolve.");
    const auto setting = [&](const char* name)
    { return CVantrelPreferences::GetConnectionString(m_strSystem, name, partition).Trim(); };
    // The pinned host key is the only way pscp knows the host: without one nothing moves.
    const CString pin = setting("SSHHostKey");
    if (pin.IsEmpty())
        return fail(prefix + " - TransferFilesSSH() - No SSH host key is set for " + m_strSystem +
                    ".  Edit the connection and set its SSH host key to transfer files.");
    const CString user = record->m_strUserID.IsEmpty() ? setting("User ID") : record->m_strUserID;
    const CString address = setting("IP Address").IsEmpty() ? m_strSystem : setting("IP Address");
    const CString keyFile = record->m_strSSHKeyFile.IsEmpty() ? setting("SSHKeyFile") : record->m_strSSHKeyFile;
    const CString port = setting("SSHPort");
    const CString password = record->m_strPassword;

    // A host's targets go first, through its own remote command connection.
    if (!partition && !download)
    {
        CString errorText;
        CVantrelRPC* rpc = CVantrelRPCMgr::GetConnection(m_strSystem, GetAppWndHwnd(), errorText, IsUIThread() ? 0 : 2);
        if (!rpc)
            return fail(m_strSystem + " - TransferFilesSSH() QZRCSRVS connection attempt failed");
        VANTREL_LOG("Preparing system " + m_strSystem + " for uploads", LOG_RPCER, "CZebrunHelper::TransferFilesSSH");
        for (const CString& remote : remotePaths)
        {
            CString path = remote.Q().toLower();
            path.Replace(".savf", ".file");
            rpc->RunCommand(m_strSystem, "QSYS/QSH CMD('rm -f \"" + path + "\"')");
        }
    }

    // The plan: one pscp per file, each an argument list, logged as the lines of a batch.
    struct Step
    {
        std::vector<std::string> arguments;
        CString shown;
    };
    std::vector<Step> plan;
    CString localFolder;
    CString remoteFolder;
    const size_t count = std::min(localPaths.size(), remotePaths.size());
    const auto addStep = [&](const CString& local, CString remote)
    {
        if (remote.Find(".LIB") >= 0 && remote.Find(".SAVF") >= 0)
            remote.Replace(".SAVF", ".file");
        const CString remoteEnd = user + "@" + address + ":" + remote;
        Step step;
        step.arguments = {(putty + "pscp").GetString(), "-scp", "-batch", "-hostkey", pin.GetString()};
        step.shown = "\"" + putty + "pscp\" -scp -batch -hostkey " + pin;
        if (!port.IsEmpty() && port != "0")
        {
            step.arguments.insert(step.arguments.end(), {"-P", port.GetString()});
            step.shown += " -P " + port;
        }
        if (!keyFile.IsEmpty())
        {
            step.arguments.insert(step.arguments.end(), {"-i", keyFile.GetString()});
            step.shown += " -i \"" + keyFile + "\"";
        }
        if (!password.IsEmpty())
        {
            step.arguments.insert(step.arguments.end(), {"-pwfile", "/dev/fd/" + std::to_string(kPasswordDescriptor)});
            step.shown += " -pwfile <password>";
        }
        const CString from = download ? remoteEnd : local;
        const CString to = download ? local : remoteEnd;
        step.arguments.push_back(from.GetString());
        step.arguments.push_back(to.GetString());
        step.shown += download ? " " + user + "@" + address + ":\"" + remote + "\" \"" + local + "\""
                               : " \"" + local + "\" " + user + "@" + address + ":\"" + remote + "\"";
        VANTREL_LOG(step.shown, LOG_FTPDG, "CZebrunHelper::TransferFilesSSH");
        plan.push_back(std::move(step));
    };
    for (size_t i = 0; i < count; ++i)
    {
        double size = 0;
        const CString remote = CutSizeSuffix(remotePaths[i], size);
        if (i == 0)
        {
            localFolder = FolderOf(localPaths[i]);
            remoteFolder = FolderOf(remote);
        }
        if (download)
            addStep(FolderOf(localPaths[i]) + FileNameOf(remote), remote);
        else if (localPaths[i].Right(1) == "/")
        {
            // A local folder goes up file by file.
            const QStringList names = QDir(localPaths[i].Q()).entryList(QDir::Files, QDir::Name);
            for (const QString& name : names)
                addStep(localPaths[i] + CString(name), FolderOf(remote) + CString(name));
        }
        else
            addStep(localPaths[i], FolderOf(remote) + FileNameOf(localPaths[i]));
    }

    const CString output = CVantrelPaths::JoinPath(GetTempDir(), "RunSCP.out");
    QFile::remove(output.Q());
    LogSshError(download ? CString::Formatted("%s Downloading %d file(s) from %s:%s to %s", prefix.GetString(),
                                              static_cast<int>(count), m_strSystem.GetString(),
                                              remoteFolder.GetString(), localFolder.GetString())
                         : CString::Formatted("%s Uploading %d file(s) from %s to %s:%s", prefix.GetString(),
                                              static_cast<int>(count), localFolder.GetString(), m_strSystem.GetString(),
                                              remoteFolder.GetString()));
    const CString verb = download ? "Downloading" : "Uploading";
    CString shown;
    for (const Step& step : plan)
    {
        const int code = RunCopyStep(step.arguments, password.GetString(), output.GetString(),
                                     [&]
                                     {
                                         const CString progress =
                                             PscpProgress(prefix, MaskedOutput(output, password), verb);
                                         if (!progress.IsEmpty() && progress != shown)
                                             LogSshError(shown = progress);
                                     });
        if (code < 0)
            return fail("RUNDOSCommand returned FALSE\r\nUnable to perform file transfer using command " + step.shown +
                        ". \r\n");
    }

    // What the run wrote keeps no password.
    const CString text = MaskedOutput(output, password);
    if (!password.IsEmpty())
        WriteStringToFile(output, text, false);
    const int done = static_cast<int>(text.Q().count(QLatin1String("100%")));
    const CString word = download ? "downloaded" : "uploaded";
    const int wanted = static_cast<int>(plan.size());
    status = done == wanted
                 ? CString::Formatted("%s Transfer complete All files %s", prefix.GetString(), word.GetString())
                 : CString::Formatted("%s Transfer FAILED (%d/%d) files %s: %s", prefix.GetString(), done, wanted,
                                      word.GetString(), text.GetString());
    LogSshError(status);
    return true;
}
