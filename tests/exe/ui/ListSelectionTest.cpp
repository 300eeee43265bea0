// Selection totals, column calculations, keys, in-memory sorting and its saved state,
// tip texts and wheel steps of the program's list control.
#include "CListCtrl.h"
#include "ListHostWindow.h"
#include "ODBCDataManager.h"
#include "Registry.h"
#include "Screen.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VirtualDataManager.h"
#include "VirtualListCtrl.h"
#include "WindowRouting.h"

#include "CWnd.h"
#include "ListCtrlView.h"
#include "VantrelWindow.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

namespace
{
using SelectionHost = ListHostWindow;

struct ListSelectionTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 380), &host, 2348));
        ASSERT_EQ(list.Init(&host), 1);
    }
    void TearDown() override
    {
        if (host.GetSafeHwnd())
            host.DestroyWindow();
    }
    void Fill(const std::vector<std::vector<CString>>& rows, const std::vector<int>& formats)
    {
        for (size_t column = 0; column < formats.size(); ++column)
            list.InsertColumn(static_cast<int>(column), CString::Formatted("C%d", static_cast<int>(column)).GetString(),
                              formats[column], 60);
        for (size_t row = 0; row < rows.size(); ++row)
        {
            list.InsertItem(static_cast<int>(row), rows[row][0].GetString());
            for (size_t column = 1; column < rows[row].size(); ++column)
                list.SetItemText(static_cast<int>(row), static_cast<int>(column), rows[row][column].GetString());
        }
    }
    void SelectRows(int first, int last)
    {
        list.SetItemState(-1, 0, LVIS_SELECTED);
        for (int row = first; row <= last; ++row)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }

    SelectionHost host;
    CVirtualListCtrl list;
};

TEST_F(ListSelectionTest, TotalsOfRowsAndBlocks)
{
    std::vector<std::vector<CString>> rows;
    for (int row = 0; row < 160; ++row)
        rows.push_back({CString::Formatted("name %d", row), "7"});
    rows[0] = {"1,000", "3"};
    rows[1] = {"0.0", "0"};
    rows[2] = {"2024-01-05", "0"};
    rows[3] = {"-4", "0"};
    Fill(rows, {LVCFMT_LEFT, LVCFMT_RIGHT});

    EXPECT_EQ(list.UpdateSelectionTotals(), "No selection");
    SelectRows(2, 6);
    EXPECT_EQ(list.UpdateSelectionTotals(), "Sel: 3-7  Cnt: 5  ") << "text columns have no sum";
    SelectRows(4, 4);
    EXPECT_EQ(list.m_strTotalsText, "Sel: 3-7  Cnt: 5  ");
    EXPECT_EQ(list.UpdateSelectionTotals(), "Sel: 5  ");
    SelectRows(0, 150);
    EXPECT_EQ(list.UpdateSelectionTotals(), "Sel: 1-151  Cnt: 151  ") << "151 rows are counted only";

    struct Case
    {
        int firstCol, firstRow, lastCol, lastRow;
        const char* totals;
    };
    const Case cases[] = {
        {0, 0, 1, 0, "Sel: 1-1  Cnt: 2  Avg: 501.50  Sum: 1003.00"},
        {0, 0, 0, 1, "Sel: 1-2  Cnt: 2  "},                     // 0.0 is no number
        {1, 1, 1, 3, "Sel: 2-4  Cnt: 3  Avg: 0.00  Sum: 0.00"}, // 0 is one
        {0, 2, 1, 2, "Sel: 3-3  Cnt: 2  "},                     // a date is no number
        {0, 3, 1, 3, "Sel: 4-4  Cnt: 2  Avg: -2.00  Sum: -4.00"},
    };
    for (const Case& c : cases)
    {
        list.SetBlockSelection(c.firstCol, c.firstRow, c.lastCol, c.lastRow);
        EXPECT_EQ(list.UpdateSelectionTotals(), c.totals) << c.totals;
    }
}

// A manager whose cache holds rows 0..3 of one numeric column.
class CalcManager : public CVirtualDataManager
{
public:
    CalcManager() : CVirtualDataManager(nullptr, 0)
    {
        m_iColumnCount = 1;
        m_vecColumnNames = {"N"};
        for (long row = 0; row < 4; ++row)
            m_mapRowCache.emplace(row, CCachedRow{CString::Formatted("%ld", (row + 1) * 10)});
    }
};

