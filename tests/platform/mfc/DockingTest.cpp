// Docking panes: panes along the frame's edges, a tabbed container of three, the close
// button asking the owner first, floating and docking back, and auto-hide strips from
// which a click slides the pane over the client area.
#include "AfxMessages.h"
#include "CArchive.h"
#include "CFrameWndEx.h"
#include "CMFCAutoHideBar.h"
#include "CPaneDivider.h"
#include "CTabbedPane.h"
#include "CToolBar.h"
#include "CView.h"
#include "DockingTestFrame.h"
#include "RectPrinter.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

namespace
{
// Records the widths its slides pass through.
class SlidingPane : public CDockablePane
{
public:
    std::vector<int> m_vecWidths;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SIZE && IsAutoHideMode())
            m_vecWidths.push_back(LOWORD(lParam));
        return CDockablePane::WindowProc(message, wParam, lParam);
    }
};

struct DockingTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithView("dock"));
        ASSERT_TRUE(toolbar.Create(nullptr, "", WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), &frame, 0xE800));
        ASSERT_TRUE(DockTestPanes(frame, {&panes[0], &panes[1], &panes[2]}));
        frame.ShowWindow(SW_SHOW);
        frame.GetWidget()->resize(800, 600);
        QCoreApplication::processEvents();
        view = frame.GetDlgItem(AFX_IDW_PANE_FIRST);
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { frame.DestroyWindow(); }
    CRect RectOf(CWnd* window)
    {
        CRect rect;
        window->GetWindowRect(rect);
        frame.ScreenToClient(rect);
        return rect;
    }
    static void Click(CWnd* window, const CRect& rect)
    {
        QTest::mouseClick(window->GetWidget(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2));
    }

    DockingTestFrame frame;
    CToolBar toolbar;
    SlidingPane panes[3];
    CWnd* view = nullptr;
};
} // namespace

TEST_F(DockingTest, ThreePanesInOneContainerShowThreeTabs)
{
    EXPECT_EQ(frame.GetPaneList().size(), 3u);
    CDockablePane* tabbed = nullptr;
    ASSERT_NE(panes[1].AttachToTabWnd(&panes[0], DM_SHOW, TRUE, &tabbed), nullptr);
    ASSERT_NE(panes[2].AttachToTabWnd(&panes[0], DM_SHOW, TRUE), nullptr);
    auto* container = dynamic_cast<CTabbedPane*>(tabbed);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(panes[2].GetParentTabbedPane(), container);
    CMFCTabCtrl* tabs = container->GetUnderlyingWindow();
    ASSERT_EQ(tabs->GetTabsNum(), 3);
    CString label;
    tabs->GetTabLabel(2, label);
    EXPECT_EQ(label, CString("Search"));
    EXPECT_EQ(tabs->GetActiveWnd(), &panes[2]);
    EXPECT_TRUE(panes[2].IsWindowVisible());
    EXPECT_FALSE(panes[0].IsWindowVisible()) << "inactive tabs' panes are hidden";
    CRect wndArea;
    tabs->GetWndArea(wndArea);
    CRect pane;
    panes[2].GetWindowRect(pane);
    tabs->ScreenToClient(pane);
    EXPECT_EQ(pane, wndArea);

    // The container sits at the left edge below the toolbar, the view beside it.
    const CRect left = RectOf(container);
    EXPECT_EQ(left.left, 0);
    EXPECT_EQ(left.top, RectOf(&toolbar).bottom);
    EXPECT_EQ(RectOf(view).left, left.right);

    // A click on a tab shows its pane.
    CRect first;
    ASSERT_TRUE(tabs->GetTabRect(0, first));
    Click(tabs, first);
    EXPECT_EQ(tabs->GetActiveWnd(), &panes[0]);
    EXPECT_TRUE(panes[0].IsWindowVisible());

    // Detached, a pane leaves the tabs and stays the frame's.
    EXPECT_TRUE(container->DetachPane(&panes[1]));
    EXPECT_EQ(tabs->GetTabsNum(), 2);
    EXPECT_TRUE(IsWindow(panes[1].GetSafeHwnd()));
}

