#pragma once
// One row set fetched on a thread of its own while its caller works on the last one. The
// fetch holds its connection's statement lock, which the worker only tries for: a caller
// that asks for the result before the worker has the lock runs the fetch itself, so a caller
// that holds the lock never waits on the worker.
#include "OdbcApi.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class CCriticalSection;

class CRowSetReadAhead
{
public:
    CRowSetReadAhead() = default;
    ~CRowSetReadAhead();
    CRowSetReadAhead(const CRowSetReadAhead&) = delete;
    CRowSetReadAhead& operator=(const CRowSetReadAhead&) = delete;

    // Runs fetch on the worker under lock; a fetch not taken is dropped first.
    void Start(CCriticalSection& lock, std::function<SQLRETURN(SQLULEN& rows)> fetch);
    // Waits until the started fetch has run (on this thread when the worker has not begun
    // it and the lock can be had here). True when a result waits to be taken.
    bool Settle();
    // Settles, then gives the result of the fetch and the rows it brought, once.
    bool Take(SQLRETURN& rc, SQLULEN& rows);
    // Forgets the started fetch: one not begun never runs, one running is waited for. True
    // when a fetch had run.
    bool Drop();

private:
    enum class State
    {
        Idle,
        Queued,
        Fetching,
        Done
    };
    void Run();
    // Runs the queued fetch on this thread, its lock taken; m_mutex is held on entry and exit.
    void Fetch(std::unique_lock<std::mutex>& guard);
    bool SettleLocked(std::unique_lock<std::mutex>& guard);
    bool DropLocked(std::unique_lock<std::mutex>& guard);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    State m_state = State::Idle;
    bool m_bQuit = false;
    CCriticalSection* m_pLock = nullptr;
    std::function<SQLRETURN(SQLULEN& rows)> m_fetch;
    SQLRETURN m_rc = SQL_SUCCESS;
    SQLULEN m_rows = 0;
};
