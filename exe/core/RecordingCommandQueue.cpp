#include "RecordingCommandQueue.h"

#include "HostTimestamps.h"
#include "TextHelpers.h"

#include <algorithm>
#include <atomic>
#include <ctime>

namespace
{
// Identifiers are unique in the process; the first is 1, none is 0.
std::atomic<std::uint64_t> g_lastId{0};
} // namespace

std::uint64_t CRecordingCommandQueue::AddCommand(const CString& system, const CString& command,
                                                 const CString& expectedResult, int kind, const TransferParms* parms,
                                                 BOOL)
{
    CommandInfo info;
    info.m_iKind = kind;
    info.m_strSystem = CapitalizeFirst(system);
    info.m_iSpare = -1;
    info.m_iConnectionKind = -1;
    info.m_ullID = ++g_lastId;
    info.m_strSubmitted = FormatHostTimestamp(std::time(nullptr), false, true);
    info.m_strCommand = command;
    info.m_strStatus = "Waiting";
    info.m_strExpectedResult = expectedResult;
    if (parms)
        info.ApplyTransferParms(*parms);
    const std::uint64_t id = info.m_ullID;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commands.push_back(std::move(info));
    return id;
}

bool CRecordingCommandQueue::ClearQueue()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commands.clear();
    return true;
}

bool CRecordingCommandQueue::RemoveCommands(const std::vector<std::uint64_t>& ids)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::erase_if(m_commands, [&ids](const CommandInfo& info)
                  { return std::find(ids.begin(), ids.end(), info.m_ullID) != ids.end(); });
    return true;
}

bool CRecordingCommandQueue::NumberWaitingTransfers(int number, DWORD)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (CommandInfo& info : m_commands)
        if (info.IsUnnumberedWaitingPut())
            info.m_iBatchCount = number;
    return true;
}

void CRecordingCommandQueue::StartThread(BYTE noRefresh)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_starts.push_back(noRefresh);
}

std::vector<CommandInfo> CRecordingCommandQueue::GetCommands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

std::vector<BYTE> CRecordingCommandQueue::GetStartRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_starts;
}
