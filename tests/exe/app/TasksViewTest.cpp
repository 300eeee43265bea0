// The background tasks view in its frame on the real main window, fed as the connection
// list's checks feed it: rows from the start and status messages, the group id a worker
// asks for, the message-bar lines, and a group reported once its last task ended.
#include "AppWndTestSupport.h"

#include "ConnectionsIds.h"
#include "FramesIds.h"
#include "Globals.h"
#include "PumpUntil.h"
#include "TaskEntry.h"
#include "TaskGroup.h"
#include "VantrelTasksView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace
{
class TasksViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
        ASSERT_TRUE(m_window->CreateTasksView(nullptr));
        auto* frame = dynamic_cast<CVantrelTasksWnd*>(m_window->GetTasksFrame());
        ASSERT_NE(frame, nullptr);
        m_hFrame = frame->GetSafeHwnd();
        m_pView = dynamic_cast<CVantrelTasksView*>(frame->GetActiveView());
        ASSERT_NE(m_pView, nullptr);
    }
    void TearDown() override { m_window.reset(); }

    static CTaskEntry* Entry(LONGLONG group, LONGLONG task, const char* status, const char* result, int level = -2)
    {
        auto* entry = new CTaskEntry;
        entry->m_strSystem = "SYS1";
        entry->m_llGroupId = group;
        entry->m_llTaskId = task;
        entry->m_strDescription = "Check connection";
        entry->m_strStatus = status;
        entry->m_strMessage = result;
        entry->m_iResult = level;
        return entry;
    }
    void Post(UINT message, void* record)
    {
        ASSERT_TRUE(::PostMessage(m_hFrame, message, 0, reinterpret_cast<LPARAM>(record)));
    }
    CString Cell(LONGLONG task, int column)
    {
        const int row = m_pView->FindRow(task);
        return row < 0 ? CString("<no row>") : CString(m_pView->GetListCtrl().GetItemText(row, column));
    }
    bool Said(const CString& part)
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        return std::any_of(texts.begin(), texts.end(), [&](const CString& text) { return text.Find(part) >= 0; });
    }

    std::unique_ptr<CVantrelAppWnd> m_window;
    HWND m_hFrame = nullptr;
    CVantrelTasksView* m_pView = nullptr;
};
} // namespace

TEST_F(TasksViewTest, ACheckShowsItsRowUntilItEndsWithItsResult)
{
    EXPECT_EQ(m_pView->GetListCtrl().GetHeaderCtrl()->GetItemCount(), 5);
    Post(WM_VANTREL_TASK_STARTED, Entry(7, 71, "Queued", ""));
    auto* group = new CTaskGroup;
    group->m_llGroupId = 7;
    Post(WM_VANTREL_TASK_GROUP, group);
    ASSERT_TRUE(PumpUntil([&] { return m_pView->GetGroupCount() == 1; }));
    EXPECT_EQ(Cell(71, CVantrelTasksView::kSystem), "SYS1");
    EXPECT_EQ(Cell(71, CVantrelTasksView::kTask), "Check connection");
    ASSERT_TRUE(PumpUntil([&] { return Said("SYS1 - Check connection: started"); }));

    // A worker asks the frame for its task's group, as the checks do before their updates.
    std::atomic<LRESULT> asked{0};
    std::atomic<LRESULT> unknown{0};
    std::atomic<bool> done{false};
    std::thread worker(
        [&]
        {
            asked = ::SendMessage(m_hFrame, WM_VANTREL_TASK_GROUP_ID, 0, 71);
            unknown = ::SendMessage(m_hFrame, WM_VANTREL_TASK_GROUP_ID, 0, 99);
            done = true;
        });
    const bool answered = PumpUntil([&] { return done.load(); });
    worker.join();
    ASSERT_TRUE(answered);
    EXPECT_EQ(asked.load(), 7);
    EXPECT_EQ(unknown.load(), -1);

    // A running update at level 0 changes the row and says nothing; the final one says its result.
    Post(WM_VANTREL_TASK_STATUS, Entry(7, 71, "Running", "Connecting", 0));
    ASSERT_TRUE(PumpUntil([&] { return Cell(71, CVantrelTasksView::kStatus) == "Running"; }));
    EXPECT_FALSE(Said("Check connection: Running"));
    Post(WM_VANTREL_TASK_STATUS, Entry(7, 71, "Done", "Connected to SYS1 in 12 ms", 1));
    ASSERT_TRUE(PumpUntil([&] { return Cell(71, CVantrelTasksView::kStatus) == "Done"; }));
    EXPECT_EQ(Cell(71, CVantrelTasksView::kResult), "Connected to SYS1 in 12 ms");
    EXPECT_TRUE(PumpUntil([&] { return Said("SYS1 - Check connection: Done Connected to SYS1 in 12 ms"); }));
}

TEST_F(TasksViewTest, AGroupIsReportedOnceItsLastTaskEnded)
{
    auto* group = new CTaskGroup;
    group->m_llGroupId = 3;
    Post(WM_VANTREL_TASK_GROUP, group);
    Post(WM_VANTREL_TASK_STARTED, Entry(3, 31, "Queued", ""));
    Post(WM_VANTREL_TASK_STARTED, Entry(3, 32, "Queued", ""));
    ASSERT_TRUE(PumpUntil([&] { return m_pView->GetTaskCount() == 2; }));

    Post(WM_VANTREL_TASK_3, Entry(3, 31, "Done", "A;"));
    ASSERT_TRUE(PumpUntil([&] { return m_pView->FindRow(31) < 0; }));
    EXPECT_GE(m_pView->FindRow(32), 0);
    EXPECT_FALSE(Said(" completed"));
    Post(WM_VANTREL_TASK_3, Entry(3, 32, "Done", "B;"));
    EXPECT_TRUE(PumpUntil([&] { return Said(" completed: A;B;"); }));
    EXPECT_EQ(m_pView->GetTaskCount(), 0u);

    // An update of a group never registered still sets its row and leaves no record.
    Post(WM_VANTREL_TASK_STARTED, Entry(-1, 41, "Queued", ""));
    Post(WM_VANTREL_TASK_STATUS, Entry(-1, 41, "Failed", "No route", 0));
    EXPECT_TRUE(PumpUntil([&] { return Cell(41, CVantrelTasksView::kStatus) == "Failed"; }));
    EXPECT_EQ(m_pView->GetGroupCount(), 1u) << "the finished group stays until it is removed";
}
