// The interval summary sheet from the real main window on the demo host, by real events
// only: the job-wait component's tree down to a collection's "Interval summaries" report; a
// row's Properties opens the interval's summary, whose waits page lists the interval's
// threads from the host and whose arrows step to the next interval. A thread's interval
// details show its SQL statement and counters on their SQL page.
#include "JobWaitReportUserPath.h"

#include "CodeLookups.h"
#include "FolderVantrelReport.h"
#include "ListCtrlView.h"
#include "ListRowMouse.h"
#include "JobWait.h"
#include "ODBCDataManager.h"
#include "SWIntervalReportPropSheet.h"
#include "SWIntervalSumReportPropSheet.h"
#include "SingleValueQuery.h"
#include "TextHelpers.h"
#include "VantrelDataView.h"
#include "VantrelReg.h"
#include "Workstation.h"
#include "VantrelListView.h"
#include "VorskDataDefinition.h"
#include "VorskTreeView.h"

#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QTabBar>

#include <map>
#include <memory>

namespace
{
class IntervalSummaryUserPathTest : public JobWaitReportUserPath
{
protected:
    // The thread's sheet from the table's row, its "SQL/Client" tab clicked (null when none came).
    CSWIntervalReportPropSheet* OpenSQLPage(ListCtrlView& table, int row)
    {
        auto* sheet = OpenQuickView<CSWIntervalReportPropSheet>(
            table, row, [](CSWIntervalReportPropSheet& shown) { return shown.m_pageCallStack.m_bInitDone != FALSE; });
        auto* bar = sheet ? qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget()) : nullptr;
        if (!bar)
            return nullptr;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i).remove('&') == "SQL/Client")
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        return sheet;
    }
};
} // namespace

