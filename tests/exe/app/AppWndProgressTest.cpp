// The main window's status-bar progress: the count that a dialog or view without a
// progress window of its own hands on, counts beyond 16 bits included.
#include "AppWndTestSupport.h"

#include "CProgressCtrl.h"
#include "Globals.h"
#include "PumpUntil.h"
#include "UiIds.h"
#include "VantrelView.h"

#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

namespace
{
class AppWndProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bMainWndClosing = false;
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
    }
    void TearDown() override
    {
        m_window.reset();
        g_bMainWndClosing = false;
    }
    std::unique_ptr<CVantrelAppWnd> m_window;
};
} // namespace

TEST_F(AppWndProgressTest, ACountFromTheDialogBaseShowsInTheStatusBarWhole)
{
    EXPECT_EQ(m_window->GetStatusProgress(), nullptr) << "made on first use";
    // The dialogs' and views' shared handler of 32893 with a count.
    CVantrelView view;
    const struct
    {
        int count;
    } cases[] = {{250}, {100000}, {65536}};
    CProgressCtrl* first = nullptr;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.count);
        view.OnProgress(0, c.count);
        // Only the posted messages are delivered, and the pane's text is read as the bar
        // takes the count: the frame's periodic pane update (a timer) would put the
        // connection's status back into the pane.
        CString pane;
        const auto tookCount = [&]
        {
            CProgressCtrl* bar = m_window->GetStatusProgress();
            int lower = 0;
            int upper = 0;
            if (bar)
                bar->GetRange(lower, upper);
            if (upper == c.count && pane.IsEmpty())
                pane = m_window->GetStatusBar().GetPaneText(1);
            return upper == c.count;
        };
        for (int turn = 0; turn < 100 && !tookCount(); ++turn)
            QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(tookCount());
        CProgressCtrl* bar = m_window->GetStatusProgress();
        if (!first)
            first = bar;
        EXPECT_EQ(bar, first) << "one bar for every count";
        int lower = 0;
        int upper = 0;
        bar->GetRange(lower, upper);
        EXPECT_EQ(lower, 1);
        EXPECT_EQ(bar->GetPos(), 1) << "it starts again at its beginning";
        EXPECT_TRUE(bar->IsWindowVisible());
        EXPECT_EQ(pane, "Working");
    }
}

TEST_F(AppWndProgressTest, NoBarOnceTheWindowIsGone)
{
    ASSERT_TRUE(m_window->ShowStatusProgress("Counting", 10));
    EXPECT_EQ(m_window->GetStatusBar().GetPaneText(1), "Counting");
    m_window->DestroyWindow();
    EXPECT_EQ(m_window->ShowStatusProgress("Counting", 10), nullptr);
    EXPECT_EQ(m_window->GetStatusProgress(), nullptr);
}
