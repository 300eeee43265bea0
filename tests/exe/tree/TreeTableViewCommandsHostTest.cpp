// The tree-table view's window commands by real clicks and wheel turns on the demo host:
// the report again as a table, the list font, copy's state, the window menu beside the
// rows, the wheel's steps and the repaint after its window's tree indent changes.
#include "TreeTableHostSuite.h"

#include "PopupChooser.h"
#include "Screen.h"
#include "UiIds.h"
#include "VantrelDataView.h"
#include "VantrelFont.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"

#include <QtCore/QTimer>
#include <QtGui/QPaintEvent>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

namespace
{
constexpr UINT kCopyBookmark = 33460;

// Counts a widget's paint events that take in its whole area.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) : m_widget(widget) {}
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->region().boundingRect().contains(m_widget->rect()))
            ++paints;
        return false;
    }

private:
    QWidget* m_widget;
};

class TreeTableViewCommandsHostTest : public TreeTableHostSuite
{
protected:
    void SetUp() override
    {
        TreeTableHostSuite::SetUp();
        m_strFont = CVantrelPreferences::GetString("Font", "");
        m_strFontSize = CVantrelPreferences::GetString("FontSize", "");
    }
    void TearDown() override
    {
        CVantrelFont::SetFontDialog({});
        CVantrelPreferences::SetString("Font", m_strFont, TRUE);
        CVantrelPreferences::SetString("FontSize", m_strFontSize, TRUE);
        CVantrelPreferences::UpdateFonts(96);
        platform::SetWheelScrollSettings(-2, -2);
        TreeTableHostSuite::TearDown();
    }
    // A right click at the viewport's point, as the window system delivers it.
    static void RightClick(CVantrelTreeDataView& tree, QPoint at)
    {
        ListCtrlView* table = TableOf(tree);
        QWidget* top = table->viewport()->window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, table->viewport()->mapTo(top, at));
        QCoreApplication::processEvents();
    }
    static QPoint RowPoint(CVantrelTreeDataView& tree, int row)
    {
        ListCtrlView* table = TableOf(tree);
        return table->visualRect(table->model()->index(row, 1)).center();
    }
    static void Wheel(CVantrelTreeDataView& tree, int delta)
    {
        ListCtrlView* table = TableOf(tree);
        const QPoint at = RowPoint(tree, table->verticalScrollBar()->value());
        QWheelEvent wheel(at, table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(table->viewport(), &wheel);
        QCoreApplication::processEvents();
    }

    CString m_strFont;
    CString m_strFontSize;
};
} // namespace

TEST_F(TreeTableViewCommandsHostTest, TheRowMenuOpensTheReportAsATableAndChoosesTheListFont)
{
    CVantrelTreeDataView* tree = Open(kTypesTree);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(SQLWindows(*m_frame).size(), 1u);
    QTest::mouseClick(TableOf(*tree)->viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(*tree, 1));
    ASSERT_EQ(tree->GetSelectedRow(), 1);

    // Open as table: a second SQL window of the same statement, with a plain table pane.
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_TREEDATA_AS_TABLE, &states);
    RightClick(*tree, RowPoint(*tree, 1));
    ASSERT_TRUE(PumpUntil([&] { return SQLWindows(*m_frame).size() == 2; }, 30000));
    EXPECT_TRUE(states.enabled[ID_EDIT_COPY]) << "copy with a row selected";
    CVantrelSQLChildWnd* copy = SQLWindows(*m_frame).back();
    EXPECT_FALSE(copy->IsTreeTable());
    EXPECT_NE(dynamic_cast<CVantrelDataView*>(copy->GetTableView()), nullptr);
    EXPECT_EQ(dynamic_cast<CVantrelTreeDataView*>(copy->GetTableView()), nullptr);
    CView* copied = copy->GetTableView();
    auto* copiedView = dynamic_cast<CVantrelDataView*>(copied);
    ASSERT_NE(copiedView, nullptr);
    ASSERT_NE(copiedView->GetDefinition(), nullptr);
    EXPECT_EQ(copiedView->GetDefinition()->m_strSQL, tree->GetDefinition()->m_strSQL);
    EXPECT_NE(copiedView->GetDefinition(), tree->GetDefinition()) << "a copy of the definition";
    EXPECT_EQ(tree->GetDefinition()->m_bTreeTable, 1) << "the tree's own definition keeps its form";
    PumpUntil([&] { return !copiedView->IsBusy(); }, 30000);
    copy->SendMessage(WM_CLOSE);
    ASSERT_TRUE(PumpUntil([&] { return SQLWindows(*m_frame).size() == 1; }, 30000));

    // List font: the chosen font on the list, its columns sized to it.
    std::vector<int> dialogs;
    CVantrelFont::SetFontDialog(
        [&dialogs](CWnd*, BOOL fixedPitchOnly, LOGFONT& font, int& tenths, COLORREF&) -> BOOL
        {
            dialogs.push_back(fixedPitchOnly);
            std::strcpy(font.lfFaceName, "DejaVu Sans");
            font.lfHeight = -32;
            tenths = 240;
            return TRUE;
        });
    CListCtrl& list = tree->GetListCtrl();
    const int widthBefore = list.GetColumnWidth(0);
    ChooseFromPopupWhenShown(ID_TREEDATA_FONT);
    RightClick(*tree, RowPoint(*tree, 1));
    ASSERT_TRUE(PumpUntil([&] { return !dialogs.empty(); }, 15000));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs, std::vector<int>{FALSE}) << "the program font, any face";
    EXPECT_EQ(list.GetFont(), CVantrelPreferences::GetFont());
    EXPECT_STREQ(CVantrelPreferences::GetFont()->m_logFont.lfFaceName, "DejaVu Sans");
    EXPECT_GT(list.GetColumnWidth(0), widthBefore) << "the columns sized to the larger font";
}

