// The interval detail sheet of a job-wait thread on the demo host: its general information
// against the collection's own rows, stepping between the intervals the thread has rows in,
// the typed intervals, the page set and the bookmark.
#include "ReportWindowHostSuite.h"

#include "JobWait.h"
#include "MainFrm.h"
#include "ModalDialogRun.h"
#include "VantrelErrorDlg.h"
#include "CodeLookups.h"
#include "CollectionPageEntry.h"
#include "CodeTextLookups.h"
#include "IntervalPageLayout.h"
#include "NumberText.h"
#include "PumpUntil.h"
#include "ODBCDataManager.h"
#include "SWIntervalGeneralInfo.h"
#include "SWIntervalReportPropSheet.h"
#include "SingleValueQuery.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VorskDataDefinition.h"
#include "ZYVDataDefinition.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
class IntervalSheetHostTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        InstallJobWait();
    }
    CString First(const CString& sql, const CString& column)
    {
        CString value;
        EXPECT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), sql, 1, column, value)) << sql.ToStdString();
        return value.Trim();
    }
    CString Collection()
    {
        return First("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' ORDER BY "
                     "COLNAME",
                     "COLNAME");
    }
    // A definition of the thread in VKDATA1's collection, as a report row leaves it.
    std::unique_ptr<CVorskDataDefinition> Thread(const CString& taskCount, const CString& interval)
    {
        auto definition = std::make_unique<CVorskDataDefinition>(m_window.get());
        definition->m_strSystemName = kSystem;
        definition->m_strLibraryName = definition->m_strCollectionLib = "VKDATA1";
        const CString member = Collection();
        definition->m_strMemberName = definition->m_strCollectionName = member;
        definition->SetReportOSVRM(CSystemCache::GetOSVRMForSystem(kSystem, m_window.get()));
        definition->m_strReportCategory = "SUM";
        definition->m_strTaskCount = taskCount;
        definition->m_strSelectedInterval = interval;
        return definition;
    }
    // A definition of a job of the running system collection in the interval, as its report row leaves it.
    std::unique_ptr<CZYVDataDefinition> SystemJob(const CString& member, const CString& tde, const CString& interval)
    {
        auto definition = std::make_unique<CZYVDataDefinition>(kSystem, "QPFRDATA", "QAPMJOBMI", member);
        definition->SetOwnerWnd(m_window.get());
        definition->SetReportOSVRM(CSystemCache::GetOSVRMForSystem(kSystem, m_window.get()));
        definition->m_strReportCategory = "SUM";
        definition->m_strSelectedInterval = interval;
        definition->SetTDE(tde);
        return definition;
    }
    std::unique_ptr<CSWIntervalReportPropSheet> Sheet(CVorskDataDefinition& definition)
    {
        std::unique_ptr<CPropertySheet> made(
            definition.CreateReportPropSheet(m_window.get(), nullptr, 0, CString(), nullptr, CString(), nullptr));
        auto* sheet = dynamic_cast<CSWIntervalReportPropSheet*>(made.get());
        if (sheet)
            made.release();
        return std::unique_ptr<CSWIntervalReportPropSheet>(sheet);
    }
};

TEST_F(IntervalSheetHostTest, TheGeneralInformationOfASecondaryThreadIsItsRowOfEachInterval)
{
    std::unique_ptr<CVorskDataDefinition> definition = Thread("1001", "2");
    std::unique_ptr<CSWIntervalReportPropSheet> sheet = Sheet(*definition);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->m_strRunError.IsEmpty()) << sheet->m_strRunError.ToStdString();
    EXPECT_EQ(sheet->m_strFirstInterval, "1");
    EXPECT_EQ(sheet->GetPageCount(), 1);
    EXPECT_EQ(dynamic_cast<CAppPropertyPage*>(sheet->GetPage(0)), &sheet->m_pageCallStack);
    for (const char* interval : {"2", "3", "5"})
    {
        SCOPED_TRACE(interval);
        CString message;
        ASSERT_TRUE(sheet->SetGeneralInfo(nullptr, interval, "1001", message)) << message.ToStdString();
        const CString where = CString(" FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = 1001 AND INTERVAL = ") + interval;
        EXPECT_EQ(sheet->m_strInterval, interval);
        EXPECT_EQ(sheet->m_strThreadType, "S");
        EXPECT_EQ(sheet->m_strThreadID, First("SELECT CHAR(HEX(THREADID)) AS T" + where, "T"));
        EXPECT_EQ(sheet->m_strJobDesc, "QZDASOINIT / QUSER / 041234: " + sheet->m_strThreadID.Right(8));
        EXPECT_EQ(sheet->m_strCurrentUser, First("SELECT CURRUP" + where, "CURRUP"));
        EXPECT_EQ(sheet->m_strPriority, First("SELECT TRIM(CHAR(THREADPRI)) || '/' || TRIM(CHAR(PRIORITY)) AS P" + where, "P"));
        EXPECT_EQ(sheet->m_strWaitObject, First("SELECT TRIM(WOOBJLIB) || '/' || TRIM(WOOBJNAM) AS O" + where, "O"));
        EXPECT_EQ(sheet->m_strWaitObjectName, First("SELECT WOOBJNAM" + where, "WOOBJNAM"));
        const CString waitEnum = First("SELECT BLOCKENUM" + where, "BLOCKENUM");
        EXPECT_EQ(sheet->m_iWaitEnum, TextToInt(waitEnum));
        EXPECT_EQ(sheet->m_strCurrentWait.Find("(" + waitEnum + "/" + First("SELECT TRIM(LICWO) AS L" + where, "L") + ") "), 0)
            << sheet->m_strCurrentWait.ToStdString();
        EXPECT_EQ(sheet->m_strWaitDuration,
                  FormatDurationText(TextToInt64(First("SELECT CURWAITD" + where, "CURWAITD")), false, 3));
        EXPECT_EQ(sheet->m_strHolder, "None detected this interval");
        EXPECT_EQ(sheet->m_strStartTime.Left(16), First("SELECT CHAR(ISTARTTOD) AS S FROM VKDATA1/QAPYVKINTI WHERE "
                                                        "INTERVAL = " + CString(interval), "S").Left(16));
        const CString current = First("SELECT DEC(DOUBLE(CURTMPSTG) / 1048576, 15, 2) AS C" + where, "C");
        const CString peak = First("SELECT DEC(DOUBLE(PEAKTMPSTG) / 1048576, 15, 2) AS C" + where, "C");
        EXPECT_EQ(sheet->m_strTempStorage, current + " / " + peak + " (peak)");
        // A secondary thread's job values are its primary thread's.
        EXPECT_EQ(sheet->m_strParentTDE, "1000");
        EXPECT_EQ(sheet->m_strSubsystem, "QUSRWRK");
        EXPECT_EQ(sheet->m_strFunction, "QZDASOINIT");
    }
}

