// The tree-table list by real keys and its drawing sampled offscreen, on trees the demo
// host's statements give: a three-level tree of its tables, and a level-number tree.
#include "TreeTableHostSuite.h"

#include "UiIds.h"

#include "DrawingObjects.h"
#include "VantrelPreferences.h"

#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace
{
// Levels from the leading number; the "Cumulative" column's shares of its level-0 row.
constexpr const char* kLevelTree =
    "SELECT '0 All' AS ITEM, 13 AS MONTHS, 2000 AS CUMROWS FROM SYSKVD/SYSDUMMY1 UNION ALL "
    "SELECT '  1 Part', 12, 500 FROM SYSKVD/SYSDUMMY1 UNION ALL "
    "SELECT '2 Piece', 1, 1500 FROM SYSKVD/SYSDUMMY1";

class TreeListInputHostTest : public TreeTableHostSuite
{
protected:
    void TearDown() override
    {
        CVantrelPreferences::SetInt("CopyCSV2", 0, TRUE);
        TreeTableHostSuite::TearDown();
    }
    static std::vector<int> Levels(CVantrelTreeDataView& tree)
    {
        std::vector<int> levels;
        for (int row = 0; row < tree.GetListCtrl().GetItemCount(); ++row)
            levels.push_back(Level(tree, row));
        return levels;
    }
    static void ClickRow(CVantrelTreeDataView& tree, int row)
    {
        ListCtrlView* table = TableOf(tree);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(table->model()->index(row, 1)).center());
        QCoreApplication::processEvents();
    }
    static void Key(CVantrelTreeDataView& tree, Qt::Key key)
    {
        QTest::keyClick(TableOf(tree), key, Qt::NoModifier);
        QCoreApplication::processEvents();
    }
    static void Char(CVantrelTreeDataView& tree, char ch)
    {
        QTest::keyClicks(TableOf(tree), QString(QChar(ch)));
        QCoreApplication::processEvents();
    }
    static int FirstRowOfLevel(CVantrelTreeDataView& tree, int level, int from = 0)
    {
        for (int row = from; row < tree.GetListCtrl().GetItemCount(); ++row)
            if (Level(tree, row) == level)
                return row;
        return -1;
    }
    // The pixel of the row's expand box, dx, dy from the box's top left, as the list shows it.
    static QColor BoxPixel(CVantrelTreeDataView& tree, int row, int dx, int dy)
    {
        ListCtrlView* table = TableOf(tree);
        const QImage shot = table->viewport()->grab().toImage();
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        const int top = cell.top() + std::max(0, (cell.height() - CVantrelTreeListView::kIconSize) / 2);
        return shot.pixelColor(cell.left() + tree.IndentLeft(Level(tree, row)) + dx, top + dy);
    }
};

bool IsDark(const QColor& colour)
{
    return colour.lightness() < 100;
}
} // namespace

