#include "RecordingCommandQueue.h"

#include "HostTimestamps.h"
#include "TextHelpers.h"

#include <atomic>
#include <ctime>

namespace
{
// Identifiers are unique in the process; the first is 1, none is 0.
std::atomic<std::uint64_t> g_lastId{0};
} // namespace

void CRecordingCommandQueue::AddCommand(const CString& system, const CString& command, const CString& expectedResult,
                                        int kind, const TransferParms* parms, BOOL)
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
    {
        info.m_bBinary = parms->m_bBinary;
        info.m_bOwnSettingsKey = parms->m_bOwnSettingsKey;
        info.m_iTransferMethod = parms->m_iTransferMethod;
        info.m_iBatchIndex = parms->m_iBatchIndex;
        info.m_iBatchCount = parms->m_iBatchCount;
        info.m_bTransferOption = parms->m_bTransferOption;
        info.m_iShowWindow = parms->m_iShowWindow;
        info.m_dSizeKB = parms->m_dSizeKB;
        info.m_strLocalPath = parms->m_strLocalPath;
        info.m_strRemotePath = parms->m_strRemotePath;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commands.push_back(std::move(info));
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
