// The program's tabbed panes: containers the layer makes for joined panes, the close
// button that closes one tab at a time, and floating out only while another tab stays.
#include "AfxMessages.h"
#include "CFrameWndEx.h"
#include "CView.h"
#include "DockingTestFrame.h"
#include "VantrelTabbedPane.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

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