TEST_F(TreeListInputHostTest, KeysExpandCollapseAndMoveThroughTheTree)
{
    CVantrelTreeDataView* tree = Open(kTypesTree);
    ASSERT_NE(tree, nullptr);
    CListCtrl& list = tree->GetListCtrl();
    // Start from the roots alone.
    ClickRow(*tree, 0);
    Char(*tree, '-');
    for (int level : Levels(*tree))
        ASSERT_EQ(level, 0);
    const int roots = list.GetItemCount();
    ASSERT_GE(roots, 2);

    // "+" shows the children only; Right on a child shows its own; "-" on the root hides both.
    ClickRow(*tree, 0);
    Char(*tree, '+');
    const int child = FirstRowOfLevel(*tree, 1);
    ASSERT_EQ(child, 1);
    EXPECT_EQ(FirstRowOfLevel(*tree, 2), -1);
    ClickRow(*tree, child);
    Key(*tree, Qt::Key_Right);
    const int grandchild = FirstRowOfLevel(*tree, 2);
    ASSERT_EQ(grandchild, child + 1);
    // The deepest level's nodes are leaves from the fill on.
    EXPECT_EQ(list.GetItemState(grandchild, LVIS_STATEIMAGEMASK) >> 12, CVantrelTreeListView::kStateLeaf);

    // Left on the grandchild selects its parent and keeps itself selected.
    ClickRow(*tree, grandchild);
    Key(*tree, Qt::Key_Left);
    EXPECT_TRUE(list.GetItemState(child, LVIS_SELECTED) & LVIS_SELECTED);
    EXPECT_TRUE(list.GetItemState(grandchild, LVIS_SELECTED) & LVIS_SELECTED);

    ClickRow(*tree, 0);
    Char(*tree, '-');
    EXPECT_EQ(list.GetItemCount(), roots);
    EXPECT_EQ(list.GetItemState(0, LVIS_STATEIMAGEMASK) >> 12, CVantrelTreeListView::kStateCollapsed);
    // Expanded again: the child that stayed expanded brings its rows back.
    Char(*tree, '+');
    EXPECT_EQ(FirstRowOfLevel(*tree, 2), grandchild);

    // "*" on the last root opens its whole subtree, its rows in one step; Right on an
    // expanded node moves down.
    const int last = list.GetItemCount() - 1;
    ClickRow(*tree, last);
    QSignalSpy inserted(TableOf(*tree)->model(), &QAbstractItemModel::rowsInserted);
    Char(*tree, '*');
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), last + 1);
    EXPECT_EQ(inserted[0][2].toInt(), list.GetItemCount() - 1);
    EXPECT_EQ(Level(*tree, last + 1), 1);
    EXPECT_EQ(Level(*tree, last + 2), 2);
    ClickRow(*tree, last);
    Key(*tree, Qt::Key_Right);
    EXPECT_EQ(tree->GetSelectedRow(), last + 1);

    // A leaf's box, clicked, turns into the leaf image and adds no rows.
    const int leaf = FirstRowOfLevel(*tree, 2, last);
    const int count = list.GetItemCount();
    ListCtrlView* table = TableOf(*tree);
    const QRect cell = table->visualRect(table->model()->index(leaf, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(cell.left() + tree->IndentLeft(2) + 8, cell.center().y()));
    QCoreApplication::processEvents();
    EXPECT_EQ(list.GetItemCount(), count);
    EXPECT_EQ(list.GetItemState(leaf, LVIS_STATEIMAGEMASK) >> 12, CVantrelTreeListView::kStateLeaf);

    // "-" on the last root takes its subtree's rows away in one step.
    ClickRow(*tree, last);
    QSignalSpy removed(TableOf(*tree)->model(), &QAbstractItemModel::rowsRemoved);
    Char(*tree, '-');
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), last + 1);
    EXPECT_EQ(removed[0][2].toInt(), count - 1);
    EXPECT_EQ(list.GetItemCount(), last + 1);
}

TEST_F(TreeListInputHostTest, RowsAreIndentedByLevelWithTheirBoxesDrawn)
{
    CVantrelTreeDataView* tree = Open(kTypesTree);
    ASSERT_NE(tree, nullptr);
    ClickRow(*tree, 0);
    Char(*tree, '*');
    const int child = FirstRowOfLevel(*tree, 1);
    const int leaf = FirstRowOfLevel(*tree, 2);
    const int collapsed = FirstRowOfLevel(*tree, 0, 1);
    ASSERT_GT(child, 0);
    ASSERT_GT(leaf, child);
    ASSERT_GT(collapsed, leaf);
    // Leave the selection where it hides no box.
    tree->GetListCtrl().SetItemState(-1, 0, LVIS_SELECTED);
    PumpUntil([] { return false; }, 50);

    // The plus box has its upright stroke, the minus box not; the leaf has no box at all.
    EXPECT_TRUE(IsDark(BoxPixel(*tree, collapsed, 8, 6)));
    EXPECT_TRUE(IsDark(BoxPixel(*tree, collapsed, 6, 8)));
    EXPECT_FALSE(IsDark(BoxPixel(*tree, 0, 8, 6)));
    EXPECT_TRUE(IsDark(BoxPixel(*tree, 0, 6, 8)));
    EXPECT_TRUE(IsDark(BoxPixel(*tree, child, 6, 8))) << "a level-1 box sits one indent further in";
    EXPECT_FALSE(IsDark(BoxPixel(*tree, leaf, 6, 8)));
    EXPECT_EQ(BoxPixel(*tree, leaf, 3, 8), QColor(GetRValue(g_crWindow), GetGValue(g_crWindow), GetBValue(g_crWindow)));
}

