#include "RemoteCommandQueue.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "DocumentOpener.h"
#include "ErrorTexts.h"
#include "FTPTransfer.h"
#include "HostNames.h"
#include "HostTimestamps.h"
#include "IFSFiles.h"
#include "MessageCore.h"
#include "NumberText.h"
#include "QueueMessages.h"
#include "QueueViewLink.h"
#include "TextHelpers.h"
#include "TransferMethods.h"
#include "VantrelClipboard.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <ctime>
#include <tuple>

namespace
{
// Every queued command of a system runs on this session of the system.
constexpr int kQueueThread = 2;
constexpr DWORD kWorkerLockMs = 25000;

CString Now()
{
    return FormatHostTimestamp(std::time(nullptr), false, true);
}

void PostToFrame(HWND frame, UINT message, WPARAM wParam)
{
    if (frame && IsWindow(frame))
        PostMessage(frame, message, wParam, 0);
}

WPARAM LowId(std::uint64_t id)
{
    return static_cast<WPARAM>(static_cast<std::uint32_t>(id));
}

HWND StatusFrame()
{
    IQueueViewLink* link = GetQueueViewLink();
    return link ? link->GetRemoteCmdStatusFrame() : nullptr;
}

// The runners of transfers, partition commands and PC steps come with the transfers.
int RunNotAvailable(CommandInfo& info, const char* function)
{
    info.m_strErrorText = "Not available in this version.";
    VANTREL_LOG(info.m_strSystem + " - " + info.m_strCommand + " - not available", LOG_RPCER, function);
    return -1;
}
} // namespace

CRemoteCommandQueue& CRemoteCommandQueue::Instance()
{
    static CRemoteCommandQueue queue;
    return queue;
}

CRemoteCommandQueue& CRemoteCommandQueue::Install()
{
    CRemoteCommandQueue& queue = Instance();
    CRemoteCommand::SetQueue(&queue);
    return queue;
}

CString CRemoteCommandQueue::MakeExpectedResult(const CString& command, const TransferParms& parms)
{
    const CString prefix = GetTransferMethodName(parms.m_iTransferMethod) + " ";
    const bool last = parms.m_iBatchCount == parms.m_iBatchIndex + 1;
    const bool started = parms.m_iShowWindow != 0 && parms.m_iTransferMethod != 0;
    for (const auto& [verb, noun, done] : {std::tuple{"get", "download", "File downloaded successfully"},
                                           std::tuple{"put", "upload", "File uploaded successfully"}})
    {
        if (!command.Q().startsWith(QLatin1String(verb)))
            continue;
        const CString what(noun);
        if (!last)
            return prefix + "Added to batch " + what + " process";
        if (parms.m_iBatchIndex == 0)
            return prefix + done;
        if (started)
            return prefix + "Batch " + what + " process started.  Check the command prompt window for status.";
        return prefix + "Batch " + what + " process complete";
    }
    if (command.Q().startsWith(QLatin1String("open")))
        return "File opened successfully";
    if (command.Q().startsWith(QLatin1String("explorer")))
        return "Explorer opened successfully";
    return prefix;
}

void CRemoteCommandQueue::AddCommand(const CString& system, const CString& command, const CString& expectedResult,
                                     int kind, const TransferParms* parms, BOOL runNow)
{
    CommandInfo info;
    info.m_iKind = kind;
    info.m_strSystem = CapitalizeFirst(system);
    info.m_iSpare = -1;
    info.m_iConnectionKind = -1;
    info.m_ullID = m_records.NextId();
    info.m_strSubmitted = Now();
    info.m_strCommand = command;
    info.m_strStatus = "Waiting";
    info.m_strExpectedResult = expectedResult;
    if (parms)
    {
        info.ApplyTransferParms(*parms);
        if (expectedResult.IsEmpty())
            info.m_strExpectedResult = MakeExpectedResult(command, *parms);
        if (runNow)
        {
            CWaitCursorOnUIThread wait(GetAppWnd());
            RunFTPCommand(info);
            return;
        }
    }
    VANTREL_LOG("AddComand() " + system + " " + RemovePasswordParameters(command), LOG_RPCDG,
                "CRemoteCommand::AddCommand");
    m_records.Add(std::move(info), kAccessorLockMs, "CRemoteCommand::AddCommand");
}