TEST_F(IntervalSummaryUserPathTest, AnIntervalRowsPropertiesOpenItsSummaryWhoseWaitsPageListsTheHostsThreads)
{
    const CString member = FirstMember();
    CVantrelSQLChildWnd* window = OpenReport(member, "Interval summaries");
    ASSERT_NE(window, nullptr);
    ListCtrlView* table = Table(*window->GetDataView());
    ASSERT_NE(table, nullptr);
    auto* sheet =
        OpenQuickView<CSWIntervalSumReportPropSheet>(*table, 0, [](CSWIntervalSumReportPropSheet&) { return true; });
    ASSERT_NE(sheet, nullptr);
    auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    QStringList tabs;
    for (int i = 0; i < bar->count(); ++i)
        tabs << bar->tabText(i).remove('&');
    EXPECT_EQ(tabs.join('|').toStdString(),
              "Record Quick View|Waits|Objects waited on|Holders|SQL statistics|Other statistics|Report SQL|ODBC");
    auto clickTab = [&](const QString& text)
    {
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i).remove('&') == text)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    };
    clickTab("Waits");
    CSWIntervalSumReportPageBuckets& waits = sheet->m_pageBuckets;
    // The interval's threads ranked by the selected bucket, cut to the limit.
    auto listed = [&](const char* interval)
    {
        const CString count = First("SELECT COUNT(*) AS N FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = " + CString(interval), "N");
        const int expected = std::min(TextToInt(count), TextToInt(waits.m_strLimit));
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                return waits.m_bPageLoaded && waits.m_strLastInterval == interval && waits.m_pListDM &&
                       !waits.m_pListDM->IsBusy() && waits.m_list.GetItemCount() == expected;
            },
            30000))
            << interval << " " << waits.m_strLastMessage.ToStdString() << " " << waits.m_list.GetItemCount();
        const CString top = First("SELECT T.TASKCOUNT FROM VKDATA1/QAPYVKTDE T JOIN VKDATA1/QAPYVKSTS S ON "
                                  "S.INTERVAL = T.INTERVAL AND S.TASKCOUNT = T.TASKCOUNT WHERE T.INTERVAL = " +
                                      CString(interval) + " ORDER BY S.QTIME01 DESC, T.TASKCOUNT",
                                  "TASKCOUNT");
        CString first = waits.m_list.GetItemText(0, 1);
        first.Remove(',');
        EXPECT_EQ(first.Trim(), top) << interval;
        // The general figures of the interval head the page.
        EXPECT_EQ(Text(waits, 4043),
                  First("SELECT ASELTDECNT FROM VKDATA1/QAPYVKSYS WHERE INTERVAL = " + CString(interval), "ASELTDECNT"));
        EXPECT_EQ(Text(waits, CSWIntervalSumReportPage::kIntervalEdit), CString(interval));
    };
    listed("1");
    if (HasFailure())
        return;
    // The bookmark names the sheet, the collection, the active page less one and the interval.
    EXPECT_EQ(sheet->GetViewInfoText(), "vantrel:///viewinfo1[type=CSWIntervalSumReportPropSheet,sys=" +
                                            window->GetDataView()->GetDefinition()->m_strSystemName +
                                            ",comp=VK,lib=VKDATA1,col=" + member + ",page=" +
                                            IntToString(sheet->GetActiveIndex() - 1) +
                                            ",interval=1,summarized=0,category=SUM,vrm=" + sheet->m_strReportVRM + "]");
    const int runs = waits.m_nListRuns;
    // Enter with nothing changed runs nothing again.
    CWnd* intervalEdit = waits.GetDlgItem(CSWIntervalSumReportPage::kIntervalEdit);
    ASSERT_NE(intervalEdit, nullptr);
    QTest::keyClick(intervalEdit->GetWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(waits.m_nListRuns, runs);
    // The up arrow steps the sheet and the list to interval 2.
    auto arrow = [&](const char* name)
    {
        for (auto* button : waits.m_spin.GetWidget()->findChildren<QAbstractButton*>())
            if (button->objectName() == QLatin1String(name))
                QTest::mouseClick(button, Qt::LeftButton);
    };
    arrow("up");
    listed("2");
    EXPECT_EQ(waits.m_nListRuns, runs + 1);
    // Each notification of a held arrow is one interval, from the first on.
    UDACCEL accel[2];
    ASSERT_EQ(waits.m_spin.GetAccel(2, accel), 1u);
    EXPECT_EQ(accel[0].nSec, 0u);
    EXPECT_EQ(accel[0].nInc, 1u);
    {
        // The step reused the first run's preparation: its statement is what a full one gives.
        EXPECT_FALSE(waits.m_strPreparedTemplate.IsEmpty());
        const int bucket = static_cast<int>(waits.m_bucketList.GetItemData(waits.m_bucketList.GetCurSel()));
        std::unique_ptr<CVantrelQueryDefinition> full(waits.m_pReportDefinition->CreateNewDefinition());
        full->SetSQL(waits.SubstituteStatement(bucket) + " FETCH FIRST " + waits.m_strLimit + " ROWS ONLY ");
        full->PrepareDefinition();
        EXPECT_EQ(waits.m_strLastStatement, full->m_strSQL);
        EXPECT_EQ(waits.m_strLastStatement.Find("<<"), -1) << waits.m_strLastStatement.ToStdString();
    }
    // Down to the first interval, and once more: the range, the list kept.
    arrow("down");
    listed("1");
    arrow("down");
    const CString last = First("SELECT MAX(INTERVAL) AS N FROM VKDATA1/QAPYVKINTI", "N");
    ASSERT_TRUE(PumpUntil([&] { return waits.m_strLastMessage == "Interval must be between 1 and " + last; }, 15000))
        << waits.m_strLastMessage.ToStdString();
    EXPECT_EQ(sheet->m_strInterval, CString("1"));
    EXPECT_EQ(waits.m_nListRuns, runs + 2);
    // A limit that is no whole number runs nothing and says so.
    CWnd* limit = waits.GetDlgItem(CSWIntervalSumReportPage::kLimitEdit);
    ASSERT_NE(limit, nullptr);
    QTest::mouseDClick(limit->GetWidget(), Qt::LeftButton);
    limit->SetWindowText("");
    QTest::keyClicks(limit->GetWidget(), "5x");
    QTest::keyClick(limit->GetWidget(), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return waits.m_strLastMessage.Find("whole number") >= 0; }, 15000))
        << waits.m_strLastMessage.ToStdString();
    EXPECT_EQ(waits.m_nListRuns, runs + 2);
    limit->SetWindowText("");
    QTest::keyClicks(limit->GetWidget(), "3");
    QTest::keyClick(limit->GetWidget(), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return waits.m_nListRuns == runs + 3 && waits.m_list.GetItemCount() == 3; }, 30000))
        << waits.m_strLastMessage.ToStdString() << " " << waits.m_list.GetItemCount();
    waits.m_strLimit = waits.m_strLimitAtStart;

    // The threads waiting on an object at the interval's end, and those whose wait had a holder.
    auto rowsOf = [&](CSWIntervalSumReportPage& page, const CString& where)
    {
        const int expected = TextToInt(First("SELECT COUNT(*) AS N FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 AND "
                                             "CURWAIT > 0 AND " + where, "N"));
        EXPECT_GT(expected, 0) << where.ToStdString();
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                return page.m_bPageLoaded && page.m_pListDM && !page.m_pListDM->IsBusy() &&
                       page.m_list.GetItemCount() == expected;
            },
            30000))
            << where.ToStdString() << " " << page.m_strLastMessage.ToStdString() << " " << page.m_list.GetItemCount();
    };
    clickTab("Objects waited on");
    rowsOf(sheet->m_pageWaitObj, "TRIM(WOOBJNAM) <> ''");
    clickTab("Holders");
    rowsOf(sheet->m_pageHolder, "HTASKCNT > 0");

    // The interval's SQL statements, one row a statement, and every thread's other figures,
    // the busiest first.
    auto statistics = [&](CSWIntervalSumReportPage& page, const CString& count, const CString& top)
    {
        const int expected = std::min(TextToInt(First(count, "N")), TextToInt(page.m_strLimit));
        ASSERT_GT(expected, 0) << count.ToStdString();
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                return page.m_bPageLoaded && page.m_pListDM && !page.m_pListDM->IsBusy() &&
                       page.m_list.GetItemCount() == expected;
            },
            30000))
            << page.m_strLastMessage.ToStdString() << " " << page.m_list.GetItemCount();
        CString first = page.m_list.GetItemText(0, 1);
        first.Remove(',');
        EXPECT_EQ(first.Trim(), First(top, "TASKCOUNT"));
    };
    clickTab("SQL statistics");
    statistics(sheet->m_pageSQL,
               "SELECT COUNT(*) AS N FROM VKDATA1/QAPYVKSQL WHERE INTERVAL = 1 AND (MORE IS NULL OR MORE = 1)",
               "SELECT T.TASKCOUNT FROM VKDATA1/QAPYVKSQL Q JOIN VKDATA1/QAPYVKTDE T ON T.INTERVAL = Q.INTERVAL AND "
               "T.TASKCOUNT = Q.TASKCOUNT WHERE Q.INTERVAL = 1 ORDER BY T.DELTACPU DESC");
    clickTab("Other statistics");
    statistics(sheet->m_pageOther, "SELECT COUNT(*) AS N FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1",
               "SELECT TASKCOUNT FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 1 ORDER BY DELTACPU DESC, TASKCOUNT");
    if (HasFatalFailure())
        return;

    // Enter on the same interval runs the Other page's statement no more; the arrow's interval
    // runs it again, and only the shown page.
    CSWIntervalSumReportPageOther& other = sheet->m_pageOther;
    CSWIntervalSumReportPageSQL& statements = sheet->m_pageSQL;
    const int otherRuns = other.m_nListRuns;
    const int statementRuns = statements.m_nListRuns;
    CWnd* otherEdit = other.GetDlgItem(CSWIntervalSumReportPage::kIntervalEdit);
    ASSERT_NE(otherEdit, nullptr);
    QTest::keyClick(otherEdit->GetWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(other.m_nListRuns, otherRuns);
    for (auto* button : other.m_spin.GetWidget()->findChildren<QAbstractButton*>())
        if (button->objectName() == QLatin1String("up"))
            QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return other.m_nListRuns == otherRuns + 1 && other.m_strLastInterval == "2"; }, 30000))
        << other.m_strLastMessage.ToStdString();
    statistics(other, "SELECT COUNT(*) AS N FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 2",
               "SELECT TASKCOUNT FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = 2 ORDER BY DELTACPU DESC, TASKCOUNT");
    EXPECT_EQ(statements.m_nListRuns, statementRuns) << "a page not shown runs nothing";
    // Shown again, the SQL page takes the sheet's interval and runs its statement for it.
    clickTab("SQL statistics");
    ASSERT_TRUE(PumpUntil([&] { return statements.m_nListRuns == statementRuns + 1; }, 30000))
        << statements.m_strLastMessage.ToStdString();
    EXPECT_EQ(statements.m_strLastInterval, "2");
    EXPECT_EQ(Text(statements, CSWIntervalSumReportPage::kIntervalEdit), CString("2"));
    EXPECT_EQ(sheet->m_strInterval, CString("2"));
    statistics(statements,
               "SELECT COUNT(*) AS N FROM VKDATA1/QAPYVKSQL WHERE INTERVAL = 2 AND (MORE IS NULL OR MORE = 1)",
               "SELECT T.TASKCOUNT FROM VKDATA1/QAPYVKSQL Q JOIN VKDATA1/QAPYVKTDE T ON T.INTERVAL = Q.INTERVAL AND "
               "T.TASKCOUNT = Q.TASKCOUNT WHERE Q.INTERVAL = 2 ORDER BY T.DELTACPU DESC");
    // Back on the Other page, already at that interval: nothing runs again.
    clickTab("Other statistics");
    QCoreApplication::processEvents();
    EXPECT_EQ(other.m_nListRuns, otherRuns + 1);
}

