// The queue's runners of transfers, partition commands and steps on the PC, and the
// batch transfer of the files collected from the queue.
#include "RemoteCommandQueue.h"

#include "ActiveExplorerLink.h"
#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "DocumentOpener.h"
#include "ErrorTexts.h"
#include "FTPTransfer.h"
#include "HostNames.h"
#include "IFSFiles.h"
#include "MessageCore.h"
#include "TextHelpers.h"
#include "TransferMethods.h"
#include "VantrelClipboard.h"
#include "VantrelPreferences.h"
#include "ZebrunHelper.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

int CRemoteCommandQueue::RunFTPCommand(CommandInfo& info)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd)
        return -1;
    VANTREL_LOG(info.m_strSystem + " - RunFTPCommand() " + MaskPasswords(info.m_strCommand), LOG_FTPDG,
                "CRemoteCommand::RunFTPCommand");
    ConnectionInfoPtr record = appWnd->GetConnectionInfo(info.m_strSystem);
    CString errorText;
    // A session of a method the connection no longer names is tested anew by the one it names.
    const int configured = CVantrelPreferences::GetConnectionFTPMethod(info.m_strSystem, info.m_bOwnSettingsKey);
    if (!record || !record->m_pTransferSession || record->m_pTransferSession->GetMethod() != configured)
    {
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            DWORD error = 0;
            CString details;
            record = appWnd->IsFTPConnectionAvailable(info.m_strSystem, FALSE, &error, details, -1, FALSE,
                                                      info.m_bOwnSettingsKey);
            errorText = details;
            if (record && record->m_pTransferSession)
                break;
        }
        // A system without file transfer is refused by the test but keeps its transfer
        // object, which reads downloads through SQL.
        if (!record)
        {
            const ConnectionInfoPtr kept = appWnd->GetConnectionInfo(info.m_strSystem);
            if (kept && kept->m_pTransferSession && kept->m_pTransferSession->GetMethod() == TRANSFER_DISABLED)
                record = kept;
        }
    }
    if (!record)
    {
        info.m_strStatus = info.m_strSystem + " - RunFTPCommand() failed - no connection.  " + errorText;
        VANTREL_LOG(info.m_strStatus, LOG_FTPER, "CRemoteCommand::RunFTPCommand");
        return -1;
    }
    if (!record->m_pTransferSession)
        return -1;
    CFTPTransfer& transfer = *record->m_pTransferSession;
    transfer.m_dwTransferFlags =
        INTERNET_FLAG_RELOAD | (info.m_bBinary ? FTP_TRANSFER_TYPE_BINARY : FTP_TRANSFER_TYPE_ASCII);
    HWND treeHandle = nullptr;
    CWnd* tree = GetActiveTreeWindow(treeHandle);
    if (tree && IsWindow(treeHandle))
        transfer.SetFrameWindow(tree, treeHandle);
    return transfer.RunCommand(&info);
}

namespace
{
// The end mode of a partition script run by the queue.
constexpr int kScriptEndMode = 2;

// A helper for the main window and the system, its programs shown in a normal window;
// null, with the entry's error text set and the reason logged, while none can be made.
std::unique_ptr<CZebrunHelper> MakeHelper(CommandInfo& info, BOOL settingsFlag, const char* function)
{
    std::unique_ptr<CZebrunHelper> helper = CreateZebrunHelper(GetAppWndHwnd(), info.m_strSystem, -1, settingsFlag);
    if (!helper)
    {
        info.m_strErrorText = "Not available in this version.";
        VANTREL_LOG(info.m_strSystem + " - " + MaskPasswords(info.m_strCommand) + " - not available", LOG_RPCER,
                    function);
        return nullptr;
    }
    helper->SetShowMode(1);
    return helper;
}
} // namespace