TEST_F(IntervalSheetHostTest, TheHolderAndTheClientOfAThreadComeFromTheirOwnRows)
{
    // 1004 waits on the order record 1003 holds; the server job 1000 serves a client.
    std::unique_ptr<CVorskDataDefinition> waiter = Thread("1004", "3");
    std::unique_ptr<CSWIntervalReportPropSheet> sheet = Sheet(*waiter);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_strHolderTaskCount, "1003");
    EXPECT_EQ(sheet->m_strHolder, "ORDENTRY / USER1 / 041300: " +
                                      First("SELECT CHAR(HEX(THREADID)) AS T FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = 1003 "
                                            "AND INTERVAL = 3", "T").Right(8));
    const CString record = First("SELECT RECCNFLCT FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = 1004 AND INTERVAL = 3", "RECCNFLCT");
    EXPECT_EQ(sheet->m_strWaitObject, "APPLIB/ORDERS (Record #" + record + ")");
    EXPECT_EQ(sheet->m_strStatus, "LCKW (Thread: W)");
    EXPECT_EQ(sheet->m_strSubsystem, "QINTER");

    std::unique_ptr<CVorskDataDefinition> server = Thread("1000", "3");
    std::unique_ptr<CSWIntervalReportPropSheet> served = Sheet(*server);
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(served->m_strClientJob, "041500/USER3/QPADEV0001");
    EXPECT_EQ(served->m_strClientJobDesc, "QPADEV0001 / USER3 / 041500: 00000001");
    EXPECT_FALSE(served->m_bClientFromHolder);
    EXPECT_EQ(served->m_strFunction, "QZDASOINIT");
    EXPECT_EQ(served->m_strPriority, "20/20");
}

// An active thread's processor share is its part of what the system's processors could give
// in the interval; the holder 1003 is active in every interval it has rows in.
TEST_F(IntervalSheetHostTest, AnActiveThreadsProcessorShareIsItsPartOfTheSystemsCapacity)
{
    const int last = TextToInt(First("SELECT MAX(INTERVAL) AS N FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = 1003", "N"));
    ASSERT_GT(last, 0);
    std::unique_ptr<CVorskDataDefinition> holder = Thread("1003", "1");
    std::unique_ptr<CSWIntervalReportPropSheet> sheet = Sheet(*holder);
    ASSERT_NE(sheet, nullptr);
    int active = 0;
    for (int interval = 1; interval <= last; ++interval)
    {
        SCOPED_TRACE(interval);
        const CString where = " FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = 1003 AND TDESTATUS = 'A' AND INTERVAL = " +
                              IntToString(interval);
        const CString used = First("SELECT MAX(DELTACPU) AS N" + where, "N");
        if (used.IsEmpty())
            continue;
        ++active;
        const CString system = " FROM VKDATA1/QAPYVKSYS WHERE INTERVAL = " + IntToString(interval);
        const double length = TextToDouble(First("SELECT INTUSECS AS N" + system, "N"));
        const double capacity = TextToDouble(First("SELECT JSCFGAV AS N" + system, "N")) * 1000;
        // Whole processors' worth of the interval, microseconds, and no more used than that.
        ASSERT_GT(length, 0);
        const double processors = capacity / length;
        EXPECT_GE(processors, 1.0);
        EXPECT_DOUBLE_EQ(processors, static_cast<double>(static_cast<int>(processors)));
        EXPECT_LE(TextToDouble(First("SELECT JSTOTAL AS N" + system, "N")) * 1000, capacity);
        CString message;
        ASSERT_TRUE(sheet->SetGeneralInfo(nullptr, IntToString(interval), "1003", message)) << message.ToStdString();
        EXPECT_NEAR(TextToDouble(sheet->m_strCPU), TextToDouble(used) * 100 / capacity, 0.01)
            << sheet->m_strCPU.ToStdString();
    }
    EXPECT_GT(active, 0);
}

TEST_F(IntervalSheetHostTest, SteppingMovesBetweenTheIntervalsTheThreadHasRowsIn)
{
    // 1002 starts in interval 4 and has no rows in 6 and 7.
    std::unique_ptr<CVorskDataDefinition> definition = Thread("1002", "5");
    std::unique_ptr<CSWIntervalReportPropSheet> sheet = Sheet(*definition);
    ASSERT_NE(sheet, nullptr);
    const CString last = First("SELECT MAX(INTERVAL) AS N FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = 1002", "N");
    EXPECT_EQ(sheet->m_strFirstInterval, "4");
    CString message;
    ASSERT_TRUE(sheet->NextInterval(message)) << message.ToStdString();
    EXPECT_EQ(sheet->m_strInterval, "8");
    ASSERT_TRUE(sheet->SetGeneralInfo(nullptr, sheet->m_strInterval, "1002", message)) << message.ToStdString();
    EXPECT_EQ(sheet->m_strInterval, "8");
    EXPECT_EQ(sheet->m_strCurrentUser, "APPUSER1");
    EXPECT_EQ(sheet->m_strWaitDuration,
              FormatDurationText(TextToInt64(First("SELECT CURWAITD FROM VKDATA1/QAPYVKTDE WHERE TASKCOUNT = 1002 AND "
                                                   "INTERVAL = 8", "CURWAITD")), false, 3));
    ASSERT_TRUE(sheet->PreviousInterval(message));
    EXPECT_EQ(sheet->m_strInterval, "5");
    ASSERT_TRUE(sheet->PreviousInterval(message));
    EXPECT_EQ(sheet->m_strInterval, "4");
    EXPECT_FALSE(sheet->PreviousInterval(message));
    EXPECT_EQ(message, "No more data");
    ASSERT_TRUE(sheet->SetGeneralInfo(nullptr, last, "1002", message));
    EXPECT_FALSE(sheet->NextInterval(message));
    EXPECT_EQ(message, "No more data");

    const CString range = "Interval must be between 4 and " + last;
    const struct
    {
        const char* typed;
        const char* message;
    } cases[] = {{"6", "No data found"}, {"1,234", nullptr}, {"-1", nullptr}, {"abc", nullptr}, {"3", nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        EXPECT_FALSE(sheet->SetGeneralInfo(nullptr, c.typed, "1002", message));
        EXPECT_EQ(message, c.message ? CString(c.message) : range);
    }
    // A typed interval with a separator, when in range, is that interval.
    EXPECT_TRUE(sheet->SetGeneralInfo(nullptr, "1,0", "1002", message)) << message.ToStdString();
    EXPECT_EQ(sheet->m_strInterval, "10");
    EXPECT_FALSE(sheet->SetGeneralInfo(nullptr, "5", "", message));
    EXPECT_EQ(message, "Taskcount (or stack RRN) not set");
}

TEST_F(IntervalSheetHostTest, TheStatementVariantsRunOnTheHost)
{
    for (int release : {710, 720, 730})
    {
        SCOPED_TRACE(release);
        std::unique_ptr<CVorskDataDefinition> definition = Thread("1001", "1");
        definition->SetReportOSVRM(IntToString(release));
        std::unique_ptr<CSWIntervalReportPropSheet> sheet = Sheet(*definition);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->m_strReportVRM, IntToString(release));
        EXPECT_TRUE(sheet->m_strRunError.IsEmpty()) << sheet->m_strRunError.ToStdString();
        EXPECT_EQ(sheet->m_strTempStorage.IsEmpty(), release < 720);
        EXPECT_EQ(sheet->m_strQROHash.IsEmpty(), release < 730);
    }
    // A call-stack row names the thread and the interval.
    const CString rrn = First("SELECT MIN(RRN(S)) AS R FROM VKDATA1/QAPYVKSTK S WHERE TASKCOUNT = 1001 AND INTERVAL = 3", "R");
    std::unique_ptr<CVorskDataDefinition> stack = Thread("", "");
    stack->m_strStackRRN = rrn;
    std::unique_ptr<CSWIntervalReportPropSheet> sheet = Sheet(*stack);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->m_strRunError.IsEmpty()) << sheet->m_strRunError.ToStdString();
    EXPECT_EQ(sheet->m_strTaskCount, "1001");
    EXPECT_EQ(sheet->m_strInterval, "3");
}