// The summarised collection: a row of its "Interval summaries" opens the interval's summary
// with the totals pages, read from the collection's summary tables; their bucket and disk
// totals equal what the host's detail rows of that interval add up to.
TEST_F(IntervalSummaryUserPathTest, ASummarisedCollectionsIntervalShowsTheTotalsOfItsDetailRows)
{
    const CString member = First("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' "
                                 "AND SUBSTR(FLAGS, 1, 4) = '1111'",
                                 "COLNAME");
    ASSERT_FALSE(member.IsEmpty());
    CVantrelSQLChildWnd* window = OpenReport(member, "Interval summaries");
    ASSERT_NE(window, nullptr);
    ListCtrlView* table = Table(*window->GetDataView());
    ASSERT_NE(table, nullptr);
    // The collection's own detail files, apart from the client's aliases.
    const CString tde = "QGPL/H80F" + member.Right(4) + "T";
    const CString sts = "QGPL/H80F" + member.Right(4) + "S";
    for (const auto& [alias, file] : {std::pair{tde, CString("QAPYVKTDE")}, std::pair{sts, CString("QAPYVKSTS")}})
    {
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS " + alias + " FOR VKDATA1/" + file + "(" + member + ")",
                                              nullptr));
    }
    const CString intervals = First("SELECT COUNT(DISTINCT INTERVAL) AS N FROM " + tde, "N");
    ASSERT_TRUE(PumpUntil([&] { return table->model()->rowCount() == TextToInt(intervals); }, 30000))
        << table->model()->rowCount() << " of " << intervals.ToStdString();
    auto* sheet = OpenQuickView<CSWIntervalSumReportPropSheet>(*table, 0, [](CSWIntervalSumReportPropSheet&) { return true; });
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->m_pDefinition, nullptr);
    EXPECT_TRUE(sheet->m_pDefinition->m_bSummarized);
    EXPECT_EQ(sheet->m_strInterval, CString("1"));
    auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    QStringList tabs;
    for (int i = 0; i < bar->count(); ++i)
        tabs << bar->tabText(i).remove('&');
    EXPECT_EQ(tabs.join('|').toStdString(),
              "Record Quick View|Waits|Wait bucket totals|Objects waited on|Holders|SQL statistics|Bad current waits|"
              "Situations|Physical disk I/Os|Logical DB|IFS|Other statistics|Report SQL|ODBC");
    auto loaded = [&](const QString& tab, CSWIntervalSumReportPage& page, int rows)
    {
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i).remove('&') == tab)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                return page.m_bPageLoaded && page.m_pListDM && !page.m_pListDM->IsBusy() &&
                       page.m_list.GetItemCount() == rows;
            },
            30000))
            << tab.toStdString() << ": " << page.m_strLastMessage.ToStdString() << " " << page.m_list.GetItemCount()
            << " of " << rows;
    };
    auto number = [](CString text)
    {
        text.Remove(',');
        return text.Trim();
    };
    // Bucket totals: a row per bucket but 3 that had waits in the interval, each with the
    // interval's count of waits and of threads that waited there.
    std::map<CString, std::pair<CString, CString>> buckets;
    for (int b = 1; b <= 32; ++b)
    {
        const CString nn = PadLeftZeros(IntToString(b), 2);
        const CString count = First("SELECT SUM(QCOUNT" + nn + ") AS N FROM " + sts + " WHERE INTERVAL = 1", "N");
        if (b != 3 && TextToInt(count) > 0)
            buckets[IntToString(b)] = {
                count, First("SELECT COUNT(*) AS N FROM " + sts + " WHERE INTERVAL = 1 AND QCOUNT" + nn + " > 0", "N")};
    }
    ASSERT_GT(buckets.size(), 3u);
    CSWIntervalSumReportPageTotals& bucketTotals = sheet->m_pageTotalsBuckets;
    loaded("Wait bucket totals", bucketTotals, static_cast<int>(buckets.size()));
    for (int row = 0; row < bucketTotals.m_list.GetItemCount(); ++row)
    {
        const CString bucket = CString::Formatted("%d", TextToInt(number(bucketTotals.m_list.GetItemText(row, 0))));
        ASSERT_EQ(buckets.count(bucket), 1u) << bucket.ToStdString();
        EXPECT_EQ(number(bucketTotals.m_list.GetItemText(row, 3)), buckets[bucket].first) << bucket.ToStdString();
        EXPECT_EQ(number(bucketTotals.m_list.GetItemText(row, 5)), buckets[bucket].second) << bucket.ToStdString();
    }
    // Physical disk I/Os: the fifteen counters, the reads the sum of the threads' reads.
    CSWIntervalSumReportPageTotals& disk = sheet->m_pageTotalsDisk;
    loaded("Physical disk I/Os", disk, 15);
    std::map<CString, CString> counters;
    for (int row = 0; row < disk.m_list.GetItemCount(); ++row)
        counters[disk.m_list.GetItemText(row, 0).Trim()] = number(disk.m_list.GetItemText(row, 1));
    EXPECT_EQ(counters["Synchronous DB reads"], First("SELECT SUM(SYNDBRD) AS N FROM " + tde + " WHERE INTERVAL = 1", "N"));
    EXPECT_EQ(counters["Synchronous Non-DB writes"],
              First("SELECT SUM(SYNNDBWRT) AS N FROM " + tde + " WHERE INTERVAL = 1", "N"));
    for (const CString& alias : {tde, sts})
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
}

