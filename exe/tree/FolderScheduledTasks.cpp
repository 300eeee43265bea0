#include "FolderScheduledTasks.h"

#include "LocalFolderParts.h"
#include "NumberText.h"
#include "TaskScheduler.h"

#include <ctime>

IMPLEMENT_DYNAMIC(CFolderScheduling, CFolder)
IMPLEMENT_DYNAMIC(CFolderSchedulingTask, CFolder)

namespace
{
constexpr const char* kTaskPrefix = "KVDDastrin";

bool OpenRootFolder(taskschd::TaskFolder& folder)
{
    taskschd::TaskService service;
    return service.Connect() == taskschd::kOk && service.GetFolder("\\", folder) == taskschd::kOk;
}
} // namespace

CFolderScheduling::CFolderScheduling(CFolder* parent) : CFolder(parent, CString())
{
    m_iFolderType = kFolderType;
    SetValue(0, "Scheduled Tasks");
    SetValue(1, "Work with Vantrel created Windows scheduled tasks on this PC");
    m_pFieldDefs = CaptionFields({"Status", "Next Run Time", "Last Run Time", "Last Run Results"});
}

CString CFolderScheduling::StateText(int state)
{
    switch (state)
    {
    case taskschd::TASK_STATE_DISABLED:
        return "Disabled";
    case taskschd::TASK_STATE_QUEUED:
        return "Queued";
    case taskschd::TASK_STATE_READY:
        return "Ready";
    case taskschd::TASK_STATE_RUNNING:
        return "Running";
    default:
        return "Unknown";
    }
}

CString CFolderScheduling::RunTimeText(double date)
{
    if (!(date > 0))
        return CString();
    std::time_t local = 0;
    if (!taskschd::FromAutomationDate(date, local))
        return "Invalid DateTime";
    std::tm parts{};
    localtime_r(&local, &parts);
    char text[128] = {};
    if (std::strftime(text, sizeof(text), "%c", &parts) == 0)
        return "Invalid DateTime";
    return text;
}

BOOL CFolderScheduling::BuildList()
{
    taskschd::TaskFolder root;
    if (!OpenRootFolder(root))
        return FALSE;
    std::vector<taskschd::RegisteredTask> tasks;
    if (root.GetTasks(0, tasks) != taskschd::kOk || tasks.empty())
        return FALSE;
    for (const taskschd::RegisteredTask& task : tasks)
    {
        if (task.name.rfind(kTaskPrefix, 0) != 0)
            continue;
        auto* row = new CFolderSchedulingTask(this);
        row->SetValue(0, CString(task.name.c_str()));
        row->SetValue(1, StateText(task.state));
        row->SetValue(2, RunTimeText(task.nextRunTime));
        row->SetValue(3, RunTimeText(task.lastRunTime));
        row->SetValue(4, FormatDouble(static_cast<double>(task.lastTaskResult), 0));
        AddChild(row, -1);
    }
    return TRUE;
}

CFolderSchedulingTask::CFolderSchedulingTask(CFolder* parent) : CFolder(parent, CString())
{
    m_iFolderType = CFolderScheduling::kFolderType;
}

int CFolderSchedulingTask::Delete()
{
    taskschd::TaskFolder root;
    if (!OpenRootFolder(root))
        return FALSE;
    // The whole name: a shortened one could name another task or none.
    root.DeleteTask(GetValue(0).ToStdString(), 0);
    return TRUE;
}
