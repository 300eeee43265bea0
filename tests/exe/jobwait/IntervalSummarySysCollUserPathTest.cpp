// The interval summary sheet of a system collection from the real main window on the demo
// host, by real events only: Zyvanth down to the collector's library, a collection's
// "Interval summaries" report from its menu in the list, and a row's Properties; the sheet
// heads its waits page with the interval's general figures and lists the interval's jobs,
// both as the host recorded them, and its arrows step to the next interval.
#include "ComponentWindowUserPath.h"

#include "CodeLookups.h"
#include "FolderCollection.h"
#include "FolderZYVLib.h"
#include "JobWait.h"
#include "ListRowMouse.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "SWIntervalSumReportPageDisks.h"
#include "SWIntervalSumReportPropSheet.h"
#include "SingleValueQuery.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "TextHelpers.h"
#include "VantrelDataView.h"
#include "VantrelQueryDefinition.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTabBar>

#include <tuple>

namespace
{
constexpr int kSysCollType = 5;

class IntervalSummarySysCollUserPathTest : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    IntervalSummarySysCollUserPathTest() : ComponentWindowUserPath(kSysCollType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        InstallJobWait();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
    }
    CString First(const CString& sql, const CString& column)
    {
        CString value;
        EXPECT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), sql, 1, column, value)) << sql.ToStdString();
        return value.Trim();
    }
    // The collection's row clicked in the list, the report of that title chosen from its menu
    // by a right click, and the report's window once its rows are in.
    CVantrelSQLChildWnd* OpenReportFromMenu(CFolder* folder, const QString& title)
    {
        const auto& shown = m_list->GetFolderArray();
        const int listRow = static_cast<int>(std::find(shown.begin(), shown.end(), folder) - shown.begin());
        if (listRow >= static_cast<int>(shown.size()))
            return nullptr;
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        std::vector<std::pair<UINT, QString>> reports;
        ReadRowMenu(listRow, 49000, 55999, reports);
        UINT report = 0;
        QStringList offered;
        for (const auto& [id, text] : reports)
        {
            offered << text;
            if (QString(text).remove('&') == title)
                report = id;
        }
        EXPECT_NE(report, 0u) << offered.join(" | ").toStdString();
        if (!report)
            return nullptr;
        PopupItemStates states;
        ChooseFromPopupWhenShown(report, &states);
        RightClickRow(listRow);
        EXPECT_TRUE(PumpUntil([&] { return states.enabled.count(report) > 0; }, 60000));
        return LoadedReportWindow();
    }
    // Zyvanth → Libraries → Qpfrdata → its first (summarised) collection's "Interval summaries"
    // → the first row's Properties: the interval's summary sheet, or null.
    CSWIntervalSumReportPropSheet* OpenSheet(bool summarized = false)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return nullptr;
        Open({"Zyvanth"});
        Open({"Zyvanth", "Libraries"});
        Open({"Zyvanth", "Libraries", "Qpfrdata"});
        CFolderCollection* collection = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* found = dynamic_cast<CFolderCollection*>(folder);
                        found && !collection && found->IsSummarized() == summarized)
                        collection = found;
                return collection != nullptr;
            },
            60000));
        if (!collection)
            return nullptr;
        m_member = collection->m_strCollectionName;
        CVantrelSQLChildWnd* window = OpenReportFromMenu(collection, "Interval summaries");
        ListCtrlView* table = window ? Table(*window->GetDataView()) : nullptr;
        if (!table ||
            !ChooseFromRowMenu(*table, "Properties",
                               [](QAction* action) { return action->text().remove('&') == "Record Quick View"; }))
            return nullptr;
        CSWIntervalSumReportPropSheet* sheet = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                    if (auto* found = dynamic_cast<CSWIntervalSumReportPropSheet*>(open); found && found->GetSafeHwnd())
                        sheet = found;
                return sheet != nullptr;
            },
            30000))
            << Logged().right(3000).toStdString();
        return sheet;
    }
    static QTabBar* Tabs(CSWIntervalSumReportPropSheet& sheet)
    {
        return qobject_cast<QTabBar*>(sheet.GetTabControl()->GetWidget());
    }
    static void ClickTab(QTabBar& bar, const QString& text)
    {
        for (int i = 0; i < bar.count(); ++i)
            if (bar.tabText(i).remove('&') == text)
                QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(i).center());
    }
    // The page's list once its run for the interval is in, with that many rows.
    bool Listed(CSWIntervalSumReportPage& page, const CString& interval, int rows)
    {
        return PumpUntil(
            [&]
            {
                return page.m_bPageLoaded && page.m_strLastInterval == interval && page.m_pListDM &&
                       !page.m_pListDM->IsBusy() && page.m_list.GetItemCount() == rows;
            },
            30000);
    }
    CString m_member;
    static CString Text(CWnd& page, int id)
    {
        CString text;
        if (CWnd* control = page.GetDlgItem(id))
            control->GetWindowText(text);
        return text;
    }
};
} // namespace