TEST_F(IntervalSummaryUserPathTest, ALongStatementShowsWholeOnADoubleClickAndMarkersTakeTheirValuesByType)
{
    ListCtrlView* table = OpenReportTable("Thread intervals");
    ASSERT_NE(table, nullptr);
    // The second server thread's first interval: its long statement.
    int row = -1;
    for (int r = 0; r < table->model()->rowCount() && row < 0; ++r)
        if (CString(table->model()->index(r, 0).data().toString()).Trim() == "4" &&
            CString(table->model()->index(r, 1).data().toString()).Trim() == "1002")
            row = r;
    ASSERT_GE(row, 0);
    CSWIntervalReportPropSheet* sheet = OpenSQLPage(*table, row);
    ASSERT_NE(sheet, nullptr);
    CSWIntervalReportPageSQL& page = sheet->m_pageSQL;
    ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone && page.m_iStatementLength == 40000; }, 30000))
        << page.m_iStatementLength << " " << page.m_strLastMessage.ToStdString();
    CWnd* box = page.GetDlgItem(CSWIntervalReportPageSQL::kStatement);
    CWnd* note = page.GetDlgItem(CSWIntervalReportPageSQL::kShortenedNote);
    ASSERT_TRUE(box && note);
    auto shown = [&]
    {
        CString text;
        box->GetWindowText(text);
        return text;
    };
    // Cut at the field-length limit, and said so.
    EXPECT_TRUE(note->IsWindowVisible());
    EXPECT_LT(shown().GetLength(), 1000);
    const CString pieces = " FROM VKDATA1/QAPYVKSQL WHERE TASKCOUNT = 1002 AND INTERVAL = 4";
    EXPECT_EQ(First("SELECT COUNT(*) AS N" + pieces, "N"), "40");
    // A double click reads every piece: the whole statement, the notice gone.
    QTest::mouseDClick(box->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !note->IsWindowVisible(); }, 30000));
    CString whole = shown();
    whole.Replace("\r\n", "");
    EXPECT_EQ(whole.GetLength(), 40000);
    EXPECT_EQ(whole.Left(60), First("SELECT SUBSTR(SQLSTMT, 1, 60) AS S" + pieces + " AND MORE = 1", "S"));
    EXPECT_EQ(whole.Right(1), ")");

    // The next interval's statement: each marker takes its value by its type.
    CSpinButtonCtrl& spin = page.m_spinInterval;
    for (auto* button : spin.GetWidget()->findChildren<QAbstractButton*>())
        if (button->objectName() == QLatin1String("up"))
            QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return page.m_strInterval == "5" && shown().Find("UPDATE") == 0; }, 30000))
        << page.m_strLastMessage.ToStdString();
    const CString year = sheet->m_strStartTime.Mid(2, 2);
    EXPECT_EQ(shown(), "UPDATE APPLIB/ORDERS SET SHIPDATE = '20" + year +
                           "-12-31', NOTE = 'O''BRIEN', AMOUNT = -12.50, REFUND = '12.50-', CARRIER = NULL, "
                           "REMARK = '' WHERE ORDNBR = 70005\r\n\r\n");
    EXPECT_FALSE(note->IsWindowVisible());
    // "Show values" off: the statement as the thread ran it, markers and all.
    CWnd* values = page.GetDlgItem(CSWIntervalReportPageSQL::kShowHostVars);
    ASSERT_NE(values, nullptr);
    QTest::mouseClick(values->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return shown().Find("SHIPDATE = ?,") > 0; }, 15000));
    QTest::mouseClick(values->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return shown().Find("SHIPDATE = '20") > 0; }, 15000));

    // A SELECT INTO keeps its INTO marker; the one after WHERE takes the value.
    for (auto* button : spin.GetWidget()->findChildren<QAbstractButton*>())
        if (button->objectName() == QLatin1String("up"))
            QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return page.m_strInterval == "8" && shown().Find("SELECT STATUS") == 0; }, 30000))
        << page.m_strInterval.ToStdString() << " " << page.m_strLastMessage.ToStdString();
    EXPECT_EQ(shown(), "SELECT STATUS INTO : H FROM APPLIB/ORDERS WHERE ORDNBR = 7\r\n\r\n");
    // No recorded length reads as 32000, beyond the field-length limit; a variable numbered
    // 0 is listed but fills no marker.
    EXPECT_EQ(page.m_iStatementLength, 32000);
    EXPECT_TRUE(note->IsWindowVisible());
    std::map<CString, CString> rows;
    for (int r = 0; r < page.m_listMetrics.GetItemCount(); ++r)
        rows[page.m_listMetrics.GetItemText(r, 0)] = page.m_listMetrics.GetItemText(r, 1);
    EXPECT_EQ(rows["Host variable 1, INTEGER"], "7");
    EXPECT_EQ(rows["Host variable 0, INTEGER"], "9");
    EXPECT_EQ(page.m_arrHostVars.size(), 1u);
}

