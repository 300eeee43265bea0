// The data viewer's find pane over a tree-table report on the real main window and the
// demo host, by real events: a press in the tree table makes it the target; its data rows
// are searched in every column, its parent rows in their first two columns only.
#include "TreeTableHostSuite.h"

#include "CComboBox.h"
#include "DockingPaneClasses.h"
#include "FindPaneLink.h"
#include "FindPaneTyping.h"
#include "ListRowMouse.h"
#include "Search.h"
#include "VantrelFindPane.h"
#include "VantrelPreferences.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <utility>
#include <vector>

namespace
{
class TreeTableFindUserPathTest : public TreeTableHostSuite
{
protected:
    void SetUp() override
    {
        InstallSearch();
        TreeTableHostSuite::SetUp();
    }
    void TearDown() override
    {
        RegisterDockingPaneClass("CVantrelFindPane", nullptr);
        SetFindPaneSource(nullptr);
        CVantrelPreferences::SetString("CVantrelFindPane_History", "", TRUE);
        TreeTableHostSuite::TearDown();
    }
};

TEST_F(TreeTableFindUserPathTest, ATreeTablesParentRowsAreSearchedInTheirFirstTwoColumnsOnly)
{
    CVantrelTreeDataView* tree = Open();
    ASSERT_NE(tree, nullptr);
    auto* pane = dynamic_cast<CVantrelFindPane*>(m_frame->m_findPane.Get());
    ASSERT_NE(pane, nullptr);
    CListCtrl& rows = tree->GetListCtrl();
    const int columns = rows.GetHeaderCtrl()->GetItemCount();
    ASSERT_GT(columns, 2);

    // A digit that a parent row holds past its first two columns and other cells hold too:
    // the hits are the data rows' cells and the parents' first two cells that hold it.
    const auto isData = [&](int row) { return tree->IsNodeLeaf(tree->NodeOfRow(row)); };
    CString digit;
    std::vector<std::pair<int, int>> expected;
    for (const char* candidate : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"})
    {
        bool parentPastTwo = false;
        std::vector<std::pair<int, int>> found;
        for (int row = 0; row < rows.GetItemCount(); ++row)
            for (int column = 0; column < columns; ++column)
                if (tree->GetCellText(row, column).Find(candidate) >= 0)
                {
                    if (isData(row) || column < 2)
                        found.emplace_back(row, column);
                    else
                        parentPastTwo = true;
                }
        if (parentPastTwo && !found.empty())
        {
            digit = candidate;
            expected = found;
            break;
        }
    }
    ASSERT_FALSE(digit.IsEmpty()) << "a digit in a parent row's third or later column";

    ListRowMouse::ClickRow(rows, 0);
    QTest::keyClick(ListRowMouse::Table(rows), Qt::Key_F3);
    ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneVisible() != FALSE && pane->IsInitComplete(); }, 10000));
    QLineEdit* edit = FindPaneEdit(*pane);
    ASSERT_NE(edit, nullptr);
    const auto find = [&](const CString& text) { TypeFindText(*pane, text); };
    find(digit);
    const CString total = CString::Formatted("/%d", static_cast<int>(expected.size()));
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1" + total; }, 10000))
        << pane->m_strStatus.GetString() << " " << pane->m_strTargetCaption.GetString();
    EXPECT_EQ(pane->m_iKind, 21);
    std::vector<std::pair<int, int>> hits;
    for (const auto& hit : tree->GetFindHits())
        hits.emplace_back(hit.m_nRow, hit.m_nColumn);
    EXPECT_EQ(hits, expected);
    EXPECT_EQ(rows.GetNextItem(-1, LVNI_SELECTED), expected.front().first) << "the hit's row is selected";
    if (expected.size() > 1)
    {
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == "2" + total; }, 10000))
            << pane->m_strStatus.GetString();
        EXPECT_EQ(rows.GetNextItem(-1, LVNI_SELECTED), expected[1].first);
    }
    find("zzqqxx");
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "No hits"; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(pane->m_strLastError, "No hits in the tree view.  Click another view to search that instead");
}
} // namespace