// A list page over a call-stack entry without an interval and task count of its own: the host
// runs its statement with the two QAPYVKSTK sub-selects and gives the entry's thread's rows
// of the entry's interval, as the statement with those numbers does. A report row naming the
// entry opens the sheet of the entry's thread and interval.
TEST_F(IntervalSheetHostTest, ACallStackEntrysRowAndItsListPagesSubSelectsRunOnTheHost)
{
    const CString where = " FROM VKDATA1/QAPYVKSTK S WHERE TASKCOUNT = 1001 AND INTERVAL = 3";
    const CString rrn = First("SELECT MIN(RRN(S)) AS R" + where, "R");
    ASSERT_FALSE(rrn.IsEmpty());
    std::unique_ptr<CVorskDataDefinition> stack = Thread("", "");
    stack->m_strStackRRN = rrn;
    const CCollectionPageEntry found = FindCollectionPageEntry(*stack, "15");
    ASSERT_NE(found.m_pEntry, nullptr);
    // The page's statement and its rows on the host, through a copy of the definition.
    const auto statement = [&](const CString& interval, const CString& task)
    {
        CSWIntervalReportPageBuckets page(nullptr);
        page.m_strPageSQL = found.m_pEntry->m_strSQL;
        page.m_strPageStackRRN = rrn;
        page.m_strInterval = interval;
        page.m_strPageTaskCount = task;
        return page.SubstituteStatement();
    };
    // A statement run on the host over a copy of the definition, as a page runs it.
    std::vector<std::unique_ptr<CVantrelQueryDefinition>> copies;
    const auto run = [&](const CString& sql)
    {
        copies.emplace_back(stack->CreateNewDefinition());
        copies.back()->m_strReportCategory = "SUM";
        copies.back()->SetSQL(sql);
        copies.back()->PrepareDefinition();
        auto manager = std::make_unique<CODBCDataManager>(copies.back().get(), nullptr, FALSE, 0, CString(), FALSE,
                                                          TRUE, nullptr, nullptr, TRUE);
        EXPECT_TRUE(manager->RetrieveAllRecordsIntoCache(FALSE, 100, FALSE, FALSE, FALSE, -1))
            << manager->GetLastErrorText().ToStdString();
        manager->m_bRunning.exchange(false);
        return manager;
    };
    const auto rows = [&](const CString& sql)
    {
        const std::unique_ptr<CODBCDataManager> manager = run(sql);
        std::vector<CString> values;
        for (manager->MoveFirstRow(); !manager->IsEOF(); manager->MoveNextRow())
            for (const CString& column : manager->m_vecColumnNames)
            {
                CString value;
                manager->GetFieldValue(column, value);
                values.push_back(value);
            }
        return values;
    };
    const CString viaStack = statement("", "");
    const CString stackRow = " FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> STK WHERE RRN(STK) = " + rrn + ") ";
    ASSERT_GE(viaStack.Find("(SELECT INTERVAL" + stackRow), 0) << viaStack.ToStdString();
    ASSERT_GE(viaStack.Find("(SELECT TASKCOUNT" + stackRow), 0) << viaStack.ToStdString();
    const std::vector<CString> byStack = rows(viaStack);
    EXPECT_FALSE(byStack.empty());
    EXPECT_EQ(byStack, rows(statement("3", "1001")));
    EXPECT_NE(byStack, rows(statement("4", "1001"))) << "the entry's own interval";

    // A report row of that entry (TASKCOUNT, INTERVAL, STACK_RRN) leaves the definition on the
    // entry alone, and its sheet finds the entry's thread and interval; a row without one is
    // a thread's row again.
    std::unique_ptr<CVorskDataDefinition> report = Thread("1002", "5");
    const std::unique_ptr<CODBCDataManager> entry =
        run("SELECT TASKCOUNT, INTERVAL, RRN(S) AS STACK_RRN FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> S WHERE "
            "RRN(S) = " + rrn);
    report->TakeRowForProperties(*entry, 0, FALSE);
    EXPECT_EQ(report->m_strStackRRN, rrn);
    EXPECT_TRUE(report->m_strTaskCount.IsEmpty());
    std::unique_ptr<CSWIntervalReportPropSheet> sheet = Sheet(*report);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_strTaskCount, "1001");
    EXPECT_EQ(sheet->m_strInterval, "3");
    const std::unique_ptr<CODBCDataManager> thread =
        run("SELECT TASKCOUNT, INTERVAL FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> WHERE TASKCOUNT = 1002 AND "
            "INTERVAL = 5");
    report->TakeRowForProperties(*thread, 0, FALSE);
    EXPECT_TRUE(report->m_strStackRRN.IsEmpty());
    EXPECT_EQ(report->m_strTaskCount, "1002");
}

TEST_F(IntervalSheetHostTest, ThePageSetFollowsTheThreadKindAndTheCollectionsJVMFlag)
{
    // Position 33 of the flags text: the collection took its JVMs.
    const CString withJVM = CString('0', 33) + "11" + CString('0', 5);
    const CString withoutJVM = CString('0', 40);
    const CString threadPages = "Call stack|Waits|Objects waited on|Physical disk I/Os|Logical DB|IFS|";
    const struct
    {
        const char* task;
        CString flags;
        CString pages;
        BOOL javaStack; // the call-stack page shows the Java frames
    } cases[] = {
        {"1000", withJVM, threadPages + "JVM|SQL/Client|Other statistics", TRUE},
        {"1000", withoutJVM, threadPages + "SQL/Client|Other statistics", FALSE},
        {"1001", withJVM, threadPages + "JVM|SQL/Client|Other statistics", TRUE},
        // A system task has no database, file system, JVM or SQL pages.
        {"1008", withJVM, "Call stack|Waits|Objects waited on|Physical disk I/Os|Other statistics", FALSE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.task) + " " + c.flags.ToStdString());
        std::unique_ptr<CVorskDataDefinition> definition = Thread(c.task, "1");
        definition->m_strCollectionText = c.flags;
        auto manager = std::make_unique<CODBCDataManager>(definition.get(), nullptr, FALSE, 0, CString(), FALSE, TRUE,
                                                          nullptr, nullptr, TRUE);
        auto sheet = std::make_unique<CSWIntervalReportPropSheet>("1", m_window.get(), manager.get(), 0, nullptr,
                                                                 CString(), nullptr);
        EXPECT_TRUE(sheet->m_strRunError.IsEmpty()) << sheet->m_strRunError.ToStdString();
        QStringList titles;
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CAppPropertyPage*>(sheet->GetPage(i));
                page && page->m_strTitle != "Record Quick View" && page->m_strTitle != "Report SQL" &&
                page->m_strTitle != "ODBC")
                titles << page->m_strTitle.Q();
        EXPECT_EQ(titles.join('|').toStdString(), c.pages.ToStdString());
        EXPECT_EQ(sheet->m_pageCallStack.m_bJavaStack, c.javaStack);
        // The system-collection JVM page is built with every sheet and added to none.
        EXPECT_LT(sheet->GetPageIndex(&sheet->m_pageCSJVM), 0);
        sheet.reset();
    }
}

