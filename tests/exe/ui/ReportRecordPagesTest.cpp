// The record pages of a sheet: records turned on their side, the layout switch, the
// statistics beside them and the options kept in the preferences.
#include "GraphQuickViewLink.h"
#include "ODBCDataManager.h"
#include "SheetTestSupport.h"
#include "VantrelQueryDefinition.h"
#include "SheetResourceIds.h"
#include "VantrelPreferences.h"
#include "VantrelReportPageQuickView.h"
#include "VantrelReportPageRecordQuickView.h"
#include "VirtualListCtrl.h"

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace
{
const char* const kOptionKeys[] = {"CVantrelReportPage_m_iHideZeros", "CVantrelReportPage_m_iMIN",
                                   "CVantrelReportPage_m_iMAX",       "CVantrelReportPage_m_iAVG",
                                   "CVantrelReportPage_m_iSUM",       "CVantrelReportPage_m_iDELTA",
                                   "CVantrelReportPage_m_iALL"};

struct ReportRecordPagesTest : SheetFixture
{
    void SetUp() override
    {
        SheetFixture::SetUp();
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 100),
                                     &m_sheetFrame, 900));
        CListCtrl& owner = m_owner;
        owner.InsertColumn(0, "Job");
        owner.InsertColumn(1, "Count\nof waits");
        owner.InsertColumn(2, "Started");
        owner.InsertColumn(3, "Spills");
        const char* counts[] = {"5", "abc", "7"};
        for (int row = 0; row < 120; ++row)
        {
            owner.InsertItem(row, CString::Formatted("JOB%03d", row).GetString());
            owner.SetItemText(row, 1, row < 3 ? counts[row] : "1");
            owner.SetItemText(row, 2, CString::Formatted("2024-01-0%d-10.00.00.000000", row % 3 + 1).GetString());
            owner.SetItemText(row, 3, row % 2 ? "" : "0");
        }
        SetOptions({1, 0, 0, 0, 0, 0, 0});
    }
    static void SetOptions(std::initializer_list<int> values)
    {
        const int* value = values.begin();
        for (const char* key : kOptionKeys)
            CVantrelPreferences::SetInt(key, *value++, FALSE);
    }
    // A sheet with a record page over the owner list's rows, opened and initialised.
    CVantrelReportPageRecordQuickView* OpenRecordPage(std::vector<int> rows)
    {
        m_pSheet = new TestSheet(&m_sheetFrame);
        auto* page = m_pSheet->Add<CVantrelReportPageRecordQuickView>(nullptr, &m_owner);
        page->m_vecRows = std::move(rows);
        EXPECT_TRUE(OpenModeless(*m_pSheet, m_map));
        return page;
    }
    static int RowNamed(CListCtrl& list, const char* name)
    {
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (list.GetItemText(row, 0) == name)
                return row;
        return -1;
    }
    static std::vector<CString> Headings(CListCtrl& list)
    {
        std::vector<CString> headings;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            headings.push_back(list.GetColumnHeading(column));
        return headings;
    }
    static void Click(CWnd& page, UINT id)
    {
        QWidget* box = page.GetDlgItem(static_cast<int>(id))->GetWidget();
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    }

    CVirtualListCtrl m_owner;
    TestSheet* m_pSheet = nullptr;
    SheetMap m_map;
};
} // namespace

