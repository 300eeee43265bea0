#include "RowSetReadAhead.h"

#include "SyncObjects.h"

#include <algorithm>
#include <chrono>

CRowSetReadAhead::~CRowSetReadAhead()
{
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        DropLocked(guard);
        m_bQuit = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CRowSetReadAhead::Start(CCriticalSection& lock, std::function<void()> fetch)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
        m_fetches.push_back({&lock, std::move(fetch), State::Queued});
    }
    m_changed.notify_all();
}

void CRowSetReadAhead::RunFetch(Fetch& fetch, std::unique_lock<std::mutex>& guard)
{
    fetch.state = State::Running;
    const std::function<void()> run = std::move(fetch.run);
    CCriticalSection* const lock = fetch.lock;
    guard.unlock();
    run();
    lock->Unlock();
    guard.lock();
    fetch.state = State::Done;
    m_changed.notify_all();
}

void CRowSetReadAhead::WaitFor(Fetch& fetch, std::unique_lock<std::mutex>& guard)
{
    // Every fetch before this one has run: when the worker has not begun it, it runs here.
    while (fetch.state != State::Done)
    {
        if (fetch.state == State::Queued && fetch.lock->TryLock())
            RunFetch(fetch, guard);
        else
            m_changed.wait(guard);
    }
}

bool CRowSetReadAhead::TakeOldest()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    if (m_fetches.empty())
        return false;
    WaitFor(m_fetches.front(), guard);
    m_fetches.pop_front();
    return true;
}

void CRowSetReadAhead::Settle()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    // By place: the deque may grow while a fetch runs unlocked.
    for (size_t i = 0; i < m_fetches.size(); ++i)
        WaitFor(m_fetches[i], guard);
}

bool CRowSetReadAhead::DropLocked(std::unique_lock<std::mutex>& guard)
{
    // Those not begun go; a running one is waited for.
    while (!m_fetches.empty() && m_fetches.back().state == State::Queued)
        m_fetches.pop_back();
    m_changed.wait(guard,
                   [this]
                   {
                       return std::none_of(m_fetches.begin(), m_fetches.end(),
                                           [](const Fetch& fetch) { return fetch.state == State::Running; });
                   });
    const bool ran = !m_fetches.empty();
    m_fetches.clear();
    return ran;
}

bool CRowSetReadAhead::Drop()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    return DropLocked(guard);
}

void CRowSetReadAhead::Run()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    for (;;)
    {
        const auto queued = [this] {
            return std::find_if(m_fetches.begin(), m_fetches.end(),
                                [](const Fetch& f) { return f.state != State::Done; });
        };
        m_changed.wait(guard,
                       [&] { return m_bQuit || (queued() != m_fetches.end() && queued()->state == State::Queued); });
        if (m_bQuit)
            return;
        // Only tried: the thread that holds the lock may be the one that will ask for the rows.
        Fetch& fetch = *queued();
        if (fetch.lock->TryLock())
            RunFetch(fetch, guard);
        else
            m_changed.wait_for(guard, std::chrono::microseconds(200));
    }
}
