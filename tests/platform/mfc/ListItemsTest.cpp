// A list control's items set through LVITEM: indent, state image, item data and text at
// once, and the icon rectangle that the indent and the state images move.
#include "CImageList.h"
#include "CListCtrl.h"

#include <QtTest/QTest>

#include <gmock/gmock.h>

namespace
{
constexpr UINT IDC_ITEMS_LIST = 1201;

struct ListItemsTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 280), &owner,
                                IDC_ITEMS_LIST));
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 200);
        list.InsertColumn(1, "Value", LVCFMT_RIGHT, 100);
        ASSERT_TRUE(small.Create(16, 16, ILC_COLOR24, 0, 1));
        ASSERT_TRUE(state.Create(12, 16, ILC_COLOR24, 0, 1));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.GetWidget(), 20000));
    }
    int Insert(int at, const char* text, int indent, UINT stateImage, LPARAM data)
    {
        LVITEM item;
        item.mask = LVIF_TEXT | LVIF_INDENT | LVIF_STATE | LVIF_PARAM | LVIF_IMAGE;
        item.iItem = at;
        item.pszText = const_cast<char*>(text);
        item.iIndent = indent;
        item.state = INDEXTOSTATEIMAGEMASK(stateImage);
        item.stateMask = LVIS_STATEIMAGEMASK;
        item.lParam = data;
        return list.InsertItem(&item);
    }
    CWnd owner;
    CListCtrl list;
    CImageList small;
    CImageList state;
};
} // namespace

TEST_F(ListItemsTest, AnInsertedItemKeepsEveryPartItsMaskNames)
{
    ASSERT_EQ(Insert(0, "root", 0, 1, 7), 0);
    ASSERT_EQ(Insert(1, "child", 2, 3, 9), 1);
    // Inserted before the child: the rows after it move down.
    ASSERT_EQ(Insert(1, "between", 1, 2, 8), 1);

    char text[32] = {};
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_INDENT | LVIF_STATE | LVIF_PARAM;
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.iItem = 2;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(list.GetItem(&item));
    EXPECT_STREQ(text, "child");
    EXPECT_EQ(item.iIndent, 2);
    EXPECT_EQ(item.state >> 12, 3u);
    EXPECT_EQ(item.lParam, 9);
    EXPECT_EQ(list.GetItemData(1), 8u);

    // A later SetItem changes only what its mask names.
    LVITEM change;
    change.mask = LVIF_INDENT;
    change.iItem = 2;
    change.iIndent = 4;
    ASSERT_TRUE(list.SetItem(&change));
    ASSERT_TRUE(list.GetItem(&item));
    EXPECT_EQ(item.iIndent, 4);
    EXPECT_EQ(item.lParam, 9);

    change.iItem = 3;
    EXPECT_FALSE(list.SetItem(&change));
    item.iItem = -1;
    EXPECT_FALSE(list.GetItem(&item));
}

TEST_F(ListItemsTest, TheIconRectangleFollowsTheIndentAndTheStateImages)
{
    Insert(0, "root", 0, 1, 0);
    Insert(1, "deep", 3, 1, 0);
    CRect row0, icon0, icon1, label1;
    ASSERT_TRUE(list.GetItemRect(0, &row0, LVIR_BOUNDS));
    // Without image lists the indent has no width to count in.
    ASSERT_TRUE(list.GetItemRect(1, &icon1, LVIR_ICON));
    EXPECT_EQ(icon1.left, row0.left);

    list.SetImageList(&small, LVSIL_SMALL);
    list.SetImageList(&state, LVSIL_STATE);
    ASSERT_TRUE(list.GetItemRect(0, &icon0, LVIR_ICON));
    ASSERT_TRUE(list.GetItemRect(1, &icon1, LVIR_ICON));
    ASSERT_TRUE(list.GetItemRect(1, &label1, LVIR_LABEL));
    EXPECT_EQ(icon0.left, row0.left + 12);
    EXPECT_EQ(icon1.left, row0.left + 3 * 16 + 12);
    EXPECT_EQ(icon1.Width(), 16);
    EXPECT_EQ(label1.left, icon1.right);
    EXPECT_EQ(label1.right, row0.left + 200);
}
