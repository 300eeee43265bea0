// The runner of the task store: which tasks a pass starts, with what arguments, and what it
// records of their runs; the program itself, once and with --loop.
#include "ChildProcess.h"
#include "PumpUntil.h"
#include "TaskRunner.h"
#include "TemporaryTaskStore.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace taskschd;

namespace
{
std::string Boundary(std::time_t local)
{
    std::tm parts{};
    localtime_r(&local, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

class TaskRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_records.isValid());
        ASSERT_TRUE(m_store.OpenFolder("\\Vantrel", m_folder));
        qputenv("VANTREL_PROCTOOL_RECORD", RecordFile().toUtf8());
        std::tm parts{};
        parts.tm_year = 127;
        parts.tm_mon = 2;
        parts.tm_mday = 4;
        parts.tm_hour = 5;
        parts.tm_min = 6;
        parts.tm_isdst = -1;
        m_start = std::mktime(&parts);
        m_now = m_start;
    }
    void TearDown() override { qunsetenv("VANTREL_PROCTOOL_RECORD"); }

    QString RecordFile() const { return m_records.filePath("runs.txt"); }

    // A task of the recording program with the argument text and one trigger at the start.
    void Register(const std::string& name, const std::string& arguments, int trigger = TASK_TRIGGER_DAILY,
                  bool enabled = true, const std::string& program = ProgramPath("vantrel_proctool").toStdString(),
                  const std::string& limit = "PT8H")
    {
        TaskDefinition definition;
        definition.enabled = enabled;
        definition.triggers.push_back({trigger, "Trigger1", Boundary(m_start), "", trigger == TASK_TRIGGER_DAILY ? "P1D" : ""});
        definition.actions.push_back({program, arguments});
        definition.executionTimeLimit = limit;
        ASSERT_EQ(m_folder.RegisterTaskDefinition(name, definition, TASK_CREATE_OR_UPDATE, TASK_LOGON_INTERACTIVE_TOKEN,
                                                  ""),
                  kOk);
    }

    RegisteredTask Task(const std::string& name)
    {
        std::vector<RegisteredTask> tasks;
        EXPECT_EQ(m_folder.GetTasks(TASK_ENUM_HIDDEN, tasks), kOk);
        for (const RegisteredTask& task : tasks)
            if (task.name == name)
                return task;
        ADD_FAILURE() << name << " is not in the store";
        return {};
    }

    // Reaps until no program runs, at most a minute.
    bool ReapAll(TaskRunner& runner)
    {
        return PumpUntil(
            [&]
            {
                runner.Reap();
                return !runner.HasRunning();
            },
            60000);
    }

    QTemporaryDir m_records;
    TemporaryTaskStore m_store;
    TaskFolder m_folder;
    std::time_t m_start = 0;
    std::time_t m_now = 0;
};
} // namespace