TEST_F(IntervalSheetHostTest, ASystemCollectionsJobOpensItsIntervalDetailsWithItsOwnRow)
{
    // A job of the running system collection, as its report row leaves the definition.
    const CString member = RunningCollection();
    ASSERT_FALSE(member.IsEmpty());
    const CString where = " FROM QPFRDATA/QAPMJOBMI WHERE INTNUM = 1 AND JBTYPE <> 'V'";
    const CString tde = First("SELECT MIN(CHAR(HEX(JBTDE))) AS T" + where, "T");
    ASSERT_FALSE(tde.IsEmpty());
    auto definition = SystemJob(member, tde, "1");
    // The sheet reaches the definition's TDE and job through the interface it shares with the graph views.
    ISystemCollectionDefinition* system = definition.get();
    EXPECT_EQ(system->GetTDE(), "'" + tde + "'");
    std::unique_ptr<CPropertySheet> made(
        definition->CreateReportPropSheet(m_window.get(), nullptr, 0, "1", nullptr, CString(), nullptr));
    auto* sheet = dynamic_cast<CSWIntervalReportPropSheet*>(made.get());
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->m_bJobWaitData);
    EXPECT_TRUE(sheet->m_strRunError.IsEmpty()) << sheet->m_strRunError.ToStdString();
    EXPECT_EQ(sheet->m_strInterval, "1");
    const CString job = " FROM QPFRDATA/QAPMJOBMI WHERE INTNUM = 1 AND CHAR(HEX(JBTDE)) = '" + tde + "'";
    EXPECT_EQ(sheet->m_strCurrentUser, First("SELECT JBCUSR" + job, "JBCUSR"));
    EXPECT_EQ(sheet->m_strPool, First("SELECT CHAR(JBPOOL) AS P" + job, "P"));
}

TEST_F(IntervalSheetHostTest, ASystemCollectionsPageShowsTheJobsOwnValuesInTheBlocksSixRows)
{
    const CString member = RunningCollection();
    ASSERT_FALSE(member.IsEmpty());
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 700), m_window.get(), 0));
    // The waits page of the task's interval details, shown.
    std::unique_ptr<CPropertySheet> made;
    auto open = [&](const CString& tde) -> CSWIntervalReportPropSheet*
    {
        auto definition = SystemJob(member, tde, "1");
        made.reset(definition->CreateReportPropSheet(m_window.get(), nullptr, 0, "1", nullptr, CString(), nullptr));
        auto* sheet = dynamic_cast<CSWIntervalReportPropSheet*>(made.get());
        if (!sheet || !sheet->CreateInView(&host) || !sheet->SetActivePage(&sheet->m_pageBuckets))
            return nullptr;
        CSWIntervalReportPageBuckets& waits = sheet->m_pageBuckets;
        EXPECT_TRUE(PumpUntil([&] { return waits.m_bInitDone && !waits.m_strLastInterval.IsEmpty(); }, 30000))
            << waits.m_strLastMessage.ToStdString();
        return sheet;
    };
    auto text = [](CWnd& page, UINT id)
    {
        CString value;
        page.GetDlgItem(id)->GetWindowText(value);
        return value.Trim();
    };
    const UINT jobValues[] = {IDC_ITV_ACTIVE_THREADS_LABEL, IDC_ITV_ACTIVE_THREADS, IDC_ITV_THREAD_COUNT_LABEL,
                              IDC_ITV_THREAD_COUNT, IDC_ITV_TEMP_STORAGE};

    // A job's primary thread, of a job with a second thread.
    const CString primary = First("SELECT MIN(CHAR(HEX(JBTDE))) AS T FROM QPFRDATA/QAPMJOBMI WHERE INTNUM = 1 AND "
                                  "JBTYPE <> 'V' AND JBTHDF = 0 AND JBTHCT > 1",
                                  "T");
    ASSERT_FALSE(primary.IsEmpty());
    CSWIntervalReportPropSheet* sheet = open(primary);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->m_strThreadType, "P");
    CSWIntervalReportPageBuckets& waits = sheet->m_pageBuckets;
    // The job's own values as the host recorded them, shown for its primary thread.
    const CString job = " FROM QPFRDATA/QAPMJOBMI WHERE INTNUM = 1 AND CHAR(HEX(JBTDE)) = '" + primary + "'";
    EXPECT_EQ(text(waits, IDC_ITV_ACTIVE_THREADS), First("SELECT JBTHAC" + job, "JBTHAC"));
    EXPECT_EQ(text(waits, IDC_ITV_THREAD_COUNT), "2");
    EXPECT_EQ(text(waits, IDC_ITV_JOB_TYPE),
              GetCodeTextLookups().LookupJobTypeText(First("SELECT JBTYPE" + job, "JBTYPE")));
    for (UINT id : jobValues)
        EXPECT_TRUE(waits.GetDlgItem(id)->IsWindowVisible()) << id;
    // Every control of the six rows, on its row's line, left to right, the rows top to bottom.
    const auto& rows = IntervalBlockRows(false);
    ASSERT_EQ(rows.size(), 6u);
    int previousCentre = -1;
    for (const auto& row : rows)
    {
        int right = -1;
        ASSERT_NE(waits.GetDlgItem(row.front().id), nullptr) << row.front().id;
        const QRect first = waits.GetDlgItem(row.front().id)->GetWidget()->geometry();
        for (const IntervalBlockCell& cell : row)
        {
            CWnd* control = waits.GetDlgItem(cell.id);
            ASSERT_NE(control, nullptr) << "the template lacks " << cell.id;
            const QRect rect = control->GetWidget()->geometry();
            EXPECT_NEAR(rect.center().y(), first.center().y(), 2) << cell.id;
            EXPECT_GT(rect.left(), right) << cell.id;
            right = rect.right();
        }
        EXPECT_GT(first.center().y(), previousCentre + 8);
        previousCentre = first.center().y();
    }
    // The sheet made wider: the interval end keeps to the list's right edge, the CPU to its stops.
    auto geometry = [&](UINT id) { return waits.GetDlgItem(id)->GetWidget()->geometry(); };
    const QRect listBefore = geometry(CSWIntervalReportListPage::kList);
    const QRect endBefore = geometry(IDC_ITV_END);
    const QRect cpuBefore = geometry(IDC_ITV_CPU);
    QWidget* page = waits.GetWidget();
    const int pageWidth = page->width();
    sheet->GetWidget()->resize(sheet->GetWidget()->width() + 200, sheet->GetWidget()->height() + 100);
    ASSERT_TRUE(PumpUntil([&] { return page->width() > pageWidth + 100 && geometry(IDC_ITV_END) != endBefore; },
                          15000));
    const int wider = geometry(CSWIntervalReportListPage::kList).right() - listBefore.right();
    ASSERT_GT(wider, 50);
    EXPECT_NEAR(geometry(IDC_ITV_END).right() - endBefore.right(), wider, 3);
    EXPECT_NEAR(geometry(IDC_ITV_CPU).left() - cpuBefore.left(), IntervalColumnStop(6) * wider, 3);
    EXPECT_NEAR(geometry(IDC_ITV_CPU).right() - cpuBefore.right(), IntervalColumnStop(7) * wider, 3);

    // The same job's second thread: its own waits and state, none of the job's values.
    const CString second = First("SELECT CHAR(HEX(JBTDE)) AS T FROM QPFRDATA/QAPMJOBMI WHERE INTNUM = 1 AND "
                                 "JBTHDF = 1 AND CHAR(HEX(JBPTDE)) = '" + primary + "'",
                                 "T");
    ASSERT_FALSE(second.IsEmpty());
    CSWIntervalReportPropSheet* secondary = open(second);
    ASSERT_NE(secondary, nullptr);
    EXPECT_TRUE(secondary->m_strRunError.IsEmpty()) << secondary->m_strRunError.ToStdString();
    ASSERT_EQ(secondary->m_strThreadType, "S");
    CSWIntervalReportPageBuckets& secondWaits = secondary->m_pageBuckets;
    const CString waitRow = " FROM QPFRDATA/QAPMJOBWT WHERE INTNUM = 1 AND CHAR(HEX(JWTDE)) = '" + second + "'";
    EXPECT_EQ(secondary->m_strWaitDuration,
              FormatDurationText(TextToInt64(First("SELECT JWCURT" + waitRow, "JWCURT")), false, 3));
    for (UINT id : jobValues)
        EXPECT_FALSE(secondWaits.GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_FALSE(secondWaits.GetDlgItem(IDC_ITV_TEMP_STORAGE_LABEL)->IsWindowVisible());
    EXPECT_TRUE(secondWaits.GetDlgItem(IDC_ITV_JOB_TYPE)->IsWindowVisible()) << "the row's other values stay";
    EXPECT_TRUE(secondWaits.GetDlgItem(CSWIntervalReportPage::kPrimaryButton)->IsWindowVisible());

    made.reset();
    host.DestroyWindow();
}

