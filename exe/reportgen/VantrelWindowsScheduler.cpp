#include "VantrelWindowsScheduler.h"

#include "AppLog.h"
#include "SchedulingOptionsDlg.h"
#include "TaskScheduler.h"
#include "Workstation.h"

namespace
{
constexpr const char* kCreateTask = "CVantrelWindowsScheduler::CreateTask";
constexpr const char* kDeleteTask = "CVantrelWindowsScheduler::DeleteTask";
constexpr int kStartBoundaryLength = 29;

// The trigger, its repetition and the run's limit of each frequency.
struct FrequencyRule
{
    int trigger;
    const char* interval;
    const char* duration;
    const char* limit;
};
constexpr FrequencyRule kRules[] = {
    {taskschd::TASK_TRIGGER_TIME, "", "", "PT8H"},         {taskschd::TASK_TRIGGER_DAILY, "", "P1D", "PT8H"},
    {taskschd::TASK_TRIGGER_DAILY, "PT1H", "P1D", "PT1H"}, {taskschd::TASK_TRIGGER_DAILY, "PT2H", "P1D", "PT2H"},
    {taskschd::TASK_TRIGGER_DAILY, "PT3H", "P1D", "PT3H"}, {taskschd::TASK_TRIGGER_DAILY, "PT6H", "P1D", "PT6H"},
    {taskschd::TASK_TRIGGER_WEEKLY, "", "", "PT8H"},       {taskschd::TASK_TRIGGER_MONTHLY, "", "", "PT8H"}};

// The weekday of the scheduling options' day list (Monday first), Sunday for an index
// outside it.
int WeekDayOf(int day)
{
    return day >= 0 && day < 6 ? taskschd::TASK_MONDAY << day : taskschd::TASK_SUNDAY;
}

// The day of the month of the start boundary; none (the store then takes the start's) when
// the boundary is not a date.
long MonthDayOf(const std::string& startBoundary)
{
    std::time_t start = 0;
    if (!taskschd::ParseStartBoundary(startBoundary, start))
        return 0;
    std::tm parts{};
    localtime_r(&start, &parts);
    return 1L << (parts.tm_mday - 1);
}

// The program's folder in the service, made when missing; false after adding the failed step.
bool OpenProgramFolder(const CVantrelWindowsScheduler& schedule, taskschd::TaskFolder& folder, CString& error)
{
    taskschd::TaskService service;
    HRESULT result = service.Connect();
    if (result != taskschd::kOk)
    {
        schedule.AppendError(error, "ITaskService::Connect failed", result);
        return false;
    }
    taskschd::TaskFolder root;
    result = service.GetFolder("\\", root);
    if (result != taskschd::kOk)
    {
        schedule.AppendError(error, "Cannot get root folder", result);
        return false;
    }
    result = service.GetFolder(std::string("\\") + CVantrelWindowsScheduler::kFolder, folder);
    if (result != taskschd::kOk)
    {
        schedule.AppendError(error, "Cannot create Vantrel folder within Task Scheduler", result);
        return false;
    }
    return true;
}
} // namespace

CVantrelWindowsScheduler::CVantrelWindowsScheduler()
    : m_tmStartDate(std::time(nullptr) + 300), m_tmStartTime(m_tmStartDate)
{
}

CString CVantrelWindowsScheduler::ChooseSchedule(CWnd* owner, int& scheduled)
{
    if (m_bFirstUse)
    {
        scheduled = 1;
        m_bFirstUse = false;
    }
    CSchedulingOptionsDlg dialog(CString(), scheduled, m_tmStartDate, m_tmStartTime, m_strDateFormat, m_iFrequency,
                                 m_iDay, "report generation", owner, TRUE, FALSE);
    if (dialog.DoModal() != IDOK)
    {
        scheduled = 0;
        return kImmediate;
    }
    BOOL chosen = FALSE;
    dialog.GetResults(chosen, m_strDateText, m_strTimeText, m_tmStartDate, m_tmStartTime, m_iFrequency, m_iDay);
    scheduled = chosen ? 1 : 0;
    FormatDateTime();
    return Description(scheduled);
}

CString CVantrelWindowsScheduler::Description(int scheduled) const
{
    if (scheduled == 0 || (m_iFrequency == 0 && m_strDateText.IsEmpty()))
        return kImmediate;
    const CString& date = m_strFormattedDate;
    const CString& time = m_strFormattedTime;
    static const char* const kHourly[] = {"Every hour starting ", "Every 2 hours starting ", "Every 3 hours starting ",
                                          "Every 6 hours starting "};
    switch (m_iFrequency)
    {
    case 0:
        return date + " at " + time;
    case 1:
        return "Daily starting " + date + " at " + time;
    case 2:
    case 3:
    case 4:
    case 5:
        return kHourly[m_iFrequency - 2] + date + " at nn" + time.Right(2);
    case 6:
        return "Weekly starting " + date + " at " + time;
    case 7:
        return "Monthly starting " + date + " at " + time;
    default:
        return CString();
    }
}

void CVantrelWindowsScheduler::FormatDateTime()
{
    if (m_strDateText.GetLength() == 6)
        m_strFormattedDate = m_strDateText.Left(2) + "/" + m_strDateText.Mid(2, 2) + "/" + m_strDateText.Mid(4, 2);
    if (m_strTimeText.GetLength() == 4 || m_strTimeText.GetLength() == 6)
        m_strFormattedTime = m_strTimeText.Left(2) + ":" + m_strTimeText.Mid(2, 2);
}

void CVantrelWindowsScheduler::AppendError(CString& error, const CString& step, long code) const
{
    error += CString::Formatted("%d", m_iFrequency) + " - " + step + ": " + CString::Formatted("%ld", code);
}

