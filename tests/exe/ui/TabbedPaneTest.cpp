// The program's tabbed panes: containers the layer makes for joined panes, the close
// button that closes one tab at a time, floating out only while another tab stays, the
// tab window's settings and the clicks that wait for the end of creation.
#include "AfxMessages.h"
#include "CFrameWndEx.h"
#include "CMFCVisualManager.h"
#include "CView.h"
#include "DockingTestFrame.h"
#include "NonClientMessages.h"
#include "VantrelTabbedPane.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
struct TabbedPaneTest : ::testing::Test
{
    void SetUp() override
    {
        frame.m_bTakeClose = FALSE;
        ASSERT_TRUE(frame.CreateWithView("panes"));
        ASSERT_TRUE(DockTestPanes(frame, {&panes[0], &panes[1], &panes[2]}));
        frame.ShowWindow(SW_SHOW);
        QCoreApplication::processEvents();
    }
    void TearDown() override { frame.DestroyWindow(); }
    // Joins the panes into one container.
    CVantrelTabbedPane* Join(int count)
    {
        CDockablePane* made = nullptr;
        for (int i = 1; i < count; ++i)
            if (!panes[i].AttachToTabWnd(&panes[0], DM_SHOW, TRUE, i == 1 ? &made : nullptr))
                return nullptr;
        QCoreApplication::processEvents();
        return dynamic_cast<CVantrelTabbedPane*>(made);
    }
    static void PressClose(CVantrelTabbedPane& pane)
    {
        const CRect button = pane.GetCloseButtonRect();
        QTest::mouseClick(pane.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(button.CenterPoint().x, button.CenterPoint().y));
        QCoreApplication::processEvents();
    }

    DockingTestFrame frame;
    CDockablePane panes[3];
};
} // namespace

TEST_F(TabbedPaneTest, JoinedPanesGetTheProgramsTabbedPane)
{
    CVantrelTabbedPane* container = Join(3);
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->m_bCreated);
    ASSERT_NE(container->m_pTabCtrl, nullptr);
    EXPECT_EQ(container->GetUnderlyingWindow(), container->m_pTabCtrl) << "the layer uses the pane's own tab window";
    EXPECT_EQ(container->m_pTabCtrl->GetDlgCtrlID(), static_cast<int>(CTabbedPane::kTabWindowId));
    EXPECT_EQ(container->GetTabsNum(), 3);

    CRect top, bottom;
    container->GetTabArea(top, bottom);
    CRect client;
    container->m_pTabCtrl->GetClientRect(client);
    container->m_pTabCtrl->ClientToScreen(client);
    EXPECT_TRUE(top.IsRectEmpty());
    EXPECT_EQ(bottom, client) << "tabs at the bottom: the whole tab window";
}

TEST_F(TabbedPaneTest, CloseButtonHidesTheActiveTabUntilOneIsLeft)
{
    CVantrelTabbedPane* container = Join(3);
    ASSERT_NE(container, nullptr);
    CMFCTabCtrl* tabs = container->m_pTabCtrl;
    ASSERT_EQ(tabs->GetActiveWnd(), &panes[2]);

    frame.m_bTakeClose = TRUE;
    PressClose(*container);
    ASSERT_EQ(frame.m_vecCloseAsked.size(), 1u);
    EXPECT_EQ(frame.m_vecCloseAsked[0], &panes[2]) << "the frame is asked about the active tab's window";
    EXPECT_EQ(tabs->GetVisibleTabsNum(), 3) << "the frame took the close";

    frame.m_bTakeClose = FALSE;
    PressClose(*container);
    EXPECT_FALSE(tabs->IsTabVisible(2));
    EXPECT_EQ(tabs->GetVisibleTabsNum(), 2);
    EXPECT_TRUE(container->IsWindowVisible()) << "the pane stays";

    tabs->SetActiveTab(0);
    PressClose(*container);
    EXPECT_EQ(tabs->GetVisibleTabsNum(), 1);
    EXPECT_TRUE(container->IsWindowVisible());

    tabs->SetActiveTab(1);
    PressClose(*container);
    EXPECT_FALSE(container->IsWindowVisible()) << "the last visible tab closes the pane";
}

