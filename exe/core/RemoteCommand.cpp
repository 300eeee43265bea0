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
