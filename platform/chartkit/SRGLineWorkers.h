#pragma once
// A few threads that lay lines out beside the thread that draws them. A batch is a
// number of units of work whose results the drawing thread can also make itself: the
// workers take free units in turn, each into results of its own, and the drawing thread
// takes the units no worker has taken and makes again those a worker has not finished
// when it needs them. So the drawing thread never waits for a worker, and a batch ends
// as soon on a busy machine as without workers. The values a batch reads stay theirs
// until the last of its threads has left it: its release runs then.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class SRGLineWorkers
{
public:
    class Batch
    {
    public:
        // work: makes a unit's results for a worker; release: runs once, when the
        // drawing thread has left the batch and no worker is in it.
        Batch(size_t units, std::function<void(const Batch&, size_t)> work, std::function<void()> release);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        size_t Units() const { return m_states.size(); }
        // The drawing thread takes a unit no worker has taken.
        bool Claim(size_t unit);
        // Whether a worker has finished the unit; its results may be read then.
        bool WorkerDone(size_t unit) const;
        // Whether the workers have finished every unit.
        bool AllWorkerDone() const;
        // Whether the drawing thread took the unit itself.
        bool Claimed(size_t unit) const;
        // Whether the drawing thread has left: what the workers make now is not used.
        bool Left() const { return m_bLeft.load(std::memory_order_acquire); }
        // The drawing thread is done with the batch.
        void Leave();

    private:
        friend class SRGLineWorkers;
        enum State : int
        {
            kFree,
            kWorking,
            kWorkerDone,
            kClaimed
        };
        // A worker's turn: takes free units until none is left.
        void Work();
        // false when the batch was released already.
        bool Enter();
        void Exit();

        std::vector<std::atomic<int>> m_states;
        std::function<void(const Batch&, size_t)> m_work;
        std::atomic<bool> m_bLeft{false};
        std::function<void()> m_release;
        // The threads in the batch, the drawing thread's own included until it leaves.
        std::atomic<int> m_nInside{1};
    };

    // The process's workers: one thread fewer than the machine's processors, at most
    // three; none on a single processor.
    static SRGLineWorkers& Shared();
    explicit SRGLineWorkers(int threads);
    ~SRGLineWorkers();
    SRGLineWorkers(const SRGLineWorkers&) = delete;
    SRGLineWorkers& operator=(const SRGLineWorkers&) = delete;

    // Wakes the workers ahead of a batch: a frame is about to be drawn.
    void Wake();
    // The frame is drawn: the workers sleep once their batches are done.
    void Rest();
    // Offers the batch's units to the workers.
    void Start(const std::shared_ptr<Batch>& batch);
    int Threads() const { return static_cast<int>(m_threads.size()); }
    // Workers asleep that no wake has reached yet.
    int Asleep();

private:
    void Run();
    // Under the lock: whether the caller is to wake a sleeping worker (which wakes the
    // others).
    bool Signal();

    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::deque<std::shared_ptr<Batch>> m_queue;
    bool m_bStop = false;
    // How long the workers stay awake after a wake, waiting for its batch.
    static constexpr std::chrono::microseconds kAwake{1000};
    std::chrono::steady_clock::time_point m_awake;
    uint64_t m_nWakes = 0;
    // Workers asleep that no notice has woken yet, and the notices given.
    int m_nUnwoken = 0;
    uint64_t m_nNotices = 0;
    // A wake reached one thread so far: the first thread it wakes wakes the rest.
    bool m_bRelay = false;
    std::vector<std::thread> m_threads;
};
