#include "CommandRecords.h"

#include "Clock.h"
#include "HostTimestamps.h"
#include "TimedTryLock.h"

#include <algorithm>
#include <ctime>

namespace
{
constexpr DWORD kLockStepMs = 100;
// Empty checks, 50 ms apart, before the worker ends.
constexpr int kIdleChecks = 3;
constexpr DWORD kIdleSleepMs = 50;
} // namespace

std::uint64_t CCommandRecords::NextId()
{
    std::uint64_t current = m_ullLastID.load();
    while (!m_ullLastID.compare_exchange_weak(current, current + 1))
    {
    }
    return current + 1;
}

bool CCommandRecords::Add(CommandInfo info, DWORD lockMs, const char* caller,
                          const std::function<bool(const CommandInfo& last)>& drop)
{
    CTimedTryLock lock(&m_csCommands, lockMs, kLockStepMs, caller);
    if (!lock.m_bLocked)
        return false;
    if (drop && !m_arrCommandInfo.empty() && drop(m_arrCommandInfo.back()))
        return false;
    m_arrCommandInfo.push_back(std::move(info));
    return true;
}

int CCommandRecords::Count() const
{
    return static_cast<int>(m_arrCommandInfo.size());
}

CommandInfo CCommandRecords::At(int index, DWORD lockMs, const char* caller)
{
    CTimedTryLock lock(&m_csCommands, lockMs, kLockStepMs, caller);
    if (!lock.m_bLocked || index < 0 || index >= static_cast<int>(m_arrCommandInfo.size()))
        return CommandInfo();
    return m_arrCommandInfo[index];
}

void CCommandRecords::SetAt(int index, const CommandInfo& info, DWORD lockMs, const char* caller)
{
    CTimedTryLock lock(&m_csCommands, lockMs, kLockStepMs, caller);
    if (lock.m_bLocked && index >= 0 && index < static_cast<int>(m_arrCommandInfo.size()))
        m_arrCommandInfo[index] = info;
}

void CCommandRecords::SetBatchCountAt(int index, int count, DWORD lockMs, const char* caller)
{
    CTimedTryLock lock(&m_csCommands, lockMs, kLockStepMs, caller);
    if (lock.m_bLocked && index >= 0 && index < static_cast<int>(m_arrCommandInfo.size()))
        m_arrCommandInfo[index].m_iBatchCount = count;
}

void CCommandRecords::RemoveAt(int index, DWORD lockMs, const char* caller)
{
    CTimedTryLock lock(&m_csCommands, lockMs, kLockStepMs, caller);
    if (lock.m_bLocked && index >= 0 && index < static_cast<int>(m_arrCommandInfo.size()))
        m_arrCommandInfo.erase(m_arrCommandInfo.begin() + index);
}

void CCommandRecords::Clear(const std::atomic<bool>& running, DWORD lockMs, const char* caller)
{
    CTimedTryLock lock(&m_csCommands, lockMs, kLockStepMs, caller);
    if (lock.m_bLocked && !running)
        m_arrCommandInfo.clear();
}

bool CCommandRecords::RemoveIds(const std::vector<std::uint64_t>& ids, const std::atomic<bool>& running,
                                DWORD lockMs, const char* caller)
{
    CTimedTryLock lock(&m_csCommands, lockMs, kLockStepMs, caller);
    if (!lock.m_bLocked || running)
        return false;
    std::erase_if(m_arrCommandInfo, [&ids](const CommandInfo& info)
                  { return std::find(ids.begin(), ids.end(), info.m_ullID) != ids.end(); });
    return true;
}

bool CCommandRecords::NumberWaitingTransfers(int number, DWORD lockMs, const char* caller,
                                             const std::function<void(CommandInfo&)>& numbered)
{
    CTimedTryLock lock(&m_csCommands, lockMs, kLockStepMs, caller);
    if (!lock.m_bLocked)
        return false;
    for (CommandInfo& info : m_arrCommandInfo)
        if (info.IsUnnumberedWaitingPut())
        {
            info.m_iBatchCount = number;
            if (numbered)
                numbered(info);
        }
    return true;
}