TEST_F(TreeListInputHostTest, LevelNumbersMakeTheTreeAndMonthsOverTwelveAreRed)
{
    CVantrelTreeDataView* tree =
        Open(kLevelTree, {CFieldDefCriteria("ITEM", "Item"), CFieldDefCriteria("MONTHS", "Months"),
                          CFieldDefCriteria("CUMROWS", "Cumulative rows")});
    ASSERT_NE(tree, nullptr);
    ClickRow(*tree, 0);
    Char(*tree, '*');
    CListCtrl& list = tree->GetListCtrl();
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(Levels(*tree), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.GetItemText(1, 0), "1 Part");
    EXPECT_EQ(list.GetItemText(0, 2), "100% - 2,000");
    EXPECT_EQ(list.GetItemText(1, 2), "25.0% - 500");
    EXPECT_EQ(list.GetItemText(2, 2), "75.0% - 1,500");

    // 13 months are drawn in red, 12 are not.
    list.SetItemState(-1, 0, LVIS_SELECTED);
    ListCtrlView* table = TableOf(*tree);
    list.SetColumnWidth(1, 80);
    PumpUntil([] { return false; }, 50);
    const QImage shot = table->viewport()->grab().toImage();
    auto redPixels = [&](int row)
    {
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        int red = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                if (shot.pixelColor(x, y) == QColor(GetRValue(g_crRed), GetGValue(g_crRed), GetBValue(g_crRed)))
                    ++red;
        return red;
    };
    EXPECT_GT(redPixels(0), 0);
    EXPECT_EQ(redPixels(1), 0);
}

TEST_F(TreeListInputHostTest, ThrottledStatusShowsItsTextOnTheThousandthCall)
{
    CVantrelTreeDataView* tree = Open(kLevelTree);
    ASSERT_NE(tree, nullptr);
    m_frame->SetError("before", 1, 0, 0, FALSE, FALSE);
    // The count runs on from the rebuild's own calls: find the next 1000th first.
    int calls = 0;
    while (m_frame->GetMsgBar().GetMessageText() != "probe" && calls < 1000)
    {
        tree->ThrottledStatus("probe");
        ++calls;
    }
    ASSERT_EQ(m_frame->GetMsgBar().GetMessageText(), "probe");
    m_frame->SetError("before", 1, 0, 0, FALSE, FALSE);
    for (int i = 0; i < 999; ++i)
        tree->ThrottledStatus("shown");
    EXPECT_EQ(m_frame->GetMsgBar().GetMessageText(), "before");
    tree->ThrottledStatus("shown");
    EXPECT_EQ(m_frame->GetMsgBar().GetMessageText(), "shown");
}

namespace
{
// A drag with the left button from one cell's centre to another's, in that many moves.
void Drag(CVantrelTreeDataView& tree, int fromRow, int fromColumn, int toRow, int toColumn, int moves)
{
    auto* table = dynamic_cast<ListCtrlView*>(tree.GetListCtrl().GetWidget());
    const QPoint from = table->visualRect(table->model()->index(fromRow, fromColumn)).center();
    const QPoint to = table->visualRect(table->model()->index(toRow, toColumn)).center();
    QWidget* viewport = table->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= moves; ++i)
        QTest::mouseMove(viewport, from + (to - from) * i / moves);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    QCoreApplication::processEvents();
}

CString Copied(CVantrelTreeDataView& tree)
{
    QApplication::clipboard()->setText("untouched");
    tree.GetListCtrl().SetFocus();
    tree.SendMessage(WM_COMMAND, ID_EDIT_COPY);
    return CString(QApplication::clipboard()->text());
}
} // namespace