// A statement whose lengths the collector left empty (NULL) reads as 32000 long, as one of
// length 0 does, and so is shown cut at the field-length limit.
TEST_F(IntervalSummaryUserPathTest, AStatementWithoutARecordedLengthReadsAs32000)
{
    const CString where = " WHERE TASKCOUNT = 1001 AND INTERVAL = 1 AND MORE = 1";
    const CString length = First("SELECT SQLSTMTLEN FROM VKDATA1/QAPYVKSQL" + where, "SQLSTMTLEN");
    ASSERT_GT(TextToInt(length), 0);
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "UPDATE VKDATA1/QAPYVKSQL SET SQLSTMTLEN = NULL, SQLSTMTLEN2 = NULL" + where, nullptr));
    struct Restore
    {
        CString sql;
        ~Restore() { RunStatementOnDataManager(AppHostSuite::kSystem, sql, nullptr); }
    } restore{"UPDATE VKDATA1/QAPYVKSQL SET SQLSTMTLEN = " + length + ", SQLSTMTLEN2 = 0" + where};
    ASSERT_EQ(First("SELECT COUNT(*) AS N FROM VKDATA1/QAPYVKSQL" + where + " AND SQLSTMTLEN IS NULL", "N"), "1");
    ListCtrlView* table = OpenReportTable("Thread intervals");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(CString(table->model()->index(1, 1).data().toString()).Trim(), "1001");
    CSWIntervalReportPropSheet* sheet = OpenSQLPage(*table, 1);
    ASSERT_NE(sheet, nullptr);
    CSWIntervalReportPageSQL& page = sheet->m_pageSQL;
    ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone && page.m_listMetrics.GetItemCount() > 0; }, 30000))
        << page.m_strLastMessage.ToStdString();
    EXPECT_EQ(page.m_iStatementLength, 32000);
    CWnd* note = page.GetDlgItem(CSWIntervalReportPageSQL::kShortenedNote);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->IsWindowVisible());
}