TEST_F(TaskRunnerTest, APassStartsTheDueTasksWithTheirSplitArgumentsAndRecordsTheirRuns)
{
    Register("ReportGenerator_Due", "exit 7 \"reportgen[comp=VK,list=\\\"Night checks\\\"]\"");
    Register("ReportGenerator_Later", "later");
    Register("ReportGenerator_Off", "off", TASK_TRIGGER_DAILY, false);
    Register("ReportGenerator_Gone", "gone", TASK_TRIGGER_DAILY, true, m_records.filePath("no-such-program").toStdString());
    // The later task starts a minute after the others.
    TaskDefinition later;
    ASSERT_EQ(m_folder.GetDefinition("ReportGenerator_Later", later), kOk);
    later.triggers[0].startBoundary = Boundary(m_start + 60);
    ASSERT_EQ(m_folder.RegisterTaskDefinition("ReportGenerator_Later", later, TASK_UPDATE, TASK_LOGON_INTERACTIVE_TOKEN,
                                              ""),
              kOk);

    TaskRunner runner([this] { return m_now; });
    m_now = m_start - 1;
    EXPECT_EQ(runner.RunPass(), 0) << "nothing is due a second early";
    m_now = m_start + 20;
    HRESULT result = kFail;
    EXPECT_EQ(runner.RunPass(&result), 1);
    EXPECT_EQ(result, kOk);
    ASSERT_TRUE(ReapAll(runner));

    const QList<QStringList> runs = ProcToolRuns(RecordFile());
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].mid(1), QStringList({"exit", "7", "reportgen[comp=VK,list=\"Night checks\"]"}));
    const RegisteredTask due = Task("ReportGenerator_Due");
    EXPECT_DOUBLE_EQ(due.lastRunTime, ToAutomationDate(m_start + 20));
    EXPECT_EQ(due.lastTaskResult, 7) << "the program's exit code";
    EXPECT_DOUBLE_EQ(due.nextRunTime, ToAutomationDate(m_start + 86400)) << "the next day's run";
    const RegisteredTask gone = Task("ReportGenerator_Gone");
    EXPECT_DOUBLE_EQ(gone.lastRunTime, ToAutomationDate(m_start + 20));
    EXPECT_EQ(gone.lastTaskResult, static_cast<long>(kFileNotFound)) << "a program that is gone records its failure";
    EXPECT_DOUBLE_EQ(gone.nextRunTime, ToAutomationDate(m_start + 86400));
    EXPECT_EQ(Task("ReportGenerator_Off").lastRunTime, 0) << "a disabled task never starts";
    EXPECT_EQ(Task("ReportGenerator_Later").lastRunTime, 0);

    // A second pass at the same time starts nothing again; the later one's minute starts it.
    EXPECT_EQ(runner.RunPass(), 0);
    m_now = m_start + 60;
    EXPECT_EQ(runner.RunPass(), 1);
    ASSERT_TRUE(ReapAll(runner));
    EXPECT_EQ(ProcToolRuns(RecordFile()).size(), 2);
    EXPECT_EQ(Task("ReportGenerator_Later").lastTaskResult, 0);
}

TEST_F(TaskRunnerTest, AProgramPastItsLimitOrStillRunningWhenDueAgainIsEnded)
{
    Register("ReportGenerator_Slow", "sleep 60000", TASK_TRIGGER_TIME, true, ProgramPath("vantrel_proctool").toStdString(),
             "PT1M");
    TaskRunner runner([this] { return m_now; });
    ASSERT_EQ(runner.RunPass(), 1);
    // Each program is ended only after it has recorded its start (slow under a sanitizer).
    const auto recorded = [this](qsizetype runs)
    { return PumpUntil([&] { return ProcToolRuns(RecordFile()).size() >= runs; }, 30000); };
    ASSERT_TRUE(recorded(1));
    runner.Reap();
    EXPECT_TRUE(runner.HasRunning());
    EXPECT_EQ(Task("ReportGenerator_Slow").lastTaskResult, SCHED_S_TASK_RUNNING);
    EXPECT_EQ(Task("ReportGenerator_Slow").nextRunTime, 0) << "a one-time task runs once";
    m_now += 60;
    runner.Reap();
    EXPECT_FALSE(runner.HasRunning());
    EXPECT_EQ(Task("ReportGenerator_Slow").lastTaskResult, SCHED_S_TASK_TERMINATED);

    // Every hour: the hour's run ends the one before that still runs.
    TaskDefinition hourly;
    hourly.triggers.push_back({TASK_TRIGGER_DAILY, "Trigger1", Boundary(m_start), "PT1H", "P1D"});
    hourly.actions.push_back({ProgramPath("vantrel_proctool").toStdString(), "sleep 60000"});
    hourly.executionTimeLimit = "PT8H";
    ASSERT_EQ(m_folder.RegisterTaskDefinition("ReportGenerator_Hourly", hourly, TASK_CREATE, TASK_LOGON_INTERACTIVE_TOKEN,
                                              ""),
              kOk);
    m_now = m_start + 10;
    ASSERT_EQ(runner.RunPass(), 1);
    ASSERT_TRUE(recorded(2));
    EXPECT_DOUBLE_EQ(Task("ReportGenerator_Hourly").nextRunTime, ToAutomationDate(m_start + 3600));
    m_now = m_start + 3600;
    ASSERT_EQ(runner.RunPass(), 1);
    ASSERT_TRUE(recorded(3));
    EXPECT_DOUBLE_EQ(Task("ReportGenerator_Hourly").nextRunTime, ToAutomationDate(m_start + 7200));
    m_now += 8 * 3600;
    ASSERT_TRUE(ReapAll(runner));
    EXPECT_EQ(ProcToolRuns(RecordFile()).size(), 3);
}

