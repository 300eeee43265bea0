// The interval detail sheet of a thread in a job-wait collection of 10,000 intervals, from the
// real main window on a demo host that generated the collection: the collection's "Thread
// intervals" report, a row's Properties → Record Quick View, and the sheet ready with the
// thread's first interval in under 2 seconds.
#include "JobWaitReportUserPath.h"

#include "SWIntervalReportPropSheet.h"

#include <chrono>

namespace
{
constexpr int kIntervals = 10000;

class LargeIntervalSheetUserPathTest : public JobWaitReportUserPath
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.demoJobWait = QString::number(kIntervals) + "x3";
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
};
} // namespace

TEST_F(LargeIntervalSheetUserPathTest, AThreadsSheetInATenThousandIntervalCollectionOpensInUnderTwoSeconds)
{
    const CString member = First("SELECT SYSTEM_TABLE_MEMBER AS M FROM QSYS2/SYSPARTITIONSTAT WHERE "
                                 "SYSTEM_TABLE_SCHEMA = 'VKDATA1' AND SYSTEM_TABLE_NAME = 'QAPYVKINTI' AND "
                                 "NUMBER_ROWS = " + IntToString(kIntervals),
                                 "M");
    ASSERT_FALSE(member.IsEmpty());
    CVantrelSQLChildWnd* window = OpenReport(member, "Thread intervals");
    ASSERT_NE(window, nullptr);
    ListCtrlView* table = Table(*window->GetDataView());
    ASSERT_NE(table, nullptr);
    const CString task = CString(table->model()->index(0, 1).data().toString()).Trim();
    ASSERT_FALSE(task.IsEmpty());

    const auto start = std::chrono::steady_clock::now();
    auto* sheet = OpenQuickView<CSWIntervalReportPropSheet>(
        *table, 0,
        [](CSWIntervalReportPropSheet& shown)
        { return shown.m_pageCallStack.m_bInitDone && !shown.m_pageCallStack.m_strLastInterval.IsEmpty(); });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_strTaskCount, task);
    EXPECT_EQ(sheet->m_pageCallStack.m_strLastInterval, "1");
    // The tree shows the member's name in its own case.
    CString shownMember = sheet->m_strMember;
    EXPECT_EQ(shownMember.MakeUpper(), member);
    EXPECT_LT(seconds, 2.0);
    RecordProperty("sheet_seconds", std::to_string(seconds));
}