TEST_F(TreeTableViewCommandsHostTest, BesideTheRowsTheWindowMenuShowsAndCopyNeedsARowOrABlock)
{
    CVantrelTreeDataView* tree = Open(kTypesTree);
    ASSERT_NE(tree, nullptr);
    CListCtrl& list = tree->GetListCtrl();
    list.SetItemState(-1, 0, LVIS_SELECTED);
    ListCtrlView* table = TableOf(*tree);
    const QRect last = table->visualRect(table->model()->index(list.GetItemCount() - 1, 1));
    const QPoint below(last.center().x(), last.bottom() + last.height() * 2);
    ASSERT_LT(below.y(), table->viewport()->height()) << "room below the rows";

    // Beside the rows: the window menu with its bookmarks; copy greyed without rows or block.
    PopupItemStates states;
    ChooseFromPopupWhenShown(kCopyBookmark, &states);
    RightClick(*tree, below);
    ASSERT_TRUE(PumpUntil([&] { return !states.enabled.empty(); }, 60000));
    EXPECT_GT(states.enabled.count(kCopyBookmark), 0u) << "menu 6364";
    EXPECT_EQ(states.enabled.count(ID_TREELIST_EXPAND), 0u) << "not the row menu";
    EXPECT_FALSE(states.enabled[ID_EDIT_COPY]);
    bool bookmarks = false;
    for (const auto& text : states.texts)
        bookmarks = bookmarks || text.second.find("ookmark") != std::string::npos;
    EXPECT_TRUE(bookmarks) << "the bookmarks submenu is added";

    // A block inside the list enables copy; one beyond it does not.
    CVantrelTreeListView::Block block;
    block.active = true;
    block.firstColumn = 0;
    block.firstRow = 0;
    block.lastColumn = 1;
    block.lastRow = 1;
    tree->SetBlock(block);
    PopupItemStates inside;
    ChooseFromPopupWhenShown(kCopyBookmark, &inside);
    RightClick(*tree, below);
    ASSERT_TRUE(PumpUntil([&] { return !inside.enabled.empty(); }, 15000));
    EXPECT_TRUE(inside.enabled[ID_EDIT_COPY]);
    block.lastRow = list.GetItemCount();
    tree->SetBlock(block);
    PopupItemStates beyond;
    ChooseFromPopupWhenShown(kCopyBookmark, &beyond);
    RightClick(*tree, below);
    ASSERT_TRUE(PumpUntil([&] { return !beyond.enabled.empty(); }, 15000));
    EXPECT_FALSE(beyond.enabled[ID_EDIT_COPY]) << "a block beyond the rows";
    tree->ClearBlockSelection();
}

TEST_F(TreeTableViewCommandsHostTest, TheWheelScrollsALineBelowSixLinesWorthElseAThird)
{
    CVantrelTreeDataView* tree = Open(kTypesTree);
    ASSERT_NE(tree, nullptr);
    ListCtrlView* table = TableOf(*tree);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(*tree, 0));
    QTest::keyClicks(table, "*");
    QCoreApplication::processEvents();
    // Few rows in view, so that the list scrolls.
    QScrollBar* bar = table->verticalScrollBar();
    if (bar->maximum() < 8)
    {
        CWnd* child = tree->GetParentFrame();
        ASSERT_NE(child, nullptr);
        CRect frame;
        child->GetWindowRect(&frame);
        child->GetParent()->ScreenToClient(&frame);
        child->MoveWindow(frame.left, frame.top, frame.Width(), frame.Height() / 3, TRUE);
        QCoreApplication::processEvents();
    }
    ASSERT_GE(bar->maximum(), 8) << tree->GetListCtrl().GetItemCount() << " rows";
    bar->setValue(0);

    const struct
    {
        int lines;
        int delta;
        int moved; // rows, down positive
    } cases[] = {{3, -120, 1}, {3, -240, 2}, {3, 240, -2}, {1, -360, 1}, {9, -120, 3}};
    for (const auto& c : cases)
    {
        platform::SetWheelScrollSettings(c.lines, 3);
        const int start = c.moved < 0 ? 4 : 0;
        bar->setValue(start);
        Wheel(*tree, c.delta);
        EXPECT_EQ(bar->value() - start, c.moved) << c.lines << " lines, delta " << c.delta;
    }
    platform::SetWheelScrollSettings(-1, 3);
    bar->setValue(0);
    Wheel(*tree, -120);
    EXPECT_EQ(bar->value(), std::min(bar->pageStep(), bar->maximum())) << "page mode: a page a notch";
}

TEST_F(TreeTableViewCommandsHostTest, ATreeIndentChangeOfItsWindowRepaintsTheRows)
{
    CVantrelTreeDataView* tree = Open(kTypesTree);
    ASSERT_NE(tree, nullptr);
    ListCtrlView* table = TableOf(*tree);
    auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(tree->GetParentFrame());
    ASSERT_NE(child, nullptr);
    // Settled first, so that only the indent change can repaint the whole list.
    PumpUntil([] { return false; }, 300);
    PaintCounter counter(table->viewport());
    table->viewport()->installEventFilter(&counter);
    child->SetTreeIndent(tree->IndentLeft(1));
    const bool painted = PumpUntil([&] { return counter.paints > 0; }, 3000);
    table->viewport()->removeEventFilter(&counter);
    EXPECT_TRUE(painted) << "the rows repainted";
}