TEST_F(ListSelectionTest, ColumnCalculationsOverTheSelection)
{
    std::vector<std::vector<CString>> rows;
    for (int row = 0; row < 6; ++row)
        rows.push_back({CString::Formatted("%d", (row + 1) * 10)});
    Fill(rows, {LVCFMT_RIGHT});
    CalcManager manager;
    list.SetDataManager(&manager);
    SelectRows(1, 3);
    struct Case
    {
        int mode;
        int row;
        const char* text;
    };
    const Case cases[] = {
        {1, 2, "90.000"},  {2, 2, "30.000"}, {3, 2, "20.000, 40.000"}, {4, 2, "33.333"}, {5, 2, "10.000"},
        {6, 2, "-10.000"}, {5, 1, ""}, // no selected row before it
    };
    for (const Case& c : cases)
    {
        list.m_nCalcMode = c.mode;
        EXPECT_EQ(list.GetColumnCalcText(c.row, 0), c.text) << c.mode << " row " << c.row;
    }
    // Row 4 is not cached: it counts towards n and is named in the warning.
    SelectRows(2, 4);
    list.m_nCalcMode = 2;
    EXPECT_EQ(list.GetColumnCalcText(2, 0),
              "23.333: Warning - 1 rows of 3 rows selected not loaded into cache (max cache size = 2000)");
    manager.m_mapRowCache.clear();
    EXPECT_EQ(list.GetColumnCalcText(2, 0),
              ": Warning - 3 rows of 3 rows selected not loaded into cache (max cache size = 2000)")
        << "a sum of 0 gives no value";
    list.SetDataManager(nullptr);
}

TEST_F(ListSelectionTest, KeysSelectAndLeaveOthersToTheWindow)
{
    std::vector<std::vector<CString>> rows;
    for (int row = 0; row < 5; ++row)
        rows.push_back({CString::Formatted("r%d", row)});
    Fill(rows, {LVCFMT_LEFT});
    list.SetBlockSelection(0, 0, 0, 1);
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    ASSERT_NE(view, nullptr);
    // The helper reads the modifiers the last key event brought.
    QTest::keyPress(view, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(list.OnKeyDownHelper('A'), 0);
    EXPECT_EQ(list.GetSelectedCount(), 5);
    EXPECT_FALSE(list.m_bBlockSelection);
    QTest::keyRelease(view, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(list.OnKeyDownHelper('A'), 1) << "A alone is the window's";
    EXPECT_EQ(list.OnKeyDownHelper(VK_RETURN), 1);
    list.SetColumnWidth(0, 0);
    EXPECT_EQ(list.OnKeyDownHelper(0x77), 0);
    EXPECT_GT(list.GetColumnWidth(0), 0) << "F8 shows the hidden columns again";
}

TEST_F(ListSelectionTest, InMemorySortByRealHeadingClicks)
{
    Fill({{"b", "10"}, {"a", "9"}, {"B", "100"}, {"c", "9"}}, {LVCFMT_LEFT, LVCFMT_RIGHT});
    for (int row = 0; row < 4; ++row)
        list.SetItemData(row, static_cast<DWORD_PTR>(row + 100));
    ClickListHeading(list, 1);
    EXPECT_EQ(ListColumnTexts(list, 1), (std::vector<CString>{"9", "9", "10", "100"}))
        << "right-aligned columns sort as numbers";
    ClickListHeading(list, 1);
    EXPECT_EQ(ListColumnTexts(list, 1), (std::vector<CString>{"100", "10", "9", "9"}))
        << "a second click turns the order";
    ClickListHeading(list, 0);
    const std::vector<CString> names = ListColumnTexts(list, 0);
    EXPECT_EQ(names.front(), "a");
    EXPECT_EQ(names.back(), "c");
    EXPECT_EQ(CString(names[1]).MakeUpper(), "B");
    EXPECT_EQ(CString(names[2]).MakeUpper(), "B") << "b and B are equal";
    for (int row = 0; row < 4; ++row)
    {
        const DWORD_PTR data = list.GetItemData(row);
        const CString name = list.GetItemText(row, 0);
        const char* original[] = {"b", "a", "B", "c"};
        EXPECT_EQ(name, original[data - 100]) << "item data travels with its row";
    }

    // Sorting switched off and no manager: refused with its text.
    list.m_bLocalSortAllowed = FALSE;
    ClickListHeading(list, 1);
    EXPECT_EQ(host.m_vecTexts.back(), "Resorting list is not supported");
}

TEST_F(ListSelectionTest, OwnRowsReopenWithTheirSavedSort)
{
    const CString key = "Software\\KVD\\Vantrel\\Tests\\SortedList";
    Fill({{"b", "2"}, {"c", "3"}, {"a", "1"}}, {LVCFMT_LEFT, LVCFMT_RIGHT});
    list.m_strSortKey = key;
    list.SortLocal(1, FALSE, 1);
    list.SaveSortStateAndDetach();
    EXPECT_EQ(CVantrelPreferences::GetDWORD("SortIndex", 9, HKEY_CURRENT_USER, key), 1u);
    EXPECT_EQ(CVantrelPreferences::GetDWORD("SortAscending", 9, HKEY_CURRENT_USER, key), 0u);

    CVirtualListCtrl reopened;
    ASSERT_TRUE(reopened.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 380), &host, 2349));
    ASSERT_EQ(reopened.Init(&host), 1);
    reopened.InsertColumn(0, "C0", LVCFMT_LEFT, 60);
    reopened.InsertColumn(1, "C1", LVCFMT_RIGHT, 60);
    const char* names[] = {"a", "c", "b"};
    for (int row = 0; row < 3; ++row)
    {
        reopened.InsertItem(row, names[row]);
        reopened.SetItemText(row, 1, CString::Formatted("%d", row == 0 ? 1 : row == 1 ? 3 : 2).GetString());
    }
    reopened.m_strSortKey = key;
    reopened.m_nComparisonKind = 1;
    reopened.RestoreSortState();
    EXPECT_EQ(reopened.GetItemText(0, 0), "c");
    EXPECT_EQ(reopened.GetItemText(2, 0), "a");
    EXPECT_EQ(reopened.GetSortColumn(), 1);
    EXPECT_FALSE(reopened.IsSortAscending());
}

