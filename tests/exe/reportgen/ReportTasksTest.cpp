// The report task schedule without a window: its description by frequency, the task each
// frequency registers in the PC's task store, replacing, listing by prefix and refused
// deletions; the task's argument text read back by the workbench's command line.
#include "CCommandLineInfo.h"
#include "ReportTaskArguments.h"
#include "Shell.h"
#include "TaskScheduler.h"
#include "TemporaryTaskStore.h"
#include "VantrelCmdLineInfo.h"
#include "VantrelWindowsScheduler.h"

#include <gtest/gtest.h>

namespace
{
class ReportTasksTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_store.OpenFolder("\\Vantrel", m_folder)); }

    taskschd::TaskDefinition Definition(const std::string& name)
    {
        taskschd::TaskDefinition definition;
        EXPECT_EQ(m_folder.GetDefinition(name, definition), taskschd::kOk) << name;
        return definition;
    }

    TemporaryTaskStore m_store;
    taskschd::TaskFolder m_folder;
};
} // namespace

TEST(ReportTaskSchedule, TheDescriptionFollowsTheFrequencyWithTheDateAndTimeFormatted)
{
    struct Case
    {
        int scheduled;
        int frequency;
        const char* date;
        const char* time;
        const char* description;
    };
    const Case cases[] = {
        {0, 1, "030427", "0506", "Immediate"},
        {1, 0, "", "0506", "Immediate"},
        {1, 0, "030427", "0506", "03/04/27 at 05:06"},
        {1, 1, "030427", "050607", "Daily starting 03/04/27 at 05:06"},
        {1, 2, "030427", "0530", "Every hour starting 03/04/27 at nn30"},
        {1, 3, "030427", "0530", "Every 2 hours starting 03/04/27 at nn30"},
        {1, 4, "030427", "0530", "Every 3 hours starting 03/04/27 at nn30"},
        {1, 5, "030427", "0530", "Every 6 hours starting 03/04/27 at nn30"},
        {1, 6, "030427", "0506", "Weekly starting 03/04/27 at 05:06"},
        {1, 7, "030427", "0506", "Monthly starting 03/04/27 at 05:06"},
        {1, 8, "030427", "0506", ""},
    };
    for (const Case& c : cases)
    {
        CVantrelWindowsScheduler schedule;
        schedule.m_iFrequency = c.frequency;
        schedule.m_strDateText = c.date;
        schedule.m_strTimeText = c.time;
        schedule.FormatDateTime();
        EXPECT_EQ(schedule.Description(c.scheduled), CString(c.description)) << c.frequency << " " << c.date;
    }
    CVantrelWindowsScheduler odd;
    odd.m_strTimeText = "12345";
    odd.FormatDateTime();
    EXPECT_EQ(odd.m_strFormattedTime, CString()) << "a five-digit time leaves the formatted time as it was";

    const CVantrelWindowsScheduler fresh;
    const std::time_t now = std::time(nullptr);
    EXPECT_GE(fresh.m_tmStartDate, now + 299);
    EXPECT_LE(fresh.m_tmStartDate, now + 301);
    EXPECT_EQ(fresh.m_tmStartTime, fresh.m_tmStartDate);
    EXPECT_EQ(fresh.m_iFrequency, 0);
    EXPECT_TRUE(fresh.m_bFirstUse);
}

