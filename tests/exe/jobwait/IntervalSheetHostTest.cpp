// The interval detail sheet of a job-wait thread on the demo host: its general information
// against the collection's own rows, stepping between the intervals the thread has rows in,
// the typed intervals, the page set and the bookmark.
#include "ReportWindowHostSuite.h"

#include "JobWait.h"
#include "MainFrm.h"
#include "NumberText.h"
#include "SWIntervalGeneralInfo.h"
#include "SWIntervalReportPropSheet.h"
#include "SingleValueQuery.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VorskDataDefinition.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(served->m_strClientJob, "QPADEV0001USER3     041500");
    EXPECT_EQ(served->m_strClientJobDesc, "QPADEV0001 / USER3 / 041500: 00000001");
    EXPECT_FALSE(served->m_bClientFromHolder);
    EXPECT_EQ(served->m_strFunction, "QZDASOINIT");
    EXPECT_EQ(served->m_strPriority, "20/20");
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
} // namespace
