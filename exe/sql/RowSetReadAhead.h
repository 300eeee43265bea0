#pragma once
// Row sets fetched on a thread of their own, in the order asked, while their caller works on
// the last ones. Each fetch holds its connection's statement lock, which the worker only
// tries for: a caller that waits for a fetch the worker has not begun runs it itself when it
// can have the lock (its own, or free), so a caller that holds the lock never waits on the
// worker.
#include <condition_variable>
#include <deque>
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

    // Queues fetch to run under lock after the fetches queued before it.
    void Start(CCriticalSection& lock, std::function<void()> fetch);
    // Waits until the oldest fetch not taken has run, and takes it; false when none is left.
    bool TakeOldest();
    // Waits until every queued fetch has run.
    void Settle();
    // Forgets every fetch: those not begun never run, a running one is waited for. True when
    // one had run.
    bool Drop();

private:
    enum class State
    {
        Queued,
        Running,
        Done
    };
    struct Fetch
    {
        CCriticalSection* lock;
        std::function<void()> run;
        State state;
    };
    void Run();
    // Runs the fetch, its lock held; m_mutex is held on entry and exit.
    void RunFetch(Fetch& fetch, std::unique_lock<std::mutex>& guard);
    // Until fetch has run, running it here when the worker has not begun it and the lock is had.
    void WaitFor(Fetch& fetch, std::unique_lock<std::mutex>& guard);
    bool DropLocked(std::unique_lock<std::mutex>& guard);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    // A deque keeps its elements in place as fetches are added and taken.
    std::deque<Fetch> m_fetches;
    bool m_bQuit = false;
};
