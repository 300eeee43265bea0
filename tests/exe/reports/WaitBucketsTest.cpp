// The wait buckets of a release and the waits of interest over the catalogues built beside
// the program, and the look-ups that name, caption and colour bucket columns.
#include "WaitBuckets.h"

#include "CodeLookups.h"
#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
class WaitBucketsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreeWaitBucketCache();
        m_app = std::make_unique<SqlTestAppWnd>("", "");
        // Every query still reaches the catalogue; the test counts them on the way.
        InstallCountingRunner();
    }
    void InstallCountingRunner()
    {
        SetLookupQueryRunner(
            [this](const CString& source, const CString& sql, const std::vector<CString>& parameters, int limit,
                   IVantrelWindow* owner, LookupRows& result)
            {
                ++m_queries;
                return RunLookupQueryOnDataManager(source, sql, parameters, limit, owner, result);
            });
    }
    void TearDown() override
    {
        SetLookupQueryRunner(nullptr);
        FreeWaitBucketCache();
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
    }
    int m_queries = 0;
    std::unique_ptr<SqlTestAppWnd> m_app;
};

TEST_F(WaitBucketsTest, ReleaseListsAreCachedByTheirKey)
{
    const CWaitBucketList* list = GetWaitBuckets("", nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(GetWaitBuckets("720", nullptr), list) << "an empty release is 720";
    const int afterFirst = m_queries;
    EXPECT_EQ(GetWaitBuckets("720", nullptr), list);
    EXPECT_EQ(GetWaitBucketName("720", "05", nullptr), "Disk page faults");
    EXPECT_EQ(m_queries, afterFirst) << "a second look-up runs no statement";
    EXPECT_NE(GetWaitBuckets("720 ", nullptr), list) << "a release with a blank is its own key";

    ASSERT_EQ(list->size(), 33u);
    EXPECT_TRUE((*list)[0].m_strDescription.IsEmpty());
    EXPECT_EQ((*list)[5].m_strNumber, "5");
    EXPECT_EQ((*list)[9].m_strColor, "0,64,128");
    EXPECT_EQ((*list)[18].m_iPattern, 3);
    EXPECT_TRUE((*list)[5].m_strRelease.IsEmpty());

    const CWaitBucketList* none = GetWaitBuckets("999", nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->size(), 1u) << "only the placeholder";
    EXPECT_EQ(GetWaitBucketName("999", "0", nullptr), "");
    EXPECT_EQ(GetWaitBucketName("999", "5", nullptr), "Dispatched CPU");

    // A release with a quote is a value of the look-up, not part of its statement: it runs
    // and finds no release.
    const CWaitBucketList* quoted = GetWaitBuckets("72'0", nullptr);
    ASSERT_NE(quoted, nullptr) << "the look-up ran";
    EXPECT_EQ(quoted->size(), 1u);
    EXPECT_NE(quoted, none);
}

TEST_F(WaitBucketsTest, EmptyDescriptionMovesLaterBucketsDownAndOverridesApply)
{
    const CWaitBucketList* list = GetWaitBuckets("710", nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 32u);
    EXPECT_EQ((*list)[3].m_strDescription, "Other waits");
    EXPECT_EQ((*list)[3].m_strNumber, "4") << "the number keeps the row position";
    // Two overrides of "Disk page faults": the later in pattern order wins, whatever release.
    EXPECT_EQ((*list)[4].m_strColor, "64,64,255");
    EXPECT_EQ((*list)[4].m_iPattern, 2);
    const CWaitBucketList* other = GetWaitBuckets("750", nullptr);
    EXPECT_EQ((*other)[15].m_strColor, "255,96,96") << "Seize contention";
    EXPECT_EQ((*other)[15].m_iPattern, 4);
}

TEST_F(WaitBucketsTest, BucketNames)
{
    const struct
    {
        const char* code;
        const char* name;
    } cases[] = {{"01T", "Transferred CPU"},
                 {"01E", "Dispatched CPU active"},
                 {"02A", "CPU queueing - remainder"},
                 {"02D", "CPU queueing - workload capping delay"},
                 {"02X", "Dispatched CPU"},
                 {"5", "Disk page faults"},
                 {"05", "Disk page faults"},
                 {"0", ""},
                 {"33", "Dispatched CPU"},
                 {"-1", "Dispatched CPU"},
                 {"ab", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(GetWaitBucketName("720", c.code, nullptr), c.name) << c.code;
}

TEST_F(WaitBucketsTest, ColumnCaptions)
{
    const CWaitBucketList* list = GetWaitBuckets("720", nullptr);
    ASSERT_NE(list, nullptr);
    const struct
    {
        const char* column;
        const char* caption;
        int number;
    } cases[] = {{"AVGTIMEMS05", "Disk page faults avg time (ms)", 5},
                 {"TIME33", "", 33},
                 {"TIME00", "", 0},
                 {"WBPCT07", "Disk space usage contention percent", 7},
                 {"VPPCT07", "", 7},
                 {"TIME01T", "Transferred CPU (seconds)", 0},
                 {"QTIME01E", "Dispatched CPU active (us)", 0},
                 {"TOTQTIME02A", "CPU queueing - remainder (seconds)", 0},
                 {"QCOUNT09", "Disk writes counts", 9},
                 {"SUM(QTIME12)", "Semaphore contention (us)", 12},
                 {"JB", "", 0},
                 {"NAME05", "", 5}};
    for (const auto& c : cases)
    {
        int number = -1;
        EXPECT_EQ(GetBucketColumnCaption(c.column, list, number), c.caption) << c.column;
        EXPECT_EQ(number, c.number) << c.column;
    }
    int number = -1;
    EXPECT_EQ(GetBucketColumnCaption("TIME05", nullptr, number), "");

    // A short list is never indexed past its end.
    CWaitBucketList shortList;
    shortList.resize(3);
    shortList[2].m_strDescription = "CPU queuing  ";
    EXPECT_EQ(GetBucketColumnCaption("TIME02", &shortList, number), "CPU queuing (seconds)");
    EXPECT_EQ(GetBucketColumnCaption("TIME03", &shortList, number), "");
    shortList[2].m_strDescription = "  ";
    EXPECT_EQ(GetBucketColumnCaption("TIME02", &shortList, number), "Unused bucket (seconds)");
}

CString ColourOfSeed(unsigned seed)
{
    std::srand(seed);
    const int a = std::rand() % 255;
    const int b = std::rand() % 255;
    const int c = std::rand() % 255;
    return CString::Formatted("%d,%d,%d", c, b, a);
}

TEST_F(WaitBucketsTest, ColumnColours)
{
    EXPECT_EQ(GetBucketColumnColor("TIME01E", "720", nullptr), "255,0,0");
    EXPECT_EQ(GetBucketColumnColor("JBVPDLY_SEC", "720", nullptr), "255,255,175");
    EXPECT_EQ(GetBucketColumnColor("TIME01T", "720", nullptr), "128,128,128-21");
    EXPECT_EQ(GetBucketColumnColor("AVGTIME02A", "720", nullptr), "0,128,0");
    EXPECT_EQ(GetBucketColumnColor("TIME02D", "720", nullptr), "136,217,255");
    EXPECT_EQ(GetBucketColumnColor("WBSEC09", "720", nullptr), "0,64,128");
    EXPECT_EQ(GetBucketColumnColor("QCOUNT05", "720", nullptr), "64,64,255")
        << "the last override, whatever its release";
    // A measure without a bucket number takes a colour the graph draws, never an empty one.
    EXPECT_FALSE(GetBucketColumnColor("WAITTIME", "720", nullptr).IsEmpty());

    // Made-up colours come from consecutive seeds of one counter.
    const CString first = GetBucketColumnColor("CURWAIT", "720", nullptr);
    const CString second = GetBucketColumnColor("TIME40", "720", nullptr);
    unsigned seed = 0;
    for (unsigned k = 1; k < 10000 && !seed; ++k)
        if (ColourOfSeed(k) == first)
            seed = k;
    ASSERT_NE(seed, 0u) << first.Q().toStdString();
    EXPECT_EQ(second, ColourOfSeed(seed + 1));
}

TEST_F(WaitBucketsTest, WaitsOfInterestAreReadOnce)
{
    const CWaitBucketList* waits = GetWaitsOfInterest(nullptr);
    ASSERT_NE(waits, nullptr);
    ASSERT_EQ(waits->size(), 3u);
    EXPECT_EQ((*waits)[1].m_strDescription, "Disk non fault reads");
    EXPECT_TRUE((*waits)[1].m_strColor.IsEmpty());
    const int queries = m_queries;
    EXPECT_EQ(GetWaitsOfInterest(nullptr), waits);
    EXPECT_EQ(m_queries, queries);
}
} // namespace