BOOL CVantrelWindowsScheduler::CreateTask(const CString& name, const CString& program, const CString& arguments,
                                          int frequency, const CString& startBoundary, CString& error, int day)
{
    (void)frequency;
    taskschd::TaskFolder folder;
    if (!OpenProgramFolder(*this, folder, error))
        return FALSE;
    folder.DeleteTask(name.ToStdString(), 0);

    const FrequencyRule& rule = kRules[m_iFrequency >= 0 && m_iFrequency <= 7 ? m_iFrequency : 0];
    taskschd::TaskDefinition definition;
    definition.author = "Vantrel";
    definition.description = "Vantrel scheduled task ";
    definition.userId = GetWindowsUserName().ToStdString();
    definition.logonType = taskschd::TASK_LOGON_INTERACTIVE_TOKEN;
    definition.runLevel = taskschd::TASK_RUNLEVEL_HIGHEST;
    taskschd::TaskTrigger trigger{rule.trigger, "Trigger1", startBoundary.Left(kStartBoundaryLength).ToStdString(),
                                  rule.interval, rule.duration};
    if (rule.trigger == taskschd::TASK_TRIGGER_WEEKLY)
        trigger.daysOfWeek = WeekDayOf(day);
    else if (rule.trigger == taskschd::TASK_TRIGGER_MONTHLY)
        trigger.daysOfMonth = MonthDayOf(trigger.startBoundary);
    definition.triggers.push_back(trigger);
    definition.actions.push_back({program.ToStdString(), arguments.ToStdString()});
    definition.executionTimeLimit = rule.limit;
    definition.allowDemandStart = true;
    definition.multipleInstances = taskschd::TASK_INSTANCES_STOP_EXISTING;

    const HRESULT result =
        folder.RegisterTaskDefinition(name.ToStdString(), definition, taskschd::TASK_CREATE_OR_UPDATE,
                                      taskschd::TASK_LOGON_INTERACTIVE_TOKEN, std::string());
    if (result != taskschd::kOk)
    {
        VANTREL_LOG("Report generator task " + name + " FAILED to register. ", LOG_DEBUG, kCreateTask);
        AppendError(error, "Cannot register the task", result);
        return FALSE;
    }
    VANTREL_LOG("Report generator task " + name + " successfully registered. ", LOG_DEBUG, kCreateTask);
    return TRUE;
}

BOOL CVantrelWindowsScheduler::DeleteTask(const CString& name, CString& error)
{
    taskschd::TaskFolder folder;
    if (!OpenProgramFolder(*this, folder, error))
        return FALSE;
    const HRESULT result = folder.DeleteTask(name.ToStdString(), 0);
    if (result != taskschd::kOk)
    {
        VANTREL_LOG("Report generator task " + name + " FAILED to delete.", LOG_DEBUG, kDeleteTask);
        AppendError(error, "Cannot delete the task", result);
        return FALSE;
    }
    VANTREL_LOG("Report generator task " + name + " deleted.", LOG_DEBUG, kDeleteTask);
    return TRUE;
}

CString CVantrelWindowsScheduler::RunText(double automationDate)
{
    std::time_t local = 0;
    std::tm parts{};
    if (!taskschd::FromAutomationDate(automationDate, local) || !localtime_r(&local, &parts) ||
        parts.tm_year + 1900 == 1899)
        return "Never";
    return CString::Formatted("%02d/%02d/%04d %02d:%02d:%02d", parts.tm_mon + 1, parts.tm_mday, parts.tm_year + 1900,
                              parts.tm_hour, parts.tm_min, parts.tm_sec);
}

BOOL CVantrelWindowsScheduler::GetTasks(const CString& folderName, const CString& prefix,
                                        std::vector<CReportTaskInfo>& tasks, CString& error)
{
    tasks.clear();
    taskschd::TaskService service;
    if (service.Connect() != taskschd::kOk)
    {
        error = "ITaskService::Connect failed";
        return FALSE;
    }
    taskschd::TaskFolder root;
    if (service.GetFolder("\\", root) != taskschd::kOk)
    {
        error = "Cannot get root folder";
        return FALSE;
    }
    taskschd::TaskFolder folder;
    if (service.GetFolder("\\" + folderName.ToStdString(), folder) != taskschd::kOk)
    {
        error = "Cannot find folder" + folderName;
        return FALSE;
    }
    std::vector<taskschd::RegisteredTask> registered;
    if (folder.GetTasks(taskschd::TASK_ENUM_HIDDEN, registered) != taskschd::kOk)
    {
        error = "Cannot enumerate tasks in folder";
        return FALSE;
    }
    const std::string wanted = prefix.ToStdString();
    for (const taskschd::RegisteredTask& task : registered)
    {
        // Case-sensitive, from the first character only.
        if (task.name.compare(0, wanted.size(), wanted) != 0)
            continue;
        CReportTaskInfo info;
        info.m_strName = CString(task.name);
        info.m_strPath = CString(folder.GetPath() + "\\" + task.name);
        info.m_bEnabled = task.state != taskschd::TASK_STATE_DISABLED;
        taskschd::TaskDefinition definition;
        if (folder.GetDefinition(task.name, definition) == taskschd::kOk)
            for (const taskschd::ExecAction& action : definition.actions)
            {
                info.m_strProgram = CString(action.path);
                info.m_strArguments = CString(action.arguments);
            }
        info.m_strNextRun = RunText(task.nextRunTime);
        info.m_strLastRun = RunText(task.lastRunTime);
        tasks.push_back(info);
    }
    return TRUE;
}
