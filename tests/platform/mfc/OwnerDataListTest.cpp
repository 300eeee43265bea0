// An owner-data list asks its owner only for the rows it shows, announces them before
// it paints, has the owner find rows, and marks find results.
#include "COwnerDataListCtrl.h"
#include "ListCtrlView.h"

#include <QtTest/QTest>

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <set>

#include <unistd.h>

namespace
{
constexpr UINT IDC_LIST = 1200;
constexpr int kRows = 1000000;

// The owner of the list: counts the rows and cells asked for and answers finds.
class ListOwnerWnd : public CWnd
{
public:
    std::set<int> m_setRowsAsked;
    int m_iCellsAsked = 0;
    std::vector<std::pair<int, int>> m_vecHints;
    std::vector<std::pair<int, CString>> m_vecFinds;

    static CString CellText(int row, int column) { return CString::Formatted("r%d c%d", row, column); }

protected:
    void OnGetDispInfo(NMHDR* header, LRESULT* result)
    {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
        m_setRowsAsked.insert(info->item.iItem);
        ++m_iCellsAsked;
        const QByteArray text = CellText(info->item.iItem, info->item.iSubItem).Q().toUtf8();
        qstrncpy(info->item.pszText, text.constData(), static_cast<size_t>(info->item.cchTextMax));
        *result = 0;
    }
    void OnCacheHint(NMHDR* header, LRESULT* result)
    {
        auto* hint = reinterpret_cast<NMLVCACHEHINT*>(header);
        m_vecHints.emplace_back(hint->iFrom, hint->iTo);
        *result = 0;
    }
    void OnFindItem(NMHDR* header, LRESULT* result)
    {
        auto* find = reinterpret_cast<NMLVFINDITEM*>(header);
        m_vecFinds.emplace_back(find->iStart, CString(find->lvfi.psz));
        // Rows are "r<n> …": the prefix "r9" finds row 9 from any start.
        *result = CString(find->lvfi.psz) == "r9" ? 9 : -1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ListOwnerWnd, CWnd)
ON_NOTIFY(LVN_GETDISPINFO, IDC_LIST, OnGetDispInfo)
ON_NOTIFY(LVN_ODCACHEHINT, IDC_LIST, OnCacheHint)
ON_NOTIFY(LVN_ODFINDITEM, IDC_LIST, OnFindItem)
END_MESSAGE_MAP()

struct OwnerDataListTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400),
                                   nullptr, 0));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 300), &owner,
                                IDC_LIST));
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 200);
        list.InsertColumn(1, "Value", LVCFMT_RIGHT, 200);
        EXPECT_TRUE(list.GetStyle() & LVS_OWNERDATA);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.GetWidget(), 20000));
    }
    void Paint()
    {
        owner.m_setRowsAsked.clear();
        owner.m_iCellsAsked = 0;
        owner.m_vecHints.clear();
        static_cast<ListCtrlView*>(list.GetWidget())->viewport()->repaint();
    }
    ListOwnerWnd owner;
    COwnerDataListCtrl list;
};
} // namespace

TEST_F(OwnerDataListTest, AMillionItemsAskOnlyForTheVisibleRows)
{
    list.SetItemCount(kRows);
    EXPECT_EQ(list.GetItemCount(), kRows);
    Paint();
    const int page = list.GetCountPerPage();
    ASSERT_GT(page, 3);
    ASSERT_FALSE(owner.m_setRowsAsked.empty());
    EXPECT_LE(static_cast<int>(owner.m_setRowsAsked.size()), page + 1);
    EXPECT_EQ(*owner.m_setRowsAsked.begin(), 0);
    EXPECT_LE(*owner.m_setRowsAsked.rbegin(), page);
    EXPECT_LE(owner.m_iCellsAsked, 2 * (page + 1)) << "each shown cell once per paint";
    ASSERT_FALSE(owner.m_vecHints.empty());
    EXPECT_EQ(owner.m_vecHints.front().first, 0);
    EXPECT_GE(owner.m_vecHints.front().second, *owner.m_setRowsAsked.rbegin());

    EXPECT_EQ(list.GetItemText(5, 1), ListOwnerWnd::CellText(5, 1));
}

TEST_F(OwnerDataListTest, ScrollingToTheEndAsksForTheLastPageOnly)
{
    list.SetItemCount(kRows);
    Paint();
    list.EnsureVisible(kRows - 1, FALSE);
    Paint();
    const int page = list.GetCountPerPage();
    ASSERT_FALSE(owner.m_setRowsAsked.empty());
    EXPECT_GE(*owner.m_setRowsAsked.begin(), kRows - page - 1);
    EXPECT_EQ(*owner.m_setRowsAsked.rbegin(), kRows - 1);
    EXPECT_LE(static_cast<int>(owner.m_setRowsAsked.size()), page + 1);
    EXPECT_EQ(owner.m_vecHints.back().second, kRows - 1);
    EXPECT_GE(list.GetTopIndex(), kRows - page - 1);
}