// A hidden active tab hands the container to the next shown tab (else the one before), and
// the container's caption is its active pane's; with the last tab hidden the container goes
// and gives its room back, and the next tab shown brings it back active.
TEST_F(DockingTest, ATabbedContainerShowsUnderItsActivePanesCaptionAndHidesWithItsLastTab)
{
    CDockablePane* tabbed = nullptr;
    ASSERT_NE(panes[1].AttachToTabWnd(&panes[0], DM_SHOW, TRUE, &tabbed), nullptr);
    ASSERT_NE(panes[2].AttachToTabWnd(&panes[0], DM_SHOW, TRUE), nullptr);
    auto* container = dynamic_cast<CTabbedPane*>(tabbed);
    ASSERT_NE(container, nullptr);
    const auto caption = [container]
    {
        CString text;
        container->GetWindowText(text);
        return text;
    };
    EXPECT_EQ(caption(), "Search");
    const struct Step
    {
        int pane;
        BOOL show;
        int active; // -1: the container is hidden
        const char* caption;
    } steps[] = {{2, FALSE, 1, "Data"}, {0, FALSE, 1, "Data"}, {1, FALSE, -1, nullptr},
                 {2, TRUE, 2, "Search"}, {0, TRUE, 2, "Search"}, {2, FALSE, 0, "Systems"}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(::testing::Message() << "pane " << step.pane << (step.show ? " shown" : " hidden"));
        panes[step.pane].ShowPane(step.show, FALSE, FALSE);
        QCoreApplication::processEvents();
        EXPECT_EQ(container->IsWindowVisible() != FALSE, step.active >= 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(panes[i].IsWindowVisible() != FALSE, i == step.active) << "pane " << i;
        if (step.active < 0)
        {
            EXPECT_EQ(RectOf(view).left, 0) << "the room goes back to the view";
            continue;
        }
        EXPECT_EQ(container->GetUnderlyingWindow()->GetActiveWnd(), &panes[step.active]);
        EXPECT_EQ(caption(), step.caption);
        EXPECT_GT(RectOf(view).left, 0);
    }
}

TEST_F(DockingTest, TheCloseButtonReachesTheOwnerAndThePaneSurvives)
{
    panes[1].ShowPane(FALSE, FALSE, FALSE);
    panes[2].ShowPane(FALSE, FALSE, FALSE);
    Click(&panes[0], panes[0].GetCloseButtonRect());
    ASSERT_EQ(frame.m_vecCloseAsked.size(), 1u);
    EXPECT_EQ(frame.m_vecCloseAsked[0], &panes[0]);
    EXPECT_TRUE(panes[0].IsWindowVisible()) << "the owner took the close";

    frame.m_bTakeClose = FALSE;
    Click(&panes[0], panes[0].GetCloseButtonRect());
    EXPECT_EQ(frame.m_vecCloseAsked.size(), 2u);
    EXPECT_TRUE(IsWindow(panes[0].GetSafeHwnd()));
    EXPECT_FALSE(panes[0].IsWindowVisible()) << "without the owner the pane hides";
    EXPECT_EQ(RectOf(view).left, 0) << "and gives its room back";

    // Minimum size, captions off, floating and docking back.
    panes[0].SetMinSize(CSize(120, 120));
    panes[0].SetDockExtent(50);
    EXPECT_EQ(panes[0].GetDockExtent(), 120);
    panes[0].EnableGripper(FALSE);
    EXPECT_EQ(panes[0].GetCaptionHeight(), 0);
    EXPECT_TRUE(panes[0].GetCloseButtonRect().IsRectEmpty());
    panes[0].ShowPane(TRUE, FALSE, FALSE);
    ASSERT_TRUE(panes[0].FloatPane(CRect(300, 200, 500, 400)));
    EXPECT_TRUE(panes[0].IsFloating());
    EXPECT_EQ(RectOf(view).left, 0) << "a floating pane takes no room";
    frame.DockPane(&panes[0]);
    EXPECT_FALSE(panes[0].IsFloating());
    EXPECT_EQ(RectOf(&panes[0]).Width(), 120);
    EXPECT_EQ(RectOf(view).left, 120 + CPaneDivider::kThickness) << "the divider lies between pane and view";
}

TEST_F(DockingTest, AutoHideFoldsToAnEdgeStripAndAClickSlidesThePaneOverTheClient)
{
    panes[1].ShowPane(FALSE, FALSE, FALSE);
    panes[2].ShowPane(FALSE, FALSE, FALSE);
    const int extent = RectOf(&panes[0]).Width();
    panes[0].SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT);
    EXPECT_TRUE(panes[0].IsAutoHideMode());
    EXPECT_FALSE(panes[0].IsWindowVisible());
    CMFCAutoHideBar* strip = frame.GetAutoHideBar(CBRS_ALIGN_LEFT, FALSE);
    ASSERT_NE(strip, nullptr);
    const CRect stripRect = RectOf(strip);
    EXPECT_EQ(stripRect.left, 0);
    EXPECT_EQ(stripRect.Width(), CMFCAutoHideBar::kStripExtent);
    EXPECT_EQ(stripRect.top, RectOf(&toolbar).bottom);
    const CRect client = RectOf(view);
    EXPECT_EQ(client.left, stripRect.right) << "the view takes the pane's room";

    // The slide grows the pane step by step on its timer.
    const auto steps = [](const std::vector<int>& widths, bool growing)
    {
        for (size_t i = 1; i < widths.size(); ++i)
            if (growing ? widths[i] <= widths[i - 1] : widths[i] >= widths[i - 1])
                return false;
        return widths.size() >= 3;
    };
    panes[0].m_vecWidths.clear();
    Click(strip, strip->GetButtonRect(0));
    EXPECT_TRUE(panes[0].IsSlidOut());
    EXPECT_TRUE(panes[0].IsWindowVisible());
    EXPECT_TRUE(panes[0].IsSliding());
    EXPECT_LT(RectOf(&panes[0]).Width(), extent) << "not all at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panes[0].IsSliding(); }, 20000));
    EXPECT_EQ(RectOf(&panes[0]), CRect(stripRect.right, client.top, stripRect.right + extent, client.bottom))
        << "over the client, against the strip";
    EXPECT_EQ(RectOf(view), client) << "the view stays where it was";
    EXPECT_TRUE(steps(panes[0].m_vecWidths, true)) << ::testing::PrintToString(panes[0].m_vecWidths);
    EXPECT_EQ(panes[0].m_vecWidths.back(), extent);

    panes[0].m_vecWidths.clear();
    Click(strip, strip->GetButtonRect(0));
    EXPECT_FALSE(panes[0].IsSlidOut());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panes[0].IsWindowVisible(); }, 20000));
    EXPECT_FALSE(panes[0].IsSliding());
    EXPECT_TRUE(steps(panes[0].m_vecWidths, false)) << ::testing::PrintToString(panes[0].m_vecWidths);

    // Slid out again, it goes back once the mouse has left it for the time-out.
    Click(strip, strip->GetButtonRect(0));
    ASSERT_TRUE(panes[0].IsSlidOut());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panes[0].IsSliding(); }, 20000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.GetWidget(), 20000));
    QWindow* window = frame.GetWidget()->windowHandle();
    const CRect out = RectOf(&panes[0]);
    QTest::mouseMove(window, QPoint(out.CenterPoint().x, out.CenterPoint().y));
    QTest::mouseMove(window, QPoint(out.right + 60, out.CenterPoint().y));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panes[0].IsSlidOut() && !panes[0].IsWindowVisible(); }, 20000));
    EXPECT_TRUE(panes[0].IsAutoHideMode()) << "still folded to the strip";
    panes[0].SetAutoHideMode(FALSE, CBRS_ALIGN_LEFT);
    EXPECT_FALSE(strip->IsWindowVisible());
    EXPECT_EQ(RectOf(&panes[0]).Width(), extent);
    EXPECT_EQ(RectOf(view).left, extent + CPaneDivider::kThickness);
}