TEST_F(IntervalSummarySysCollUserPathTest, AnIntervalRowsPropertiesOpenItsSummaryWithTheHostsFiguresAndJobs)
{
    CSWIntervalSumReportPropSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    const CString member = m_member;
    EXPECT_FALSE(sheet->m_bIsVorsker);
    QTabBar* bar = Tabs(*sheet);
    ASSERT_NE(bar, nullptr);
    QStringList tabs;
    for (int i = 0; i < bar->count(); ++i)
        tabs << bar->tabText(i).remove('&');
    EXPECT_EQ(tabs.join('|').toStdString(), "Record Quick View|Waits|Wait bucket totals|Bad current waits|Disk "
                                            "units|Physical disk I/Os|Logical DB|Report SQL|ODBC");
    auto clickTab = [&](const QString& text) { ClickTab(*bar, text); };
    clickTab("Waits");
    CSWIntervalSumReportPageBuckets& waits = sheet->m_pageBuckets;
    ASSERT_TRUE(PumpUntil([&] { return waits.m_bInitDone != FALSE; }, 30000));
    // The system figures carry the system's tips, on their labels and their values alike.
    int tipped = 0;
    for (const auto& [label, value, text] :
         {std::tuple{2315, 2314, "The rate of full opens per second in the time interval listed."},
          std::tuple{3258, 2339, "Indicates CPU usage on the system as a percentage for this interval."},
          std::tuple{3260, 4037, "The number of virtual processors currently used by this partition."},
          std::tuple{2333, 2334, "This shows disk average write response time in milliseconds."},
          std::tuple{3484, 4153, "This is the timestamp for the end of the interval."},
          std::tuple{2166, 1765,
                     "This shows the current interval being viewed.  You can type a new value and press enter or use "
                     "the arrows to navigate to another interval."}})
    {
        // The page shows the figures its template holds; a tip breaks its lines at the double blanks.
        if (!waits.GetDlgItem(value))
            continue;
        ++tipped;
        CString shown = text;
        shown.Replace("  ", "\n");
        EXPECT_EQ(waits.GetToolTipText(label), shown) << label;
        EXPECT_EQ(waits.GetToolTipText(value), shown) << value;
    }
    EXPECT_GE(tipped, 4);

    const CString files = " FROM QPFRDATA/QAPMJOBWT (" + member + ") W JOIN QPFRDATA/QAPMJOBMI (" + member +
                          ") J ON J.INTNUM = W.INTNUM AND J.JBTDE = W.JWTDE WHERE W.INTNUM = ";
    auto shows = [&](const char* interval)
    {
        SCOPED_TRACE(interval);
        // The jobs of the interval, ranked by the first bucket's time, cut to the limit.
        const int expected =
            std::min(TextToInt(First("SELECT COUNT(*) AS N" + files + interval, "N")), TextToInt(waits.m_strLimit));
        ASSERT_GT(expected, 0);
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                return waits.m_bPageLoaded && waits.m_strLastInterval == interval && waits.m_pListDM &&
                       !waits.m_pListDM->IsBusy() && waits.m_list.GetItemCount() == expected;
            },
            30000))
            << waits.m_strLastMessage.ToStdString() << " " << waits.m_list.GetItemCount();
        EXPECT_EQ(CString(waits.m_list.GetItemText(0, 1)).Trim(),
                  First("SELECT HEX(W.JWTDE) AS T" + files + interval + " ORDER BY W.JWTM01 DESC, HEX(W.JWTDE)", "T"));
        // The general figures of the interval head the page.
        const CString system = " FROM QPFRDATA/QAPMSYSTEM (" + member + ") S WHERE S.INTNUM = " + interval;
        EXPECT_EQ(Text(waits, 4153), First("SELECT DTETIM" + system, "DTETIM"));
        const double used = TextToInt64(First("SELECT SYSPTU" + system, "SYSPTU"));
        const double offered = TextToInt64(First("SELECT SYSCTA" + system, "SYSCTA"));
        ASSERT_GT(offered, 0);
        CString share = Text(waits, 2339);
        ASSERT_EQ(share.Right(1), "%");
        EXPECT_NEAR(share.Left(share.GetLength() - 1).Q().toDouble(), 100.0 * used / offered, 0.011);
        EXPECT_EQ(sheet->m_strVP, First("SELECT SYSNPRC" + system, "SYSNPRC"));
        EXPECT_FALSE(sheet->m_strMCHPOOLFLT.IsEmpty());
        EXPECT_EQ(Text(waits, CSWIntervalSumReportPage::kIntervalEdit), CString(interval));
    };
    shows("1");
    if (HasFatalFailure())
        return;
    // The up arrow steps the sheet and its list to interval 2.
    for (auto* button : waits.m_spin.GetWidget()->findChildren<QAbstractButton*>())
        if (button->objectName() == QLatin1String("up"))
            QTest::mouseClick(button, Qt::LeftButton);
    shows("2");
    if (HasFatalFailure())
        return;

    // The disk units of the interval in the system ASP, the busiest first.
    clickTab("Disk units");
    CSWIntervalSumReportPageDisks& disks = sheet->m_pageDisks;
    const CString all = " FROM QPFRDATA/QAPMDISK (" + member + ") D WHERE D.INTNUM = 2";
    const CString units = all + " AND TRIM(D.DSASP) = '1'";
    const int expected = std::min(TextToInt(First("SELECT COUNT(*) AS N" + units, "N")), TextToInt(disks.m_strLimit));
    ASSERT_GT(expected, 0);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return disks.m_bPageLoaded && disks.m_pListDM && !disks.m_pListDM->IsBusy() &&
                   disks.m_list.GetItemCount() == expected;
        },
        30000))
        << disks.m_strLastMessage.ToStdString() << " " << disks.m_list.GetItemCount();
    // The host's disks lie in ASPs 1 and 33: the filter offers both and the two together.
    ASSERT_EQ(disks.m_aspList.GetCount(), 3);
    CString asp;
    disks.m_aspList.GetLBText(0, asp);
    EXPECT_EQ(asp, "1");
    disks.m_aspList.GetLBText(1, asp);
    EXPECT_EQ(asp, "33");
    EXPECT_EQ(static_cast<int>(disks.m_aspList.GetItemData(2)), CSWIntervalSumReportPageDisks::kAllAsps);
    EXPECT_EQ(CString(disks.m_list.GetItemText(0, 0)).Trim(),
              First("SELECT D.DSARM" + units + " ORDER BY D.DSRDS + D.DSWRTS DESC, D.DSARM", "DSARM"));
    EXPECT_NE(disks.m_strLastStatement.Find("IN (1) ORDER BY 6 DESC"), -1) << disks.m_strLastStatement.ToStdString();
    // By keys: the independent ASP's unit alone, then every unit.
    QWidget* filter = disks.m_aspList.GetWidget();
    ASSERT_NE(filter, nullptr);
    filter->setFocus();
    auto choose = [&](Qt::Key key, const char* in, const CString& where)
    {
        const int runs = disks.m_nListRuns;
        QTest::keyClick(filter, key);
        const int count = std::min(TextToInt(First("SELECT COUNT(*) AS N" + where, "N")), TextToInt(disks.m_strLimit));
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                return disks.m_nListRuns == runs + 1 && disks.m_pListDM && !disks.m_pListDM->IsBusy() &&
                       disks.m_list.GetItemCount() == count;
            },
            15000))
            << in << " " << disks.m_list.GetItemCount() << " " << count;
        EXPECT_NE(disks.m_strLastStatement.Find(CString("IN (") + in + ") ORDER BY 6 DESC"), -1)
            << disks.m_strLastStatement.ToStdString();
        EXPECT_EQ(CString(disks.m_list.GetItemText(0, 0)).Trim(),
                  First("SELECT D.DSARM" + where + " ORDER BY D.DSRDS + D.DSWRTS DESC, D.DSARM", "DSARM"));
    };
    choose(Qt::Key_Down, "33", all + " AND TRIM(D.DSASP) = '33'");
    choose(Qt::Key_End, "1, 33", all);
    // A typed limit that is no whole number of 0 or more runs nothing and says so.
    CWnd* limit = disks.GetDlgItem(CSWIntervalSumReportPage::kLimitEdit);
    ASSERT_NE(limit, nullptr);
    const int runs = disks.m_nListRuns;
    for (const char* bad : {"5x", "-1", "1.5"})
    {
        limit->SetWindowText("");
        QTest::keyClicks(limit->GetWidget(), bad);
        QTest::keyClick(limit->GetWidget(), Qt::Key_Return);
        EXPECT_NE(disks.m_strLastMessage.Find("whole number"), -1)
            << bad << " " << disks.m_strLastMessage.ToStdString();
        EXPECT_EQ(disks.m_nListRuns, runs) << bad;
    }
    disks.m_strLimit = disks.m_strLimitAtStart;
}