TEST_F(IntervalSummaryUserPathTest, AThreadsSQLPageShowsItsStatementAndCountersOfTheInterval)
{
    // A main window narrower than a new viewer's default size: the viewer opens at that
    // size, from which the page below is grown.
    m_window->MoveWindow(0, 0, 600, 800);
    ListCtrlView* table = OpenReportTable("Thread intervals");
    ASSERT_NE(table, nullptr);
    // The second row: the server job's secondary thread 1001, which runs the demo's statement.
    ASSERT_EQ(CString(table->model()->index(1, 1).data().toString()).Trim(), "1001");
    CSWIntervalReportPropSheet* sheet = OpenSQLPage(*table, 1);
    ASSERT_NE(sheet, nullptr);
    auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    CSWIntervalReportPageSQL& page = sheet->m_pageSQL;
    ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone && page.m_listMetrics.GetItemCount() > 0; }, 30000))
        << page.m_strLastMessage.ToStdString() << Logged().right(2000).toStdString();
    const CString where = " FROM VKDATA1/QAPYVKSQL WHERE TASKCOUNT = 1001 AND INTERVAL = 1";
    CString shown;
    page.GetDlgItem(CSWIntervalReportPageSQL::kStatement)->GetWindowText(shown);
    // The statement with the recorded value of its marker in place.
    const CString value = First("SELECT HDATA FROM VKDATA1/QAPYVKSQLH WHERE TASKCOUNT = 1001 AND INTERVAL = 1", "HDATA");
    ASSERT_FALSE(value.IsEmpty());
    CString statement = First("SELECT SQLSTMT" + where, "SQLSTMT");
    statement.Replace("?", value);
    EXPECT_EQ(shown, statement + "\r\n\r\n");
    // Every counter of the interval with a value, by its name; none of "0".
    std::map<CString, CString> rows;
    for (int row = 0; row < page.m_listMetrics.GetItemCount(); ++row)
        rows[page.m_listMetrics.GetItemText(row, 0)] = page.m_listMetrics.GetItemText(row, 1);
    EXPECT_EQ(rows["SQL statements executed"], First("SELECT JBSQLSTMT" + where, "JBSQLSTMT"));
    EXPECT_EQ(rows["Client application name"], First("SELECT PRCAN" + where, "PRCAN"));
    EXPECT_EQ(rows["Package name"], First("SELECT PKGNAME" + where, "PKGNAME"));
    EXPECT_EQ(rows["Client accounting string"], First("SELECT PRCAS" + where, "PRCAS"));
    EXPECT_EQ(rows["Client interface name"], First("SELECT PRITFN" + where, "PRITFN"));
    EXPECT_EQ(rows["Client IP address"], First("SELECT PRIPSJ" + where, "PRIPSJ"));
    EXPECT_EQ(rows["Package source member"], First("SELECT SRCMBR" + where, "SRCMBR"));
    EXPECT_EQ(rows["Fully opened SQL cursors"], "1");
    EXPECT_EQ(rows.count("SQL PAS compressions"), 0u) << "0 has no row";
    EXPECT_EQ(rows.count("Remote DBS name"), 0u) << "empty has no row";
    EXPECT_EQ(rows["Host variables"], "1");
    EXPECT_EQ(rows["Host variable 1, INTEGER"], value);
    EXPECT_EQ(rows.count("SQL-file full opens"), 0u) << "a count of 0 has no row";
    EXPECT_FALSE(page.GetDlgItem(CSWIntervalReportPageSQL::kShortenedNote)->IsWindowVisible());

    // The interval's QRO hash as the host gives it. The button copies only a whole 16-digit
    // hash; this host's HEX of the hash gives eight digits, which are not copied.
    const CString hash =
        First("SELECT CHAR(HEX(TRESERVE13)) AS H FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = 1001 AND INTERVAL = 1", "H");
    ASSERT_FALSE(hash.IsEmpty());
    EXPECT_EQ(rows["QRO hash"], hash);
    ASSERT_EQ(hash.GetLength(), 8);
    QGuiApplication::clipboard()->setText("before");
    QTest::mouseClick(page.GetDlgItem(CSWIntervalReportPageSQL::kCopyHash)->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "before");

    // The collection holds host variables and prepared statement areas but no open cursors.
    auto* box = qobject_cast<QComboBox*>(page.m_comboOtherInfo.GetWidget());
    ASSERT_NE(box, nullptr);
    QStringList modes;
    for (int i = 0; i < box->count(); ++i)
        modes << box->itemText(i);
    EXPECT_EQ(modes.join('|').toStdString(),
              "SQL related metrics|SQL related metrics + host variables|Prepared statement areas");
    // The prepared statement areas chosen by keys: the job's areas of the interval, as the host has them.
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return box->view()->isVisible(); }, 15000));
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    CVirtualListCtrl& areas = page.m_listOtherInfo;
    const CString areasWhere = " FROM VKDATA1/QAPYVKSQLP WHERE TASKCOUNT = 1001 AND INTERVAL = 1";
    const int areaCount = TextToInt(First("SELECT COUNT(*) AS N" + areasWhere, "N"));
    ASSERT_GT(areaCount, 0);
    ASSERT_TRUE(PumpUntil([&] { return page.m_iOtherInfoMode == 3 && areas.GetItemCount() == areaCount; }, 30000))
        << page.m_iOtherInfoMode << " " << areas.GetItemCount() << " " << page.m_strLastMessage.ToStdString();
    EXPECT_TRUE(areas.IsWindowVisible());
    EXPECT_FALSE(page.m_listMetrics.IsWindowVisible());
    EXPECT_EQ(CString(areas.GetItemText(0, 0)).Trim(),
              First("SELECT MIN(PSANAME) AS N" + areasWhere, "N"));
    // Back to the metrics.
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return box->view()->isVisible(); }, 15000));
    QTest::keyClick(box->view(), Qt::Key_Up);
    QTest::keyClick(box->view(), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return page.m_iOtherInfoMode == 1 && page.m_listMetrics.IsWindowVisible(); }, 30000));
    EXPECT_FALSE(areas.IsWindowVisible());

    // The user makes the sheet larger: the statement box and the lists take the growth
    // below the button band, which keeps its row and its columns.
    {
        const int ids[] = {CSWIntervalReportPageSQL::kLaunch,   CSWIntervalReportPageSQL::kShowHostVars,
                           CSWIntervalReportPageSQL::kCopyHash, CSWIntervalReportPageSQL::kStatement,
                           CSWIntervalReportPageSQL::kMetrics,  CSWIntervalReportPageSQL::kOtherInfo};
        auto geometries = [&]
        {
            std::map<int, QRect> rects;
            for (int id : ids)
                rects[id] = page.GetDlgItem(static_cast<UINT>(id))->GetWidget()->geometry();
            return rects;
        };
        QWidget* pageWidget = page.GetWidget();
        const QSize pageBefore = pageWidget->size();
        const std::map<int, QRect> before = geometries();
        QWidget* top = pageWidget->window();
        top->resize(top->width() + 240, top->height() + 300);
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                return pageWidget->height() > pageBefore.height() + 100 &&
                       geometries()[CSWIntervalReportPageSQL::kMetrics].width() >
                           before.at(CSWIntervalReportPageSQL::kMetrics).width();
            },
            15000));
        const std::map<int, QRect> after = geometries();
        auto moved = [&](int id, auto edge) { return edge(after.at(id)) - edge(before.at(id)); };
        const auto leftOf = [](const QRect& r) { return r.left(); };
        const auto rightOf = [](const QRect& r) { return r.x() + r.width(); };
        const auto topOf = [](const QRect& r) { return r.top(); };
        const auto bottomOf = [](const QRect& r) { return r.y() + r.height(); };
        // The growth the layout takes (the page's, within the screen's limits): the right edge's
        // and the bottom's; each control takes its share of it.
        const int wider = moved(CSWIntervalReportPageSQL::kMetrics, rightOf);
        const int taller = moved(CSWIntervalReportPageSQL::kMetrics, bottomOf);
        ASSERT_GT(wider, 50);
        ASSERT_GT(taller, 50);
        EXPECT_LE(bottomOf(after.at(CSWIntervalReportPageSQL::kMetrics)), pageWidget->height() + 2);
        EXPECT_NEAR(moved(CSWIntervalReportPageSQL::kStatement, bottomOf), taller, 1);
        EXPECT_EQ(moved(CSWIntervalReportPageSQL::kStatement, leftOf), 0);
        EXPECT_NEAR(moved(CSWIntervalReportPageSQL::kStatement, rightOf), wider * 4 / 10, 2);
        EXPECT_NEAR(moved(CSWIntervalReportPageSQL::kMetrics, leftOf), wider * 4 / 10, 2);
        EXPECT_EQ(after.at(CSWIntervalReportPageSQL::kOtherInfo), after.at(CSWIntervalReportPageSQL::kMetrics))
            << "both lists in one place";
        // The band moves down as one row, less than the lists' tops, and keeps its columns.
        const int bandDown = moved(CSWIntervalReportPageSQL::kLaunch, topOf);
        EXPECT_LT(bandDown, moved(CSWIntervalReportPageSQL::kStatement, topOf) + 1);
        EXPECT_GT(moved(CSWIntervalReportPageSQL::kStatement, bottomOf) - moved(CSWIntervalReportPageSQL::kStatement, topOf),
                  taller / 2)
            << "the box grows with the page";
        for (int id : {CSWIntervalReportPageSQL::kShowHostVars, CSWIntervalReportPageSQL::kCopyHash})
            EXPECT_NEAR(moved(id, topOf), bandDown, 1) << id;
        EXPECT_LE(bottomOf(after.at(CSWIntervalReportPageSQL::kLaunch)),
                  topOf(after.at(CSWIntervalReportPageSQL::kStatement)));
        EXPECT_EQ(moved(CSWIntervalReportPageSQL::kLaunch, leftOf), 0);
        EXPECT_NEAR(moved(CSWIntervalReportPageSQL::kCopyHash, rightOf), wider, 2);
        EXPECT_NEAR(moved(CSWIntervalReportPageSQL::kShowHostVars, leftOf), wider * 2 / 10, 2);
    }

    // Run SQL Scripts: a stand-in for the client's registered tool receives the statement.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString launcher = folder.path() + "/launcher";
    const QString copy = folder.path() + "/received.sql";
    {
        QFile file(launcher);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\nfor a in \"$@\"; do case \"$a\" in /FILE=*) cp \"${a#/FILE=}\" '" + copy +
                    ".tmp';; *.sql) cp \"$a\" '" + copy + ".tmp';; esac; done\nmv '" + copy + ".tmp' '" + copy +
                    "'\n")
                       .toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const char* openCommandKey = "Software\\Classes\\FrkFile\\Shell\\Open\\Command";
    LONG status = 0;
    CVantrelReg::WriteString(HKEY_CURRENT_USER, openCommandKey, "", "\"" + CString(launcher) + "\" \"%1\"", status);
    ResetWorkstationRegistryFacts();
    QTest::mouseClick(page.GetDlgItem(CSWIntervalReportPageSQL::kLaunch)->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(copy); }, 15000)) << Logged().right(2000).toStdString();
    QFile received(copy);
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    // The statement as shown: its marker holds the recorded value.
    EXPECT_TRUE(QString::fromUtf8(received.readAll()).contains(statement.Q())) << statement.ToStdString();
    CVantrelReg::WriteString(HKEY_CURRENT_USER, openCommandKey, "", "", status);
    ResetWorkstationRegistryFacts();

    // What the thread waited on at the interval's end, as the host recorded it.
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i).remove('&') == "Objects waited on")
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    CSWIntervalReportPageWaitObj& objects = sheet->m_pageWaitObj;
    ASSERT_TRUE(PumpUntil([&] { return objects.m_bInitDone && objects.m_listWaitObject.GetItemCount() > 0; }, 30000))
        << objects.m_strLastMessage.ToStdString();
    std::map<CString, CString> waited;
    for (int row = 0; row < objects.m_listWaitObject.GetItemCount(); ++row)
        waited[objects.m_listWaitObject.GetItemText(row, 0)] = objects.m_listWaitObject.GetItemText(row, 1);
    const CString tde = " FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = 1001 AND INTERVAL = 1";
    EXPECT_EQ(waited["Wait object name"], First("SELECT TRIM(WOOBJLIB) || '/' || TRIM(WOOBJNAM) AS O" + tde, "O"));
    EXPECT_EQ(waited["Object type (hex)"], First("SELECT WOOBJTYP" + tde, "WOOBJTYP"));
    EXPECT_EQ(waited["Wait object type description"], First("SELECT WOOBJTYPD" + tde, "WOOBJTYPD"));
}

