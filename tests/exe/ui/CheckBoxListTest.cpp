// The check-box list on a program dialog: rows dragged by real mouse events, the
// re-sort by a heading click, the toggle command and the check boxes themselves.
#include "DialogTestSupport.h"

#include "CHeaderCtrl.h"
#include "CImageList.h"
#include "ListCellDelegate.h"
#include "ListCtrlView.h"
#include "PumpUntil.h"
#include "UiResourceIds.h"
#include "VantrelDlg.h"
#include "VirtualCheckBoxListCtrl.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>

namespace
{
class PickDlg : public CVantrelDlg
{
public:
    PickDlg() : CVantrelDlg(IDD_PATTERN) {}
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override
    {
        m_vecTexts.push_back(text);
        return CVantrelDlg::SetError(text, kind, value, type, wait, cursor);
    }
    std::vector<CString> m_vecTexts;
};

struct CheckBoxListTest : DialogFixture
{
    void SetUp() override
    {
        ASSERT_TRUE(dialog.DoModeless());
        ASSERT_TRUE(WaitFor([&] { return dialog.m_bInitDone != FALSE; }));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &dialog, 4711));
        list.Init(&dialog, true, &dialog);
        list.InsertColumn(0, "Field", LVCFMT_LEFT, 120);
        list.InsertColumn(1, "Heading", LVCFMT_LEFT, 120);
    }
    void TearDown() override
    {
        if (dialog.GetSafeHwnd())
            dialog.DestroyWindow();
    }
    // Rows "r0".."rN-1" with headings "h0".., the given rows ticked.
    void Fill(int count, std::initializer_list<int> ticked)
    {
        for (int row = 0; row < count; ++row)
        {
            list.InsertItem(row, CString(QString("r%1").arg(row)).GetString());
            list.SetItemText(row, 1, CString(QString("h%1").arg(row)).GetString());
        }
        for (int row : ticked)
            list.SetCheck(row, TRUE);
    }
    void Select(std::initializer_list<int> rows)
    {
        list.SetItemState(-1, 0, LVIS_SELECTED);
        for (int row : rows)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    ListCtrlView* View() { return dynamic_cast<ListCtrlView*>(list.GetWidget()); }
    QPoint RowCentre(int row) { return View()->visualRect(View()->model()->index(row, 1)).center(); }
    // Presses on the row and moves far enough to start a drag.
    void BeginDragAt(int row)
    {
        QWidget* viewport = View()->viewport();
        const QPoint from = RowCentre(row);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, from + QPoint(0, QApplication::startDragDistance() + 2));
    }
    std::vector<CString> Column(int column)
    {
        std::vector<CString> texts;
        for (int row = 0; row < list.GetItemCount(); ++row)
            texts.push_back(list.GetItemText(row, column));
        return texts;
    }
    std::vector<int> Ticked()
    {
        std::vector<int> rows;
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (list.GetCheck(row))
                rows.push_back(row);
        return rows;
    }
    std::vector<int> Selected()
    {
        std::vector<int> rows;
        for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
            rows.push_back(row);
        return rows;
    }

    PickDlg dialog;
    CVirtualCheckBoxListCtrl list;
};
} // namespace

TEST_F(CheckBoxListTest, ThreeRowsDraggedOntoRowZeroFollowItInOrderWithTheirChecksAndTexts)
{
    Fill(6, {2, 4});
    Select({2, 3, 4});
    BeginDragAt(3);
    ASSERT_TRUE(list.IsDragging()) << "the press on a selected row and the move began a drag";
    EXPECT_EQ(Selected().size(), 3u) << "the press on one of several selected rows kept the selection";
    EXPECT_TRUE(CImageList::IsDragShown());
    QTest::mouseMove(View()->viewport(), RowCentre(0));
    EXPECT_EQ(list.m_iDropRow, 0);
    QTest::mouseRelease(View()->viewport(), Qt::LeftButton, {}, RowCentre(0));

    EXPECT_FALSE(list.IsDragging());
    EXPECT_FALSE(CImageList::IsDragShown());
    EXPECT_EQ(Column(0), (std::vector<CString>{"r0", "r2", "r3", "r4", "r1", "r5"}));
    EXPECT_EQ(Column(1), (std::vector<CString>{"h0", "h2", "h3", "h4", "h1", "h5"}));
    EXPECT_EQ(Ticked(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3}));
}

