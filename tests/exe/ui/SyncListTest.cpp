// Two synchronised lists side by side: the user's keys and clicks in one bring the
// partner to the same top row and the same selection, within the partner's rows and
// its busy state.
#include "ListHostWindow.h"
#include "ListCtrlSync.h"
#include "PumpUntil.h"

#include "CWnd.h"
#include "ListCtrlView.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace
{
struct SyncListTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 300), nullptr, 0));
        ASSERT_TRUE(left.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 290, 280), &host, 3001));
        ASSERT_TRUE(
            right.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(300, 0, 590, 280), &host, 3002));
        for (CListCtrlSync* list : {&left, &right})
        {
            ASSERT_EQ(list->Init(&host), 1);
            list->AddColumn("Row", LVCFMT_LEFT);
        }
        left.SetPartner(&right);
        right.SetPartner(&left);
    }
    void TearDown() override { host.DestroyWindow(); }
    static void Fill(CListCtrlSync& list, int rows)
    {
        list.DeleteAllItems();
        for (int row = 0; row < rows; ++row)
            list.InsertItem(row, std::to_string(row).c_str());
    }
    static ListCtrlView* View(CListCtrlSync& list) { return dynamic_cast<ListCtrlView*>(list.GetWidget()); }
    static void Click(CListCtrlSync& list, int row, Qt::KeyboardModifiers keys = {})
    {
        ListCtrlView* view = View(list);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys, view->visualRect(view->model()->index(row, 0)).center());
    }
    // One Ctrl+End in the list: its top row jumps past the first pages at once.
    static int JumpToEnd(CListCtrlSync& list)
    {
        Click(list, list.CListCtrl::GetTopIndex());
        QTest::keyClick(View(list), Qt::Key_End, Qt::ControlModifier);
        return list.CListCtrl::GetTopIndex();
    }
    static std::vector<int> Selected(CListCtrlSync& list)
    {
        std::vector<int> rows;
        list.GetSelectedRows(rows);
        return rows;
    }
    static bool Shows(CListCtrlSync& list, int row)
    {
        const int top = list.CListCtrl::GetTopIndex();
        return row >= top && row < top + list.GetCountPerPage();
    }

    ListHostWindow host;
    CListCtrlSync left;
    CListCtrlSync right;
};

TEST_F(SyncListTest, ThePartnerFollowsTheTopRowWithinItsOwnRows)
{
    struct Case
    {
        int partnerRows;
        bool follows;
    };
    for (const Case& c : {Case{100, true}, Case{30, false}})
    {
        Fill(left, 100);
        Fill(right, c.partnerRows);
        const int top = JumpToEnd(left);
        ASSERT_GE(top, 40) << c.partnerRows;
        ASSERT_TRUE(PumpUntil([&] { return !c.follows || Shows(right, top); }, 2000)) << c.partnerRows;
        PumpUntil([] { return false; }, 50);
        EXPECT_EQ(right.CListCtrl::GetTopIndex() > 0, c.follows) << c.partnerRows;
        // Back to the top for the next case.
        QTest::keyClick(View(left), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(View(right), Qt::Key_Home, Qt::ControlModifier);
        PumpUntil([] { return false; }, 50);
    }
}

TEST_F(SyncListTest, ClicksCopyExactlyTheSelectionEvenToABusyPartnerThatKeepsItsTopRow)
{
    Fill(left, 100);
    Fill(right, 100);
    right.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    right.SetItemState(9, LVIS_SELECTED, LVIS_SELECTED);
    Click(left, 3);
    Click(left, 7, Qt::ControlModifier);
    ASSERT_TRUE(PumpUntil([&] { return Selected(right) == std::vector<int>{3, 7}; }, 2000))
        << Selected(right).size();
    EXPECT_EQ(Selected(left), (std::vector<int>{3, 7}));

    // Busy: the selection still comes over, the top row does not.
    right.SetLoading(TRUE);
    const int top = JumpToEnd(left);
    ASSERT_GE(top, 40);
    Click(left, top + 1);
    ASSERT_TRUE(PumpUntil([&] { return Selected(right) == std::vector<int>{top + 1}; }, 2000));
    EXPECT_EQ(right.CListCtrl::GetTopIndex(), 0);
    right.SetLoading(FALSE);

    // Without its partner a list keeps its own selection only.
    left.SetPartner(nullptr);
    Click(left, top + 2);
    PumpUntil([] { return false; }, 50);
    EXPECT_EQ(Selected(right), std::vector<int>{top + 1});
}
} // namespace