void CRemoteCommandQueue::AddCommand(CommandInfo& given)
{
    given.m_strCommand = QualifyCommandWithQSYS(given.m_strCommand);
    EnsureSession(given.m_strSystem, given.m_iKind);
    CommandInfo info;
    info.m_iKind = given.m_iKind;
    info.m_strSystem = given.m_strSystem;
    info.m_iSpare = given.m_iSpare;
    info.m_iConnectionKind = given.m_iConnectionKind;
    info.m_strCommand = given.m_strCommand;
    info.m_strExpectedResult = given.m_strExpectedResult;
    info.m_strErrorText = given.m_strErrorText;
    info.m_bSucceeded = given.m_bSucceeded;
    info.m_bBinary = given.m_bBinary;
    info.m_iTransferMethod = given.m_iTransferMethod;
    info.m_strLocalPath = given.m_strLocalPath;
    info.m_strRemotePath = given.m_strRemotePath;
    info.m_ullID = m_records.NextId();
    info.m_strSubmitted = Now();
    info.m_strStatus = "Waiting";
    info.m_strJob = CVantrelRPCMgr::GetHostJob(given.m_strSystem, kQueueThread);
    m_records.Add(std::move(info), kAccessorLockMs, "CRemoteCommand::AddCommand");
}

void CRemoteCommandQueue::Clear()
{
    m_records.Clear(CRemoteCommand::m_bRunning, kWorkerLockMs, "CRemoteCommand::Clear");
}

CString CRemoteCommandQueue::GetHostJob(const CString& system)
{
    return CVantrelRPCMgr::GetHostJob(system, kQueueThread);
}

bool CRemoteCommandQueue::EnsureSession(const CString& system, int kind)
{
    if (kind >= COMMAND_KIND_TRANSFER)
        return true;
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd)
        return false;
    CString errorText;
    CVantrelRPC* session =
        CVantrelRPCMgr::GetConnection(system, GetAppWndHwnd(), errorText, kQueueThread, CString(), CString(), 0, TRUE);
    IQueueViewLink* link = GetQueueViewLink();
    if (link && link->GetMessageBarMode() == 2)
        ShowReadyMessage(appWnd);
    // The manager keeps a session whose connect failed; it has no host link.
    return session != nullptr && session->m_sysHandle != 0;
}

void CRemoteCommandQueue::StartThread(BYTE noRefresh)
{
    if (!platform::IsMainThread() || !GetAppWnd())
        return;
    IQueueViewLink* link = GetQueueViewLink();
    CCommandRecords::StartHooks hooks;
    hooks.refreshView = [link] { return link && link->RefreshRemoteCmdStatusView(); };
    hooks.createView = [link] { return link && link->CreateRemoteCmdStatusView(); };
    hooks.reach = [this](const CommandInfo& first, CString&)
    { return EnsureSession(first.m_strSystem, first.m_iKind); };
    hooks.reportUnreachable = [](const CString& failed)
    { VANTREL_LOG(failed, LOG_RPCER, "CRemoteCommand::StartThread"); };
    hooks.failureIsErrorText = true;
    if (!m_records.ReadyToStart(CRemoteCommand::m_bRunning, kWorkerLockMs, "CRemoteCommand::StartThread", hooks))
        return;
    CRemoteCommand::m_bRunning = true;
    CThreadHandle thread =
        StartAutoDeleteThread(&CRemoteCommandQueue::WorkerThread, reinterpret_cast<LPVOID>(noRefresh ? 1 : 0));
    if (!thread)
    {
        CRemoteCommand::m_bRunning = false;
        return;
    }
    m_hThread = std::move(thread);
}

UINT CRemoteCommandQueue::WorkerThread(LPVOID parameter)
{
    const bool noRefresh = parameter != nullptr;
    Instance().Execute();
    CRemoteCommand::m_bRunning = false;
    const HWND appWnd = GetAppWndHwnd();
    if (!appWnd)
        return 1;
    PostMessage(appWnd, WM_VANTREL_QUEUE_ENDED, noRefresh ? 1 : 0, 0);
    return 0;
}