std::vector<CString> CRemoteCommandQueue::KeptOutputLines(const CString& output)
{
    std::vector<CString> lines;
    int start = 0;
    for (int end = output.Find("\r\n"); end >= 0; start = end + 2, end = output.Find("\r\n", start))
    {
        CString line = output.Mid(start, end - start);
        line.Trim();
        if (line.IsEmpty())
            continue;
        if (!lines.empty() && line == lines.back() && line.Left(1) != ">")
            continue;
        lines.push_back(line);
    }
    return lines;
}

int CRemoteCommandQueue::RunPartitionCommand(CommandInfo& info)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd || !appWnd->GetConnectionInfo(info.m_strSystem))
        return -1;
    const std::unique_ptr<CZebrunHelper> helper =
        MakeHelper(info, info.m_bOwnSettingsKey, "CRemoteCommand::RunPartitionCommand");
    if (!helper)
        return -1;
    const CString& command = info.m_strCommand;
    if (command.GetLength() >= 4 && command.Left(3) == "get")
    {
        const int method = info.m_iTransferMethod;
        if (method != TRANSFER_SSH && method != TRANSFER_SSH_PSCP)
        {
            info.m_strStatus = CString::Formatted("Error: Unexpected FTPMode %d", method);
            return -1;
        }
        CString errorText;
        if (!SshCopyMovedAll(helper->TransferFilesSSH({info.m_strLocalPath}, {info.m_strRemotePath},
                                                      info.m_strRemotePath, errorText, true,
                                                      info.m_bTransferOption != 0, info.m_iShowWindow),
                             errorText))
        {
            info.m_strStatus = errorText;
            return 3;
        }
        return 0;
    }
    const std::vector<CString> commands{command};
    CString text;
    CString outputFile;
    if (!helper->RunSSHCommands(commands, text, outputFile, TRUE, info.m_iKind == COMMAND_KIND_PARTITION_NOTEPAD,
                                kScriptEndMode))
    {
        info.m_strStatus = "Error: Failed to run";
        return -1;
    }
    QFile file(outputFile.Q());
    const CString output = !outputFile.IsEmpty() && file.open(QIODevice::ReadOnly)
                               ? CString(QString::fromUtf8(file.readAll()))
                               : CString();
    const std::vector<CString> lines = KeptOutputLines(output);
    if (lines.empty())
    {
        info.m_strStatus = "Error: Failed to run";
        return -1;
    }
    CString second = lines.size() > 1 ? lines[1] : CString();
    if (second.Left(1) == ">")
        second.Empty();
    if (second.Find("rksh") >= 0 || second.Find("cat:") >= 0)
    {
        info.m_strStatus = "FAILED";
        info.m_strErrorText = second;
        return -1;
    }
    const CString folder = GetConsoleCaptureFolder();
    if (!folder.IsEmpty())
        helper->SplitCommandOutput(commands, outputFile, folder, FALSE);
    return 0;
}

int CRemoteCommandQueue::RunLocalCommand(CommandInfo& info)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd)
        return -1;
    const CString& command = info.m_strCommand;
    const CString verb = command.GetLength() > 3 ? command.Left(3) : CString();
    if (verb == "get" || verb == "put")
    {
        if (info.m_iBatchIndex == 0)
            m_vecBatch.clear();
        m_vecBatch.push_back(info);
        if (info.m_iBatchIndex + 1 < info.m_iBatchCount)
            return 0;
        CString status;
        const int result = TransferFiles(status);
        if (result != 2)
            m_vecBatch.clear();
        info.m_strStatus = status;
        return result;
    }
    if (command.GetLength() >= 9 && command.Left(8) == "explorer")
        return OpenFileExplorer(appWnd, info.m_strLocalPath);
    if (command.GetLength() >= 5 && command.Left(4) == "open")
    {
        const CString path = command.Mid(5);
        if (path.Find("http") < 0 && !QFileInfo::exists(path.Q()))
        {
            info.m_strStatus = "Error: File not found";
            return -1;
        }
        if (OpenURLOrFile(appWnd, path) == 1)
        {
            info.m_strStatus = "File opened";
            return 0;
        }
        info.m_strStatus = "Error: Unable to open file";
        return -1;
    }
    return -1;
}