TEST_F(OwnerDataListTest, NewCountKeepsTheTopRowAndShrinkingDropsTheSelection)
{
    list.SetItemCount(1000);
    list.EnsureVisible(500, FALSE);
    const int top = list.GetTopIndex();
    ASSERT_GT(top, 0);
    list.SetItemCount(2000);
    EXPECT_EQ(list.GetTopIndex(), top);
    list.SetItemState(900, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    list.SetItemCount(100);
    EXPECT_EQ(list.GetItemCount(), 100);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
}

TEST_F(OwnerDataListTest, TypingAsksTheOwnerToFindAndFindResultsAreMarked)
{
    list.SetItemCount(100);
    list.SetFocus();
    QTest::keyClicks(list.GetWidget(), "r9");
    ASSERT_FALSE(owner.m_vecFinds.empty());
    EXPECT_EQ(owner.m_vecFinds.back().second, "r9");
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 9);
    EXPECT_TRUE(owner.m_setRowsAsked.size() < 100u) << "finding does not read every row";

    list.ShowFindResult(42, 1);
    EXPECT_EQ(list.GetFindItem(), 42);
    EXPECT_EQ(list.GetItemState(42, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    list.ClearFind();
    EXPECT_EQ(list.GetFindItem(), -1);
    list.ShowFindResult(1000, 0);
    EXPECT_EQ(list.GetFindItem(), -1) << "a row past the end is not shown";
}

namespace
{
// The process's resident memory in bytes.
long long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}
} // namespace

TEST_F(OwnerDataListTest, AHundredMillionRowsAreOnlyACountAndTheLastOneIsReached)
{
    constexpr int kCap = CListCtrl::kMaxItemCount;
    Paint();
    const long long before = ResidentBytes();
    // The best of a few settings, so that a busy machine's pause does not count.
    double fastest = 1e9;
    for (int round = 0; round < 5; ++round)
    {
        list.SetItemCountEx(round % 2 ? 1 : 0, LVSICF_NOINVALIDATEALL);
        const auto start = std::chrono::steady_clock::now();
        list.SetItemCountEx(kCap, LVSICF_NOINVALIDATEALL);
        fastest = std::min(fastest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    EXPECT_LT(fastest, 1.0) << "milliseconds";
    EXPECT_EQ(list.GetItemCount(), kCap);
    Paint();
    EXPECT_LT(ResidentBytes() - before, 16LL << 20) << "bytes added for " << kCap << " rows";

    // End, as a user presses it, selects and shows the last row.
    list.SetFocus();
    QTest::keyClick(list.GetWidget(), Qt::Key_End);
    Paint();
    ASSERT_FALSE(owner.m_setRowsAsked.empty());
    EXPECT_EQ(*owner.m_setRowsAsked.rbegin(), kCap - 1);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), kCap - 1);
    auto* view = static_cast<ListCtrlView*>(list.GetWidget());
    int firstShown = -1;
    int lastShown = -1;
    view->VisibleRows(firstShown, lastShown);
    EXPECT_EQ(lastShown, kCap - 1);
    EXPECT_LE(view->rowViewportPosition(kCap - 1) + view->RowHeight(), view->viewport()->height()) << "shown whole";
    EXPECT_EQ(list.GetTopIndex(), kCap - list.GetCountPerPage());
    CRect last;
    ASSERT_TRUE(list.GetItemRect(kCap - 1, &last, 0));
    EXPECT_EQ(list.HitTest(CPoint(last.left + 2, last.top + 1)), kCap - 1);
    EXPECT_LT(ResidentBytes() - before, 16LL << 20) << "after the walk to the end";
}

TEST_F(OwnerDataListTest, CountsAtTheEdgesAreShownAsAListShowsThem)
{
    struct Case
    {
        int count;
        int shown;
    };
    const Case cases[] = {{0, 0},
                          {1, 1},
                          {-5, 0},
                          {CListCtrl::kMaxItemCount, CListCtrl::kMaxItemCount},
                          {CListCtrl::kMaxItemCount + 1, CListCtrl::kMaxItemCount},
                          {std::numeric_limits<int>::max(), CListCtrl::kMaxItemCount}};
    for (const Case& c : cases)
    {
        EXPECT_TRUE(list.SetItemCountEx(c.count, 0)) << c.count;
        EXPECT_EQ(list.GetItemCount(), c.shown) << c.count;
        Paint();
        if (c.shown == 0)
            EXPECT_TRUE(owner.m_setRowsAsked.empty()) << c.count;
        else
        {
            ASSERT_FALSE(owner.m_setRowsAsked.empty()) << c.count;
            EXPECT_LE(*owner.m_setRowsAsked.rbegin(), c.shown - 1) << c.count;
        }
        list.EnsureVisible(c.shown - 1, FALSE);
        EXPECT_EQ(list.GetTopIndex(), std::max(0, c.shown - list.GetCountPerPage())) << c.count;
    }
}

// The owner's list is redrawn when it is invalidated: its rows come from the viewport, so the
// control's invalidation must reach the viewport or the list keeps its old picture.
TEST_F(OwnerDataListTest, AnInvalidatedListPaintsItsRowsAgain)
{
    list.SetItemCount(20);
    Paint();
    struct Case
    {
        const char* name;
        std::function<void()> invalidate;
        bool now;
    };
    const CRect firstRow(0, 0, 480, 40);
    const std::vector<Case> cases = {
        {"Invalidate", [&] { list.Invalidate(); }, false},
        {"InvalidateRect", [&] { list.InvalidateRect(&firstRow); }, false},
        {"RedrawWindow now", [&] { list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }, true},
    };
    for (const Case& test : cases)
    {
        QCoreApplication::processEvents();
        owner.m_setRowsAsked.clear();
        test.invalidate();
        if (test.now)
            EXPECT_FALSE(owner.m_setRowsAsked.empty()) << test.name << ": the rows are painted at once";
        else
            EXPECT_TRUE(QTest::qWaitFor([&] { return !owner.m_setRowsAsked.empty(); }, 5000))
                << test.name << ": the rows are painted again";
        EXPECT_EQ(owner.m_setRowsAsked.count(0), 1u) << test.name;
    }
}