TEST_F(TreeListInputHostTest, ADraggedBlockCopiesItsCellsWithTheirHeadings)
{
    CVantrelTreeDataView* tree = Open(kTypesTree);
    ASSERT_NE(tree, nullptr);
    ClickRow(*tree, 0);
    Char(*tree, '*');
    // Three moves are a click: the row stays selected, no block.
    Drag(*tree, 2, 0, 3, 1, 3);
    EXPECT_FALSE(tree->GetBlock().active);
    EXPECT_EQ(tree->GetSelectedRow(), 2);

    Drag(*tree, 3, 0, 1, 1, 8);
    const CVantrelTreeListView::Block& block = tree->GetBlock();
    ASSERT_TRUE(block.active);
    EXPECT_EQ(block.firstRow, 1);
    EXPECT_EQ(block.lastRow, 3);
    EXPECT_EQ(block.firstColumn, 0);
    EXPECT_EQ(block.lastColumn, 1);
    EXPECT_EQ(Copied(*tree), "FULLNAME_0  (FULLNAME_0)\tCOLUMNS  (COLUMNS)\t\r\n"
                             "P\t\t\r\n"
                             "QAPMCONF\t3\t\r\n"
                             "QAPMDISK\t24\t\r\n");

    // One cell: no heading line.
    Drag(*tree, 3, 1, 3, 1, 8);
    ASSERT_TRUE(tree->GetBlock().active);
    EXPECT_EQ(Copied(*tree), "24\t\r\n");

    // A block beyond the rows is refused and the clipboard stays.
    CVantrelTreeListView::Block beyond = tree->GetBlock();
    beyond.lastRow = tree->GetListCtrl().GetItemCount();
    tree->SetBlock(beyond);
    EXPECT_EQ(Copied(*tree), "untouched");
    EXPECT_EQ(m_frame->GetMsgBar().GetMessageText(), "Copy (TXT)failed!- Unexpected block selection");
    beyond.lastRow = -1;
    tree->SetBlock(beyond);
    EXPECT_EQ(Copied(*tree), "untouched");
}

TEST_F(TreeListInputHostTest, ANarrowCellShowsItsWholeTextInATipAfterTheDelay)
{
    CVantrelTreeDataView* tree = Open(kTypesTree);
    ASSERT_NE(tree, nullptr);
    CListCtrl& list = tree->GetListCtrl();
    ListCtrlView* table = TableOf(*tree);
    list.SetColumnWidth(0, 30);
    PumpUntil([] { return false; }, 50);
    const QRect cell = table->visualRect(table->model()->index(0, 0));
    Hover(table->viewport(), cell.center());
    ASSERT_TRUE(PumpUntil([&] { return !tree->GetShownTipText().IsEmpty(); }, 10000));
    EXPECT_EQ(tree->GetShownTipText(), list.GetItemText(0, 0));

    // A cell wide enough for its text has none.
    list.SetColumnWidth(0, 400);
    PumpUntil([] { return false; }, 50);
    Hover(table->viewport(), table->visualRect(table->model()->index(0, 0)).center() + QPoint(3, 0));
    EXPECT_TRUE(tree->GetShownTipText().IsEmpty());
    PumpUntil([&] { return !tree->GetShownTipText().IsEmpty(); }, 1500);
    EXPECT_TRUE(tree->GetShownTipText().IsEmpty());
}

TEST_F(TreeListInputHostTest, CommaSeparatedCopiesBlankTheCommasOfSeveralColumnsOnly)
{
    CVantrelTreeDataView* tree =
        Open(kLevelTree, {CFieldDefCriteria("ITEM", "Item"), CFieldDefCriteria("MONTHS", "Months"),
                          CFieldDefCriteria("CUMROWS", "Cumulative rows")});
    ASSERT_NE(tree, nullptr);
    CVantrelPreferences::SetInt("CopyCSV2", 1, TRUE);
    ASSERT_EQ(tree->GetListCtrl().GetItemText(0, 2), "100% - 2,000");
    // Months and the cumulative column of the first row.
    Drag(*tree, 0, 1, 0, 2, 8);
    ASSERT_TRUE(tree->GetBlock().active);
    const CString several = Copied(*tree);
    EXPECT_GE(several.Find("100% - 2 000"), 0) << several.ToStdString();
    EXPECT_EQ(several.Find("2,000"), -1);
    Drag(*tree, 0, 2, 0, 2, 8);
    const CString one = Copied(*tree);
    EXPECT_GE(one.Find("100% - 2,000"), 0) << one.ToStdString();
}
