#pragma once
// Runs the host's batch jobs: each job whose queue lets it go runs its command in a job
// of its own (its own QTEMP and library list) through the command interpreter, on a
// thread of its own, and ends on the output queue with its job log as QPJOBLOG.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HostStore;
struct HostBatchJob;
struct CommandOutcome;

class HostBatchRunner
{
public:
    explicit HostBatchRunner(HostStore& store);
    ~HostBatchRunner();
    HostBatchRunner(const HostBatchRunner&) = delete;
    HostBatchRunner& operator=(const HostBatchRunner&) = delete;

    void Wake();
    // False when no job of that name runs.
    bool End(const std::string& qualified, bool immediate, int delaySeconds);

    // Test hooks, unset in the daemon: on the runner's thread once a job shows *ACTIVE and
    // before it runs; on an ender's thread when End must wait for the runner's lock.
    static std::function<void(const std::string& qualified)> s_onTaken;
    static std::function<void()> s_onEndWaits;

    // The job log of a batch job: its start, the command, the messages it sent (with their
    // second-level texts at log text *SECLVL) and its end.
    static std::string FormatJobLog(const HostBatchJob& job, const std::vector<std::string>& lines,
                                    const CommandOutcome& outcome, bool ended, int endCode);

private:
    struct Running
    {
        std::atomic<bool> ending{false};
        std::atomic<bool> finished{false};
        std::atomic<int64_t> endAtMs{0}; // a controlled end's deadline, steady clock; 0: none
        std::thread thread;
    };
    void Loop();
    void Run(const HostBatchJob& job, Running& running);
    void Reap(bool all);

    HostStore& m_store;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_woken = false;
    std::map<std::string, std::unique_ptr<Running>> m_running;
    std::thread m_thread;
};