TEST_F(IntervalSummarySysCollUserPathTest, TheTotalsPagesSumTheIntervalsFileAndRankItsJobsInABadCurrentWait)
{
    CSWIntervalSumReportPropSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    QTabBar* bar = Tabs(*sheet);
    ASSERT_NE(bar, nullptr);
    const CString sums = " FROM QPFRDATA/QAPMISUM (" + m_member + ") WHERE INTNUM = 1";

    // A row per bucket that waited in the interval, bucket 3 (reserved) never, in bucket order.
    ClickTab(*bar, "Wait bucket totals");
    CSWIntervalSumReportPageTotals& buckets = sheet->m_pageTotalsBuckets;
    CString waited;
    for (int n = 1; n <= 32; ++n)
        if (n != 3)
            waited += CString(waited.IsEmpty() ? "" : " + ") + "CASE WHEN JWCT" + PadLeftZeros(IntToString(n), 2) +
                      " > 0 THEN 1 ELSE 0 END";
    const int bucketRows = TextToInt(First("SELECT " + waited + " AS N" + sums, "N"));
    ASSERT_GT(bucketRows, 0);
    ASSERT_TRUE(Listed(buckets, "1", bucketRows)) << buckets.m_strLastMessage.ToStdString();
    int previous = 0;
    for (int row = 0; row < bucketRows; ++row)
    {
        const int bucket = TextToInt(CString(buckets.m_list.GetItemText(row, 0)).Trim());
        EXPECT_GT(bucket, previous);
        EXPECT_NE(bucket, 3);
        previous = bucket;
        const CString nn = PadLeftZeros(IntToString(bucket), 2);
        EXPECT_EQ(CString(buckets.m_list.GetItemText(row, 3)).Trim(), First("SELECT JWCT" + nn + sums, "JWCT" + nn));
        EXPECT_EQ(CString(buckets.m_list.GetItemText(row, 5)).Trim(), First("SELECT JWJC" + nn + sums, "JWJC" + nn));
    }

    // The interval's disk counters, the largest first; each count as the file holds it.
    ClickTab(*bar, "Physical disk I/Os");
    CSWIntervalSumReportPageTotals& disk = sheet->m_pageTotalsDisk;
    ASSERT_TRUE(Listed(disk, "1", 10)) << disk.m_strLastMessage.ToStdString();
    EXPECT_FALSE(disk.GetDlgItem(CSWIntervalSumReportPage::kLimitEdit)->IsWindowVisible());
    // The system collection's general figures head the page.
    EXPECT_EQ(Text(disk, 4037),
              First("SELECT SYSNPRC FROM QPFRDATA/QAPMSYSTEM (" + m_member + ") WHERE INTNUM = 1", "SYSNPRC"));
    const struct
    {
        const char* caption;
        const char* column;
    } counters[] = {
        {"Synchronous DB reads", "JBDBR"}, {"Page faults", "JBTFLT"}, {"Asynchronous Non-DB writes", "JBANDW"}};
    for (int row = 0; row < 10; ++row)
    {
        if (row > 0)
        {
            EXPECT_GE(TextToInt64(CString(disk.m_list.GetItemText(row - 1, 1)).Trim()),
                      TextToInt64(CString(disk.m_list.GetItemText(row, 1)).Trim()));
        }
        for (const auto& c : counters)
        {
            if (CString(disk.m_list.GetItemText(row, 0)).Trim() == c.caption)
            {
                EXPECT_EQ(CString(disk.m_list.GetItemText(row, 1)).Trim(),
                          First(CString("SELECT ") + c.column + sums, c.column))
                    << c.caption;
            }
        }
    }
    // A click on the rate's heading orders the next interval's list by it.
    QHeaderView* header = nullptr;
    for (QHeaderView* found : disk.m_list.GetWidget()->findChildren<QHeaderView*>())
        if (found->orientation() == Qt::Horizontal)
            header = found;
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
    ASSERT_TRUE(PumpUntil([&] { return disk.m_list.GetSortColumn() == 2 && !disk.m_pListDM->IsBusy(); }, 15000));
    const bool ascending = disk.m_list.IsSortAscending() != FALSE;
    for (auto* button : disk.m_spin.GetWidget()->findChildren<QAbstractButton*>())
        if (button->objectName() == QLatin1String("up"))
            QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(Listed(disk, "2", 10)) << disk.m_strLastMessage.ToStdString();
    EXPECT_NE(disk.m_strLastStatement.Find(ascending ? "ORDER BY 3 " : "ORDER BY 3 DESC"), -1)
        << disk.m_strLastStatement.ToStdString();
    const double first = CString(disk.m_list.GetItemText(0, 2)).Trim().Q().toDouble();
    const double last = CString(disk.m_list.GetItemText(9, 2)).Trim().Q().toDouble();
    EXPECT_TRUE(ascending ? first <= last : first >= last) << first << " " << last;

    ClickTab(*bar, "Logical DB");
    ASSERT_TRUE(Listed(sheet->m_pageTotalsLogical, "2", 7))
        << sheet->m_pageTotalsLogical.m_strLastMessage.ToStdString();

    // The jobs whose current wait is in a bad bucket, cut to the limit, the highest bucket first.
    ClickTab(*bar, "Bad current waits");
    CSWIntervalSumReportPageTotals& bad = sheet->m_pageTotalsBadWaits;
    const CString jobs = " FROM QPFRDATA/QAPMJOBWT (" + m_member +
                         ") WHERE INTNUM = 2 AND JWCURB IN (5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 31, 32)";
    const int badJobs = TextToInt(First("SELECT COUNT(*) AS N" + jobs, "N"));
    ASSERT_GT(badJobs, 5);
    ASSERT_TRUE(Listed(bad, "2", std::min(badJobs, TextToInt(bad.m_strLimit))))
        << bad.m_strLastMessage.ToStdString() << " " << bad.m_list.GetItemCount();
    EXPECT_EQ(CString(bad.m_list.GetItemText(0, 2)).Trim(), First("SELECT MAX(JWCURB) AS B" + jobs, "B"));
    // Back on the page, Enter on its unchanged interval and limit runs nothing again.
    const int runs = bad.m_nListRuns;
    ClickTab(*bar, "Wait bucket totals");
    ClickTab(*bar, "Bad current waits");
    ASSERT_TRUE(PumpUntil([&] { return sheet->GetActivePage() == &bad && !bad.IsBusy(); }, 15000));
    CWnd* intervalEdit = bad.GetDlgItem(CSWIntervalSumReportPage::kIntervalEdit);
    ASSERT_NE(intervalEdit, nullptr);
    QTest::keyClick(intervalEdit->GetWidget(), Qt::Key_Return);
    EXPECT_EQ(bad.m_nListRuns, runs);
    // A typed limit of 5 lists five.
    CWnd* limit = bad.GetDlgItem(CSWIntervalSumReportPage::kLimitEdit);
    ASSERT_NE(limit, nullptr);
    ASSERT_TRUE(limit->IsWindowVisible());
    limit->SetWindowText("");
    QTest::keyClicks(limit->GetWidget(), "5");
    QTest::keyClick(limit->GetWidget(), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return bad.m_nListRuns == runs + 1 && Listed(bad, "2", 5); }, 30000))
        << bad.m_strLastMessage.ToStdString() << " " << bad.m_list.GetItemCount();
    // A limit that is no whole number runs nothing and says so.
    limit->SetWindowText("");
    QTest::keyClicks(limit->GetWidget(), "5x");
    QTest::keyClick(limit->GetWidget(), Qt::Key_Return);
    EXPECT_NE(bad.m_strLastMessage.Find("whole number"), -1) << bad.m_strLastMessage.ToStdString();
    EXPECT_EQ(bad.m_nListRuns, runs + 1);
    bad.m_strLimit = bad.m_strLimitAtStart;
}