TEST_F(IntervalSheetHostTest, ASystemCollectionsJVMPageListsItsJobsJVMStatisticsOfTheInterval)
{
    const CString member = RunningCollection();
    ASSERT_FALSE(member.IsEmpty());
    // The job that runs a JVM, in the second interval.
    const CString alias = "QTEMP/JVMTEST";
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
    ASSERT_TRUE(
        RunStatementOnDataManager(kSystem, "CREATE ALIAS " + alias + " FOR QPFRDATA/QAPMJVM(" + member + ")", nullptr));
    const CString where = " FROM " + alias + " WHERE INTNUM = 2";
    const CString tde = First("SELECT CHAR(HEX(JVTDE)) AS T" + where, "T");
    ASSERT_FALSE(tde.IsEmpty());
    auto definition = SystemJob(member, tde, "2");
    std::unique_ptr<CPropertySheet> made(
        definition->CreateReportPropSheet(m_window.get(), nullptr, 0, "2", nullptr, CString(), nullptr));
    auto* sheet = dynamic_cast<CSWIntervalReportPropSheet*>(made.get());
    ASSERT_NE(sheet, nullptr);
    // No page set offers it: a sheet that does, shown. Before, a sheet opened from a
    // definition left its pages without one.
    CSWIntervalReportPageCSJVM& page = sheet->m_pageCSJVM;
    sheet->AddPropertyPage(&page, 0, "JVM");
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 700, 500), m_window.get(), 0));
    ASSERT_TRUE(sheet->CreateInView(&host));
    ASSERT_TRUE(sheet->SetActivePage(&page));
    ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone && page.m_listJVM.GetItemCount() > 0; }, 30000))
        << page.m_strLastMessage.ToStdString();
    CString heading;
    page.GetDlgItem(CSWIntervalReportPageCSJVM::kHeading)->GetWindowText(heading);
    EXPECT_EQ(heading, "JVM statistics:");
    std::map<CString, CString> rows;
    for (int r = 0; r < page.m_listJVM.GetItemCount(); ++r)
        rows[page.m_listJVM.GetItemText(r, 0)] = CString(page.m_listJVM.GetItemText(r, 1)).Trim();
    EXPECT_EQ(rows["Process identifier"], First("SELECT JVPID" + where, "JVPID"));
    EXPECT_EQ(rows["Heap in use (KBs)"], First("SELECT JVHEAPU" + where, "JVHEAPU"));
    EXPECT_EQ(rows["Total garbage collection time (ms)"], First("SELECT JVGCTTME" + where, "JVGCTTME"));
    EXPECT_EQ(First("SELECT JVJITMEM" + where, "JVJITMEM"), "0");
    EXPECT_EQ(rows.count("JIT memory size (KBs)"), 0u) << "a value of 0 has no row";
    EXPECT_EQ(rows.size(), 10u);
    // The sheet's own pages read through its definition too: the job's waits of the interval.
    CSWIntervalReportPageBuckets& waits = sheet->m_pageBuckets;
    EXPECT_EQ(waits.m_pParentQD, sheet->m_pParentQD);
    EXPECT_EQ(waits.GetTemplateID(), CSWIntervalReportListPage::kSystemTemplateID);
    ASSERT_TRUE(sheet->SetActivePage(&waits));
    ASSERT_TRUE(PumpUntil(
        [&] { return waits.m_bPageLoaded && waits.m_pListDM && !waits.m_pListDM->IsBusy() && waits.m_listCtrl.GetItemCount() > 0; },
        30000))
        << waits.m_strLastMessage.ToStdString();
    ASSERT_EQ(waits.m_listCtrl.GetItemCount(), 32);
    const CString job = " FROM QPFRDATA/QAPMJOBWT WHERE INTNUM = 2 AND CHAR(HEX(JWTDE)) = '" + tde + "'";
    for (int bucket : {1, 5, 32})
    {
        CString time = waits.m_listCtrl.GetItemText(bucket - 1, 1);
        time.Remove(',');
        const CString column = CString::Formatted("JWTM%02d", bucket);
        EXPECT_EQ(time.Trim(), First("SELECT " + column + job, column)) << bucket;
    }
    made.reset();
    host.DestroyWindow();
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
}
} // namespace

