// trace_stack_walk: TRACE1 of the demo host grown to 1,000,000 events, whose last fifth ran in
// one batch task with one call stack until its last event. The call stack page of that task's
// first event is opened and jumps forward to the next different stack (the walk reads every
// row of the task's events), against a plain block-fetch loop of the same event query over
// aliases of the same members, in one run. Prints "ratio <x>" (page open and jump / plain).
#include "AppHostSuite.h"
#include "AppPropertySheet.h"
#include "BenchPlainFetch.h"
#include "CodeLookups.h"
#include "ODBCDataManager.h"
#include "PexDataDefinition.h"
#include "PexReportPageCallStack.h"
#include "PropertySheetOwner.h"
#include "ReportDefinitionServices.h"
#include "SqlDataManagerFactory.h"
#include "TextHelpers.h"
#include "Trace.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace
{
constexpr long long kEvents = 1000000;
constexpr long long kTaskEvents = kEvents / 5;
constexpr long long kFirstOfTask = kEvents - kTaskEvents + 1;

class TraceStackWalkBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoTraceEvents = kEvents;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CSqlDataManagerFactory::Install();
        InstallReportDefinitions();
        InstallTrace();
    }
};

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

TEST_F(TraceStackWalkBench, AJumpWalksTheTasksEventsToItsLastStack)
{
    CVantrelPreferences::SetInt(CPexReportPageCallStack::kSkipModePreference, 0, FALSE);
    CPexDataDefinition definition(kSystem, "PEXLAB", "TRACE1");
    definition.SetCollectionAndLibrary("TRACE1", "PEXLAB");
    const CString first = Int64ToString(kFirstOfTask);

    const auto pageStart = std::chrono::steady_clock::now();
    auto* sheet = new CAppPropertySheet("Call stack", m_window.get(), nullptr, 0, nullptr, CString(), nullptr);
    CPexReportPageCallStack page(&definition);
    page.SetQRECN(first);
    sheet->AddPropertyPage(&page, 0, "Call stack");
    SheetMap map;
    ASSERT_TRUE(sheet->OpenPropertySheet(m_window.get(), &map));
    const long long rows = page.m_pEventManager ? page.m_pEventManager->GetRecordCount() : 0;
    const double openSeconds = Since(pageStart);
    const auto jumpStart = std::chrono::steady_clock::now();
    if (rows == kTaskEvents)
        page.JumpForward();
    const double jumpSeconds = Since(jumpStart);
    const double pageSeconds = Since(pageStart);
    const CString reached = page.m_strInterval;
    const CString record = page.m_strQRECN;
    // The sheet goes before the page it shows.
    CAppPropertySheet::CleanupMap(&map);
    ASSERT_EQ(rows, kTaskEvents);
    ASSERT_EQ(reached, Int64ToString(kTaskEvents)) << "the last event's stack is the first different one";
    ASSERT_EQ(record, Int64ToString(kEvents));

    // The plain loop: the same statement over aliases of the collection's members.
    CString plainSQL = CPexReportPageCallStack::EventStatement(first);
    for (const char* file : {"qaypetidx", "qaypetaski", "qaypeevent", "qaypeiad"})
    {
        const CString alias = CString("QGPL/B") + CString(file).Mid(5).MakeUpper();
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE ALIAS " + alias + " FOR PEXLAB/" + CString(file).MakeUpper() + "(TRACE1)", nullptr));
        plainSQL.Replace("QTEMP/" + CString(file) + "_<<LIBNAME>>_<<MBRNAME>>", alias);
    }
    double plainSeconds = 0;
    ASSERT_EQ(BenchPlainFetch(s_host->DefaultConnectionString(), plainSQL, plainSeconds), kTaskEvents)
        << plainSQL.ToStdString();
    std::printf("trace_stack_walk: %lld events of one task, page %.3f s (open %.3f s, jump %.3f s), plain fetch "
                "%.3f s\n",
                kTaskEvents, pageSeconds, openSeconds, jumpSeconds, plainSeconds);
    std::printf("ratio %.3f\n", pageSeconds / plainSeconds);
}
