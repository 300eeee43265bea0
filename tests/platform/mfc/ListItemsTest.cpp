// A list control's items set through LVITEM: indent, state image, item data and text at
// once, and the icon rectangle that the indent and the state images move; ranges of items
// inserted and removed in one step; a fitted column measures its texts as they are now.
#include "CImageList.h"
#include "CListCtrl.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>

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

TEST_F(ListItemsTest, ARangeOfItemsGoesInAndOutInOneStep)
{
    ASSERT_EQ(Insert(0, "first", 0, 1, 1), 0);
    ASSERT_EQ(Insert(1, "last", 0, 1, 4), 1);
    QAbstractItemModel* model = dynamic_cast<QAbstractItemView*>(list.GetWidget())->model();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);

    std::vector<ListCtrlRow> rows(2);
    rows[0].texts = {"second", "2"};
    rows[0].data = 2;
    rows[0].indent = 1;
    rows[0].stateImage = 2;
    rows[1].texts = {"third"};
    rows[1].data = 3;
    rows[1].image = 0;
    ASSERT_EQ(list.InsertItems(1, std::move(rows)), 1);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    ASSERT_EQ(list.GetItemCount(), 4);
    const std::vector<std::pair<CString, DWORD_PTR>> expected = {{"first", 1}, {"second", 2}, {"third", 3}, {"last", 4}};
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_EQ(list.GetItemText(row, 0), expected[static_cast<size_t>(row)].first) << row;
        EXPECT_EQ(list.GetItemData(row), expected[static_cast<size_t>(row)].second) << row;
    }
    EXPECT_EQ(list.GetItemText(1, 1), "2");
    EXPECT_EQ(list.GetItemText(2, 1), "");
    EXPECT_EQ(list.GetItemState(1, LVIS_STATEIMAGEMASK) >> 12, 2u);
    EXPECT_EQ(list.GetItemImage(2), 0);
    LVITEM item;
    item.mask = LVIF_INDENT;
    item.iItem = 1;
    ASSERT_TRUE(list.GetItem(&item));
    EXPECT_EQ(item.iIndent, 1);

    // Past the end, or more than there are: nothing goes.
    EXPECT_FALSE(list.DeleteItems(3, 2));
    EXPECT_FALSE(list.DeleteItems(-1, 1));
    EXPECT_EQ(removed.count(), 0);
    ASSERT_TRUE(list.DeleteItems(1, 2));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), 2);
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(1, 0), "last");
}

TEST_F(ListItemsTest, AColumnFittedAgainMeasuresItsTextsAndFontAsTheyAreNow)
{
    for (int row = 0; row < 3; ++row)
        ASSERT_EQ(list.InsertItem(row, "short"), row);
    const auto fitted = [](CListCtrl& control)
    {
        control.SetColumnWidth(0, 300);
        control.SetColumnWidth(0, LVSCW_AUTOSIZE);
        return control.GetColumnWidth(0);
    };
    const int narrow = fitted(list);
    ASSERT_GT(narrow, 0);
    EXPECT_EQ(fitted(list), narrow);
    ASSERT_TRUE(list.SetItemText(1, 0, "a text much longer than the others"));
    const int wide = fitted(list);
    EXPECT_GT(wide, narrow);

    // A list that measures the same texts for the first time fits them alike.
    CListCtrl fresh;
    ASSERT_TRUE(fresh.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 280), &owner,
                             IDC_ITEMS_LIST + 1));
    fresh.InsertColumn(0, "Name", LVCFMT_LEFT, 200);
    for (const char* text : {"short", "a text much longer than the others", "short"})
        fresh.InsertItem(fresh.GetItemCount(), text);
    EXPECT_EQ(fitted(fresh), wide);

    // A larger font makes the same texts wider.
    QWidget* view = list.GetWidget();
    QFont font = view->font();
    font.setPointSize(font.pointSize() * 2);
    view->setFont(font);
    EXPECT_GT(fitted(list), wide);
}
