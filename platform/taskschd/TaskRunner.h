#pragma once
// Starts the store's tasks when they are due. A pass starts every enabled task of every
// folder whose next run has come: each program action with its argument text split as a
// command line (CommandLineToArguments), never through a shell. The task then records its
// last run, the result SCHED_S_TASK_RUNNING and its next run by its triggers; a program that
// cannot start records its error and the pass goes on. Started programs are watched: their
// exit code becomes the last result, and one that outlives its execution time limit, or is
// still running when its task comes due again, is ended (SCHED_S_TASK_TERMINATED).
#include "TaskScheduler.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace taskschd
{
inline constexpr long SCHED_S_TASK_RUNNING = 0x00041301;
inline constexpr long SCHED_S_TASK_TERMINATED = 0x00041306;

class TaskRunner
{
public:
    // The clock gives the local time now; the system's when empty.
    explicit TaskRunner(std::function<std::time_t()> clock = nullptr);
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // Starts the due tasks; how many programs started. kFail in result when the store
    // cannot be read.
    int RunPass(HRESULT* result = nullptr);
    // Records the results of programs that ended and ends those past their limit.
    void Reap();
    bool HasRunning() const { return !m_running.empty(); }

private:
    struct Running
    {
        std::string folder;
        std::string name;
        HANDLE process = nullptr;
        std::time_t deadline = -1;
    };
    void Record(const Running& running, long result);
    // Ends the program of the task still running, if any.
    void EndRunning(const std::string& folder, const std::string& name);

    std::function<std::time_t()> m_clock;
    std::vector<Running> m_running;
};
} // namespace taskschd
