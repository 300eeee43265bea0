#include "RemoteCommand.h"

#include "RecordingCommandQueue.h"

#include <atomic>

namespace
{
std::atomic<IRemoteCommandQueue*> g_queue{nullptr};

IRemoteCommandQueue& Queue()
{
    static CRecordingCommandQueue recording;
    IRemoteCommandQueue* installed = g_queue.load();
    return installed ? *installed : recording;
}
} // namespace

void CRemoteCommand::AddCommand(const CString& system, const CString& command, const CString& expectedResult, int kind,
                                const TransferParms* parms, BOOL runNow)
{
    Queue().AddCommand(system, command, expectedResult, kind, parms, runNow);
}

void CRemoteCommand::StartThread(BYTE noRefresh)
{
    Queue().StartThread(noRefresh);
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