namespace
{
TEST(IntervalGeneralInfo, JobAndThreadTextsFollowTheJobTextsLength)
{
    const CString name26 = "QZDASOINITquser     041234";
    const CString name32 = "QZDASOINIT      QUSER     041234";
    const struct
    {
        CString job;
        const char* thread;
        const char* task;
        const char* text;
    } cases[] = {
        {name26, "0000000000001A2B", "9", "QZDASOINIT / QUSER / 041234: 00001A2B"},
        {name32, "", "9", "QZDASOINIT / QUSER / 041234"},
        {"041234/QUSER/QZDASOINIT", "", "", "QZDASOINIT / QUSER / 041234"},
        {"041234/QUSER", "", "", "??? / ??? / 041234"},
        {"SMPOOL", "0000000000000000", "9", "SMPOOL: (9)"},
        {"SMPOOL", "00000000000000AB", "9", "??? / ??? / SMPOOL: 000000AB"},
        {"SMPOOL", "", "", "SMPOOL: ()"},
        {"", "", "42", "Task count 42"},
        {"", "", "", ""},
        {"DBL3-IO1", "0000000000000001", "42", "DBL3-IO1: (42)"},
        {"DBL3-IO1", "", "", "DBL3-IO1"},
        {"A-TASK-NAME-OF-TWENTY-EIGHT", "", "7", "A-TASK-NAME-OF-TWENTY-EIGHT: (7)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatJobThreadText(c.job, c.thread, c.task), c.text) << c.job.ToStdString();
}

TEST(IntervalGeneralInfo, TheStatementsPiecesFollowReleaseSummaryAndStackRow)
{
    const struct
    {
        int release;
        bool summarized;
        const char* stack;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    } cases[] = {
        {710, false, "", {"WHERE TASKCOUNT = 1001\r\n", "WHERE STS.TASKCOUNT = \r\n1001\r\n"},
         {"WOOBJLIB", "CURTMPSTG", "QRO_HASH", "TDEINT", "QAZKMVKGAP"}},
        {720, false, "", {"TDE.WOOBJLIB, \r\n", "AS PEAKTMPSTG\r\n"}, {"QRO_HASH", "PLANID"}},
        {730, false, "", {"AS QRO_HASH, TRESERVE14 AS PLANID\r\n", "TDE.WOOBJLIB", "CURTMPSTG"}, {"TDEINT"}},
        {730, true, "",
         {"END AS TDEINT, \r\n", "INNER JOIN <<LIBNAME>>/QAZKMVKGAP_<<MBRNAME>> GAP ON",
          "RIGHT OUTER JOIN QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> TDE ON TDE.TASKCOUNT = TL.TASKCOUNT"},
         {" ON TDE.TASKCOUNT = STS.TASKCOUNT AND TDE.INTERVAL = STS.INTERVAL"}},
        {730, false, "17",
         {" , STACK_RRNINT, STACK_RRNTKT \r\n", "WHERE RRN(STK) = 17) RRNSTK ON 1=1",
          "WHERE TASKCOUNT =  (SELECT TASKCOUNT FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> STK WHERE RRN(STK) = 17) "
          "\r\n"},
         {"WHERE TASKCOUNT = 1001"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.release);
        CIntervalStatementOptions options;
        options.m_iRelease = c.release;
        options.m_bSummarized = c.summarized;
        options.m_strTaskCount = "1001";
        options.m_strStackRRN = c.stack;
        const CString sql = BuildIntervalGeneralInfoStatement(options);
        EXPECT_EQ(sql.Find("WITH JOBINFO AS (\r\n"), 0);
        EXPECT_GE(sql.Find(") \r\n--ENDWITH\r\nSELECT INTI.INTERVAL AS INTERVAL, \r\n"), 0);
        EXPECT_EQ(sql.Right(24), " ORDER BY INTERVAL ASC\r\n");
        for (const char* piece : c.present)
            EXPECT_GE(sql.Find(piece), 0) << piece;
        for (const char* piece : c.absent)
            EXPECT_LT(sql.Find(piece), 0) << piece;
    }
    // A system collection's TDE is quoted once.
    CIntervalStatementOptions system;
    system.m_bJobWait = false;
    system.m_iRelease = 720;
    for (const char* tde : {"1A2B", "'1A2B'"})
    {
        system.m_strTaskCount = tde;
        const CString sql = BuildIntervalGeneralInfoStatement(system);
        EXPECT_GE(sql.Find(" WHERE CHAR(HEX(JBTDE)) IN('1A2B') )\r\n--ENDWITH\r\n"), 0) << tde;
        EXPECT_GE(sql.Find("\tCHAR(HEX(QWT.JWTDE)) IN('1A2B') \r\n UNION ALL \r\n"), 0);
        EXPECT_GE(sql.Find(", 0 AS CURTMPSTG, 0 AS PEAKTMPSTG \r\n"), 0);
        EXPECT_EQ(sql.Right(26), "\t ORDER BY INTERVAL ASC \r\n");
    }
}
} // namespace

namespace
{
TEST(IntervalGeneralInfo, StatusTextsExplainTheJobAndThreadStatus)
{
    const auto describe = [](const CString& code) { return code == "LCKW" ? CString("Lock wait") : "(" + code + ")"; };
    const struct
    {
        const char* status;
        const char* text;
    } cases[] = {
        {"lckw", "LCKW - Lock wait"},
        {"", ""},
        {"RUN (Thread: RUN)", "RUN RUN - The primary thread is actively running."},
        {"WAIT (Thread: DEQW)", "WAIT DEQW - The primary thread is waiting for work (dequeue wait)."},
        {"LCKW (Thread: LCKW)", "LCKW LCKW - Lock wait"},
        {"LCKW (Thread: W)", "LCKW W - The job is in status: LCKW Lock wait, thread status: W (W)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSWIntervalReportPage::ExplainThreadStatus(c.status, describe), c.text) << c.status;
}

TEST(IntervalGeneralInfo, TheJVMAndJavaStackFlagsCountOnlyWhenTheTextReachesPastThem)
{
    const CString zeros(std::string(33, '0').c_str());
    const struct
    {
        CString flags;
        bool jvm;
        bool javaStack;
    } cases[] = {
        // 35 characters reach past the JVM flag only.
        {zeros + "11", true, false},
        {zeros + "110", true, true},
        {zeros + "101", true, false},
        {zeros + "011", false, true},
        {zeros + "1", false, false},
        {CString(), false, false},
    };
    using Sheet = CSWIntervalReportPropSheet;
    for (const auto& c : cases)
    {
        EXPECT_EQ(Sheet::IsCollectionFlagSet(c.flags, Sheet::kJVMFlag), c.jvm) << c.flags.ToStdString();
        EXPECT_EQ(Sheet::IsCollectionFlagSet(c.flags, Sheet::kJavaStackFlag), c.javaStack) << c.flags.ToStdString();
    }
}

TEST(IntervalGeneralInfo, TheClientJobsLookupSearchesItsJobNumberWithQuotedTextsAndHexThreadsOnly)
{
    const CString where = " WHERE TDEJOBNAME LIKE '%";
    const CString detail = "SELECT TASKCOUNT, TDEJOBNAME FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>>" + where;
    const struct
    {
        const char* job;
        const char* thread;
        bool summarized;
        CString sql;
    } cases[] = {
        // number/user/name: the job number.
        {"041500/USER3/QPADEV0001", "0000000000000001", false,
         detail + "041500%' ESCAPE '\\' AND CHAR(HEX(THREADID)) = '0000000000000001' FETCH FIRST 1 ROWS ONLY"},
        // A first "/" elsewhere, or none: the whole name.
        {"04150/USER3/QPADEV0001", "00000000000000AB", false,
         detail + "04150/USER3/QPADEV0001%' ESCAPE '\\' AND CHAR(HEX(THREADID)) = '00000000000000AB' FETCH FIRST "
                  "1 ROWS ONLY"},
        {"041500", "1", false, detail + "041500%' ESCAPE '\\' AND CHAR(HEX(THREADID)) = '1' FETCH FIRST 1 ROWS ONLY"},
        // A host text's apostrophes are doubled.
        {"O'BRIEN   USER      000001", "0000000000000001", false,
         detail + "O''BRIEN   USER      000001%' ESCAPE '\\' AND CHAR(HEX(THREADID)) = '0000000000000001' FETCH "
                  "FIRST 1 ROWS ONLY"},
        {"041500/USER3/QPADEV0001", "0000000000000001", true,
         "SELECT TASKCOUNT, TDEJOBNAME FROM <<LIBNAME>>/QAZKMVKTL_VKCOL01" + where +
             "041500%' ESCAPE '\\' AND THREADID = '0000000000000001'"},
        // A thread that is not hexadecimal digits builds nothing.
        {"041500/USER3/QPADEV0001", "00' OR 1=1 --", false, CString()},
        {"041500/USER3/QPADEV0001", "", false, CString()},
        {"041500/USER3/QPADEV0001", "GHIJ", true, CString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildClientTaskCountStatement(c.job, c.thread, "VKCOL01", c.summarized), c.sql)
            << c.job << " " << c.thread;
}

TEST(IntervalGeneralInfo, TheSQLClientFieldShowsAndCopiesTheChosenPlanIdentifiers)
{
    // Eight leading zeros of a 16-digit hash are dropped; any other hash copies whole.
    const struct
    {
        const char* hash;
        const char* copied;
    } hashes[] = {
        {"000000000BADF00D", "0BADF00D"},
        {"00000000", "00000000"},
        {"100000000BADF00D", "100000000BADF00D"},
        {"0000000000BADF00D", "0000000000BADF00D"},
        {"", ""},
    };
    for (const auto& c : hashes)
        EXPECT_EQ(CSWIntervalReportPage::QROHashCopyText(c.hash), c.copied) << c.hash;
    const struct
    {
        const char* choice;
        const char* text;
    } choices[] = {
        {"Client job:", "JOB / USER / 000001"},
        {"QRO + plan ID:", "00ABCDEF01234567, 700001"},
        {"QRO hash:", "00ABCDEF01234567"},
        {"Plan ID:", "700001"},
        {"Plan:", ""},
    };
    for (const auto& c : choices)
        EXPECT_EQ(CSWIntervalReportPage::SQLClientChoiceText(c.choice, "JOB / USER / 000001", "00ABCDEF01234567",
                                                             "700001"),
                  c.text)
            << c.choice;
}
} // namespace

TEST(IntervalListPages, TheStatementTakesTheIntervalAndTaskOrTheCallStackRowsSubSelects)
{
    const CString sql = "SELECT * FROM T WHERE INTERVAL = <<INTERVAL>> AND TASKCOUNT = <<TASKCOUNT>> OR "
                        "PARENT = <<TASKCOUNT>>";
    struct Case
    {
        const char* interval;
        const char* task;
        const char* stackRow;
        const char* expected;
    };
    const CString stack = " FROM QTEMP/QAPYVKSTK_<<LIBNAME>>_<<MBRNAME>> STK WHERE RRN(STK) = 17) ";
    const Case cases[] = {
        {"4", "1001", "", "SELECT * FROM T WHERE INTERVAL = 4 AND TASKCOUNT = 1001 OR PARENT = 1001"},
        // A stack row's page has no interval or task count of its own.
        {"", "", "17", ""},
        // A set interval or task count stays, the stack row fills only what is missing.
        {"4", "", "17", ""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(CString(test.interval) + "/" + test.task + "/" + test.stackRow);
        CSWIntervalReportPageBuckets page(nullptr);
        page.m_strPageSQL = sql;
        page.m_strInterval = test.interval;
        page.m_strPageTaskCount = test.task;
        page.m_strPageStackRRN = test.stackRow;
        const CString interval = *test.interval ? CString(test.interval) : " (SELECT INTERVAL" + stack;
        const CString task = *test.task ? CString(test.task) : " (SELECT TASKCOUNT" + stack;
        const CString expected = *test.expected ? CString(test.expected)
                                                : "SELECT * FROM T WHERE INTERVAL = " + interval + " AND TASKCOUNT = " +
                                                      task + " OR PARENT = " + task;
        EXPECT_EQ(page.SubstituteStatement(), expected);
        EXPECT_EQ(page.m_strInterval, interval);
        EXPECT_EQ(page.m_strPageTaskCount, task);
    }
}

TEST(IntervalListPages, ASystemCollectionsPageTakesItsOwnTemplate)
{
    for (const auto& [type, templateID] : {std::pair{1, 4735u}, std::pair{5, 843u}})
    {
        CVorskDataDefinition definition(nullptr);
        definition.m_iComponentType = type;
        CSWIntervalReportPageIOs page(nullptr);
        page.m_pParentQD = &definition;
        EXPECT_EQ(page.GetTemplateID(), templateID) << type;
    }
    CSWIntervalReportPageIOs page(nullptr);
    EXPECT_EQ(page.m_strPageReportID, "82");
    EXPECT_EQ(page.m_strRowLimit, "35");
    EXPECT_EQ(page.m_strHeading, "Details");
}

// A summarised collection keeps a thread's detail row only for the intervals it changed in;
// its gap rows name the interval whose row holds the data. An interval of the thread with a
// gap row but no detail row of its own is stepped to and shows the row its gap row names.
TEST_F(IntervalSheetHostTest, ASummarisedThreadsIntervalWithoutItsOwnRowShowsTheRowItsGapRowNames)
{
    const CString gapTable =
        First("SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'VKDATA1' AND TABLE_NAME LIKE 'QAZKMVKGAP_%'",
              "TABLE_NAME");
    ASSERT_FALSE(gapTable.IsEmpty()) << "the demo has a summarised collection";
    const CString member = gapTable.Mid(11);
    const CString gap = "VKDATA1/" + gapTable;
    // A thread without a row in the interval after one of its rows, yet with later rows: the
    // interval gets a gap row naming the one before.
    LookupRows holes;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem,
        "SELECT G.TASKCOUNT, G.INTERVAL AS LAST FROM " + gap + " G WHERE NOT EXISTS (SELECT 1 FROM " + gap +
            " H WHERE H.TASKCOUNT = G.TASKCOUNT AND H.INTERVAL = G.INTERVAL + 1) AND G.INTERVAL < (SELECT "
            "MAX(INTERVAL) FROM " + gap + " L WHERE L.TASKCOUNT = G.TASKCOUNT) ORDER BY 1, 2",
        {}, 1, nullptr, holes));
    ASSERT_FALSE(holes.rows.empty()) << "a thread of the summarised collection skips an interval";
    const CString task = holes.Value(0, "TASKCOUNT").Trim();
    const CString last = holes.Value(0, "LAST").Trim();
    const CString gapInterval = CString::Formatted("%d", TextToInt(last) + 1);

    // The wait row of the gap interval as the collector writes one for every interval.
    const CString waits = "QGPL/H79GAPS";
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + waits, nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS " + waits + " FOR VKDATA1/QAPYVKSTS(" + member + ")",
                                          nullptr));
    LookupRows columns;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT COLUMN_NAME FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = 'VKDATA1' AND "
                                            "TABLE_NAME = 'QAPYVKSTS' ORDER BY ORDINAL_POSITION",
                                            {}, 1000, nullptr, columns));
    CString names;
    CString values;
    for (size_t i = 0; i < columns.rows.size(); ++i)
    {
        const CString column = columns.Value(i, "COLUMN_NAME").Trim();
        names += (names.IsEmpty() ? "" : ", ") + column;
        values += (values.IsEmpty() ? "" : ", ") + (column == "INTERVAL" ? CString("INTERVAL + 1") : column);
    }
    struct Restore
    {
        CString waits, gap, task, interval;
        ~Restore()
        {
            RunStatementOnDataManager(kSystem, "DELETE FROM " + waits + " WHERE TASKCOUNT = " + task +
                                                   " AND INTERVAL = " + interval, nullptr);
            RunStatementOnDataManager(kSystem, "DELETE FROM " + gap + " WHERE TASKCOUNT = " + task +
                                                   " AND INTERVAL = " + interval, nullptr);
            RunStatementOnDataManager(kSystem, "DROP ALIAS " + waits, nullptr);
        }
    } restore{waits, gap, task, gapInterval};
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "INSERT INTO " + waits + " (" + names + ") SELECT " + values +
                                                       " FROM " + waits + " WHERE TASKCOUNT = " + task +
                                                       " AND INTERVAL = " + last,
                                          nullptr));
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem,
        "INSERT INTO " + gap + " (INTERVAL, TASKCOUNT, TDEINT, TDEUSECS, DELTACPU, HTASKCNT, CURRWTDUR, BLOCKBCKT, "
            "BLOCKENUM) SELECT INTERVAL + 1, TASKCOUNT, INTERVAL, TDEUSECS, DELTACPU, HTASKCNT, CURRWTDUR, BLOCKBCKT, "
            "BLOCKENUM FROM " + gap + " WHERE TASKCOUNT = " + task + " AND INTERVAL = " + last,
        nullptr));

    auto definition = std::make_unique<CVorskDataDefinition>(m_window.get());
    definition->m_strSystemName = kSystem;
    definition->m_strLibraryName = definition->m_strCollectionLib = "VKDATA1";
    definition->m_strMemberName = definition->m_strCollectionName = member;
    definition->SetReportOSVRM(CSystemCache::GetOSVRMForSystem(kSystem, m_window.get()));
    definition->m_strReportCategory = "SUM";
    definition->m_bSummarized = TRUE;
    definition->m_strTaskCount = task;
    definition->m_strSelectedInterval = last;
    std::unique_ptr<CSWIntervalReportPropSheet> sheet = Sheet(*definition);
    ASSERT_NE(sheet, nullptr);
    CString message;
    // Each step shows its interval's row as the pages do.
    const auto step = [&](bool next)
    {
        return (next ? sheet->NextInterval(message) : sheet->PreviousInterval(message)) &&
               sheet->SetGeneralInfo(nullptr, sheet->m_strInterval, task, message);
    };
    ASSERT_TRUE(sheet->SetGeneralInfo(nullptr, last, task, message)) << message.ToStdString();
    EXPECT_EQ(sheet->m_strTDEInterval, last);
    const CString user = sheet->m_strCurrentUser;
    const CString wait = sheet->m_strWaitDuration;
    ASSERT_TRUE(step(true)) << message.ToStdString();
    EXPECT_EQ(sheet->m_strInterval, gapInterval);
    EXPECT_EQ(sheet->m_strTDEInterval, last) << "the gap row's detail interval";
    EXPECT_EQ(sheet->m_strCurrentUser, user);
    EXPECT_EQ(sheet->m_strWaitDuration, wait);
    // The next row is one of the thread's own again.
    ASSERT_TRUE(step(true)) << message.ToStdString();
    EXPECT_GT(TextToInt(sheet->m_strInterval), TextToInt(gapInterval));
    EXPECT_EQ(sheet->m_strTDEInterval, sheet->m_strInterval);
    ASSERT_TRUE(step(false)) << message.ToStdString();
    EXPECT_EQ(sheet->m_strInterval, gapInterval);
    EXPECT_EQ(sheet->m_strTDEInterval, last);
    ASSERT_TRUE(step(false)) << message.ToStdString();
    EXPECT_EQ(sheet->m_strInterval, last);
    EXPECT_EQ(sheet->m_strTDEInterval, last);
}

// A thread the collection has no row of: the sheet says so in its error dialog with the
// statement it ran, and shows no interval.
TEST_F(IntervalSheetHostTest, AThreadWithoutRowsShowsTheNoResultsErrorWithTheStatement)
{
    std::unique_ptr<CVorskDataDefinition> definition = Thread("987654", "1");
    std::unique_ptr<CSWIntervalReportPropSheet> sheet;
    CString message;
    CString details;
    int icon = 0;
    EXPECT_TRUE(AnswerModalDuring<CVantrelErrorDlg>(
        [&](CVantrelErrorDlg& dialog)
        {
            message = dialog.m_strMessage;
            details = dialog.m_strDetails;
            icon = dialog.m_nIconId;
            ClickDialogControl(dialog, IDOK);
        },
        [&] { sheet = Sheet(*definition); }));
    EXPECT_EQ(message.Left(23), "SQL returned no results") << message.ToStdString();
    EXPECT_EQ(details.Left(10), "Statement:");
    EXPECT_GE(details.Find("987654"), 0) << details.ToStdString();
    EXPECT_EQ(icon, 5968);
    if (sheet)
    {
        EXPECT_TRUE(sheet->GetIntervals().empty());
    }
}
