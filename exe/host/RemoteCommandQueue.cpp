#include "RemoteCommandQueue.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "HostApi.h"
#include "HostNames.h"
#include "HostTimestamps.h"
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

std::uint64_t CRemoteCommandQueue::AddCommand(const CString& system, const CString& command,
                                              const CString& expectedResult, int kind, const TransferParms* parms,
                                              BOOL runNow)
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
            return 0;
        }
    }
    VANTREL_LOG("AddComand() " + system + " " + MaskPasswords(command), LOG_RPCDG, "CRemoteCommand::AddCommand");
    const std::uint64_t id = info.m_ullID;
    return m_records.Add(std::move(info), kAccessorLockMs, "CRemoteCommand::AddCommand") ? id : 0;
}

void CRemoteCommandQueue::AddCommand(CommandInfo& given)
{
    // Only a host's CL command is library-qualified: a partition's command line stays as it ran.
    if (given.m_iKind == COMMAND_KIND_HOST)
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

bool CRemoteCommandQueue::ClearQueue()
{
    const int before = m_records.Count();
    Clear();
    return before == 0 || m_records.Count() == 0;
}

bool CRemoteCommandQueue::RemoveCommands(const std::vector<std::uint64_t>& ids)
{
    return m_records.RemoveIds(ids, CRemoteCommand::m_bRunning, kWorkerLockMs, "CRemoteCommand::RemoveCommands");
}

bool CRemoteCommandQueue::NumberWaitingTransfers(int number, DWORD lockMs)
{
    // What each entry shows when done follows its place in the batch it now belongs to.
    return m_records.NumberWaitingTransfers(number, lockMs, "CRemoteCommand::NumberWaitingTransfers",
                                            [](CommandInfo& info)
                                            {
                                                TransferParms parms;
                                                parms.m_iTransferMethod = info.m_iTransferMethod;
                                                parms.m_iBatchIndex = info.m_iBatchIndex;
                                                parms.m_iBatchCount = info.m_iBatchCount;
                                                parms.m_iShowWindow = info.m_iShowWindow;
                                                info.m_strExpectedResult =
                                                    MakeExpectedResult(info.m_strCommand, parms);
                                            });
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
        result = RunPartitionCommand(info);
        break;
    case COMMAND_KIND_NOTE:
        return 0;
    case COMMAND_KIND_LOCAL:
        result = RunLocalCommand(info);
        break;
    case COMMAND_KIND_IMPORT:
        result = RunImportCommand(info);
        break;
    default:
        result = RunHostCommand(info.m_strSystem, info.m_strCommand, info);
        break;
    }
    info.m_strCompleted = Now();
    info.m_strElapsed = FormatDouble(static_cast<double>(GetTickCount64() - start) / 1000.0, 2);
    return result;
}

int CRemoteCommandQueue::RunImportCommand(CommandInfo& info)
{
    const ImportRunner& runner = GetImportRunner();
    CString errorText = "Local import is not available";
    if (info.m_strCommand.Left(7) == "import " && runner && runner(info.m_strSystem, info.m_strCommand, errorText))
    {
        info.m_strErrorText = info.m_strExpectedResult;
        return 0;
    }
    info.m_strErrorText = " - " + errorText;
    return -1;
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
        // The command may have made or removed objects: the checks made before it no longer hold.
        ClearObjectCheckCache(TRUE);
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