TEST_F(DockingTest, TheDockingStateComesBackAndAShortStreamChangesNothing)
{
    panes[0].SetDockExtent(150);
    ASSERT_TRUE(panes[1].FloatPane(CRect(300, 200, 500, 420)));
    panes[2].ShowPane(FALSE, FALSE, FALSE);
    frame.RecalcLayout();
    CRect floated;
    panes[1].GetWindowRect(floated);
    QByteArray saved;
    {
        CArchive archive(saved, CArchive::store);
        frame.SaveDockingState(archive);
    }

    // Everything changes...
    frame.DockPane(&panes[1]);
    panes[2].ShowPane(TRUE, FALSE, FALSE);
    panes[0].SetDockExtent(300);
    frame.RecalcLayout();
    ASSERT_FALSE(panes[1].IsFloating());

    // ...and a cut stream leaves it so.
    for (int cut : {0, 4, 23, static_cast<int>(saved.size()) - 1})
    {
        QByteArray part = saved.left(cut);
        CArchive archive(part, CArchive::load);
        bool failed = false;
        try
        {
            frame.LoadDockingState(archive);
        }
        catch (CArchiveException* e)
        {
            failed = e->m_cause == CArchiveException::endOfFile;
            e->Delete();
        }
        EXPECT_TRUE(failed) << cut;
        EXPECT_FALSE(panes[1].IsFloating()) << cut;
        EXPECT_EQ(panes[0].GetDockExtent(), 300) << cut;
    }

    CArchive archive(saved, CArchive::load);
    frame.LoadDockingState(archive);
    EXPECT_EQ(panes[0].GetDockExtent(), 150);
    EXPECT_EQ(RectOf(&panes[0]).Width(), 150);
    EXPECT_TRUE(panes[1].IsFloating());
    CRect rect;
    panes[1].GetWindowRect(rect);
    EXPECT_EQ(rect, floated);
    EXPECT_FALSE(panes[2].IsWindowVisible());
    EXPECT_TRUE(panes[0].IsWindowVisible());
    EXPECT_EQ(RectOf(view).left, 150 + CPaneDivider::kThickness) << "the layout follows";
}

