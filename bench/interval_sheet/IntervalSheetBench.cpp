// interval_sheet: the newest job-wait collection of VKDATA1 made of 10,000 intervals of three
// threads; the interval detail sheet of its first thread is opened at the first interval and
// stepped through every interval, its general information read at each step, against a plain
// block-fetch loop of the same general-information statement over aliases of the same members,
// in one run. Prints "ratio <x>" (sheet / plain).
#include "AppHostSuite.h"
#include "BenchHostFetch.h"
#include "BenchPlainFetch.h"
#include "CodeLookups.h"
#include "JobWait.h"
#include "NumberText.h"
#include "ReportDefinitionServices.h"
#include "SWIntervalReportPropSheet.h"
#include "SingleValueQuery.h"
#include "SqlDataManagerFactory.h"
#include "TextHelpers.h"
#include "VorskDataDefinition.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace
{
constexpr int kIntervals = 10000;

class IntervalSheetBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoJobWait = QString::number(kIntervals) + "x3";
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CSqlDataManagerFactory::Install();
        InstallReportDefinitions();
        InstallJobWait();
    }
};

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

TEST_F(IntervalSheetBench, TheSheetStepsThroughEveryIntervalOfAThread)
{
    CString member;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                                   "SELECT SYSTEM_TABLE_MEMBER AS M FROM QSYS2/SYSPARTITIONSTAT WHERE "
                                   "SYSTEM_TABLE_SCHEMA = 'VKDATA1' AND SYSTEM_TABLE_NAME = 'QAPYVKINTI' AND "
                                   "NUMBER_ROWS = " + IntToString(kIntervals),
                                   1, "M", member));
    member.Trim();
    ASSERT_FALSE(member.IsEmpty());
    const CString task = "1000";

    auto definition = std::make_unique<CVorskDataDefinition>(m_window.get());
    definition->m_strSystemName = kSystem;
    definition->m_strLibraryName = definition->m_strCollectionLib = "VKDATA1";
    definition->m_strMemberName = definition->m_strCollectionName = member;
    definition->SetReportOSVRM("730");
    definition->m_strReportCategory = "SUM";
    definition->m_strTaskCount = task;
    definition->m_strSelectedInterval = "1";

    // The sheet: opened, then every interval's general information in turn.
    const auto sheetStart = std::chrono::steady_clock::now();
    std::unique_ptr<CPropertySheet> made(
        definition->CreateReportPropSheet(m_window.get(), nullptr, 0, CString(), nullptr, CString(), nullptr));
    auto* sheet = dynamic_cast<CSWIntervalReportPropSheet*>(made.get());
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->m_strRunError.IsEmpty()) << sheet->m_strRunError.ToStdString();
    int steps = 0;
    long long checksum = 0;
    CString message;
    while (sheet->NextInterval(message))
    {
        ASSERT_TRUE(sheet->SetGeneralInfo(nullptr, sheet->m_strInterval, task, message)) << message.ToStdString();
        checksum += sheet->m_strWaitDuration.GetLength() + sheet->m_strJobDesc.GetLength();
        ++steps;
    }
    const double sheetSeconds = Since(sheetStart);
    ASSERT_EQ(steps, kIntervals - 1);
    ASSERT_EQ(message, "No more data");
    const CString sql = sheet->BuildStatement();
    made.reset();

    // The plain loop: the same statement over aliases of the collection's members.
    CString plainSQL = sql;
    for (const char* file : {"QAPYVKTDE", "QAPYVKSTS", "QAPYVKPRC", "QAPYVKSYS", "QAPYVKSTK", "QAPYVKINTI"})
    {
        const CString alias = CString("QGPL/B") + CString(file).Mid(4);
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS " + alias + " FOR VKDATA1/" + file + "(" + member +
                                                           ")", nullptr));
        plainSQL.Replace("QTEMP/" + CString(file) + "_<<LIBNAME>>_<<MBRNAME>>", alias);
    }
    double plainSeconds = 0;
    ASSERT_EQ(BenchPlainFetch(s_host->DefaultConnectionString(), plainSQL, plainSeconds), kIntervals)
        << plainSQL.ToStdString();
    std::printf("interval_sheet: %d intervals, sheet %.3f s (checksum %lld), plain fetch %.3f s\n", kIntervals,
                sheetSeconds, checksum, plainSeconds);
    std::printf("ratio %.3f\n", sheetSeconds / plainSeconds);
    PrintHostRatio("interval_sheet", s_host->HostDirectory().toStdString(), plainSQL.ToStdString(), plainSeconds,
                   kIntervals);
}