TEST_F(ReportTasksTest, EachFrequencyRegistersItsTriggerRepetitionAndLimitWithTheProgramAndItsArguments)
{
    struct Case
    {
        int frequency;
        int trigger;
        const char* interval;
        const char* duration;
        const char* limit;
    };
    const Case cases[] = {
        {0, taskschd::TASK_TRIGGER_TIME, "", "", "PT8H"},
        {1, taskschd::TASK_TRIGGER_DAILY, "", "P1D", "PT8H"},
        {2, taskschd::TASK_TRIGGER_DAILY, "PT1H", "P1D", "PT1H"},
        {3, taskschd::TASK_TRIGGER_DAILY, "PT2H", "P1D", "PT2H"},
        {4, taskschd::TASK_TRIGGER_DAILY, "PT3H", "P1D", "PT3H"},
        {5, taskschd::TASK_TRIGGER_DAILY, "PT6H", "P1D", "PT6H"},
        {6, taskschd::TASK_TRIGGER_WEEKLY, "", "", "PT8H"},
        {7, taskschd::TASK_TRIGGER_MONTHLY, "", "", "PT8H"},
    };
    const CString arguments = "\"reportgen[comp=VK,sys=S1,lib=L,col=C,list=\"Night's run\"]\"";
    for (const Case& c : cases)
    {
        CVantrelWindowsScheduler schedule;
        schedule.m_iFrequency = c.frequency;
        const CString name = CString::Formatted("ReportGenerator_F%d", c.frequency);
        CString error;
        ASSERT_TRUE(schedule.CreateTask(name, "/opt/kvd/Vantrel", arguments, c.frequency,
                                        "2027-03-04T05:06:07+01:00:00.000000000", error, 0))
            << error.GetString();
        EXPECT_EQ(error, CString());
        const taskschd::TaskDefinition definition = Definition(name.ToStdString());
        ASSERT_EQ(definition.triggers.size(), 1u);
        const taskschd::TaskTrigger& trigger = definition.triggers[0];
        EXPECT_EQ(trigger.type, c.trigger) << c.frequency;
        EXPECT_EQ(trigger.repetitionInterval, c.interval) << c.frequency;
        EXPECT_EQ(trigger.repetitionDuration, c.duration) << c.frequency;
        EXPECT_EQ(definition.executionTimeLimit, c.limit) << c.frequency;
        EXPECT_EQ(trigger.id, "Trigger1");
        EXPECT_EQ(trigger.startBoundary, "2027-03-04T05:06:07+01:00:00.") << "cut to 29 characters";
        ASSERT_EQ(definition.actions.size(), 1u);
        EXPECT_EQ(definition.actions[0].path, "/opt/kvd/Vantrel");
        EXPECT_EQ(CString(definition.actions[0].arguments), arguments);
        EXPECT_EQ(definition.author, "Vantrel");
        EXPECT_EQ(definition.description, "Vantrel scheduled task ");
        EXPECT_EQ(definition.logonType, taskschd::TASK_LOGON_INTERACTIVE_TOKEN);
        EXPECT_EQ(definition.runLevel, taskschd::TASK_RUNLEVEL_HIGHEST);
        EXPECT_EQ(definition.multipleInstances, taskschd::TASK_INSTANCES_STOP_EXISTING);
        EXPECT_TRUE(definition.allowDemandStart);
    }

    // The same name again replaces the task: one task, the new program.
    CVantrelWindowsScheduler schedule;
    CString error;
    ASSERT_TRUE(schedule.CreateTask("ReportGenerator_F4", "/other/Vantrel", "x", 0, "2027-03-04T05:06:07", error, 0));
    std::vector<taskschd::RegisteredTask> tasks;
    ASSERT_EQ(m_folder.GetTasks(0, tasks), taskschd::kOk);
    EXPECT_EQ(tasks.size(), 8u);
    const taskschd::TaskDefinition replaced = Definition("ReportGenerator_F4");
    ASSERT_EQ(replaced.actions.size(), 1u);
    EXPECT_EQ(replaced.actions[0].path, "/other/Vantrel");
    EXPECT_EQ(replaced.triggers[0].type, taskschd::TASK_TRIGGER_TIME);
}

TEST_F(ReportTasksTest, ListingTakesOnlyNamesBeginningWithThePrefixAndADeletionTheStoreRefusesKeepsTheTask)
{
    CVantrelWindowsScheduler schedule;
    CString error;
    ASSERT_TRUE(schedule.CreateTask("ReportGenerator_Daily", "/opt/kvd/Vantrel", "\"reportgen[comp=VK]\"", 1,
                                    "2027-03-04T05:06:07", error, 0));
    ASSERT_TRUE(schedule.CreateTask("MyReportGenerator", "/opt/kvd/Vantrel", "a", 1, "2027-03-04T05:06:07", error, 0));
    ASSERT_TRUE(
        schedule.CreateTask("reportgenerator_lower", "/opt/kvd/Vantrel", "a", 1, "2027-03-04T05:06:07", error, 0));
    taskschd::TaskDefinition disabled;
    disabled.enabled = false;
    disabled.actions = {{"/first", "1"}, {"/last", "2"}};
    ASSERT_EQ(m_folder.RegisterTaskDefinition("ReportGenerator_Off", disabled, taskschd::TASK_CREATE,
                                              taskschd::TASK_LOGON_INTERACTIVE_TOKEN,
                                              std::string("D:") + taskschd::kDenyDeleteToEveryone),
              taskschd::kOk);

    std::vector<CReportTaskInfo> tasks;
    ASSERT_TRUE(schedule.GetTasks("Vantrel", "ReportGenerator", tasks, error));
    ASSERT_EQ(tasks.size(), 2u) << "case-sensitive, from the first character";
    EXPECT_EQ(tasks[0].m_strName, CString("ReportGenerator_Daily"));
    EXPECT_EQ(tasks[0].m_strPath, CString("\\Vantrel\\ReportGenerator_Daily"));
    EXPECT_EQ(tasks[0].m_strProgram, CString("/opt/kvd/Vantrel"));
    EXPECT_EQ(tasks[0].m_strArguments, CString("\"reportgen[comp=VK]\""));
    EXPECT_EQ(tasks[0].m_strNextRun, CString("03/04/2027 05:06:07"));
    EXPECT_EQ(tasks[0].m_strLastRun, CString("Never"));
    EXPECT_TRUE(tasks[0].m_bEnabled);
    EXPECT_EQ(tasks[1].m_strName, CString("ReportGenerator_Off"));
    EXPECT_FALSE(tasks[1].m_bEnabled);
    EXPECT_EQ(tasks[1].m_strProgram, CString("/last")) << "of several actions the last wins";
    EXPECT_EQ(tasks[1].m_strNextRun, CString("Never")) << "no trigger, no next run";

    error.Empty();
    EXPECT_FALSE(schedule.DeleteTask("ReportGenerator_Off", error));
    EXPECT_EQ(error, CString::Formatted("0 - Cannot delete the task: %ld", static_cast<long>(taskschd::kAccessDenied)));
    error.Empty();
    EXPECT_TRUE(schedule.DeleteTask("ReportGenerator_Daily", error)) << error.GetString();
    EXPECT_FALSE(schedule.DeleteTask("ReportGenerator_Daily", error)) << "gone";
    ASSERT_TRUE(schedule.GetTasks("Vantrel", "ReportGenerator", tasks, error));
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].m_strName, CString("ReportGenerator_Off"));
}