void CRemoteCommandQueue::FinishStatus(CommandInfo& info, int result)
{
    const CString duration = info.m_strElapsed.IsEmpty() ? CString() : " (" + info.m_strElapsed + " seconds)";
    const bool kept = !info.m_strStatus.IsEmpty() && info.m_strStatus != "Running";
    if (result == 0)
    {
        info.m_bSucceeded = TRUE;
        ReplaceText(info.m_strStatus, info.m_strSystem + " - ", CString());
        if (!info.m_strStatus.IsEmpty() && info.m_strStatus != "Running")
            info.m_strStatus += duration;
        else
            info.m_strStatus =
                (info.m_strExpectedResult.IsEmpty() ? CString("Done") : info.m_strExpectedResult) + duration;
        return;
    }
    info.m_bSucceeded = FALSE;
    if (kept)
        info.m_strStatus += duration + info.m_strErrorText;
    else
        info.m_strStatus = "Failed" + duration + info.m_strErrorText;
}

void CRemoteCommandQueue::Execute()
{
    if (!GetAppWnd())
        return;
    const HWND frame = StatusFrame();
    if (!frame)
    {
        VANTREL_LOG("Unable to run commands in the Remote Command Status view.  The view is not active.", LOG_RPCER,
                    "CRemoteCommand::Execute");
        return;
    }
    m_records.RunWaiting(
        kWorkerLockMs, "CRemoteCommand::Execute",
        [this, frame](CommandInfo& info)
        {
            PostToFrame(frame, WM_VANTREL_RC_STATUS_1, LowId(info.m_ullID));
            FinishStatus(info, RunCommand(info));
        },
        [frame](const CommandInfo& info)
        {
            PostToFrame(frame, WM_VANTREL_RC_STATUS_1, LowId(info.m_ullID));
            PostToFrame(frame, WM_VANTREL_RC_STATUS_3, 0);
        });
}

int CRemoteCommandQueue::RunCommand(CommandInfo& info)
{
    const ULONGLONG start = GetTickCount64();
    int result = 0;
    switch (info.m_iKind)
    {
    case COMMAND_KIND_TRANSFER:
        result = RunFTPCommand(info);
        break;
    case COMMAND_KIND_PARTITION:
    case COMMAND_KIND_PARTITION_NOTEPAD:
        result = RunNotAvailable(info, "CRemoteCommand::RunPartitionCommand");
        break;
    case COMMAND_KIND_NOTE:
        return 0;
    case COMMAND_KIND_LOCAL:
        result = RunLocalCommand(info);
        break;
    default:
        result = RunHostCommand(info.m_strSystem, info.m_strCommand, info);
        break;
    }
    info.m_strCompleted = Now();
    info.m_strElapsed = FormatDouble(static_cast<double>(GetTickCount64() - start) / 1000.0, 2);
    return result;
}

