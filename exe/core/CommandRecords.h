#pragma once
// The records of a background command queue and the worker mechanism its queues share:
// records are copied in and out under a timed lock, waiting ones run in insertion order
// and every record stays after it ran. The caller names itself in each call for the lock.
#include "RemoteCommand.h"
#include "SyncObjects.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CCommandRecords
{
public:
    // What a queue's start supplies: its status view and how its systems are reached.
    struct StartHooks
    {
        // Refreshes the queue's status view; false when it is not shown.
        std::function<bool()> refreshView;
        // Shows the queue's status view; false when it cannot be made.
        std::function<bool()> createView;
        // Whether the record's system can be reached, with any text of why not.
        std::function<bool(const CommandInfo&, CString& errorText)> reach;
        // Tells of a system that cannot be reached.
        std::function<void(const CString& failed)> reportUnreachable;
        // A failed record keeps the failure as its error text too.
        bool failureIsErrorText = false;
    };

    std::uint64_t NextId();

    // Appends the record unless drop says so of the last one kept; whether it was appended.
    bool Add(CommandInfo info, DWORD lockMs, const char* caller,
             const std::function<bool(const CommandInfo& last)>& drop = {});
    int Count() const;
    CommandInfo At(int index, DWORD lockMs, const char* caller);
    void SetAt(int index, const CommandInfo& info, DWORD lockMs, const char* caller);
    void SetBatchCountAt(int index, int count, DWORD lockMs, const char* caller);
    void RemoveAt(int index, DWORD lockMs, const char* caller);
    // Removes every record unless a worker runs.
    void Clear(const std::atomic<bool>& running, DWORD lockMs, const char* caller);
    // Removes the records of the ids unless a worker runs; false when it runs or the lock
    // cannot be had, and nothing is removed then.
    bool RemoveIds(const std::vector<std::uint64_t>& ids, const std::atomic<bool>& running, DWORD lockMs,
                   const char* caller);
    // Waiting "put" records with a batch count of -1 get the number as their count, and
    // numbered (when given) sees each of them after; false when the lock cannot be had.
    bool NumberWaitingTransfers(int number, DWORD lockMs, const char* caller,
                                const std::function<void(CommandInfo&)>& numbered = {});

    // Whether a worker should start: there are records, the status view is shown (made
    // when missing) and no worker runs. The first waiting record's system decides; an
    // unreachable one fails only its own waiting records, and the next system's first
    // record is tried.
    bool ReadyToStart(const std::atomic<bool>& running, DWORD lockMs, const char* caller, const StartHooks& hooks);

    // The worker's loop: each waiting record is marked "Running", handed to run and
    // written back, then to done. It ends after a few empty checks 50 ms apart, or when
    // the lock cannot be had.
    void RunWaiting(DWORD lockMs, const char* caller, const std::function<void(CommandInfo&)>& run,
                    const std::function<void(const CommandInfo&)>& done);

private:
    // A copy of the first waiting record (id 0 when none), marked "Running" when asked;
    // nothing when the lock cannot be had.
    std::optional<CommandInfo> FirstWaiting(bool markRunning, DWORD lockMs, const char* caller);
    bool Store(const CommandInfo& info, DWORD lockMs, const char* caller);
    // Fails the system's waiting records; whether other systems' records still wait,
    // nothing when the lock cannot be had.
    std::optional<bool> FailWaiting(const CString& system, const CString& status, const CString* errorText,
                                    DWORD lockMs, const char* caller);

    CCriticalSection m_csCommands;
    std::vector<CommandInfo> m_arrCommandInfo;
    std::atomic<std::uint64_t> m_ullLastID{0};
};