TEST_F(ListSelectionTest, CallStatementsRefuseToSortWhenOnlyTheManagerCould)
{
    Fill({{"x"}}, {LVCFMT_LEFT});
    CVantrelQueryDefinition definition;
    definition.SetSQL("CALL QSYS/QCMDEXC('DSPJOB')");
    CODBCDataManager manager(host.GetSafeHwnd(), &definition, FALSE, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    manager.m_bConnected.exchange(true);
    list.SetDataManager(&manager);
    list.m_bLocalSortAllowed = FALSE;
    EXPECT_FALSE(list.ListColumnClick(0));
    EXPECT_EQ(host.m_vecTexts.back(), "Sorting is not supported for SQL statements that call a program using CALL.");
    list.SetDataManager(nullptr);
}

TEST_F(ListSelectionTest, TipTextsAreSplitAndCut)
{
    list.m_nTipMaxChars = 0;
    const CString tip = list.PrepareTipText(CString('x', 1500));
    EXPECT_EQ(tip.GetLength(), 1000);
    EXPECT_EQ(tip.Right(10), "<truncated");
    EXPECT_EQ(tip.Left(990), CString('x', 990));
    EXPECT_EQ(list.m_nTipMaxChars, 1000) << "the corrected limit is kept";
    list.m_nTipMaxChars = 9000;
    EXPECT_EQ(list.PrepareTipText("code - first - second"), "code\n - first\n - second");
    EXPECT_EQ(list.m_nTipMaxChars, 5000);
}

TEST_F(ListSelectionTest, WheelNotchesGrowWithTheListAndStopAtInput)
{
    struct Case
    {
        int rows;
        int lines;
    };
    for (const Case& c : {Case{100, 1}, Case{5000, 2}, Case{80000, 3}, Case{250000, 5}, Case{600000, 10}})
        EXPECT_EQ(CVirtualList::WheelLineCount(120, c.rows, 3, TRUE, 1), c.lines) << c.rows;
    EXPECT_EQ(CVirtualList::WheelLineCount(-240, 100, 3, FALSE, 4), 8) << "speed applies without the automatic rule";

    std::vector<std::vector<CString>> rows;
    for (int row = 0; row < 200; ++row)
        rows.push_back({CString::Formatted("%d", row)});
    Fill(rows, {LVCFMT_LEFT});
    platform::SetWheelScrollSettings(30, 1);
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    ASSERT_NE(view, nullptr);
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_TRUE(list.OnMouseWheelHelper(0, -120, CPoint(10, 10)));
    EXPECT_EQ(bar->value(), 10) << "30 lines a notch are 10 rows";
    EXPECT_EQ(list.CListCtrl::GetTopIndex(), 10);

    // Escape during the scroll stops it, and the next second's wheel does nothing.
    QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    ASSERT_TRUE(list.OnMouseWheelHelper(0, -120, CPoint(10, 10)));
    EXPECT_EQ(bar->value(), 10);
    EXPECT_TRUE(list.m_bWheelInterrupted);
    ASSERT_TRUE(list.OnMouseWheelHelper(0, -120, CPoint(10, 10)));
    EXPECT_EQ(bar->value(), 10) << "held for a second after the interruption";

    // At the end of the list the scroll stops at the first line that does not move.
    list.m_bWheelInterrupted = FALSE;
    bar->setValue(bar->maximum() - 2);
    ASSERT_TRUE(list.OnMouseWheelHelper(0, -120, CPoint(10, 10)));
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(list.m_bWheelInterrupted);
    platform::SetWheelScrollSettings(-2, -2);
}
} // namespace
