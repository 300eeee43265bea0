#pragma once
// The PC's scheduled tasks in the shapes of the Task Scheduler 2.0 interface: a service
// that connects for the current user, task folders by path ("\" the root), their
// registered tasks (name, state, next and last run as automation dates, last result),
// registration and deletion. The tasks live in a per-user store
// (<XDG config>/KVD/tasks.db) that several processes may use at once.
#include "Win32Types.h"

#include <string>
#include <vector>

namespace taskschd
{
inline constexpr HRESULT kOk = 0;
inline constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT kFileNotFound = static_cast<HRESULT>(0x80070002);
inline constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057);

enum TASK_STATE
{
    TASK_STATE_UNKNOWN = 0,
    TASK_STATE_DISABLED = 1,
    TASK_STATE_QUEUED = 2,
    TASK_STATE_READY = 3,
    TASK_STATE_RUNNING = 4
};
// The task is listed only when GetTasks is asked for hidden ones.
inline constexpr long TASK_ENUM_HIDDEN = 1;

struct RegisteredTask
{
    std::string name;
    int state = TASK_STATE_UNKNOWN;
    // Days since 30 December 1899 (local time); 0 for never.
    double nextRunTime = 0;
    double lastRunTime = 0;
    long lastTaskResult = 0;
    bool hidden = false;
};

class TaskFolder
{
public:
    const std::string& GetPath() const { return m_path; }
    HRESULT GetTasks(long flags, std::vector<RegisteredTask>& tasks) const;
    // Removes the task of exactly that name; kFileNotFound when there is none.
    HRESULT DeleteTask(const std::string& name, long flags);
    // Adds or replaces the task of that name.
    HRESULT RegisterTask(const RegisteredTask& task);

private:
    friend class TaskService;
    std::string m_store;
    std::string m_path;
};

class TaskService
{
public:
    // Opens the current user's store; kFail when it cannot be made or read.
    HRESULT Connect();
    bool IsConnected() const { return !m_store.empty(); }
    // The folder of that path ("\" or "\Name"), made on first use; kFail unconnected.
    HRESULT GetFolder(const std::string& path, TaskFolder& folder);

    // The store's file; a test may point it elsewhere (empty: the user's own).
    static void SetStorePath(const std::string& path);
    static std::string StorePath();

private:
    std::string m_store;
};

// An automation date for a local time, and back; false for a date before 1900 or after 9999.
double ToAutomationDate(std::time_t local);
bool FromAutomationDate(double date, std::time_t& local);
} // namespace taskschd