TEST_F(IntervalSummarySysCollUserPathTest, ASummarisedCollectionsSheetReadsItsSummaryTablesAndListsItsSituations)
{
    CSWIntervalSumReportPropSheet* sheet = OpenSheet(true);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->m_pDefinition->m_bSummarized);
    QTabBar* bar = Tabs(*sheet);
    ASSERT_NE(bar, nullptr);
    QStringList tabs;
    for (int i = 0; i < bar->count(); ++i)
        tabs << bar->tabText(i).remove('&');
    EXPECT_EQ(tabs.join('|').toStdString(), "Record Quick View|Waits|Wait bucket totals|Bad current waits|Situations|"
                                            "Disk units|Physical disk I/Os|Logical DB|Report SQL|ODBC");
    // The general figures come from the interval summary table, as the collection's files hold them.
    ASSERT_NE(sheet->m_pGeneralDefinition, nullptr);
    EXPECT_NE(sheet->m_pGeneralDefinition->m_strSQL.Find("QAZKMCSINTSUM_"), -1)
        << sheet->m_pGeneralDefinition->m_strSQL.ToStdString();
    const CString system = " FROM QPFRDATA/QAPMSYSTEM (" + m_member + ") S WHERE S.INTNUM = 1";
    EXPECT_EQ(sheet->m_strISTARTTOD, First("SELECT DTETIM" + system, "DTETIM"))
        << sheet->GetDataManager()->GetLastErrorText().ToStdString();
    EXPECT_EQ(sheet->m_strVP, First("SELECT SYSNPRC" + system, "SYSNPRC"));

    // The bucket totals read the summary's copy of the interval file.
    ClickTab(*bar, "Wait bucket totals");
    CSWIntervalSumReportPageTotals& buckets = sheet->m_pageTotalsBuckets;
    ASSERT_TRUE(PumpUntil([&] { return buckets.m_bPageLoaded && buckets.m_list.GetItemCount() > 0; }, 30000))
        << buckets.m_strLastMessage.ToStdString();
    EXPECT_NE(buckets.m_strLastStatement.Find("QAZKMCSISUM_" + m_member), -1)
        << buckets.m_strLastStatement.ToStdString();
    const CString nn = PadLeftZeros(CString(buckets.m_list.GetItemText(0, 0)).Trim(), 2);
    EXPECT_EQ(CString(buckets.m_list.GetItemText(0, 3)).Trim(),
              First("SELECT JWCT" + nn + " FROM QPFRDATA/QAPMISUM (" + m_member + ") WHERE INTNUM = 1", "JWCT" + nn));

    // The summary's situation analysis found none in this collection: its table is there, empty.
    // An interval typed on the situations page lists the situations the analysis found in it,
    // in the order of the objects they name.
    const CString analysis = "QPFRDATA/QAZKMCSANL_" + m_member;
    EXPECT_EQ(First("SELECT COUNT(*) AS N FROM " + analysis, "N"), CString("0"));
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "INSERT INTO " + analysis +
                                              " (ID, INTERVAL, OBJID, VALUE) VALUES(4, 3, 'DISK01', 12), "
                                              "(1, 3, 'CPU', 95.5), (2, 5, 'POOL2', 1)",
                                          nullptr));
    ClickTab(*bar, "Situations");
    CSWIntervalSumReportPageTotals& situations = sheet->m_pageTotalsSituations;
    ASSERT_TRUE(PumpUntil([&] { return sheet->GetActivePage() == &situations && situations.m_bPageLoaded; }, 30000));
    CWnd* edit = situations.GetDlgItem(CSWIntervalSumReportPage::kIntervalEdit);
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText("");
    QTest::keyClicks(edit->GetWidget(), "3");
    QTest::keyClick(edit->GetWidget(), Qt::Key_Return);
    const bool listed = Listed(situations, "3", 2);
    RunStatementOnDataManager(kSystem, "DELETE FROM " + analysis, nullptr);
    ASSERT_TRUE(listed) << situations.m_strLastMessage.ToStdString() << " " << situations.m_list.GetItemCount();
    EXPECT_EQ(CString(situations.m_list.GetItemText(0, 0)).Trim(), CString("1"));
    EXPECT_EQ(CString(situations.m_list.GetItemText(1, 1)).Trim(), CString("DISK01"));
    EXPECT_NE(situations.m_strLastStatement.Find("ORDER BY 2"), -1) << situations.m_strLastStatement.ToStdString();
}