TEST_F(TabbedPaneTest, OnlyTabCannotFloatOut)
{
    CVantrelTabbedPane* container = Join(2);
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->FloatTab(nullptr, 1, DM_SHOW, CRect(100, 100, 300, 400)));
    EXPECT_TRUE(panes[1].IsFloating());
    ASSERT_EQ(container->GetTabsNum(), 1);
    EXPECT_FALSE(container->FloatTab(nullptr, 0, DM_SHOW, CRect(100, 100, 300, 400)));
    EXPECT_FALSE(panes[0].IsFloating());
    EXPECT_EQ(panes[0].GetParentTabbedPane(), container);
}

TEST_F(TabbedPaneTest, TheTabWindowActivatesOnARightClickKeepsABorderAndHidesALoneTabsRow)
{
    CVantrelTabbedPane* container = Join(2);
    ASSERT_NE(container, nullptr);
    CMFCTabCtrl* tabs = container->m_pTabCtrl;
    ASSERT_EQ(tabs->GetActiveTab(), 1);
    EXPECT_NE(tabs->GetStyle() & 0x2000, 0u);
    EXPECT_NE(std::find(CTabbedPane::m_lstTabbedControlBars.begin(), CTabbedPane::m_lstTabbedControlBars.end(),
                        container->GetSafeHwnd()),
              CTabbedPane::m_lstTabbedControlBars.end());

    CRect first;
    ASSERT_TRUE(tabs->GetTabRect(0, first));
    QTest::mouseClick(tabs->GetWidget(), Qt::RightButton, Qt::NoModifier,
                      QPoint(first.CenterPoint().x, first.CenterPoint().y));
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs->GetActiveTab(), 0) << "a right click activates the tab under it";

    // The active pane lies inside the tab window's border, beside the row of tabs.
    const int border = CMFCVisualManager::GetInstance()->GetDockingTabsBordersSize();
    ASSERT_GT(border, 0);
    CRect client, shown;
    tabs->GetClientRect(client);
    panes[0].GetWindowRect(shown);
    tabs->ScreenToClient(shown);
    EXPECT_EQ(shown.left, client.left + border);
    EXPECT_EQ(shown.right, client.right - border);
    EXPECT_EQ(shown.top, client.top + border) << "tabs at the bottom: the border is above";
    EXPECT_EQ(shown.bottom, client.bottom - tabs->GetTabsHeight());

    // One tab left: its row takes no room.
    ASSERT_TRUE(container->FloatTab(nullptr, 1, DM_SHOW, CRect(100, 100, 300, 400)));
    QCoreApplication::processEvents();
    ASSERT_EQ(tabs->GetTabsNum(), 1);
    CRect top, bottom;
    tabs->GetTabArea(top, bottom);
    EXPECT_EQ(bottom.Height(), 0);
    tabs->GetClientRect(client);
    panes[0].GetWindowRect(shown);
    tabs->ScreenToClient(shown);
    EXPECT_EQ(shown.bottom, client.bottom - border) << client;
}

TEST_F(TabbedPaneTest, TabsTooWideForANarrowRowShareIt)
{
    CVantrelTabbedPane* container = Join(3);
    ASSERT_NE(container, nullptr);
    CMFCTabCtrl* tabs = container->m_pTabCtrl;
    tabs->MoveWindow(0, 0, 90, 200);
    QCoreApplication::processEvents();
    int left = 0;
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        CRect rect;
        ASSERT_TRUE(tabs->GetTabRect(i, rect));
        EXPECT_EQ(rect.left, left) << "each tab follows the one before";
        EXPECT_GT(rect.Width(), 0);
        left = rect.right;
    }
    EXPECT_EQ(left, 90) << "the last tab ends at the row's end";
}

TEST_F(TabbedPaneTest, ClicksOnTheCaptionWaitForTheEndOfCreation)
{
    CVantrelTabbedPane* container = Join(3);
    ASSERT_NE(container, nullptr);
    CRect window;
    container->GetWindowRect(window);
    EXPECT_EQ(container->HitTest(CPoint(window.right + 5, window.top + 5)), HTNOWHERE);
    CPoint close = container->GetCloseButtonRect().CenterPoint();
    container->ClientToScreen(&close);
    EXPECT_EQ(container->HitTest(close), HTCLOSE);

    container->m_bCreated = FALSE;
    EXPECT_EQ(container->HitTest(close), HTNOWHERE);
    PressClose(*container);
    EXPECT_EQ(container->m_pTabCtrl->GetVisibleTabsNum(), 3) << "a press before the end of creation does nothing";
    container->m_bCreated = TRUE;
    PressClose(*container);
    EXPECT_EQ(container->m_pTabCtrl->GetVisibleTabsNum(), 2);
}
