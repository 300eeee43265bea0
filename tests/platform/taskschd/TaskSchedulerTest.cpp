// The per-user store of scheduled tasks: registration, hidden tasks, deletion by exact
// name, a second process seeing the change, and automation dates.
#include "TaskScheduler.h"
#include "TemporaryTaskStore.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace taskschd;

namespace
{
class TaskSchedulerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_store.OpenFolder("\\", m_root)); }
    std::vector<std::string> Names(long flags = 0)
    {
        std::vector<RegisteredTask> tasks;
        EXPECT_EQ(m_root.GetTasks(flags, tasks), kOk);
        std::vector<std::string> names;
        for (const RegisteredTask& task : tasks)
            names.push_back(task.name);
        return names;
    }
    TemporaryTaskStore m_store;
    TaskFolder m_root;
};
} // namespace

TEST_F(TaskSchedulerTest, TasksAreKeptPerFolderHiddenOnesOnlyOnAskAndDeletedByExactName)
{
    RegisteredTask ready{"KVDDastrinA", TASK_STATE_READY, 46000.5, 45999.25, 0, false};
    ASSERT_EQ(m_root.RegisterTask(ready), kOk);
    ASSERT_EQ(m_root.RegisterTask({"KVDDastrin%1", TASK_STATE_DISABLED, 0, 0, 267011, false}), kOk);
    ASSERT_EQ(m_root.RegisterTask({"Hidden", TASK_STATE_READY, 0, 0, 0, true}), kOk);
    TaskService service;
    ASSERT_EQ(service.Connect(), kOk);
    TaskFolder other;
    ASSERT_EQ(service.GetFolder("\\Vantrel", other), kOk);
    ASSERT_EQ(other.RegisterTask({"KVDDastrinA", TASK_STATE_RUNNING, 0, 0, 0, false}), kOk);
    EXPECT_EQ(service.GetFolder("relative", other), kInvalidArg);

    EXPECT_EQ(Names(), (std::vector<std::string>{"KVDDastrin%1", "KVDDastrinA"}));
    EXPECT_EQ(Names(TASK_ENUM_HIDDEN).size(), 3u);
    std::vector<RegisteredTask> tasks;
    ASSERT_EQ(m_root.GetTasks(0, tasks), kOk);
    EXPECT_EQ(tasks[1].state, TASK_STATE_READY);
    EXPECT_DOUBLE_EQ(tasks[1].nextRunTime, 46000.5);
    EXPECT_EQ(tasks[0].lastTaskResult, 267011);

    EXPECT_EQ(m_root.DeleteTask("KVDDastrin%", 0), kFileNotFound) << "no prefix or pattern match";
    EXPECT_EQ(m_root.DeleteTask("KVDDastrin%1", 0), kOk);
    EXPECT_EQ(Names(), (std::vector<std::string>{"KVDDastrinA"}));
    std::vector<RegisteredTask> inOther;
    ASSERT_EQ(other.GetTasks(0, inOther), kOk);
    EXPECT_EQ(inOther.size(), 1u) << "another folder keeps its own task of that name";
}

TEST_F(TaskSchedulerTest, AnotherProcessesDeletionIsSeenAtOnce)
{
    ASSERT_EQ(m_root.RegisterTask({"KVDDastrinB", TASK_STATE_READY, 0, 0, 0, false}), kOk);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        TaskService service;
        TaskFolder root;
        const bool ok = service.Connect() == kOk && service.GetFolder("\\", root) == kOk &&
                        root.DeleteTask("KVDDastrinB", 0) == kOk &&
                        root.RegisterTask({"KVDDastrinC", TASK_STATE_QUEUED, 0, 0, 0, false}) == kOk;
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"KVDDastrinC"}));
}