TEST(SumReportPageDisks, TheSortColumnGivesTheFieldNumberFromOneAndItsDirection)
{
    const struct
    {
        int column;
        bool ascending;
        const char* expected;
    } cases[] = {{-1, true, "6 DESC"}, {-1, false, "6 DESC"}, {2, true, "3"}, {2, false, "3 DESC"}, {0, true, "1"}};
    for (const auto& c : cases)
        EXPECT_EQ(CSWIntervalSumReportPageDisks::FieldNumber(c.column, c.ascending), CString(c.expected))
            << c.column << " " << c.ascending;
}

namespace
{
// A host of its own: the test empties a collection's disk file.
class IntervalSummaryWithoutDisksUserPathTest : public IntervalSummarySysCollUserPathTest
{
};
} // namespace

// A collection whose disk file has no rows: the disk page offers no ASP and runs nothing, also
// when the user steps to another interval.
TEST_F(IntervalSummaryWithoutDisksUserPathTest, TheDiskPageOfACollectionWithoutDiskRowsOffersNoASPAndRunsNothing)
{
    CSWIntervalSumReportPropSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    const CString alias = "QGPL/NODISKS";
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CREATE ALIAS " + alias + " FOR QPFRDATA/QAPMDISK (" + m_member + ")", nullptr));
    const bool emptied = RunStatementOnDataManager(kSystem, "DELETE FROM " + alias, nullptr);
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
    ASSERT_TRUE(emptied);
    ASSERT_EQ(First("SELECT COUNT(*) AS N FROM QPFRDATA/QAPMDISK (" + m_member + ")", "N"), CString("0"));

    QTabBar* bar = Tabs(*sheet);
    ASSERT_NE(bar, nullptr);
    ClickTab(*bar, "Disk units");
    CSWIntervalSumReportPageDisks& disks = sheet->m_pageDisks;
    // Its loading ends with the filter read: no refresh follows, so the page is never marked done.
    ASSERT_TRUE(PumpUntil([&] { return sheet->GetActivePage() == &disks && !disks.m_strCatalogSQL.IsEmpty(); }, 30000));
    EXPECT_EQ(disks.m_aspList.GetCount(), 0);
    EXPECT_EQ(disks.m_aspList.GetCurSel(), -1);
    EXPECT_EQ(disks.m_nListRuns, 0);
    EXPECT_EQ(disks.m_list.GetItemCount(), 0);
    // The arrow takes the sheet to interval 2; the page still runs nothing.
    for (auto* button : disks.m_spin.GetWidget()->findChildren<QAbstractButton*>())
        if (button->objectName() == QLatin1String("up"))
            QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return disks.m_strInterval == "2"; }, 15000)) << disks.m_strInterval.ToStdString();
    EXPECT_EQ(disks.m_nListRuns, 0);
    EXPECT_EQ(disks.m_pListDM, nullptr);
}