namespace
{
void LogTransfer(const CString& text)
{
    VANTREL_LOG(text, LOG_FTPER, "CRemoteCommand::TransferFiles");
}

// Clears the batch-running flag on every way out of a batch.
struct BatchRunning
{
    std::atomic<bool>& flag;
    ~BatchRunning() { flag = false; }
};

CString ErrorText()
{
    return GetLastErrorText();
}
} // namespace

int CRemoteCommandQueue::TransferFiles(CString& status)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (m_vecBatch.empty() || !appWnd)
    {
        status = "TransferFiles() failed - nothing to transfer";
        return -1;
    }
    const CString system = m_vecBatch.front().m_strSystem;
    if (system.IsEmpty())
    {
        LogTransfer("TransferFiles() failed - System name is blank");
        return -1;
    }
    const ConnectionInfoPtr record = appWnd->GetConnectionInfo(system);
    if (!record)
    {
        LogTransfer("TransferFiles() failed - no connection");
        return -1;
    }
    if (m_bBatchRunning.exchange(true))
    {
        LogTransfer("TransferFiles() failed - Batch transfer already running");
        return 2;
    }
    const BatchRunning running{m_bBatchRunning};
    std::vector<CommandInfo> batch = m_vecBatch;
    const CString count = CString::Formatted("%d", static_cast<int>(batch.size()));
    const BOOL settingsFlag = record->m_bIsHalvos ? FALSE : TRUE;
    const std::unique_ptr<CZebrunHelper> helper = CreateZebrunHelper(GetAppWndHwnd(), system, -1, settingsFlag);
    std::vector<CString> localPaths;
    std::vector<CString> remotePaths;
    std::vector<char> buffer(65536);
    HINTERNET connection = nullptr;
    for (size_t i = 0; i < batch.size(); ++i)
    {
        CommandInfo& item = batch[i];
        const bool last = i + 1 == batch.size();
        if (i == 0)
        {
            const QString folder = QFileInfo(item.m_strLocalPath.Q()).absolutePath();
            if (!item.m_strLocalPath.IsEmpty())
                CreateDirectoryPath(CString(folder));
        }
        const CString prefix = system + " - " + GetTransferMethodName(item.m_iTransferMethod) + " ";
        const int method = item.m_iTransferMethod;
        // The SQL read of a batch without file transfers needs no transfer connection.
        if (i == 0 && method != TRANSFER_DISABLED)
        {
            LogTransfer(prefix + "Creating connection...");
            ConnectionInfoPtr tested;
            CString details;
            for (int attempt = 0; attempt < 2 && !(tested && tested->m_pTransferSession); ++attempt)
            {
                DWORD error = 0;
                tested = appWnd->IsFTPConnectionAvailable(system, FALSE, &error, details, method, FALSE, settingsFlag);
            }
            if (!tested || !tested->m_pTransferSession)
            {
                item.m_strStatus = prefix + "Connection FAILED." + details;
                LogTransfer(item.m_strStatus);
                return -1;
            }
            connection = tested->m_pTransferSession->GetConnection();
        }
        if (method == TRANSFER_WININET)
        {
            const bool moved = TransferWinInetFile(connection, item, prefix, static_cast<int>(i) + 1, count, buffer);
            if (last)
            {
                LogTransfer(prefix + "Batch transfer completed");
                // The last entry stands for its own file: one that did not move is no success.
                if (!moved)
                {
                    status = item.m_strStatus;
                    return -1;
                }
                return 0;
            }
            continue;
        }
        if (method == TRANSFER_SSL_PASSIVE || method == TRANSFER_SSL_ACTIVE || method == TRANSFER_SSH ||
            method == TRANSFER_SSH_PSCP)
        {
            const bool get = item.m_strCommand.Left(3) == "get";
            localPaths.push_back(item.m_strLocalPath);
            remotePaths.push_back(get ? item.m_strRemotePath +
                                            CString::Formatted(",%lld", static_cast<long long>(item.m_dSizeKB * 1024))
                                      : item.m_strRemotePath);
            if (!last)
                continue;
            if (!helper)
            {
                status = prefix + "Secure batch transfers are not available in this version.";
                LogTransfer(status);
                return 3;
            }
            CString errorText;
            const bool ssh = method == TRANSFER_SSH || method == TRANSFER_SSH_PSCP;
            const bool option = item.m_bTransferOption != 0;
            const bool succeeded =
                ssh ? SshCopyMovedAll(helper->TransferFilesSSH(localPaths, remotePaths, item.m_strRemotePath, errorText,
                                                               get, option, item.m_iShowWindow),
                                      errorText)
                    : helper->TransferFilesSSL(localPaths, remotePaths, item.m_strRemotePath, errorText, get, option,
                                               item.m_iShowWindow, item.m_bBinary != 0);
            if (!errorText.IsEmpty())
            {
                status = errorText;
                LogTransfer(status);
            }
            return succeeded ? 0 : 3;
        }
        // Transfers disabled: the first file's text through SQL.
        const CString text = ReadHostFileViaSQL(appWnd, system, item.m_strRemotePath);
        if (text.IsEmpty())
        {
            item.m_strStatus = CString::Formatted("Unexpected FTPMode %d", method);
            LogTransfer(prefix + item.m_strStatus);
            return -1;
        }
        QFile file(item.m_strLocalPath.Q());
        const QByteArray bytes = text.ToUtf8();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
            !file.flush())
        {
            status = CString::Formatted("%sDownload FAILED - Cannot create local file, error %s", prefix,
                                        CString(file.errorString()));
            LogTransfer(status);
            return -1;
        }
        return 0;
    }
    return 0;
}

