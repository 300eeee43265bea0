// The partition helper's FTPS batches through the helper program, its queued uploads and
// its plain-FTP text reads.
#include "PartitionHelper.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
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
#include "Quoting.h"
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
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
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
// and the size it gave; a negative size (unknown) gives 0. An entry without one stays whole.
CString CutSizeSuffix(const CString& remote, double& size)
{
    const int comma = remote.ReverseFind(',');
    const CString suffix = comma < 0 ? CString() : remote.Mid(comma + 1).Trim();
    const int first = suffix.Left(1) == "-" ? 1 : 0;
    bool number = suffix.GetLength() > first;
    for (int i = first; number && i < suffix.GetLength(); ++i)
        number = suffix[i].isDigit() || suffix[i] == QLatin1Char('.');
    if (!number)
        return remote;
    size = first ? 0.0 : atof(suffix.GetString());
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

// A program of a copy step: its argument list (the program's path first), the files its
// output and errors are appended to ("" for the next program's input) and its folder.
struct CopyProgram
{
    std::vector<std::string> arguments;
    std::string output;
    std::string errors;
    std::string folder;
};

int OpenAppending(const std::string& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

// One step of a copy plan: one program, or two with the first's output the second's input.
// A password (when there is one) is readable by the first on descriptor 3. While the step
// runs, poll is called every 500 ms. The last program's exit status, or the first failing
// one's; -1 when a program did not start.
int RunCopyStep(const std::vector<CopyProgram>& programs, const std::string& password,
                const std::function<void()>& poll)
{
    int secret[2] = {-1, -1};
    int joined[2] = {-1, -1};
    if (::pipe2(secret, O_CLOEXEC) != 0 || (programs.size() > 1 && ::pipe2(joined, O_CLOEXEC) != 0))
        return -1;
    std::vector<pid_t> children;
    bool started = true;
    for (size_t i = 0; i < programs.size() && started; ++i)
    {
        const CopyProgram& program = programs[i];
        const int in = i == 0 ? ::open("/dev/null", O_RDONLY | O_CLOEXEC) : joined[0];
        const int out = program.output.empty() ? joined[1] : OpenAppending(program.output);
        const int errors = OpenAppending(program.errors);
        std::vector<std::string> copies = program.arguments;
        std::vector<char*> list;
        for (std::string& argument : copies)
            list.push_back(argument.data());
        list.push_back(nullptr);
        const char* folder = program.folder.empty() ? nullptr : program.folder.c_str();
        const pid_t child = in < 0 || out < 0 || errors < 0 ? -1 : ::fork();
        if (child == 0)
        {
            ::dup2(in, STDIN_FILENO);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(errors, STDERR_FILENO);
            if (i == 0)
                ::dup2(secret[0], kPasswordDescriptor);
            if (folder && ::chdir(folder) != 0)
                _exit(127);
            ::execv(list[0], list.data());
            _exit(127);
        }
        for (const int descriptor : {in, program.output.empty() ? -1 : out, errors})
            if (descriptor >= 0 && descriptor != joined[0])
                ::close(descriptor);
        started = child > 0;
        if (started)
            children.push_back(child);
    }
    for (const int descriptor : {secret[0], joined[0], joined[1]})
        if (descriptor >= 0)
            ::close(descriptor);
    // The password goes down the pipe, never into a file or onto a command line.
    const std::string line = password + "\n";
    if (!password.empty() && started)
        (void)!::write(secret[1], line.data(), line.size());
    ::close(secret[1]);
    // The ends are looked for often, the progress every 500 ms.
    int result = 0;
    for (size_t running = children.size(), waited = 0; running > 0; waited += kEndPollMs)
    {
        for (pid_t& child : children)
        {
            int status = 0;
            if (child <= 0 || ::waitpid(child, &status, WNOHANG) != child)
                continue;
            child = 0;
            --running;
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            result = result != 0 ? result : code;
        }
        if (running == 0)
            break;
        QThread::msleep(kEndPollMs);
        if (poll && waited % kPollMs == 0 && waited > 0)
            poll();
    }
    return started ? result : -1;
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

namespace
{
// The system's programs by name; "" when one is not installed.
std::string Tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name)).toStdString();
}

// The text as one word of the remote shell: in single quotes, an inner one as '\''.
CString RemoteWord(const CString& text)
{
    CString quoted = text;
    quoted.Replace("'", "'\\''");
    return "'" + quoted + "'";
}

// Copies over the system's own ssh and tar: each step a tar piped into or out of ssh,
// ssh knowing only the pinned host key (fetched by ssh-keyscan and checked against the
// pin) and signing on with the connection's key, made an OpenSSH key for the run.
struct OpenSshCopy
{
    CString prefix;
    CString system;
    CString user;
    CString address;
    CString port;
    CString pin;
    CString keyFile;
    CString password;
    bool download = false;

    // False with the reason when nothing was copied; else true with the final status.
    bool Run(const std::vector<CString>& localPaths, const std::vector<CString>& remotePaths, CString& status)
    {
        const std::string ssh = Tool("ssh");
        const std::string tar = Tool("tar");
        if (ssh.empty() || tar.empty() || Tool("ssh-keyscan").empty() || Tool("ssh-keygen").empty())
        {
            status = prefix + " - TransferFilesSSH() - ssh, ssh-keyscan, ssh-keygen or tar is not installed.";
            return false;
        }
        if (keyFile.IsEmpty())
        {
            // ssh would ask for the password on a terminal this program does not have.
            status = prefix + " - TransferFilesSSH() - The SSH method signs on with the connection's key file only.  "
                              "Set the key file, or set the Transfer Method to SSH (pscp).";
            return false;
        }
        QTemporaryDir work(CVantrelPaths::JoinPath(GetTempDir(), "VantrelSSH-XXXXXX").Q());
        if (!work.isValid() || !QFile::setPermissions(work.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                       QFileDevice::ExeOwner))
        {
            status = prefix + " - TransferFilesSSH() - Unable to create a working folder in " + GetTempDir();
            return false;
        }
        const std::string knownHosts = work.filePath("known_hosts").toStdString();
        CString reason;
        if (!PinnedHostKey(work, knownHosts, reason))
        {
            status = prefix + " - TransferFilesSSH() - " + reason;
            return false;
        }
        std::string key = keyFile.GetString();
        if (keyFile.Right(4).CompareNoCase(".ppk") == 0)
        {
            key = work.filePath("key").toStdString();
            if (RunTool({Tool("puttygen"), keyFile.GetString(), "-O", "private-openssh", "-o", key}, work) != 0)
            {
                status = prefix + " - TransferFilesSSH() - puttygen could not convert the key file " + keyFile;
                return false;
            }
        }
        std::vector<std::string> sshCommand = {ssh,
                                               "-o",
                                               "BatchMode=yes",
                                               "-o",
                                               "StrictHostKeyChecking=yes",
                                               "-o",
                                               "UserKnownHostsFile=" + knownHosts,
                                               "-o",
                                               "GlobalKnownHostsFile=/dev/null",
                                               "-i",
                                               key,
                                               "-l",
                                               user.GetString()};
        if (!port.IsEmpty() && port != "0")
            sshCommand.insert(sshCommand.end(), {"-p", port.GetString()});
        sshCommand.insert(sshCommand.end(), {"--", address.GetString()});

        const CString temp = GetTempDir();
        const std::string output = CVantrelPaths::JoinPath(temp, "RunSCP.out").GetString();
        const std::string local = CVantrelPaths::JoinPath(temp, "tar_local_status.txt").GetString();
        const std::string remote = CVantrelPaths::JoinPath(temp, "tar_remote_status.txt").GetString();
        for (const std::string& path : {output, local, remote})
            QFile::remove(QString::fromStdString(path));

        // The pairs by folder: one step for all when they share a local and a remote folder.
        struct Pair
        {
            CString localFolder;
            CString remoteFolder;
            CString name;
        };
        std::vector<Pair> pairs;
        const size_t count = std::min(localPaths.size(), remotePaths.size());
        for (size_t i = 0; i < count; ++i)
        {
            double size = 0;
            const CString remotePath = CutSizeSuffix(remotePaths[i], size);
            const CString name = FileNameOf(download ? remotePath : localPaths[i]);
            CString remoteFolder = FolderOf(remotePath);
            if (remoteFolder.IsEmpty())
                remoteFolder = "/";
            pairs.push_back({FolderOf(localPaths[i]), remoteFolder, name});
        }
        bool oneFolder = !pairs.empty();
        for (const Pair& pair : pairs)
            oneFolder =
                oneFolder && pair.localFolder == pairs[0].localFolder && pair.remoteFolder == pairs[0].remoteFolder;
        std::vector<std::vector<const Pair*>> steps;
        for (const Pair& pair : pairs)
        {
            if (!oneFolder || steps.empty())
                steps.emplace_back();
            steps.back().push_back(&pair);
        }
        VANTREL_LOG(download ? CString::Formatted("%s Downloading %d file(s) from %s:%s to %s", prefix.GetString(),
                                                  static_cast<int>(count), system.GetString(),
                                                  pairs.empty() ? "" : pairs[0].remoteFolder.GetString(),
                                                  pairs.empty() ? "" : pairs[0].localFolder.GetString())
                             : CString::Formatted(
                                   "%s Uploading %d file(s) from %s to %s:%s", prefix.GetString(),
                                   static_cast<int>(count), pairs.empty() ? "" : pairs[0].localFolder.GetString(),
                                   system.GetString(), pairs.empty() ? "" : pairs[0].remoteFolder.GetString()),
                    LOG_FTPER, "CZebrunHelper::TransferFilesSSH");

        ULONGLONG firstSeen = 0;
        CString shown;
        const auto progress = [&]
        {
            // The tar that writes the files lists each, one name a line.
            const QStringList names =
                ReadFileIntoString(CString(QString::fromStdString(download ? local : output)), true)
                    .Q()
                    .split('\n', Qt::SkipEmptyParts);
            CString text;
            if (names.isEmpty())
                text = prefix + " Transfer not started yet.";
            else
            {
                firstSeen = firstSeen ? firstSeen : GetTickCount64();
                text = CString::Formatted("%s %s %s (%d/%d)... %ld secs", prefix.GetString(),
                                          download ? "Downloading" : "Uploading", CString(names.last()).GetString(),
                                          static_cast<int>(names.size()), static_cast<int>(count),
                                          static_cast<long>((GetTickCount64() - firstSeen) / 1000));
            }
            if (text != shown)
                VANTREL_LOG(shown = text, LOG_FTPER, "CZebrunHelper::TransferFilesSSH");
        };
        for (const std::vector<const Pair*>& step : steps)
        {
            const Pair& first = *step[0];
            CString names;
            std::vector<std::string> localNames;
            for (const Pair* pair : step)
            {
                names += RemoteWord(pair->name) + " ";
                localNames.push_back(pair->name.GetString());
            }
            std::vector<std::string> sshStep = sshCommand;
            std::vector<CopyProgram> programs;
            CString shownStep;
            if (download)
            {
                const CString command = "tar cvf - -C " + RemoteWord(first.remoteFolder) + " " + names;
                sshStep.push_back(command.GetString());
                std::vector<std::string> extract = {tar, "xvf", "-", "-C", first.localFolder.GetString()};
                // The local tar's names count the files that arrived, its errors go to the output.
                programs = {{sshStep, {}, remote, {}}, {extract, local, output, {}}};
                shownStep = "ssh " + user + "@" + system + " \"" + command +
                            "\" 2>tar_remote_status.txt | tar xvf - -C \"" + first.localFolder +
                            "\" 2>tar_local_status.txt ";
            }
            else
            {
                const CString command = "cd " + RemoteWord(first.remoteFolder) + " && tar xvf -";
                sshStep.push_back(command.GetString());
                std::vector<std::string> create = {tar, "cvf", "-", "--"};
                create.insert(create.end(), localNames.begin(), localNames.end());
                // The remote tar lists what it wrote: that list counts the files that arrived.
                programs = {{create, {}, local, first.localFolder.GetString()}, {sshStep, output, remote, {}}};
                shownStep = "cd " + first.localFolder + " && tar cvf - " + names + "| ssh " + user + "@" + system +
                            " \"" + command + "\" ";
            }
            VANTREL_LOG(prefix + " " + shownStep, LOG_FTPDG, "CZebrunHelper::TransferFilesSSH");
            if (RunCopyStep(programs, std::string(), progress) < 0)
            {
                status = "RUNDOSCommand returned FALSE\r\nUnable to perform file transfer using command " + shownStep +
                         ". \r\n";
                return false;
            }
        }
        const CString listed = ReadFileIntoString(CString(QString::fromStdString(download ? local : output)), true);
        const int done = static_cast<int>(listed.Q().split('\n', Qt::SkipEmptyParts).size());
        const CString word = download ? "downloaded" : "uploaded";
        const CString summary = CString::Formatted("(%d/%d) files %s", done, static_cast<int>(count), word.GetString());
        const CString errors = ReadFileIntoString(CString(QString::fromStdString(download ? output : remote)), true) +
                               ReadFileIntoString(CString(QString::fromStdString(download ? remote : local)), true);
        status = done == static_cast<int>(count)
                     ? CString::Formatted("%s Transfer complete All files %s", prefix.GetString(), word.GetString())
                 : !oneFolder ? CString::Formatted("%s Transfer complete but not verified", prefix.GetString())
                              : CString::Formatted("%s Transfer FAILED %s: %s", prefix.GetString(), summary.GetString(),
                                                   (listed + errors).GetString());
        return true;
    }

    // Runs a tool with its output and errors into a file of the working folder; its status.
    static int RunTool(const std::vector<std::string>& arguments, const QTemporaryDir& work, CString* output = nullptr)
    {
        const std::string file = work.filePath("tool.out").toStdString();
        QFile::remove(QString::fromStdString(file));
        if (arguments.empty() || arguments[0].empty())
            return -1;
        const int code = RunCopyStep({{arguments, file, file, {}}}, std::string(), nullptr);
        if (output)
            *output = ReadFileIntoString(CString(QString::fromStdString(file)), true);
        return code;
    }

    // The known-hosts file with the one host key whose fingerprint is the pin.
    bool PinnedHostKey(const QTemporaryDir& work, const std::string& knownHosts, CString& reason) const
    {
        std::vector<std::string> scan = {Tool("ssh-keyscan"), "-T", "10"};
        if (!port.IsEmpty() && port != "0")
            scan.insert(scan.end(), {"-p", port.GetString()});
        scan.push_back(address.GetString());
        CString scanned;
        RunTool(scan, work, &scanned);
        QStringList keys;
        for (const QString& line : scanned.Q().split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith('#'))
                keys.push_back(line);
        QStringList matching;
        for (const QString& key : keys)
        {
            QFile one(work.filePath("scanned"));
            if (!one.open(QIODevice::WriteOnly | QIODevice::Truncate) || one.write((key + "\n").toUtf8()) < 0)
                continue;
            one.close();
            CString fingerprint;
            if (RunTool({Tool("ssh-keygen"), "-l", "-E", "sha256", "-f", one.fileName().toStdString()}, work,
                        &fingerprint) == 0 &&
                fingerprint.Q().split(' ').value(1) == pin.Q())
                matching.push_back(key);
        }
        if (keys.isEmpty())
        {
            reason = "The host " + address + " gave no SSH host key.";
            return false;
        }
        if (matching.size() != 1)
        {
            reason = "The host key of " + address + " is not the one set for the connection (" + pin + ").";
            return false;
        }
        QFile file(QString::fromStdString(knownHosts));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write((matching[0] + "\n").toUtf8()) < 0)
        {
            reason = "Unable to write " + CString(file.fileName());
            return false;
        }
        return true;
    }
};
} // namespace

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
    const CString putty = GetPuttyDir();
    if (method == TRANSFER_SSH_PSCP && putty.IsEmpty())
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
            rpc->RunCommand(m_strSystem, "QSYS/QSH CMD(" + ClQuotedValue("rm -f " + ShellWord(path)) + ")");
        }
    }

    if (method == TRANSFER_SSH)
    {
        OpenSshCopy copy{prefix, m_strSystem, user, address, port, pin, keyFile, password, download};
        if (!copy.Run(localPaths, remotePaths, status))
            return fail(status);
        LogSshError(status);
        return true;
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
        const int code =
            RunCopyStep({{step.arguments, output.GetString(), output.GetString(), {}}}, password.GetString(),
                        [&]
                        {
                            const CString progress = PscpProgress(prefix, MaskedOutput(output, password), verb);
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
