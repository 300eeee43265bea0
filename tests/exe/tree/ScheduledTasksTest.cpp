// "Scheduled Tasks" over the user's task store: the program's tasks of the root task
// folder as rows with state texts and results, and a deletion another process sees.
#include "FolderChildren.h"
#include "FolderScheduledTasks.h"
#include "TaskScheduler.h"
#include "TemporaryTaskStore.h"


#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace
{
class ScheduledTasksTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_store.OpenFolder("\\", m_root)); }
    static std::vector<std::vector<CString>> Rows(CFolderScheduling& folder)
    {
        std::vector<std::vector<CString>> rows;
        for (int i = 0; i < folder.GetChildCount(); ++i)
        {
            CFolder* row = Child(folder, i);
            rows.push_back({row->GetValue(0), row->GetValue(1), row->GetValue(3), row->GetValue(4)});
        }
        return rows;
    }
    TemporaryTaskStore m_store;
    taskschd::TaskFolder m_root;
};
} // namespace

TEST_F(ScheduledTasksTest, TheProgramsTasksOfTheRootFolderBecomeRowsWithStatesAndResults)
{
    CFolderScheduling empty(nullptr);
    EXPECT_FALSE(empty.BuildList()) << "a root folder without tasks";

    ASSERT_EQ(m_root.RegisterTask({"KVDDastrinA", taskschd::TASK_STATE_READY, 46386.25, 46384.5, 0, false}),
              taskschd::kOk);
    ASSERT_EQ(m_root.RegisterTask({"KVDDastrinB", 7, 0, 0, 267011, false}), taskschd::kOk);
    ASSERT_EQ(m_root.RegisterTask({"Other", taskschd::TASK_STATE_READY, 0, 0, 0, false}), taskschd::kOk);
    ASSERT_EQ(m_root.RegisterTask({"MyKVDDastrin", taskschd::TASK_STATE_READY, 0, 0, 0, false}), taskschd::kOk);
    CFolderScheduling folder(nullptr);
    ASSERT_TRUE(folder.BuildList());
    const auto rows = Rows(folder);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "KVDDastrinA");
    EXPECT_EQ(rows[0][1], "Ready");
    EXPECT_FALSE(rows[0][2].IsEmpty()) << "it has run";
    EXPECT_EQ(rows[0][3], "0");
    EXPECT_EQ(rows[1], (std::vector<CString>{"KVDDastrinB", "Unknown", "", "267011"})) << "never ran";
    EXPECT_EQ(Child(folder, 0)->GetValue(2), CFolderScheduling::RunTimeText(46386.25));

    CFolderScheduling others(nullptr);
    ASSERT_EQ(m_root.DeleteTask("KVDDastrinA", 0), taskschd::kOk);
    ASSERT_EQ(m_root.DeleteTask("KVDDastrinB", 0), taskschd::kOk);
    EXPECT_TRUE(others.BuildList()) << "only other tasks: an empty list, still read";
    EXPECT_EQ(others.GetChildCount(), 0);

    EXPECT_EQ(CFolderScheduling::RunTimeText(1e7), "Invalid DateTime");
    for (const auto& [state, text] : std::vector<std::pair<int, CString>>{
             {0, "Unknown"}, {1, "Disabled"}, {2, "Queued"}, {3, "Ready"}, {4, "Running"}})
        EXPECT_EQ(CFolderScheduling::StateText(state), text);
}

TEST_F(ScheduledTasksTest, DeletingARowRemovesExactlyItsTaskAlsoForAnotherProcess)
{
    const std::string longName = "KVDDastrin" + std::string(100, 'x');
    for (const std::string& name : {std::string("KVDDastrin%d"), longName, longName.substr(0, 99)})
        ASSERT_EQ(m_root.RegisterTask({name, taskschd::TASK_STATE_READY, 0, 0, 0, false}), taskschd::kOk);
    CFolderScheduling folder(nullptr);
    ASSERT_TRUE(folder.BuildList());
    ASSERT_EQ(folder.GetChildCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        CFolder* row = Child(folder, i);
        if (row->GetValue(0) == "KVDDastrin%d" || row->GetValue(0) == CString(longName))
        {
            EXPECT_TRUE(row->Delete());
        }
    }
    // Another process reads the store afresh.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        CFolderScheduling seen(nullptr);
        const bool ok = seen.BuildList() && seen.GetChildCount() == 1 &&
                        Child(seen, 0)->GetValue(0) == CString(longName.substr(0, 99));
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the 99-character neighbour stays, the long name and the '%' name are gone";
}