bool CRemoteCommandQueue::TransferWinInetFile(HINTERNET connection, CommandInfo& item, const CString& prefix,
                                              int position, const CString& count, std::vector<char>& buffer)
{
    const DWORD flags =
        INTERNET_FLAG_RESYNCHRONIZE | (item.m_bBinary ? FTP_TRANSFER_TYPE_BINARY : FTP_TRANSFER_TYPE_ASCII);
    const bool download = item.m_strCommand.Left(3) == "get";
    const QString local = item.m_strLocalPath.Q();
    const CString& remote = item.m_strRemotePath;
    auto fail = [&](const CString& text)
    {
        item.m_strStatus = text;
        LogTransfer(text);
    };
    const CString verb = download ? "Downloading" : "Uploading";
    const CString shown = download ? item.m_strLocalPath : remote;
    if (download)
        LogTransfer(CString::Formatted("%sDownloading (%d/%s) %s", prefix, position, count, item.m_strLocalPath));
    else
        LogTransfer(
            CString::Formatted("%sUploading (%d/%s) %s to %s", prefix, position, count, item.m_strLocalPath, remote));
    const double expected = download ? item.m_dSizeKB / 1024.0 : 0.0;
    QFile file(local);
    if (!download && !file.open(QIODevice::ReadOnly))
    {
        fail(CString::Formatted("%sUpload FAILED - cannot open local file %s", prefix, item.m_strLocalPath));
        return false;
    }
    HINTERNET remoteFile =
        FtpOpenFile(connection, remote.GetString(), download ? GENERIC_READ : GENERIC_WRITE, flags, 0);
    if (!remoteFile)
    {
        fail(download
                 ? CString::Formatted("%sDownload FAILED - FtpOpenFile error %s", prefix, ErrorText())
                 : CString::Formatted("%sUpload FAILED on FtpOpenFile to %s - error %s", prefix, remote, ErrorText()));
        return false;
    }
    if (download && !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        InternetCloseHandle(remoteFile);
        fail(CString::Formatted("%sDownload FAILED - Cannot create local file, error %s", prefix,
                                CString(file.errorString())));
        return false;
    }
    const double totalMB = download ? expected : static_cast<double>(static_cast<quint32>(file.size()) >> 20);
    double doneBytes = 0;
    ULONGLONG lastProgress = 0;
    bool progressShown = false;
    bool failed = false;
    for (;;)
    {
        DWORD moved = 0;
        if (download)
        {
            if (!InternetReadFile(remoteFile, buffer.data(), static_cast<DWORD>(buffer.size()), &moved))
            {
                fail(CString::Formatted("%sDownload FAILED - InternetReadFile error %s", prefix, ErrorText()));
                failed = true;
                break;
            }
            if (moved == 0)
                break;
            const qint64 written = file.write(buffer.data(), moved);
            if (written < 0)
            {
                fail(CString::Formatted("%sDownload FAILED - WriteFile error %s", prefix, CString(file.errorString())));
                failed = true;
                break;
            }
            if (written != static_cast<qint64>(moved))
            {
                fail(CString::Formatted("%sDownload FAILED - WriteFile wrote %u bytes but ReadFile read %u bytes",
                                        prefix, static_cast<unsigned>(written), static_cast<unsigned>(moved)));
                failed = true;
                break;
            }
        }
        else
        {
            const qint64 read = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
            if (read < 0)
            {
                fail(CString::Formatted("%sUpload FAILED - ReadFile error %s", prefix, CString(file.errorString())));
                failed = true;
                break;
            }
            if (read == 0)
                break;
            if (!InternetWriteFile(remoteFile, buffer.data(), static_cast<DWORD>(read), &moved))
            {
                fail(CString::Formatted("%sUpload FAILED - InternetWriteFile error %s", prefix, ErrorText()));
                failed = true;
                break;
            }
            if (moved != static_cast<DWORD>(read))
            {
                fail(CString::Formatted("%sUpload FAILED - InternetWriteFile wrote %u bytes but ReadFile read %u bytes",
                                        prefix, static_cast<unsigned>(moved), static_cast<unsigned>(read)));
                failed = true;
                break;
            }
        }
        doneBytes += moved;
        const ULONGLONG now = GetTickCount64();
        if (!progressShown || now - lastProgress >= 501)
        {
            progressShown = true;
            lastProgress = now;
            const double doneMB = doneBytes / 1048576.0;
            if (totalMB > 0)
            {
                const int percent = static_cast<int>(doneMB * 100 / totalMB);
                if (percent <= 99)
                    LogTransfer(CString::Formatted(download ? "%s%s (%d/%s) %s... %.1f / %.1f MB (%d%%)"
                                                            : "%s%s (%d/%s) %s... %.1f/%.1f MB (%d%%)",
                                                   prefix, verb, position, count, shown, doneMB, totalMB, percent));
            }
            else
                LogTransfer(
                    CString::Formatted("%s%s (%d/%s) %s... %.1f MB", prefix, verb, position, count, shown, doneMB));
        }
    }
    const BOOL closed = InternetCloseHandle(remoteFile);
    file.close();
    if (!failed && !download && !closed)
    {
        fail(CString::Formatted("%sUpload FAILED - InternetWriteFile error %s", prefix, ErrorText()));
        failed = true;
    }
    if (failed)
    {
        if (download)
        {
            QFile::remove(local);
            LogTransfer(
                CString::Formatted("%sDownload failed: Incomplete file %s deleted", prefix, item.m_strLocalPath));
        }
        else
            LogTransfer(CString::Formatted("%sUpload failed %s: See previous messages", prefix, remote));
        return false;
    }
    LogTransfer(CString::Formatted(download ? "%sDownloaded (%d/%s) %s - (100%%)" : "%sUploaded (%d/%s) %s - (100%%)",
                                   prefix, position, count, shown));
    return true;
}