std::optional<CommandInfo> CCommandRecords::FirstWaiting(bool markRunning, DWORD lockMs, const char* caller)
{
    CTimedTryLock lock(&m_csCommands, lockMs, kLockStepMs, caller);
    if (!lock.m_bLocked)
        return std::nullopt;
    for (CommandInfo& waiting : m_arrCommandInfo)
        if (waiting.m_strStatus == "Waiting")
        {
            if (markRunning)
                waiting.m_strStatus = "Running";
            return waiting;
        }
    return CommandInfo();
}

bool CCommandRecords::Store(const CommandInfo& info, DWORD lockMs, const char* caller)
{
    CTimedTryLock lock(&m_csCommands, lockMs, kLockStepMs, caller);
    if (!lock.m_bLocked)
        return false;
    for (CommandInfo& stored : m_arrCommandInfo)
        if (stored.m_ullID == info.m_ullID)
        {
            stored = info;
            break;
        }
    return true;
}

std::optional<bool> CCommandRecords::FailWaiting(const CString& system, const CString& status, const CString* errorText,
                                                 DWORD lockMs, const char* caller)
{
    CTimedTryLock lock(&m_csCommands, lockMs, kLockStepMs, caller);
    if (!lock.m_bLocked)
        return std::nullopt;
    bool othersWait = false;
    for (CommandInfo& info : m_arrCommandInfo)
    {
        if (info.m_strStatus != "Waiting")
            continue;
        if (info.m_strSystem.CompareNoCase(system) != 0)
        {
            othersWait = true;
            continue;
        }
        if (errorText)
            info.m_strErrorText = *errorText;
        info.m_strCompleted = FormatHostTimestamp(std::time(nullptr), false, true);
        info.m_bSucceeded = FALSE;
        info.m_strStatus = status;
    }
    return othersWait;
}

bool CCommandRecords::ReadyToStart(const std::atomic<bool>& running, DWORD lockMs, const char* caller,
                                   const StartHooks& hooks)
{
    bool hasRecords = false;
    {
        CTimedTryLock lock(&m_csCommands, lockMs, kLockStepMs, caller);
        if (!lock.m_bLocked)
            return false;
        hasRecords = !m_arrCommandInfo.empty();
    }
    const bool refreshed = hooks.refreshView();
    if (!hasRecords && !refreshed)
        return false;
    if (!refreshed && !hooks.createView())
        return false;
    if (!hasRecords || running)
        return false;
    for (;;)
    {
        const std::optional<CommandInfo> first = FirstWaiting(false, lockMs, caller);
        if (!first || first->m_ullID == 0)
            return false;
        CString errorText;
        if (hooks.reach(*first, errorText))
            return true;
        const CString failed = "The connection attempt to system " + first->m_strSystem + " failed!";
        hooks.reportUnreachable(failed);
        const std::optional<bool> othersWait =
            FailWaiting(first->m_strSystem, "Failed " + failed + (errorText.IsEmpty() ? CString() : " " + errorText),
                        hooks.failureIsErrorText ? &failed : nullptr, lockMs, caller);
        if (!othersWait)
            return false;
        hooks.refreshView();
        if (!*othersWait)
            return false;
    }
}

void CCommandRecords::RunWaiting(DWORD lockMs, const char* caller, const std::function<void(CommandInfo&)>& run,
                                 const std::function<void(const CommandInfo&)>& done)
{
    int idle = 0;
    for (;;)
    {
        std::optional<CommandInfo> info = FirstWaiting(true, lockMs, caller);
        if (!info)
            return;
        if (info->m_ullID == 0)
        {
            if (++idle >= kIdleChecks)
                return;
            Sleep(kIdleSleepMs);
            continue;
        }
        idle = 0;
        run(*info);
        if (!Store(*info, lockMs, caller))
            return;
        done(*info);
    }
}
