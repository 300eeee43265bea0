#pragma once
// The recording queue of remote commands.
#include "RemoteCommand.h"

#include <mutex>
#include <vector>

// Keeps the entries as the queue builds them, without running any, and counts the
// requests to start. Any thread.
class CRecordingCommandQueue : public IRemoteCommandQueue
{
public:
    std::uint64_t AddCommand(const CString& system, const CString& command, const CString& expectedResult, int kind,
                             const TransferParms* parms, BOOL runNow) override;
    bool ClearQueue() override;
    bool RemoveCommands(const std::vector<std::uint64_t>& ids) override;
    bool NumberWaitingTransfers(int number, DWORD lockMs) override;
    void StartThread(BYTE noRefresh) override;

    std::vector<CommandInfo> GetCommands() const;
    // The no-refresh flag of each start request, in order.
    std::vector<BYTE> GetStartRequests() const;

private:
    mutable std::mutex m_mutex;
    std::vector<CommandInfo> m_commands;
    std::vector<BYTE> m_starts;
};