// The argument text of a task, stored, read back from the store, split as a runner splits it
// and read by the command line, gives the list name back as one argument whatever it holds:
// the segment's separators, its "%20", the command line's bracket codes and link scheme,
// quotes, backslashes, control characters and non-ASCII text.
TEST_F(ReportTasksTest, AnyListNameComesBackFromTheStoredTaskThroughTheRunnersSplitAndTheCommandLine)
{
    const char* const names[] = {
        "Night",
        "Night checks",
        "Night  checks ",
        " leading",
        "say \"hi\"",
        "\"",
        "\"quoted all\"",
        "C:\\lists\\",
        "back\\\"slash",
        "it's 5%",
        "trailing\\\\",
        "two\\\\\"quotes\"",
        "a,b",
        "a]b",
        "[first]",
        "50%20off",
        "%5B%5D%5b",
        "100%25",
        "x,graphhistory=1",
        "[graphhistory=1",
        "see vantrel://x",
        "tab\there",
        "line\nbreak",
        "Pr\xc3\xbc"
        "fung \xe2\x82\xac",
        "%",
        "%2",
        "end]",
        ",",
    };
    CVantrelWindowsScheduler schedule;
    for (const char* name : names)
    {
        SCOPED_TRACE(name);
        const CString composed = ReportTaskArguments::Compose("VK", false, "S1", "VKDATA1", "<newest>", name);
        CString error;
        ASSERT_TRUE(
            schedule.CreateTask("ReportGenerator_T", "/opt/kvd/Vantrel", composed, 1, "2027-03-04T05:06:07", error, 0))
            << error.GetString();
        std::vector<CReportTaskInfo> tasks;
        ASSERT_TRUE(schedule.GetTasks("Vantrel", "ReportGenerator", tasks, error));
        ASSERT_EQ(tasks.size(), 1u);
        const std::vector<std::string> arguments = CommandLineToArguments(tasks[0].m_strArguments.ToStdString());
        ASSERT_EQ(arguments.size(), 1u) << composed.GetString();
        CVantrelCmdLineInfo info;
        ParseCommandLineArguments(info, arguments);
        EXPECT_EQ(info.m_bReportGen, 1);
        EXPECT_EQ(info.m_strReportGenList, CString(QString::fromUtf8(name))) << composed.GetString();
        EXPECT_EQ(info.m_iReportGenComponentType, 1);
        EXPECT_EQ(info.m_iReportGenGraphHistory, 0);
        EXPECT_EQ(info.m_strReportGenSystem, "S1");
        EXPECT_EQ(info.m_strReportGenLibrary, "VKDATA1");
        EXPECT_EQ(info.m_strReportGenCollection, "<newest>");
    }
    // A plain name stays readable in the task's text.
    EXPECT_EQ(ReportTaskArguments::Compose("CS", true, "S1", "L", "C", "a b"),
              "\"reportgen[comp=CS,graphhistory=1,sys=S1,lib=L,col=C,listcoded=1,list=\"a%20b\"]\"");
}

