// The situations list: a real right-click opens its own menu, and each of its four
// commands reaches the list's parent as a message of the same number.
#include "ListHostWindow.h"
#include "PopupChooser.h"
#include "ResourceLibrary.h"
#include "SituationListCtrl.h"
#include "UiIds.h"
#include "UiResourceIds.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Posted
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The situations page as far as the list sees it: it keeps the commands it is sent.
class SituationsPage : public ListHostWindow
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        for (UINT command : CSituationListCtrl::kCommands)
            if (message == command)
                m_received.push_back({message, wParam, lParam});
        return ListHostWindow::WindowProc(message, wParam, lParam);
    }
    std::vector<Posted> m_received;
};

struct SituationListCtrlTest : ::testing::Test
{
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
            << error.toStdString();
    }
    static void TearDownTestSuite() { resources::UnloadResourceLibrary(); }
    void SetUp() override
    {
        ASSERT_TRUE(page.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 280), &page, 2348));
        ASSERT_EQ(list.Init(&page), 1);
        for (const char* heading : {"Situation", "Component", "Defined by", "ID", "Total"})
            list.AddColumn(heading, LVCFMT_LEFT);
        list.BeginFill();
        const char* rows[][5] = {{"CPU utilization above 90 percent", "CS", "Maker", "1", "4"},
                                 {"Disk busy above 40 percent", "CS", "User", "4", "0"}};
        for (int row = 0; row < 2; ++row)
        {
            list.InsertItem(row, rows[row][0]);
            for (int column = 1; column < 5; ++column)
                list.SetItemText(row, column, rows[row][column]);
        }
        list.EndFill(TRUE);
    }
    void TearDown() override
    {
        if (page.GetSafeHwnd())
            page.DestroyWindow();
    }
    void RightClickRow(int row) { RightClickListRow(list, row); }
    bool WaitForMessages(size_t count)
    {
        QElapsedTimer timer;
        timer.start();
        while (page.m_received.size() < count && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return page.m_received.size() >= count;
    }

    SituationsPage page;
    CSituationListCtrl list;
};
} // namespace

TEST_F(SituationListCtrlTest, EachMenuCommandReachesThePageAsItsOwnMessage)
{
    for (UINT command : CSituationListCtrl::kCommands)
    {
        SCOPED_TRACE(command);
        page.m_received.clear();
        PopupItemStates states;
        ChooseFromNextPopup(command, &states);
        RightClickRow(1);
        EXPECT_EQ(list.m_nContextMenuId, IDR_LIST_MENU_SITUATIONS);
        for (UINT offered : CSituationListCtrl::kCommands)
            EXPECT_TRUE(states.enabled[offered]) << offered << " offered";
        ASSERT_TRUE(WaitForMessages(1)) << "the page got the command";
        ASSERT_EQ(page.m_received.size(), 1u) << "posted once, not also run by the list";
        EXPECT_EQ(page.m_received[0].message, command);
        EXPECT_EQ(page.m_received[0].wParam, 0u);
        EXPECT_EQ(page.m_received[0].lParam, 0);
    }
}

TEST_F(SituationListCtrlTest, ItsMenuStaysInAModalDialogAndTheListsOwnCommandsStillRun)
{
    list.m_bInModalDialog = TRUE;
    list.SetItemState(-1, 0, LVIS_SELECTED);
    PopupItemStates states;
    ChooseFromNextPopup(ID_EDIT_SELECT_ALL, &states);
    RightClickRow(0);
    EXPECT_EQ(list.m_nContextMenuId, IDR_LIST_MENU_SITUATIONS);
    EXPECT_EQ(states.enabled.count(38305u), 1u);
    EXPECT_EQ(list.GetSelectedCount(), 2u) << "select all ran in the list";
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.m_received.empty());
}