int CRemoteCommandQueue::RunFTPCommand(CommandInfo& info)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd)
        return -1;
    VANTREL_LOG(info.m_strSystem + " - RunFTPCommand() " + RemovePasswordParameters(info.m_strCommand), LOG_FTPDG,
                "CRemoteCommand::RunFTPCommand");
    ConnectionInfoPtr record = appWnd->GetConnectionInfo(info.m_strSystem);
    CString errorText;
    if (!record || !record->m_pTransferSession)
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
    return transfer.RunCommand(&info);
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
        if (i == 0)
        {
            LogTransfer(prefix + "Creating connection...");
            ConnectionInfoPtr tested;
            CString details;
            for (int attempt = 0; attempt < 2 && !(tested && tested->m_pTransferSession); ++attempt)
            {
                DWORD error = 0;
                tested = appWnd->IsFTPConnectionAvailable(system, FALSE, &error, details, item.m_iTransferMethod, FALSE,
                                                          record->m_bIsHalvos ? FALSE : TRUE);
            }
            if (!tested || !tested->m_pTransferSession)
            {
                item.m_strStatus = prefix + "Connection FAILED." + details;
                LogTransfer(item.m_strStatus);
                return -1;
            }
            connection = tested->m_pTransferSession->GetConnection();
        }
        const int method = item.m_iTransferMethod;
        if (method == 0)
        {
            TransferWinInetFile(connection, item, prefix, static_cast<int>(i) + 1, count, buffer);
            if (last)
            {
                LogTransfer(prefix + "Batch transfer completed");
                return 0;
            }
            continue;
        }
        if (method == 1 || method == 2 || method == 3 || method == 5)
        {
            // The secure methods hand the whole batch to the partition helper, which
            // comes with the partition connections.
            if (!last)
                continue;
            status = prefix + "Secure batch transfers are not available in this version.";
            LogTransfer(status);
            return 3;
        }
        // Transfers disabled: the first file's text through SQL.
        const CString text = ReadHostFileViaSQL(appWnd, system, item.m_strRemotePath);
        if (!text.IsEmpty())
        {
            QFile file(item.m_strLocalPath.Q());
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(text.ToUtf8());
            return 0;
        }
        item.m_strStatus = CString::Formatted("Unexpected FTPMode %d", method);
        LogTransfer(prefix + item.m_strStatus);
        return -1;
    }
    return 0;
}

void CRemoteCommandQueue::TransferWinInetFile(HINTERNET connection, CommandInfo& item, const CString& prefix,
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
        return;
    }
    HINTERNET remoteFile =
        FtpOpenFile(connection, remote.GetString(), download ? GENERIC_READ : GENERIC_WRITE, flags, 0);
    if (!remoteFile)
    {
        fail(download
                 ? CString::Formatted("%sDownload FAILED - FtpOpenFile error %s", prefix, ErrorText())
                 : CString::Formatted("%sUpload FAILED on FtpOpenFile to %s - error %s", prefix, remote, ErrorText()));
        return;
    }
    if (download && !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        InternetCloseHandle(remoteFile);
        fail(CString::Formatted("%sDownload FAILED - Cannot create local file, error %s", prefix,
                                CString(file.errorString())));
        return;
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
        return;
    }
    LogTransfer(CString::Formatted(download ? "%sDownloaded (%d/%s) %s - (100%%)" : "%sUploaded (%d/%s) %s - (100%%)",
                                   prefix, position, count, shown));
}

int CRemoteCommandQueue::RunHostCommand(const CString& system, const CString& command, CommandInfo& info)
{
    if (!EnsureSession(system, COMMAND_KIND_HOST) || !GetAppWnd())
        return -1;
    const HWND frame = StatusFrame();
    if (frame && IsWindow(frame))
    {
        const CString job = GetHostJob(system);
        if (job != info.m_strJob)
        {
            info.m_strJob = job;
            PostToFrame(frame, WM_VANTREL_RC_STATUS_1, LowId(info.m_ullID));
        }
    }
    CString errorText;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system.Q().toLower(), GetAppWndHwnd(), errorText, kQueueThread,
                                                         CString(), CString(), 0, TRUE);
    if (!session)
        return -1;
    const int rc = session->RunCommand(system, command);
    if (rc == 0)
    {
        info.m_strErrorText = info.m_strExpectedResult;
        return 0;
    }
    std::vector<CString> messages;
    const int count = session->GetHostMessageCount();
    for (int i = 0; i < count; ++i)
        messages.push_back(session->GetHostMessageText(i));
    info.m_strErrorText = CollectErrorText(messages);
    return rc;
}

CString CRemoteCommandQueue::CollectErrorText(const std::vector<CString>& messages)
{
    CString text;
    for (auto message = messages.rbegin(); message != messages.rend(); ++message)
    {
        if (message->Find("CPF9898") >= 0)
        {
            text = *message;
            const int data = message->Find("MSGDTA");
            if (data >= 0)
            {
                const CString part = message->Mid(data + 8);
                const int apostrophe = part.Find("'");
                if (apostrophe >= 0)
                    text = part.Left(apostrophe);
            }
            break;
        }
        if (message->Q().startsWith(QLatin1String("SQL0443")))
            continue;
        text += *message + "\r\n";
    }
    return text;
}