TEST_F(IntervalSummaryUserPathTest, AMonthEndCollectionsSQLPageOffersTheThreadsOpenCursorLists)
{
    const CString member = First("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'MIXEDLIB' AND COLTYPE = 'VK' "
                                 "ORDER BY COLNAME",
                                 "COLNAME");
    ASSERT_FALSE(member.IsEmpty());
    CVantrelSQLChildWnd* window = OpenReport(member, "Thread intervals", "MIXEDLIB");
    ASSERT_NE(window, nullptr);
    ListCtrlView* table = Table(*window->GetDataView());
    ASSERT_NE(table, nullptr);
    const int row = FirstIntervalRowOf(*table, "1001");
    ASSERT_GE(row, 0);
    CSWIntervalReportPropSheet* sheet = OpenSQLPage(*table, row);
    ASSERT_NE(sheet, nullptr);
    CSWIntervalReportPageSQL& page = sheet->m_pageSQL;
    ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone && page.m_listMetrics.GetItemCount() > 0; }, 30000))
        << page.m_strLastMessage.ToStdString();
    // This collection took the open cursor lists too: all four views.
    auto* box = qobject_cast<QComboBox*>(page.m_comboOtherInfo.GetWidget());
    ASSERT_NE(box, nullptr);
    QStringList modes;
    for (int i = 0; i < box->count(); ++i)
        modes << box->itemText(i);
    EXPECT_EQ(modes.join('|').toStdString(), "SQL related metrics|SQL related metrics + host variables|Open cursor "
                                             "lists|Prepared statement areas");
    auto choose = [&](Qt::Key key)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(PumpUntil([&] { return box->view()->isVisible(); }, 15000));
        QTest::keyClick(box->view(), key);
        QTest::keyClick(box->view(), Qt::Key_Return);
    };
    choose(Qt::Key_Down);
    const CString cursors = " FROM MIXEDLIB/QAPYVKSQLO (" + member + ") O WHERE O.TASKCOUNT = 1001 AND O.INTERVAL = 1";
    const int count = TextToInt(First("SELECT COUNT(*) AS N" + cursors, "N"));
    ASSERT_GT(count, 0);
    CVirtualListCtrl& list = page.m_listOtherInfo;
    ASSERT_TRUE(PumpUntil([&] { return page.m_iOtherInfoMode == 2 && list.GetItemCount() == count; }, 30000))
        << page.m_iOtherInfoMode << " " << list.GetItemCount() << " " << page.m_strLastMessage.ToStdString();
    EXPECT_TRUE(list.IsWindowVisible());
    EXPECT_EQ(CString(list.GetItemText(0, 0)).Trim(), First("SELECT MIN(O.OCNAME) AS N" + cursors, "N"));
    // Back to the metrics with their host variables, the remembered view.
    choose(Qt::Key_Up);
    ASSERT_TRUE(PumpUntil([&] { return page.m_iOtherInfoMode == 1 && page.m_listMetrics.IsWindowVisible(); }, 30000));
}