TEST_F(DockingTest, DraggingThePanesDividerResizesItDownToItsMinimum)
{
    panes[1].ShowPane(FALSE, FALSE, FALSE);
    panes[2].ShowPane(FALSE, FALSE, FALSE);
    CPaneDivider* divider = frame.GetPaneDivider(&panes[0]);
    ASSERT_NE(divider, nullptr);
    const CRect pane = RectOf(&panes[0]);
    const CRect bar = RectOf(divider);
    EXPECT_EQ(bar, CRect(pane.right, pane.top, pane.right + CPaneDivider::kThickness, pane.bottom));
    EXPECT_EQ(RectOf(view).left, bar.right);

    QWidget* widget = divider->GetWidget();
    const QPoint start(1, bar.Height() / 2);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(widget, start + QPoint(40, 0));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 0));
    EXPECT_EQ(RectOf(&panes[0]).Width(), pane.Width() + 40);
    EXPECT_EQ(RectOf(view).left, RectOf(divider).right);

    panes[0].SetMinSize(CSize(100, 100));
    const QPoint now(1, bar.Height() / 2);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, now);
    QTest::mouseMove(widget, now - QPoint(500, 0));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, now - QPoint(500, 0));
    EXPECT_EQ(RectOf(&panes[0]).Width(), 100) << "never below the minimum";
}

TEST_F(DockingTest, TheDockingStateKeepsTheTabbedContainerOfEachPane)
{
    CDockablePane* tabbed = nullptr;
    ASSERT_NE(panes[1].AttachToTabWnd(&panes[0], DM_SHOW, TRUE, &tabbed), nullptr);
    auto* container = dynamic_cast<CTabbedPane*>(tabbed);
    ASSERT_NE(container, nullptr);
    const int containerId = container->GetDlgCtrlID();
    const auto labels = [](CTabbedPane* pane)
    {
        std::vector<CString> texts;
        CMFCTabCtrl* tabs = pane->GetUnderlyingWindow();
        for (int i = 0; i < tabs->GetTabsNum(); ++i)
        {
            CString label;
            tabs->GetTabLabel(i, label);
            texts.push_back(label);
        }
        return texts;
    };
    QByteArray saved;
    {
        CArchive archive(saved, CArchive::store);
        frame.SaveDockingState(archive);
    }

    // Data leaves the container and Search joins it; the state puts them back.
    ASSERT_TRUE(container->DetachPane(&panes[1]));
    ASSERT_NE(panes[2].AttachToTabWnd(&panes[0], DM_SHOW, TRUE), nullptr);
    ASSERT_EQ(labels(container), (std::vector<CString>{"Systems", "Search"}));
    {
        CArchive archive(saved, CArchive::load);
        frame.LoadDockingState(archive);
    }
    EXPECT_EQ(panes[1].GetParentTabbedPane(), container);
    EXPECT_EQ(panes[2].GetParentTabbedPane(), nullptr);
    EXPECT_EQ(labels(container), (std::vector<CString>{"Systems", "Data"}));

    // A frame whose panes have no container makes it again, with its id.
    DockingTestFrame other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "other", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), nullptr, 0));
    CDockablePane otherPanes[3];
    ASSERT_TRUE(DockTestPanes(other, {&otherPanes[0], &otherPanes[1], &otherPanes[2]}));
    {
        CArchive archive(saved, CArchive::load);
        other.LoadDockingState(archive);
    }
    CTabbedPane* made = otherPanes[0].GetParentTabbedPane();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(otherPanes[1].GetParentTabbedPane(), made);
    EXPECT_EQ(otherPanes[2].GetParentTabbedPane(), nullptr);
    EXPECT_EQ(made->GetDlgCtrlID(), containerId);
    EXPECT_EQ(labels(made), (std::vector<CString>{"Systems", "Data"}));
    other.DestroyWindow();
}
