#include "HostCheckpointer.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
struct CheckpointQueue
{
    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable idle;
    std::vector<std::string> pending; // one entry per database file
    bool running = false;
    bool started = false;
    bool stopping = false;
    std::thread worker;
    std::atomic<long long> runs{0};
};

CheckpointQueue& Checkpoints()
{
    static CheckpointQueue* queue = new CheckpointQueue; // never destroyed: jobs may commit after exit starts
    return *queue;
}

// A connection of its own for each run: the thread keeps no file of a host that has gone.
// A new connection finds the log only with its first read: until then a checkpoint does
// nothing. Nothing syncs the disk: a host lives in a throwaway folder, a crash of the
// daemon keeps every commit (the system holds the pages), and a sync here slowed every job's
// commit that wrote to the log meanwhile. True when the checkpoint ran.
bool CheckpointFile(const std::string& path)
{
    sqlite3* db = nullptr;
    const bool ran =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA synchronous=OFF; PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ran;
}

void RunCheckpoints()
{
    CheckpointQueue& queue = Checkpoints();
    std::unique_lock<std::mutex> guard(queue.lock);
    while (!queue.stopping)
    {
        if (queue.pending.empty())
        {
            queue.idle.notify_all();
            queue.wake.wait(guard);
            continue;
        }
        std::vector<std::string> files;
        files.swap(queue.pending);
        queue.running = true;
        guard.unlock();
        for (const std::string& file : files)
        {
            if (CheckpointFile(file))
                ++queue.runs;
        }
        guard.lock();
        queue.running = false;
    }
    queue.idle.notify_all();
}

void StopCheckpoints()
{
    CheckpointQueue& queue = Checkpoints();
    {
        std::lock_guard<std::mutex> guard(queue.lock);
        queue.stopping = true;
        queue.pending.clear();
    }
    queue.wake.notify_one();
    if (queue.worker.joinable())
        queue.worker.join();
}
} // namespace

namespace HostCheckpointer
{
void Request(const char* path)
{
    if (!path || !*path)
        return;
    CheckpointQueue& queue = Checkpoints();
    // A committing job never waits here: the lock is held only to queue or take requests.
    std::unique_lock<std::mutex> guard(queue.lock, std::try_to_lock);
    if (!guard.owns_lock() || queue.stopping)
        return;
    if (std::find(queue.pending.begin(), queue.pending.end(), path) != queue.pending.end())
        return;
    queue.pending.emplace_back(path);
    if (!queue.started)
    {
        queue.started = true;
        queue.worker = std::thread(RunCheckpoints);
        std::atexit(StopCheckpoints);
    }
    guard.unlock();
    queue.wake.notify_one();
}

bool WaitIdle(int milliseconds)
{
    CheckpointQueue& queue = Checkpoints();
    std::unique_lock<std::mutex> guard(queue.lock);
    return queue.idle.wait_for(guard, std::chrono::milliseconds(milliseconds),
                               [&] { return queue.stopping || (queue.pending.empty() && !queue.running); });
}

long long Runs()
{
    return Checkpoints().runs.load();
}
} // namespace HostCheckpointer
