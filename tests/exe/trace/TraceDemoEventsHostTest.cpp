// A demo host made with a trace of its own size: TRACE1 of PEXLAB holds as many events as
// the generator was asked for, its run information and its list row say so, and the
// library's other collections keep theirs.
#include "TraceHostSuite.h"

#include <gtest/gtest.h>

namespace
{
constexpr long long kEvents = 25000;

class TraceDemoEventsHostTest : public TraceHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoTraceEvents = kEvents;
        StartHost(options);
    }
};
} // namespace

TEST_F(TraceDemoEventsHostTest, TraceOneHoldsTheEventsTheGeneratorWasAskedFor)
{
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/T1EVENTS", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/T1EVENTS FOR PEXLAB/QAYPETIDX(TRACE1)", nullptr));
    const LookupRows events = Query("SELECT COUNT(*) AS N, MIN(QRECN) AS FIRST, MAX(QRECN) AS LAST FROM QGPL/T1EVENTS");
    ASSERT_EQ(events.rows.size(), 1u);
    EXPECT_EQ(CString(events.Value(0, "N")).Trim(), "25000");
    EXPECT_EQ(CString(events.Value(0, "FIRST")).Trim(), "1");
    EXPECT_EQ(CString(events.Value(0, "LAST")).Trim(), "25000");

    std::unique_ptr<CPexCollection> trace = ListedFolder("TRACE1");
    ASSERT_TRUE(trace);
    EXPECT_EQ(trace->m_llEvents, kEvents);
    EXPECT_EQ(trace->GetColData().m_strTotalEvents.Trim(), "25000");
    // Ten milliseconds an event, and at most a second more.
    EXPECT_GE(trace->m_llElapsed, kEvents * 10000);
    EXPECT_LE(trace->m_llElapsed, (kEvents / 100 + 1) * 1000000);
    EXPECT_TRUE(trace->Flags().m_bReady) << trace->m_strStatus.ToStdString();

    std::unique_ptr<CPexCollection> profile = ListedFolder("PROFILE1");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->m_llEvents, 400);
}