TEST_F(TaskSchedulerTest, ADefinitionKeepsItsProgramArgumentsAndTriggersAndIsReplacedOrRefusedByTheFlags)
{
    TaskDefinition daily;
    daily.author = "Vantrel";
    daily.userId = "analyst";
    daily.runLevel = TASK_RUNLEVEL_HIGHEST;
    daily.triggers.push_back({TASK_TRIGGER_DAILY, "Trigger1", "2027-03-04T05:06:07", "PT3H", "P1D"});
    daily.actions.push_back({"/opt/kvd/Vantrel", "\"reportgen[comp=VK,list=\"Night's run\"]\""});
    daily.executionTimeLimit = "PT3H";
    daily.multipleInstances = TASK_INSTANCES_STOP_EXISTING;
    ASSERT_EQ(m_root.RegisterTaskDefinition("ReportGenerator_A", daily, TASK_CREATE_OR_UPDATE,
                                            TASK_LOGON_INTERACTIVE_TOKEN, ""),
              kOk);
    EXPECT_EQ(m_root.RegisterTaskDefinition("ReportGenerator_A", daily, TASK_CREATE, TASK_LOGON_INTERACTIVE_TOKEN, ""),
              kAlreadyExists);
    EXPECT_EQ(m_root.RegisterTaskDefinition("Missing", daily, TASK_UPDATE, TASK_LOGON_INTERACTIVE_TOKEN, ""),
              kFileNotFound);

    // Read back by a second connection, as another process would.
    TaskService service;
    TaskFolder again;
    ASSERT_EQ(service.Connect(), kOk);
    ASSERT_EQ(service.GetFolder("\\", again), kOk);
    TaskDefinition read;
    ASSERT_EQ(again.GetDefinition("ReportGenerator_A", read), kOk);
    ASSERT_EQ(read.actions.size(), 1u);
    EXPECT_EQ(read.actions[0].path, "/opt/kvd/Vantrel");
    EXPECT_EQ(read.actions[0].arguments, daily.actions[0].arguments);
    ASSERT_EQ(read.triggers.size(), 1u);
    EXPECT_EQ(read.triggers[0].type, TASK_TRIGGER_DAILY);
    EXPECT_EQ(read.triggers[0].id, "Trigger1");
    EXPECT_EQ(read.triggers[0].startBoundary, "2027-03-04T05:06:07");
    EXPECT_EQ(read.triggers[0].repetitionInterval, "PT3H");
    EXPECT_EQ(read.triggers[0].repetitionDuration, "P1D");
    EXPECT_EQ(read.executionTimeLimit, "PT3H");
    EXPECT_EQ(read.userId, "analyst");
    EXPECT_EQ(read.runLevel, TASK_RUNLEVEL_HIGHEST);
    EXPECT_EQ(read.multipleInstances, TASK_INSTANCES_STOP_EXISTING);
    std::vector<RegisteredTask> tasks;
    ASSERT_EQ(again.GetTasks(0, tasks), kOk);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].state, TASK_STATE_READY);
    EXPECT_DOUBLE_EQ(tasks[0].nextRunTime, FirstStart(daily)) << "next run is the trigger's start";
    EXPECT_EQ(tasks[0].lastRunTime, 0) << "never ran";

    // Replacing takes the new definition whole: one weekly trigger, no repetition, disabled.
    TaskDefinition weekly;
    weekly.enabled = false;
    weekly.triggers.push_back({TASK_TRIGGER_WEEKLY, "Trigger1", "2027-03-05T00:00:00", "", ""});
    weekly.actions.push_back({"/opt/kvd/Vantrel", "other"});
    ASSERT_EQ(again.RegisterTaskDefinition("ReportGenerator_A", weekly, TASK_CREATE_OR_UPDATE,
                                           TASK_LOGON_INTERACTIVE_TOKEN, ""),
              kOk);
    ASSERT_EQ(m_root.GetDefinition("ReportGenerator_A", read), kOk);
    ASSERT_EQ(read.triggers.size(), 1u);
    EXPECT_EQ(read.triggers[0].type, TASK_TRIGGER_WEEKLY);
    EXPECT_EQ(read.triggers[0].repetitionInterval, "");
    ASSERT_EQ(read.actions.size(), 1u);
    EXPECT_EQ(read.actions[0].arguments, "other");
    EXPECT_FALSE(read.enabled);
    ASSERT_EQ(m_root.GetTasks(0, tasks), kOk);
    EXPECT_EQ(tasks[0].state, TASK_STATE_DISABLED);

    // A task whose descriptor denies deletion stays; deleting the other removes its definition.
    ASSERT_EQ(m_root.RegisterTaskDefinition("Kept", daily, TASK_CREATE, TASK_LOGON_INTERACTIVE_TOKEN,
                                            std::string("D:") + kDenyDeleteToEveryone),
              kOk);
    EXPECT_EQ(m_root.DeleteTask("Kept", 0), kAccessDenied);
    EXPECT_EQ(m_root.GetDefinition("Kept", read), kOk);
    EXPECT_EQ(m_root.DeleteTask("ReportGenerator_A", 0), kOk);
    EXPECT_EQ(m_root.GetDefinition("ReportGenerator_A", read), kFileNotFound);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Kept"}));
}

TEST(TaskSchedulerStore, TheUsersStoreLiesInTheirDataFolderAndIsMadeWithItsFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.filePath("deep/share").toUtf8());
    TaskService::SetStorePath(std::string());
    EXPECT_EQ(TaskService::StorePath(), dir.filePath("deep/share/KVD/tasks.db").toStdString());
    TaskService service;
    EXPECT_EQ(service.Connect(), kOk);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("deep/share/KVD/tasks.db")));
    if (old.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", old);
}

TEST(TaskSchedulerDates, AutomationDatesRoundTripAndRejectOutOfRangeValues)
{
    std::tm parts{};
    parts.tm_year = 126;
    parts.tm_mon = 11;
    parts.tm_mday = 29;
    parts.tm_hour = 18;
    parts.tm_isdst = -1;
    const std::time_t local = std::mktime(&parts);
    const double date = ToAutomationDate(local);
    EXPECT_NEAR(date, 46385.75, 1e-9) << "29 December 2026, 18:00";
    std::time_t back = 0;
    ASSERT_TRUE(FromAutomationDate(date, back));
    EXPECT_EQ(back, local);
    EXPECT_FALSE(FromAutomationDate(1.0, back));
    EXPECT_FALSE(FromAutomationDate(3e6, back));
}
