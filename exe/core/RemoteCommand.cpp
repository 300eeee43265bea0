#include "RemoteCommand.h"

#include "RecordingCommandQueue.h"

#include <atomic>

std::atomic<bool> CRemoteCommand::m_bRunning{false};

namespace
{
std::atomic<IRemoteCommandQueue*> g_queue{nullptr};
thread_local int t_noRefreshDepth = 0;

IRemoteCommandQueue& Queue()
{
    static CRecordingCommandQueue recording;
    IRemoteCommandQueue* installed = g_queue.load();
    return installed ? *installed : recording;
}
} // namespace

std::uint64_t CRemoteCommand::AddCommand(const CString& system, const CString& command,
                                         const CString& expectedResult, int kind, const TransferParms* parms,
                                         BOOL runNow)
{
    return Queue().AddCommand(system, command, expectedResult, kind, parms, runNow);
}

void CRemoteCommand::StartThread(BYTE noRefresh)
{
    Queue().StartThread(noRefresh || t_noRefreshDepth > 0 ? TRUE : FALSE);
}

CRemoteCommand::CNoRefreshScope::CNoRefreshScope()
{
    ++t_noRefreshDepth;
}

CRemoteCommand::CNoRefreshScope::~CNoRefreshScope()
{
    --t_noRefreshDepth;
}

void CRemoteCommand::AddCommand(CommandInfo& info)
{
    Queue().AddCommand(info);
}

int CRemoteCommand::GetCommandCount()
{
    return Queue().GetCommandCount();
}

CommandInfo CRemoteCommand::GetCommandInfoAt(int index)
{
    return Queue().GetCommandInfoAt(index);
}

void CRemoteCommand::SetCommandInfoAt(int index, const CommandInfo& info)
{
    Queue().SetCommandInfoAt(index, info);
}

void CRemoteCommand::SetBatchCountAt(int index, int count)
{
    Queue().SetBatchCountAt(index, count);
}

void CRemoteCommand::RemoveCommandInfoAt(int index)
{
    Queue().RemoveCommandInfoAt(index);
}

CString CRemoteCommand::GetHostJob(const CString& system)
{
    return Queue().GetHostJob(system);
}

bool CRemoteCommand::EnsureSession(const CString& system, int kind)
{
    return Queue().EnsureSession(system, kind);
}

bool CRemoteCommand::ClearQueue()
{
    return Queue().ClearQueue();
}

bool CRemoteCommand::RemoveCommands(const std::vector<std::uint64_t>& ids)
{
    return Queue().RemoveCommands(ids);
}

bool CRemoteCommand::NumberWaitingTransfers(int number, DWORD lockMs)
{
    return Queue().NumberWaitingTransfers(number, lockMs);
}

void CRemoteCommand::SetQueue(IRemoteCommandQueue* queue)
{
    g_queue = queue;
}

void CommandInfo::ApplyTransferParms(const TransferParms& parms)
{
    m_bBinary = parms.m_bBinary;
    m_bOwnSettingsKey = parms.m_bOwnSettingsKey;
    m_iTransferMethod = parms.m_iTransferMethod;
    m_iBatchIndex = parms.m_iBatchIndex;
    m_iBatchCount = parms.m_iBatchCount;
    m_bTransferOption = parms.m_bTransferOption;
    m_iShowWindow = parms.m_iShowWindow;
    m_dSizeKB = parms.m_dSizeKB;
    m_strLocalPath = parms.m_strLocalPath;
    m_strRemotePath = parms.m_strRemotePath;
}

namespace
{
ImportRunner& ImportRunnerSlot()
{
    static ImportRunner runner;
    return runner;
}
} // namespace

void SetImportRunner(ImportRunner runner) { ImportRunnerSlot() = std::move(runner); }

const ImportRunner& GetImportRunner() { return ImportRunnerSlot(); }
