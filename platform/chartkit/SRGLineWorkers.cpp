#include "SRGLineWorkers.h"

#include <algorithm>
#include <chrono>

SRGLineWorkers::Batch::Batch(size_t units, std::function<void(const Batch&, size_t)> work,
                             std::function<void()> release)
    : m_states(units), m_work(std::move(work)), m_release(std::move(release))
{
    for (std::atomic<int>& state : m_states)
        state.store(kFree, std::memory_order_relaxed);
}

SRGLineWorkers::Batch::~Batch()
{
    // A batch its drawing thread never left still holds its values.
    Leave();
}

bool SRGLineWorkers::Batch::Claim(size_t unit)
{
    int expected = kFree;
    return m_states[unit].compare_exchange_strong(expected, kClaimed, std::memory_order_relaxed);
}

bool SRGLineWorkers::Batch::WorkerDone(size_t unit) const
{
    return m_states[unit].load(std::memory_order_acquire) == kWorkerDone;
}

bool SRGLineWorkers::Batch::AllWorkerDone() const
{
    for (size_t unit = 0; unit < m_states.size(); ++unit)
        if (!WorkerDone(unit))
            return false;
    return true;
}

bool SRGLineWorkers::Batch::Claimed(size_t unit) const
{
    return m_states[unit].load(std::memory_order_relaxed) == kClaimed;
}

bool SRGLineWorkers::Batch::Enter()
{
    int inside = m_nInside.load(std::memory_order_acquire);
    while (inside > 0)
        if (m_nInside.compare_exchange_weak(inside, inside + 1, std::memory_order_acq_rel))
            return true;
    return false;
}

void SRGLineWorkers::Batch::Exit()
{
    if (m_nInside.fetch_sub(1, std::memory_order_acq_rel) == 1 && m_release)
        m_release();
}

void SRGLineWorkers::Batch::Leave()
{
    if (m_bLeft.exchange(true, std::memory_order_acq_rel))
        return;
    Exit();
}

void SRGLineWorkers::Batch::Work()
{
    if (!Enter())
        return;
    for (size_t unit = 0; unit < m_states.size(); ++unit)
    {
        int expected = kFree;
        if (!m_states[unit].compare_exchange_strong(expected, kWorking, std::memory_order_relaxed))
            continue;
        m_work(*this, unit);
        m_states[unit].store(kWorkerDone, std::memory_order_release);
    }
    Exit();
}

SRGLineWorkers& SRGLineWorkers::Shared()
{
    static SRGLineWorkers workers(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3));
    return workers;
}

SRGLineWorkers::SRGLineWorkers(int threads)
{
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { Run(); });
}

SRGLineWorkers::~SRGLineWorkers()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_queued.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void SRGLineWorkers::Wake()
{
    if (m_threads.empty())
        return;
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        m_awake = std::chrono::steady_clock::now();
        ++m_nWakes;
        wake = Signal();
    }
    if (wake)
        m_queued.notify_one();
}

bool SRGLineWorkers::Signal()
{
    // A thread awake, or woken already, takes the batch without another wake, which
    // costs its waker dearly. The waker wakes one thread, which wakes the others: each
    // thread woken costs its waker a switch into the kernel's scheduler.
    if (m_nUnwoken == 0)
        return false;
    m_nUnwoken = 0;
    ++m_nNotices;
    m_bRelay = true;
    return true;
}

void SRGLineWorkers::Rest()
{
    std::lock_guard lock(m_mutex);
    m_awake = std::chrono::steady_clock::time_point();
}

int SRGLineWorkers::Asleep()
{
    std::lock_guard lock(m_mutex);
    return m_nUnwoken;
}

void SRGLineWorkers::Start(const std::shared_ptr<Batch>& batch)
{
    if (m_threads.empty() || batch->Units() == 0)
        return;
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(batch);
        wake = Signal();
    }
    if (wake)
        m_queued.notify_one();
}

void SRGLineWorkers::Run()
{
    uint64_t wakes = 0;
    bool worked = false;
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        // Awake for a while after a wake, until its batch comes: a frame's batch follows
        // its wake at once, and a sleeping thread takes long to wake. After a batch, asleep.
        if (m_queue.empty() && (worked || std::chrono::steady_clock::now() - m_awake > kAwake))
        {
            ++m_nUnwoken;
            const uint64_t notices = m_nNotices;
            m_queued.wait(lock, [&] { return m_bStop || !m_queue.empty() || m_nWakes != wakes; });
            if (m_nNotices == notices)
                --m_nUnwoken;
        }
        // The first thread a wake reaches wakes the others, outside the lock.
        if (m_bRelay)
        {
            m_bRelay = false;
            lock.unlock();
            m_queued.notify_all();
            lock.lock();
        }
        worked = false;
        wakes = m_nWakes;
        if (m_bStop)
            return;
        if (m_queue.empty())
        {
            lock.unlock();
            std::this_thread::yield();
            lock.lock();
            continue;
        }
        std::shared_ptr<Batch> batch = m_queue.front();
        lock.unlock();
        batch->Work();
        lock.lock();
        // Every unit of it is taken now.
        if (!m_queue.empty() && m_queue.front() == batch)
            m_queue.pop_front();
        worked = true;
    }
}