TEST_F(ReportRecordPagesTest, RecordsOfAnOwnerListStandOnTheirSideWithTheirStatistics)
{
    SetOptions({1, 1, 0, 0, 0, 0, 0});
    CVantrelReportPageRecordQuickView* page = OpenRecordPage({0, 1, 2});
    CListCtrl& records = *page->GetRecordList();
    CListCtrl& statistics = *page->GetStatisticsList();
    // Two records or more with MIN: the records and their statistics side by side.
    EXPECT_EQ(page->GetRecordList(), page->GetDlgItem(IDC_RECORD_LIST_LEFT));
    EXPECT_TRUE(page->GetDlgItem(IDC_RECORD_LIST_LEFT)->IsWindowVisible());
    EXPECT_TRUE(page->GetDlgItem(IDC_RECORD_STATISTICS)->IsWindowVisible());
    EXPECT_FALSE(page->GetDlgItem(IDC_RECORD_LIST)->IsWindowVisible());
    EXPECT_EQ(Headings(records), (std::vector<CString>{"Description", "Record 1", "Record 2", "Record 3"}));
    EXPECT_EQ(Headings(statistics), (std::vector<CString>{"DUMMY", "MIN"}));
    EXPECT_EQ(statistics.GetColumnWidth(0), 0);
    // A line per column, its heading on one line; the all-zero-or-blank field is hidden.
    EXPECT_EQ(records.GetItemCount(), 3);
    const int count = RowNamed(records, "Count of waits");
    ASSERT_GE(count, 0);
    EXPECT_EQ(RowNamed(records, "Spills"), -1);
    EXPECT_EQ(records.GetItemText(count, 2), "abc");
    EXPECT_EQ(statistics.GetItemCount(), records.GetItemCount());
    EXPECT_EQ(statistics.GetItemText(count, 1), "0");

    // ALL gives every statistic; "5" makes the row numeric, "abc" counts 0; a timestamp
    // row is text.
    Click(*page, IDC_RECORD_ALL);
    ASSERT_TRUE(WaitFor([&] { return statistics.GetColumnCount() == 6; }));
    EXPECT_EQ(Headings(statistics), (std::vector<CString>{"DUMMY", "MIN", "MAX", "AVG", "SUM", "DELTA"}));
    const struct
    {
        const char* field;
        const char* values[5];
    } rows[] = {{"Count of waits", {"0", "7", "4", "12", "7"}},
                {"Started", {"2024-01-01-10.00.00.000000", "2024-01-03-10.00.00.000000", "", "", ""}},
                {"Job", {"JOB000", "JOB002", "", "", ""}}};
    for (const auto& row : rows)
    {
        const int line = RowNamed(records, row.field);
        ASSERT_GE(line, 0) << row.field;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(statistics.GetItemText(line, i + 1), row.values[i]) << row.field << " " << i;
    }

    // Hide zero rows off keeps the blank field; one record hides the statistics boxes and
    // fills the page with the single list.
    Click(*page, IDC_RECORD_HIDE_ZEROS);
    ASSERT_TRUE(WaitFor([&] { return RowNamed(*page->GetRecordList(), "Spills") >= 0; }));
    page->SetRecords({5}, nullptr, &m_owner);
    EXPECT_EQ(page->GetRecordList(), page->GetDlgItem(IDC_RECORD_LIST));
    EXPECT_TRUE(page->GetDlgItem(IDC_RECORD_LIST)->IsWindowVisible());
    EXPECT_FALSE(page->GetDlgItem(IDC_RECORD_STATISTICS)->IsWindowVisible());
    for (UINT box : {IDC_RECORD_MIN, IDC_RECORD_MAX, IDC_RECORD_AVG, IDC_RECORD_SUM, IDC_RECORD_DELTA, IDC_RECORD_ALL})
        EXPECT_FALSE(page->GetDlgItem(static_cast<int>(box))->IsWindowVisible()) << box;
    EXPECT_EQ(Headings(*page->GetRecordList()), (std::vector<CString>{"Description", "Record 1"}));
    EXPECT_EQ(page->GetRecordList()->GetItemText(RowNamed(*page->GetRecordList(), "Job"), 1), "JOB005");

    // 120 rows give their first 90 as records.
    std::vector<int> many;
    for (int row = 0; row < 120; ++row)
        many.push_back(row);
    page->SetRecords(many, nullptr, &m_owner);
    CListCtrl& shown = *page->GetRecordList();
    ASSERT_EQ(shown.GetColumnCount(), 91);
    EXPECT_EQ(shown.GetColumnHeading(90), "Record 90");
    EXPECT_EQ(shown.GetItemText(RowNamed(shown, "Job"), 90), "JOB089");
    EXPECT_EQ(page->m_vecRows.size(), 90u);

    // The options the user set are kept once the page's window has been.
    CAppPropertySheet::CleanupMap(&m_map);
    EXPECT_EQ(CVantrelPreferences::GetInt("CVantrelReportPage_m_iALL", 0), 1);
    EXPECT_EQ(CVantrelPreferences::GetInt("CVantrelReportPage_m_iHideZeros", 1), 0);
}

TEST_F(ReportRecordPagesTest, AQuickViewPageWritesBackOnlyTheFieldKindsThatChanged)
{
    for (const char* key : {"CVantrelReportPageQuickView_m_iX", "CVantrelReportPageQuickView_m_iY1"})
        CVantrelPreferences::SetInt(key, 1, FALSE);
    m_pSheet = new TestSheet(&m_sheetFrame);
    auto* page = m_pSheet->Add<CVantrelReportPageQuickView>(nullptr);
    ASSERT_TRUE(OpenModeless(*m_pSheet, m_map));
    EXPECT_EQ(page->IsDlgButtonChecked(IDC_QUICK_VIEW_X), static_cast<UINT>(BST_CHECKED));
    // Another sheet changes Y1 meanwhile; this page leaves it as that one wrote it.
    CVantrelPreferences::SetInt("CVantrelReportPageQuickView_m_iY1", 0, FALSE);
    Click(*page, IDC_QUICK_VIEW_X);
    ASSERT_TRUE(WaitFor([&] { return page->IsDlgButtonChecked(IDC_QUICK_VIEW_X) == BST_UNCHECKED; }));
    m_pSheet->GetWidget()->close();
    ASSERT_TRUE(WaitFor([&] { return CVantrelPreferences::GetInt("CVantrelReportPageQuickView_m_iX", 1) == 0; }));
    EXPECT_EQ(CVantrelPreferences::GetInt("CVantrelReportPageQuickView_m_iY1", 1), 0);
}