// The program: one pass at a given time waits for what it started; --loop starts a task
// that comes due a minute after it began.
TEST_F(TaskRunnerTest, TheRunnerProgramRunsOnePassAtItsTimeAndLoopsUntilEnded)
{
    Register("ReportGenerator_Once", "once", TASK_TRIGGER_TIME);
    const QString store = QString::fromStdString(TaskService::StorePath());
    const QString runner = ProgramPath("vantrel-taskrun");
    const QStringList record = {"VANTREL_PROCTOOL_RECORD=" + RecordFile()};
    ChildResult early = RunChild(runner, {"--store", store, "--now", QString::fromStdString(Boundary(m_start - 60))},
                                 60000, record);
    EXPECT_EQ(early.exitCode, 0) << early.err.toStdString();
    EXPECT_TRUE(ProcToolRuns(RecordFile()).isEmpty());
    // The program's clock starts at --now and runs on: its pass comes within the seconds the
    // program took to get there.
    const std::time_t dueStarted = std::time(nullptr);
    ChildResult due = RunChild(runner, {"--store", store, "--now", QString::fromStdString(Boundary(m_start + 5))},
                               60000, record);
    const std::time_t dueTook = std::time(nullptr) - dueStarted;
    EXPECT_EQ(due.exitCode, 0) << due.err.toStdString();
    ASSERT_EQ(ProcToolRuns(RecordFile()).size(), 1);
    EXPECT_EQ(ProcToolRuns(RecordFile())[0].mid(1), QStringList({"once"}));
    const double lastRun = Task("ReportGenerator_Once").lastRunTime;
    EXPECT_GE(lastRun, ToAutomationDate(m_start + 5));
    EXPECT_LE(lastRun, ToAutomationDate(m_start + 5 + dueTook + 1));
    EXPECT_EQ(Task("ReportGenerator_Once").lastTaskResult, 0);
    EXPECT_EQ(RunChild(runner, {"--now", "2027-03-04"}).exitCode, 2) << "a time of another length is refused";

    m_start = std::time(nullptr) + 60;
    Register("ReportGenerator_Soon", "soon", TASK_TRIGGER_TIME);
    QProcess loop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VANTREL_PROCTOOL_RECORD", RecordFile());
    loop.setProcessEnvironment(environment);
    loop.start(runner, {"--loop", "--store", store});
    ASSERT_TRUE(loop.waitForStarted());
    const bool ran = PumpUntil([&] { return ProcToolRuns(RecordFile()).size() == 2; }, 180000);
    EXPECT_TRUE(ran) << "the loop's pass after the task's minute started it";
    EXPECT_GE(std::time(nullptr), m_start) << "not before its time";
    EXPECT_EQ(loop.state(), QProcess::Running);
    loop.terminate();
    EXPECT_TRUE(loop.waitForFinished(10000));
    EXPECT_EQ(loop.exitCode(), 0);
    EndChild(loop);
    if (ran)
    {
        EXPECT_EQ(ProcToolRuns(RecordFile())[1].mid(1), QStringList({"soon"}));
    }
}
