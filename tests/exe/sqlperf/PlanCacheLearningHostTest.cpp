// The demo host's plan cache learns what its server jobs run (seed 1): after a clear, the
// statements run through the real driver are dumped with their runs, their job and a plan
// hash, while statements without a plan and failed ones stay out.
#include "PlanCacheHostSuite.h"

#include "TextHelpers.h"

#include <gtest/gtest.h>

namespace
{
class PlanCacheLearningHostTest : public PlanCacheHostSuite
{
};
} // namespace

TEST_F(PlanCacheLearningHostTest, TheCacheHoldsTheStatementsServerJobsRanWithTheirRunsAndJob)
{
    ASSERT_TRUE(Execute("CALL QSYS2/CLEAR_PLAN_CACHE()"));
    const CString query = "SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP1 WHERE QQRID = 3020";
    const CString advised = Value(query, "N");
    EXPECT_EQ(Value(query, "N"), advised);
    ASSERT_TRUE(Execute("CREATE TABLE SQLPERF/LEARN1 (A INTEGER)"));
    ASSERT_TRUE(Execute("INSERT INTO SQLPERF/LEARN1 VALUES(1)"));
    EXPECT_FALSE(Execute("SELECT NOSUCHCOLUMN FROM SQLPERF/LEARN1"));
    ASSERT_TRUE(Execute("CALL QSYS2/DUMP_PLAN_CACHE('SQLPERF', 'PCLEARN')"));

    const CString runs = "SELECT QQUCNT AS N FROM SQLPERF/PCLEARN WHERE QQRID = 1000 AND QQ1000L LIKE '%QQRID = 3020%'";
    EXPECT_EQ(Value(runs, "N"), "2") << "one plan, run twice";
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM SQLPERF/PCLEARN WHERE QQRID = 1000", "N"), "2")
        << "the query and the insert; the create, the failed query and the calls have no plan";
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM SQLPERF/PCLEARN WHERE QQRID = 1000 AND QQ1000L LIKE 'INSERT INTO "
                    "SQLPERF/LEARN1%'",
                    "N"),
              "1");
    EXPECT_EQ(Value("SELECT QQJOB AS J FROM SQLPERF/PCLEARN WHERE QQRID = 1000 AND QQ1000L LIKE '%QQRID = 3020%'", "J"),
              "QZDASOINIT");
    EXPECT_FALSE(
        Value("SELECT QVC102 AS U FROM SQLPERF/PCLEARN WHERE QQRID = 1000 AND QQ1000L LIKE '%QQRID = 3020%'", "U")
            .IsEmpty())
        << "the job's current user";
    // Each plan has its hash row: eight hexadecimal digits of its text.
    const CString hash = Value("SELECT QQC83 AS H FROM SQLPERF/PCLEARN WHERE QQRID = 3014 AND QQUCNT = 2", "H");
    EXPECT_EQ(hash.GetLength(), 8) << hash.GetString();
    EXPECT_EQ(hash.SpanIncluding("0123456789ABCDEF"), hash);

    // The queries above are learned in turn; a clear forgets them.
    ASSERT_TRUE(Execute("CALL QSYS2/DUMP_PLAN_CACHE('SQLPERF', 'PCLEARN2')"));
    EXPECT_GT(TextToInt(Value("SELECT COUNT(*) AS N FROM SQLPERF/PCLEARN2 WHERE QQRID = 1000", "N")), 2);
    ASSERT_TRUE(Execute("CALL QSYS2/CLEAR_PLAN_CACHE()"));
    ASSERT_TRUE(Execute("CALL QSYS2/DUMP_PLAN_CACHE('SQLPERF', 'PCLEARN3')"));
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM SQLPERF/PCLEARN3", "N"), "0");
}
