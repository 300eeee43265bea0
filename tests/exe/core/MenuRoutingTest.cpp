// Menu helpers of the window routing: copies of nested menus with their states, the
// context menu that does not nest, quiet showing, and the time-grouping names.
#include "CMenu.h"
#include "CWnd.h"
#include "PopupChooser.h"
#include "TimeRangeGroupNames.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace
{
class CCommandWnd : public CWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        m_vecCommands.push_back(LOWORD(wParam));
        return TRUE;
    }
    std::vector<UINT> m_vecCommands;
};

struct MenuRoutingTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 320, 220),
                                     nullptr, 0));
    }
    CCommandWnd m_owner;
};
} // namespace

TEST_F(MenuRoutingTest, CopyMenuKeepsStatesThreePopupsDeep)
{
    CMenu source;
    source.CreatePopupMenu();
    source.AppendMenu(MF_STRING | MF_CHECKED, 100, "Top checked");
    source.AppendMenu(MF_SEPARATOR);
    CMenu level1;
    level1.CreatePopupMenu();
    level1.AppendMenu(MF_STRING | MF_GRAYED, 110, "One grey");
    CMenu level2;
    level2.CreatePopupMenu();
    level2.AppendMenu(MF_STRING, 120, "Two");
    CMenu level3;
    level3.CreatePopupMenu();
    level3.AppendMenu(MF_STRING | MF_GRAYED | MF_CHECKED, 130, "Three grey checked");
    level2.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&level3), "Deepest");
    level1.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&level2), "Deeper");
    source.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&level1), "Nested");

    CMenu target;
    target.CreatePopupMenu();
    CopyMenu(source.GetSafeHmenu(), target.GetSafeHmenu());
    ASSERT_EQ(target.GetMenuItemCount(), 3);
    EXPECT_EQ(target.GetMenuState(100, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_TRUE(target.GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR);
    CMenu* one = target.GetSubMenu(2);
    ASSERT_NE(one, nullptr);
    CString text;
    target.GetMenuString(2, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Nested");
    EXPECT_EQ(one->GetMenuState(110, MF_BYCOMMAND), MF_GRAYED);
    CMenu* three = one->GetSubMenu(1) ? one->GetSubMenu(1)->GetSubMenu(1) : nullptr;
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->GetMenuState(130, MF_BYCOMMAND), MF_GRAYED | MF_CHECKED);
    three->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Three grey checked");
    // The source keeps its items.
    EXPECT_EQ(source.GetSubMenu(2)->GetSubMenu(1)->GetSubMenu(1)->GetMenuItemCount(), 1);

    EnableMenuItemIfMenu(target.GetSafeHmenu(), 100, FALSE);
    EXPECT_TRUE(target.GetMenuState(100, MF_BYCOMMAND) & MF_GRAYED);
    EnableMenuItemIfMenu(reinterpret_cast<HMENU>(&m_owner), 100, TRUE);
    EXPECT_EQ(EnableContextMenuItem(nullptr, 100, TRUE), 0u);
}

TEST_F(MenuRoutingTest, ContextMenuCommandIsSentOnceAndANestedCallReturnsZero)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 4201, "Act");
    UINT nested = 99;
    QTimer::singleShot(0,
                       [&]
                       {
                           CMenu other;
                           other.CreatePopupMenu();
                           other.AppendMenu(MF_STRING, 4202, "Other");
                           nested = TrackContextMenuCommand(&other, &m_owner, 10, 10, TRUE, FALSE);
                       });
    ChooseFromNextPopup(4201);
    EXPECT_EQ(TrackContextMenuCommand(&menu, &m_owner, 40, 40, TRUE, FALSE), 4201u);
    EXPECT_EQ(nested, 0u);
    EXPECT_EQ(m_owner.m_vecCommands, std::vector<UINT>{4201});
}

TEST_F(MenuRoutingTest, QuietShowAndHideKeepTheActiveWindow)
{
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "other", WS_OVERLAPPEDWINDOW, CRect(400, 20, 600, 220), nullptr, 0));
    ShowWindowQuietly(&other);
    EXPECT_TRUE(other.IsWindowVisible());
    HideWindowQuietly(&other);
    EXPECT_FALSE(other.IsWindowVisible());
    HideWindowQuietly(nullptr);
}

TEST(TimeRangeGroupNamesTest, NamesTitlesAndTheDefaultPreference)
{
    EXPECT_EQ(GetTimeRangeGroupName(0), "Collected interval size");
    EXPECT_EQ(GetTimeRangeGroupName(0, true), "[Interval] end time (Collected interval size)");
    EXPECT_EQ(GetTimeRangeGroupName(17, true), "Interval end date (24 hour intervals)");
    EXPECT_EQ(GetTimeRangeGroupName(19), "All data");
    EXPECT_EQ(GetTimeRangeGroupName(20), "");
    EXPECT_EQ(GetTimeRangeGroupName(-1), "");
    CVantrelPreferences::SetInt("VKTimeRangeGroupBy", 13, TRUE);
    EXPECT_EQ(CVantrelPreferences::GetDefaultTimeRangeGrouping(), "1 hour intervals");
    CVantrelPreferences::SetInt("VKTimeRangeGroupBy", 0, TRUE);
}
