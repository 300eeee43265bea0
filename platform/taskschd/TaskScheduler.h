#pragma once
// The PC's scheduled tasks in the shapes of the Task Scheduler 2.0 interface: a service
// that connects for the current user, task folders by path ("\" the root), their
// registered tasks (name, state, next and last run as automation dates, last result) with
// their definitions (principal, triggers, program actions, settings), registration and
// deletion. The tasks live in a per-user store (<XDG data>/KVD/tasks.db) that several
// processes may use at once. The store keeps tasks; the runner (TaskRunner.h) starts them.
#include "Win32Types.h"

#include <ctime>
#include <string>
#include <vector>

namespace taskschd
{
inline constexpr HRESULT kOk = 0;
inline constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT kFileNotFound = static_cast<HRESULT>(0x80070002);
inline constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT kAccessDenied = static_cast<HRESULT>(0x80070005);
inline constexpr HRESULT kAlreadyExists = static_cast<HRESULT>(0x800700B7);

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

enum TASK_TRIGGER_TYPE2
{
    TASK_TRIGGER_TIME = 1,
    TASK_TRIGGER_DAILY = 2,
    TASK_TRIGGER_WEEKLY = 3,
    TASK_TRIGGER_MONTHLY = 4
};
enum TASK_LOGON_TYPE
{
    TASK_LOGON_NONE = 0,
    TASK_LOGON_PASSWORD = 1,
    TASK_LOGON_S4U = 2,
    TASK_LOGON_INTERACTIVE_TOKEN = 3
};
enum TASK_RUNLEVEL_TYPE
{
    TASK_RUNLEVEL_LUA = 0,
    TASK_RUNLEVEL_HIGHEST = 1
};
enum TASK_INSTANCES_POLICY
{
    TASK_INSTANCES_PARALLEL = 0,
    TASK_INSTANCES_QUEUE = 1,
    TASK_INSTANCES_IGNORE_NEW = 2,
    TASK_INSTANCES_STOP_EXISTING = 3
};
inline constexpr long TASK_CREATE = 2;
inline constexpr long TASK_UPDATE = 4;
inline constexpr long TASK_CREATE_OR_UPDATE = 6;
// The one access entry the store reads from a task's security descriptor: deletion denied
// to everyone.
inline constexpr const char* kDenyDeleteToEveryone = "(D;;SD;;;WD)";

struct TaskTrigger
{
    int type = TASK_TRIGGER_TIME;
    std::string id;
    // YYYY-MM-DDTHH:MM:SS, local time.
    std::string startBoundary;
    // Durations as "PT1H", "P1D"; empty when the trigger does not repeat.
    std::string repetitionInterval;
    std::string repetitionDuration;
    // Weekly: the days as TASK_SUNDAY | TASK_MONDAY ...; monthly: bit n - 1 for day n. A
    // trigger without days takes the start boundary's day.
    int daysOfWeek = 0;
    long daysOfMonth = 0;
};

inline constexpr int TASK_SUNDAY = 0x1;
inline constexpr int TASK_MONDAY = 0x2;
inline constexpr int TASK_TUESDAY = 0x4;
inline constexpr int TASK_WEDNESDAY = 0x8;
inline constexpr int TASK_THURSDAY = 0x10;
inline constexpr int TASK_FRIDAY = 0x20;
inline constexpr int TASK_SATURDAY = 0x40;

// The first time at or after notBefore that the trigger fires (local time), -1 when it
// fires no more: a time trigger at its start; a daily one each day at the start's time,
// and every repetition interval after it within the repetition duration; a weekly one on
// its days, a monthly one on its days of the month (a month without the day is skipped),
// at the start's time. Nothing fires before the start boundary.
std::time_t NextTriggerTime(const TaskTrigger& trigger, std::time_t notBefore);
// Seconds of a duration "P[nD][T[nH][nM][nS]]" ("PT8H", "P1D"); -1 when empty or not one.
long long DurationSeconds(const std::string& text);
// A local YYYY-MM-DDTHH:MM:SS (what follows the seconds is ignored); false when it is not one.
bool ParseStartBoundary(const std::string& text, std::time_t& local);

struct ExecAction
{
    std::string path;
    std::string arguments;
};

struct TaskDefinition
{
    std::string author;
    std::string description;
    std::string userId;
    int logonType = TASK_LOGON_INTERACTIVE_TOKEN;
    int runLevel = TASK_RUNLEVEL_LUA;
    std::vector<TaskTrigger> triggers;
    std::vector<ExecAction> actions;
    std::string executionTimeLimit;
    bool allowDemandStart = true;
    int multipleInstances = TASK_INSTANCES_IGNORE_NEW;
    bool enabled = true;
};

// The earliest next run of the definition's triggers at or after notBefore, as an
// automation date; 0 for none.
double NextRunTime(const TaskDefinition& definition, std::time_t notBefore);
// The first run of a definition as an automation date (NextRunTime from the earliest time
// there is), 0 when it has none.
double FirstStart(const TaskDefinition& definition);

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
    // Removes the task of exactly that name; kFileNotFound when there is none,
    // kAccessDenied when its security descriptor denies deletion.
    HRESULT DeleteTask(const std::string& name, long flags);
    // Adds or replaces the task of that name (with an empty definition).
    HRESULT RegisterTask(const RegisteredTask& task);
    // Registers the definition under the name: TASK_CREATE refuses an existing task,
    // TASK_UPDATE a missing one, TASK_CREATE_OR_UPDATE takes either. The task is ready
    // (or disabled), its next run its first trigger's start, its last run never. The
    // security descriptor is kept as given; one denying deletion to everyone makes
    // DeleteTask refuse the task.
    HRESULT RegisterTaskDefinition(const std::string& name, const TaskDefinition& definition, long flags, int logonType,
                                   const std::string& securityDescriptor);
    // The definition of the task of that name; kFileNotFound when there is none.
    HRESULT GetDefinition(const std::string& name, TaskDefinition& definition) const;
    // A run's outcome: its last run and result, and the next run (0: none); kFileNotFound
    // when the task is gone.
    HRESULT RecordRun(const std::string& name, double lastRun, long lastResult, double nextRun);
    // The result of the last run alone, once it has ended.
    HRESULT RecordResult(const std::string& name, long lastResult);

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
    // The paths of every folder of the store, "\" first.
    HRESULT GetFolderPaths(std::vector<std::string>& paths);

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
