#include "RowSetReadAhead.h"

#include "SyncObjects.h"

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

void CRowSetReadAhead::Start(CCriticalSection& lock, std::function<SQLRETURN(SQLULEN& rows)> fetch)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    DropLocked(guard);
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
    m_pLock = &lock;
    m_fetch = std::move(fetch);
    m_state = State::Queued;
    guard.unlock();
    m_changed.notify_all();
}

void CRowSetReadAhead::Fetch(std::unique_lock<std::mutex>& guard)
{
    m_state = State::Fetching;
    const std::function<SQLRETURN(SQLULEN&)> fetch = std::move(m_fetch);
    m_fetch = nullptr;
    CCriticalSection* const lock = m_pLock;
    guard.unlock();
    SQLULEN rows = 0;
    const SQLRETURN rc = fetch(rows);
    lock->Unlock();
    guard.lock();
    m_rc = rc;
    m_rows = rows;
    m_state = State::Done;
    m_changed.notify_all();
}

bool CRowSetReadAhead::SettleLocked(std::unique_lock<std::mutex>& guard)
{
    // Not begun: the lock free or this thread's own, the fetch runs here.
    if (m_state == State::Queued && m_pLock->TryLock())
        Fetch(guard);
    m_changed.wait(guard, [this] { return m_state == State::Idle || m_state == State::Done; });
    return m_state == State::Done;
}

bool CRowSetReadAhead::DropLocked(std::unique_lock<std::mutex>& guard)
{
    if (m_state == State::Queued)
    {
        m_fetch = nullptr;
        m_state = State::Idle;
    }
    m_changed.wait(guard, [this] { return m_state == State::Idle || m_state == State::Done; });
    const bool ran = m_state == State::Done;
    m_state = State::Idle;
    return ran;
}

bool CRowSetReadAhead::Settle()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    return SettleLocked(guard);
}

bool CRowSetReadAhead::Take(SQLRETURN& rc, SQLULEN& rows)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    if (!SettleLocked(guard))
        return false;
    rc = m_rc;
    rows = m_rows;
    m_state = State::Idle;
    return true;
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
        m_changed.wait(guard, [this] { return m_bQuit || m_state == State::Queued; });
        if (m_bQuit)
            return;
        // Only tried: the thread that holds the lock may be the one that will ask for the rows.
        if (m_pLock->TryLock())
            Fetch(guard);
        else
            m_changed.wait_for(guard, std::chrono::microseconds(200));
    }
}
