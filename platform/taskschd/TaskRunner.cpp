#include "TaskRunner.h"

#include "KernelObjects.h"
#include "Processes.h"
#include "Shell.h"

namespace taskschd
{
namespace
{
long FromWin32(DWORD error)
{
    return static_cast<long>(static_cast<HRESULT>(0x80070000u | (error & 0xFFFFu)));
}

bool OpenFolder(const std::string& path, TaskFolder& folder)
{
    TaskService service;
    return service.Connect() == kOk && service.GetFolder(path, folder) == kOk;
}
} // namespace

TaskRunner::TaskRunner(std::function<std::time_t()> clock) : m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return std::time(nullptr); };
}

TaskRunner::~TaskRunner()
{
    // The programs go on running; only the handles go.
    for (const Running& running : m_running)
        CloseHandle(running.process);
}

int TaskRunner::RunPass(HRESULT* result)
{
    if (result)
        *result = kOk;
    TaskService service;
    std::vector<std::string> folders;
    if (service.Connect() != kOk || service.GetFolderPaths(folders) != kOk)
    {
        if (result)
            *result = kFail;
        return 0;
    }
    const std::time_t now = m_clock();
    int started = 0;
    for (const std::string& path : folders)
    {
        TaskFolder folder;
        std::vector<RegisteredTask> tasks;
        if (service.GetFolder(path, folder) != kOk || folder.GetTasks(TASK_ENUM_HIDDEN, tasks) != kOk)
            continue;
        for (const RegisteredTask& task : tasks)
        {
            std::time_t due = 0;
            if (task.state == TASK_STATE_DISABLED || !FromAutomationDate(task.nextRunTime, due) || due > now)
                continue;
            TaskDefinition definition;
            if (folder.GetDefinition(task.name, definition) != kOk || !definition.enabled)
                continue;
            EndRunning(path, task.name);
            long outcome = SCHED_S_TASK_RUNNING;
            for (const ExecAction& action : definition.actions)
            {
                PROCESS_INFORMATION process;
                if (!CreateProcess(action.path.c_str(), CommandLineToArguments(action.arguments), 0, nullptr, nullptr,
                                   &process))
                {
                    outcome = FromWin32(GetLastError());
                    continue;
                }
                const long long limit = DurationSeconds(definition.executionTimeLimit);
                m_running.push_back({path, task.name, process.hProcess,
                                     limit > 0 ? now + static_cast<std::time_t>(limit) : std::time_t(-1)});
                ++started;
            }
            folder.RecordRun(task.name, ToAutomationDate(now), outcome, NextRunTime(definition, now + 1));
        }
    }
    return started;
}

void TaskRunner::Reap()
{
    const std::time_t now = m_clock();
    for (auto it = m_running.begin(); it != m_running.end();)
    {
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(it->process, &code);
        if (code == STILL_ACTIVE && it->deadline != -1 && now >= it->deadline)
        {
            TerminateProcess(it->process, 1);
            WaitForSingleObject(it->process, INFINITE);
            Record(*it, SCHED_S_TASK_TERMINATED);
        }
        else if (code != STILL_ACTIVE)
            Record(*it, static_cast<long>(code));
        else
        {
            ++it;
            continue;
        }
        CloseHandle(it->process);
        it = m_running.erase(it);
    }
}

void TaskRunner::Record(const Running& running, long result)
{
    TaskFolder folder;
    if (OpenFolder(running.folder, folder))
        folder.RecordResult(running.name, result);
}

void TaskRunner::EndRunning(const std::string& folder, const std::string& name)
{
    for (auto it = m_running.begin(); it != m_running.end(); ++it)
        if (it->folder == folder && it->name == name)
        {
            DWORD code = STILL_ACTIVE;
            GetExitCodeProcess(it->process, &code);
            if (code == STILL_ACTIVE)
            {
                TerminateProcess(it->process, 1);
                WaitForSingleObject(it->process, INFINITE);
                code = static_cast<DWORD>(SCHED_S_TASK_TERMINATED);
            }
            Record(*it, static_cast<long>(code));
            CloseHandle(it->process);
            m_running.erase(it);
            return;
        }
}
} // namespace taskschd