// Tasks written before the list name was coded read as they did: blanks from "%20", quotes
// through the runner's escapes, and a "%" with hex digits kept as it is.
TEST(ReportTaskArguments, ATaskInTheOlderFormKeepsItsListName)
{
    struct Case
    {
        const char* text;
        const char* list;
    };
    const Case cases[] = {
        {"\"reportgen[comp=VK,sys=S1,lib=L,col=C,list=\"Night%20checks\"]\"", "Night checks"},
        {"\"reportgen[comp=VK,sys=S1,lib=L,col=C,list=\"say%20\\\"hi\\\"\"]\"", "say \"hi\""},
        {"\"reportgen[comp=VK,sys=S1,lib=L,col=C,list=\"Night\"]\"", "Night"},
        {"\"reportgen[comp=VK,sys=S1,lib=L,col=C,list=\"100%25%20it's%205%\"]\"", "100%25 it's 5%"},
        {"reportgen[comp=VK,sys=S1,lib=L,col=C,list=R1;R2]", "R1;R2"},
    };
    for (const Case& c : cases)
    {
        CVantrelCmdLineInfo info;
        ParseCommandLineArguments(info, CommandLineToArguments(c.text));
        EXPECT_EQ(info.m_strReportGenList, CString(c.list)) << c.text;
        EXPECT_EQ(info.m_strReportGenCollection, "C") << c.text;
    }
}

// The runner's split: quoted runs, escaped quotes and backslashes that count only before a quote.
TEST(ReportTaskArguments, TheRunnerSplitsAtBlanksOutsideQuotes)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"", {}},
        {"  a \t b  ", {"a", "b"}},
        {"\"a b\" c", {"a b", "c"}},
        {"x\"a b\"y", {"xa by"}},
        {"\"\"", {""}},
        {"a\\\\b", {"a\\\\b"}},
        {"a\\\"b", {"a\"b"}},
        {"a\\\\\"b c\"", {"a\\b c"}},
        {"a\\\\\\\"b", {"a\\\"b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLineToArguments(c.text), c.arguments) << c.text;
}

// A weekly task runs on the day chosen in the scheduling options (Monday first), a monthly
// one on the start date's day of the month, skipping months without it; the store's next
// run is the first of them, and each run's next follows.
TEST_F(ReportTasksTest, WeeklyTasksRunOnTheChosenDayAndMonthlyOnesOnTheStartDatesDay)
{
    struct Case
    {
        int frequency;
        int day;
        const char* start;
        std::vector<const char*> runs;
    };
    const Case cases[] = {
        // Thursday 4 March 2027, Wednesday chosen.
        {6, 2, "2027-03-04T05:06:07", {"2027-03-10T05:06:07", "2027-03-17T05:06:07", "2027-03-24T05:06:07"}},
        // A Wednesday start on Wednesday runs that day.
        {6, 2, "2027-03-03T05:06:07", {"2027-03-03T05:06:07", "2027-03-10T05:06:07"}},
        {6, 6, "2027-03-04T23:59:00", {"2027-03-07T23:59:00", "2027-03-14T23:59:00"}},
        {7, 0, "2027-01-31T08:00:00",
         {"2027-01-31T08:00:00", "2027-03-31T08:00:00", "2027-05-31T08:00:00", "2027-07-31T08:00:00",
          "2027-08-31T08:00:00", "2027-10-31T08:00:00", "2027-12-31T08:00:00", "2028-01-31T08:00:00"}},
        {7, 0, "2028-01-29T08:00:00", {"2028-01-29T08:00:00", "2028-02-29T08:00:00", "2028-03-29T08:00:00"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.start);
        CVantrelWindowsScheduler schedule;
        schedule.m_iFrequency = c.frequency;
        CString error;
        ASSERT_TRUE(schedule.CreateTask("ReportGenerator_Days", "/opt/kvd/Vantrel", "a", c.frequency, c.start, error,
                                        c.day))
            << error.GetString();
        const taskschd::TaskDefinition definition = Definition("ReportGenerator_Days");
        ASSERT_EQ(definition.triggers.size(), 1u);
        std::vector<std::string> runs;
        std::vector<taskschd::RegisteredTask> tasks;
        ASSERT_EQ(m_folder.GetTasks(0, tasks), taskschd::kOk);
        ASSERT_EQ(tasks.size(), 1u);
        std::time_t next = 0;
        ASSERT_TRUE(taskschd::FromAutomationDate(tasks[0].nextRunTime, next));
        for (size_t i = 0; i < c.runs.size() && next != -1; ++i)
        {
            std::tm parts{};
            localtime_r(&next, &parts);
            char text[32];
            std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
            runs.push_back(text);
            next = taskschd::NextTriggerTime(definition.triggers[0], next + 1);
        }
        EXPECT_EQ(runs, std::vector<std::string>(c.runs.begin(), c.runs.end()));
    }
}