TEST_F(ReportRecordPagesTest, AGraphPointsQuickViewNeedsAGraphASelectionAndAPointInRange)
{
    // The graph layer's part: a selection of the count given, and a record whose X heading
    // and zero field stand beside a field of 3.
    int selected = 1;
    std::vector<std::vector<int>> fills;
    GraphSelectionCount().Set([&](CODBCDataManager*) { return selected; });
    GraphQuickViewFill().Set(
        [&](CODBCDataManager*, CListCtrl* list, int set, int point, BOOL flag, const int* kinds)
        {
            fills.push_back({set, point, flag, kinds[0], kinds[1], kinds[2], kinds[3], kinds[4]});
            list->InsertColumn(0, "Description");
            list->InsertColumn(1, "Value_4");
            const char* rows[][2] = {{"X-axis:", ""}, {"  Interval", "0"}, {"  CPU", "3"}};
            for (const auto& row : rows)
            {
                const int line = list->InsertItem(list->GetItemCount(), row[0]);
                list->SetItemText(line, 1, row[1]);
            }
        });
    const struct
    {
        const char* key;
        int value;
    } kinds[] = {{"CVantrelReportPageQuickView_m_iX", 1},
                 {"CVantrelReportPageQuickView_m_iY1", 1},
                 {"CVantrelReportPageQuickView_m_iY2", 0},
                 {"CVantrelReportPageQuickView_m_iFlyover", 1},
                 {"CVantrelReportPageQuickView_m_iOther", 1}};
    for (const auto& kind : kinds)
        CVantrelPreferences::SetInt(kind.key, kind.value, FALSE);
    CVantrelQueryDefinition definition;
    CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    CODBCDataManager withoutDefinition(nullptr, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                       FALSE);
    const struct
    {
        CODBCDataManager* manager;
        int selected;
        int set;
        int point;
        const char* error;
        const char* logged;
    } cases[] = {
        {nullptr, 1, 1, 7, "Graph data manager is NULL", nullptr},
        {&withoutDefinition, 1, 1, 7, "Cannot load Record Quick View data.", nullptr},
        {&manager, 0, 1, 7, "CVantrelReportPageQuickView::Refresh() failed - nothing selected", nullptr},
        {&manager, 1, 501, 7, "", "Page 1 failed to load.  Set 501, point 7 "},
        {&manager, 1, 2, 5001, "", "Page 1 failed to load.  Set 2, point 5001 "},
        {&manager, 1, 2, 7, "", "Page 1 loaded"},
    };
    for (const auto& c : cases)
    {
        selected = c.selected;
        fills.clear();
        m_pSheet = new TestSheet(&m_sheetFrame, c.manager);
        m_pSheet->SetGraphPoint(c.set, c.point, TRUE);
        auto* page = m_pSheet->Add<CVantrelReportPageQuickView>(c.manager);
        ASSERT_TRUE(OpenModeless(*m_pSheet, m_map));
        EXPECT_EQ(PageBarText(*page), c.error) << c.set << " " << c.point;
        if (c.logged)
        {
            EXPECT_NE(c.manager->GetMessageLog().Find(c.logged), -1) << c.manager->GetMessageLog().GetString();
        }
        CListCtrl& list = *page->GetRecordList();
        if (CString(c.logged ? c.logged : "") == "Page 1 loaded")
        {
            // The point, the sheet's value and the field kinds reach the filler; the zero
            // field goes, its heading stays.
            EXPECT_EQ(fills, (std::vector<std::vector<int>>{{2, 7, 1, 1, 1, 0, 1, 1}}));
            ASSERT_EQ(list.GetItemCount(), 2);
            EXPECT_EQ(list.GetItemText(0, 0), "X-axis:");
            EXPECT_EQ(list.GetItemText(1, 0), "  CPU");
            EXPECT_TRUE(page->IsDataLoaded());
        }
        else
        {
            EXPECT_TRUE(fills.empty());
            EXPECT_EQ(list.GetItemCount(), 0);
        }
        CAppPropertySheet::CleanupMap(&m_map);
        manager.AddMessage("", TRUE);
    }
    GraphSelectionCount().Set(nullptr);
    GraphQuickViewFill().Set(nullptr);
}