TEST_F(CheckBoxListTest, RowsDroppedBelowTheLastRowAreAppendedAndDownwardDragsKeepTheirOrder)
{
    Fill(5, {0});
    Select({0, 2});
    BeginDragAt(0);
    ASSERT_TRUE(list.IsDragging());
    // Below the rows but inside the list: no row under the cursor.
    const QPoint below = RowCentre(4) + QPoint(0, 40);
    QTest::mouseMove(View()->viewport(), below);
    EXPECT_EQ(list.m_iDropRow, -1);
    QTest::mouseRelease(View()->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(Column(0), (std::vector<CString>{"r1", "r3", "r4", "r0", "r2"}));
    EXPECT_EQ(Ticked(), (std::vector<int>{3}));

    // Onto row 3 from above: the rows land after it, in their order.
    Select({0, 1});
    BeginDragAt(0);
    QTest::mouseMove(View()->viewport(), RowCentre(3));
    QTest::mouseRelease(View()->viewport(), Qt::LeftButton, {}, RowCentre(3));
    EXPECT_EQ(Column(0), (std::vector<CString>{"r4", "r0", "r1", "r3", "r2"}));
}

TEST_F(CheckBoxListTest, ARightClickCancelsTheDragAndNoDragRefusesOne)
{
    Fill(4, {});
    Select({1});
    BeginDragAt(1);
    ASSERT_TRUE(list.IsDragging());
    QTest::mouseMove(View()->viewport(), RowCentre(3));
    QTest::mousePress(View()->viewport(), Qt::RightButton, {}, RowCentre(3));
    QTest::mouseRelease(View()->viewport(), Qt::RightButton, {}, RowCentre(3));
    EXPECT_FALSE(list.IsDragging());
    QTest::mouseRelease(View()->viewport(), Qt::LeftButton, {}, RowCentre(3));
    EXPECT_EQ(Column(0), (std::vector<CString>{"r0", "r1", "r2", "r3"})) << "a cancelled drag moves nothing";

    list.m_bNoDrag = true;
    Select({1});
    BeginDragAt(1);
    EXPECT_FALSE(list.IsDragging());
    QTest::mouseRelease(View()->viewport(), Qt::LeftButton, {}, RowCentre(2));
    EXPECT_EQ(Column(0), (std::vector<CString>{"r0", "r1", "r2", "r3"}));
}

TEST_F(CheckBoxListTest, HoldingTheMouseBelowTheListScrollsItAndMovesTheDropRow)
{
    Fill(60, {});
    Select({0});
    BeginDragAt(0);
    ASSERT_TRUE(list.IsDragging());
    CRect client;
    list.GetClientRect(client);
    QTest::mouseMove(View()->viewport(), QPoint(40, client.bottom + 30));
    EXPECT_TRUE(list.m_bScrollTimer);
    const int firstDrop = list.m_iDropRow;
    ASSERT_TRUE(PumpUntil([&] { return list.CListCtrl::GetTopIndex() > 2 && list.m_iDropRow > firstDrop + 2; }, 5000))
        << "timer 1975 scrolls line by line and the drop row follows";
    QTest::mouseRelease(View()->viewport(), Qt::LeftButton, {}, QPoint(40, client.bottom + 30));
    EXPECT_FALSE(list.m_bScrollTimer);
}

TEST_F(CheckBoxListTest, AHeadingClickReSortsAndKeepsTheSelectedRows)
{
    for (const char* name : {"delta", "alpha", "charlie", "bravo"})
        list.InsertItem(list.GetItemCount(), name);
    list.SetCheck(0, TRUE);
    Select({0, 2});
    QHeaderView* header = View()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 20, header->height() / 2));
    EXPECT_EQ(Column(0), (std::vector<CString>{"alpha", "bravo", "charlie", "delta"}));
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3})) << "charlie and delta stay selected";
    EXPECT_EQ(Ticked(), (std::vector<int>{3})) << "the check goes with its row";
}

TEST_F(CheckBoxListTest, ToggleSwapsTheSelectedChecksAndWithoutSelectionTheDialogSaysSo)
{
    Fill(3, {0});
    Select({0, 1});
    list.ToggleSelected();
    EXPECT_EQ(Ticked(), (std::vector<int>{1}));
    EXPECT_TRUE(list.IsRowChecked(1));
    EXPECT_TRUE(list.IsRowUnchecked(0));

    Select({});
    list.ToggleSelected();
    ASSERT_FALSE(dialog.m_vecTexts.empty());
    EXPECT_EQ(dialog.m_vecTexts.back(), "Nothing selected");
    EXPECT_EQ(Ticked(), (std::vector<int>{1}));
}

TEST_F(CheckBoxListTest, AClickOnTheBoxTicksItAndAClickOnTheTextSelectsTheRow)
{
    Fill(2, {});
    const QRect cell = View()->visualRect(View()->model()->index(1, 0));
    const QRect box = ListCellDelegate::CheckBoxRect(cell, View());
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(Ticked(), (std::vector<int>{1}));
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_TRUE(Ticked().empty());
    // A click on the text selects the row and leaves its box alone.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, RowCentre(0));
    EXPECT_TRUE(Ticked().empty());
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
}
