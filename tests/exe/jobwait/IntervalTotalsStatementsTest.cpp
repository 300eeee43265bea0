// The totals pages' statements: the bucket totals' groups and separators for lists of any
// length, the kinds' counters and captions, the bad-wait buckets by release and the
// "<<FIELDNUM>>" of a sort.
#include "IntervalTotalsStatements.h"

#include "NumberText.h"

#include <gtest/gtest.h>

namespace IntervalTotals
{
namespace
{
// Entries 0 … last, bucket n described "Bucket n", 3 "Reserved".
std::vector<Bucket> Buckets(int last)
{
    std::vector<Bucket> buckets(1);
    for (int n = 1; n <= last; ++n)
        buckets.push_back({n, n == 3 ? CString("Reserved") : "Bucket " + IntToString(n)});
    return buckets;
}

Input Of(int kind, bool jobWait, std::vector<Bucket> buckets = {})
{
    Input input;
    input.kind = kind;
    input.jobWait = jobWait;
    input.member = "Q123456789";
    input.vrm = 740;
    input.buckets = std::move(buckets);
    return input;
}

int Count(const CString& text, const CString& part)
{
    int found = 0;
    for (int at = text.Find(part); at >= 0; at = text.Find(part, at + 1))
        ++found;
    return found;
}
} // namespace

TEST(IntervalTotals, TheSystemBucketTotalsSkipTheReservedBucketAndDoubleApostrophes)
{
    std::vector<Bucket> buckets = Buckets(4);
    buckets[2].description = "Bob's queue";
    const CString expected =
        "SELECT * FROM (SELECT 01 AS BUCKET, 'Bucket 1' AS BUCKETDESC, JWTM01/DOUBLE(1000000) AS TOTBUCKETTIME, "
        "JWCT01 AS BUCKETCNT, DEC(CASE WHEN JWCT01 = 0 THEN 0 ELSE JWTM01/DOUBLE(JWCT01) * .000001 END, 25, 6) AS "
        "AVGWAIT, JWJC01 AS BUCKETJOBS FROM QTEMP/QAPMISUM_<<LIBNAME>>_<<MBRNAME>> WHERE INTNUM = <<INTERVAL>> AND "
        "JWCT01 > 0 \n UNION ALL \n"
        "SELECT 02 AS BUCKET, 'Bob''s queue' AS BUCKETDESC, JWTM02/DOUBLE(1000000) AS TOTBUCKETTIME, JWCT02 AS "
        "BUCKETCNT, DEC(CASE WHEN JWCT02 = 0 THEN 0 ELSE JWTM02/DOUBLE(JWCT02) * .000001 END, 25, 6) AS AVGWAIT, "
        "JWJC02 AS BUCKETJOBS FROM QTEMP/QAPMISUM_<<LIBNAME>>_<<MBRNAME>> WHERE INTNUM = <<INTERVAL>> AND JWCT02 > 0 "
        "\n UNION ALL \n"
        "SELECT 04 AS BUCKET, 'Bucket 4' AS BUCKETDESC, JWTM04/DOUBLE(1000000) AS TOTBUCKETTIME, JWCT04 AS "
        "BUCKETCNT, DEC(CASE WHEN JWCT04 = 0 THEN 0 ELSE JWTM04/DOUBLE(JWCT04) * .000001 END, 25, 6) AS AVGWAIT, "
        "JWJC04 AS BUCKETJOBS FROM QTEMP/QAPMISUM_<<LIBNAME>>_<<MBRNAME>> WHERE INTNUM = <<INTERVAL>> AND JWCT04 > 0 "
        ") X ORDER BY <<FIELDNUM>>";
    EXPECT_EQ(BuildTemplate(Of(kBucketTotals, false, buckets)), expected);
    // A summarised collection reads its analysis table.
    Input summarized = Of(kBucketTotals, false, Buckets(32));
    summarized.summarized = true;
    const CString all = BuildTemplate(summarized);
    EXPECT_EQ(Count(all, "FROM <<LIBNAME>>/QAZKMCSISUM_Q123456789 WHERE"), 31);
    EXPECT_EQ(Count(all, " UNION ALL "), 30);
}

TEST(IntervalTotals, TheJobWaitBucketTotalsCloseEveryGroupOfSixAndLeaveOutBucketThree)
{
    const struct
    {
        int last;
        const char* closes;
    } lists[] = {
        // The host's list: the groups end at 7, 13, 19, 25, 31 and 32.
        {32, "7 13 19 25 31 32"},
        // Shorter lists close their last group too.
        {9, "7 9"},
        {2, "2"},
        {8, "7 8"},
    };
    for (const auto& l : lists)
    {
        SCOPED_TRACE(l.last);
        const CString sql = BuildTemplate(Of(kBucketTotals, true, Buckets(l.last)));
        CString closes;
        for (int at = sql.Find(") LEVEL"); at >= 0; at = sql.Find(") LEVEL", at + 1))
        {
            const int end = sql.Find(' ', at + 7);
            closes += (closes.IsEmpty() ? "" : " ") + sql.Mid(at + 7, end - at - 7);
        }
        EXPECT_EQ(closes, l.closes) << sql.ToStdString();
        // Each group opens once and closes once; the statement's own opening comes first.
        EXPECT_EQ(Count(sql, "SELECT * FROM (SELECT "), Count(sql, ") LEVEL") + 1);
        EXPECT_EQ(Count(sql, "AS BUCKET,"), l.last >= 3 ? l.last - 1 : l.last);
        EXPECT_LT(sql.Find("SELECT 03 AS BUCKET"), 0);
        EXPECT_LT(sql.Find("UNION ALL  ) X"), 0);
        const CString tail = ") LEVEL" + IntToString(l.last) + "  ) X  ORDER BY <<FIELDNUM>>";
        EXPECT_EQ(sql.Right(tail.GetLength()), tail) << sql.ToStdString();
        EXPECT_EQ(sql.Find("SELECT * FROM (SELECT * FROM (SELECT 01 AS BUCKET, 'Bucket 1' AS BUCKETDESC, "
                           "QTIME01/DOUBLE(1000000) AS TOTBUCKETTIME, QCOUNT01 AS BUCKETCNT,  DEC(CASE WHEN "
                           "QCOUNT01 = 0 THEN 0 ELSE QTIME01/DOUBLE(QCOUNT01) * .000001 END, 25, 6) AS AVGWAIT, "
                           "WBCJ01 AS BUCKETJOBS FROM <<LIBNAME>>/QAZKMVKSUM_<<MBRNAME>> WHERE INTERVAL = "
                           "<<INTERVAL>> AND QCOUNT01 > 0 "),
                  0);
    }
    const CString full = BuildTemplate(Of(kBucketTotals, true, Buckets(32)));
    EXPECT_NE(full.Find(") LEVEL7 \n UNION ALL \nSELECT * FROM (SELECT 08 AS BUCKET"), -1);
}

TEST(IntervalTotals, TheCounterTotalsListEachCounterOfTheKindOverTheIntervalsFile)
{
    const struct
    {
        int kind;
        bool jobWait;
        int counters;
        const char* source;
        const char* holds;
    } kinds[] = {
        {kPhysicalDisk, true, 15, " FROM <<LIBNAME>>/QAZKMVKSUM_<<MBRNAME>> WHERE \nINTERVAL = <<INTERVAL>> \n",
         "SELECT 'Page frames released' AS DESC, SREMOVE AS TOTCNT, DEC((SREMOVE/DOUBLE(DELTATIME)), 25, 2) AS "
         "RATED FROM SUMDATA \n) X \n ORDER BY <<FIELDNUM>>\n"},
        {kIfs, true, 9, "SELECT DELTATIME, \nIFSOPENS, IFSLUCHIT, ", "'Non-directory deletes' AS DESC, IFSNDIRDLT"},
        {kLogicalDb, true, 12, "LDIOIXBLD, LDIOSORT FROM <<LIBNAME>>/QAZKMVKSUM_", "'Updates ' AS DESC, LDIOUPD "},
        {kPhysicalDisk, false, 10,
         "SELECT INTSEC AS DELTATIME, X.* \n FROM QTEMP/QAPMISUM_<<LIBNAME>>_<<MBRNAME>> X WHERE \nINTNUM = "
         "<<INTERVAL>> \n) \n--ENDWITH\nSELECT * FROM (\n",
         "'Page faults' AS DESC, JBTFLT AS TOTCNT, DEC(((JBTFLT)/DOUBLE(DELTATIME)), 25, 2) AS RATED FROM SUMDATA "
         "\n) X \n ORDER BY <<FIELDNUM>>"},
        {kLogicalDb, false, 7, " X WHERE \nINTNUM = <<INTERVAL>> \n",
         "SELECT 'SQL-file pseudo opens' AS DESC, CASE WHEN JBLBS > 4000000000 THEN 0 ELSE CASE WHEN JBLBS IS NULL "
         "THEN 0 ELSE DOUBLE(JBLBS) END END AS TOTCNT"},
    };
    for (const auto& k : kinds)
    {
        SCOPED_TRACE(CString(k.jobWait ? "VK " : "CS ") + IntToString(k.kind));
        const CString sql = BuildTemplate(Of(k.kind, k.jobWait));
        EXPECT_EQ(sql.Find("WITH SUMDATA AS (\n"), 0) << sql.ToStdString();
        EXPECT_EQ(Count(sql, " FROM SUMDATA \n"), k.counters);
        EXPECT_EQ(Count(sql, "UNION ALL \n"), k.counters - 1);
        EXPECT_NE(sql.Find(k.source), -1) << sql.ToStdString();
        EXPECT_NE(sql.Find(k.holds), -1) << sql.ToStdString();
    }
    // A system collection has no IFS counters.
    EXPECT_TRUE(BuildTemplate(Of(kIfs, false)).IsEmpty());
}

TEST(IntervalTotals, TheRankedListsNameTheCollectionsTablesAndTheReleasesBuckets)
{
    EXPECT_EQ(CurrentWaitBuckets(720), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 31, 32}));
    EXPECT_EQ(CurrentWaitBuckets(730), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 31, 32}));
    Input bad = Of(kBadCurrentWaits, true);
    bad.vrm = 720;
    const CString jobWait = BuildTemplate(bad);
    EXPECT_NE(
        jobWait.Find("FROM <<LIBNAME>>/QAZKMVKGAP_Q123456789 A LEFT OUTER JOIN <<LIBNAME>>/QAZKMVKTL_Q123456789 B"),
        -1);
    EXPECT_NE(jobWait.Find("AND A.BLOCKBCKT IN (5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 31, 32)  ORDER BY "
                           "<<FIELDNUM>>"),
              -1)
        << jobWait.ToStdString();
    const CString system = BuildTemplate(Of(kBadCurrentWaits, false));
    EXPECT_NE(system.Find("AND JWCURB IN (5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 31, 32)  ORDER BY"), -1);
    EXPECT_NE(BuildTemplate(Of(kSituations, true)).Find("FROM <<LIBNAME>>/QAZKMVKANL_DTL_Q123456789 A "), -1);
    EXPECT_EQ(BuildTemplate(Of(kSituations, false)),
              CString("SELECT ID AS SITID, OBJID, VALUE, INTERVAL AS INTNUM  FROM <<LIBNAME>>/QAZKMCSANL_<<MBRNAME>> "
                      "WHERE  INTERVAL = <<INTERVAL>>  ORDER BY <<FIELDNUM>>"));
    EXPECT_EQ(ReportDescription(kBadCurrentWaits), CString("Interval summary - Bad current waits - Job rankings"));
    EXPECT_EQ(ReportDescription(kLogicalDb), CString("Interval summary - Logical DB"));
}

TEST(IntervalTotals, TheFieldNumberIsTheListsSortOrElseTheKindsDefault)
{
    const struct
    {
        SortOrder order;
        const char* expected;
    } cases[] = {{{-1, true}, "1"}, {{2, true}, "3"}, {{2, false}, "3 DESC"}, {{0, false}, "1 DESC"}};
    for (const auto& c : cases)
        EXPECT_EQ(FieldNumber(c.order), CString(c.expected));
    EXPECT_EQ(FieldNumber(DefaultSort(kPhysicalDisk)), CString("2 DESC"));
    EXPECT_EQ(FieldNumber(DefaultSort(kLogicalDb)), CString("2 DESC"));
    EXPECT_EQ(FieldNumber(DefaultSort(kBucketTotals)), CString("1"));
    EXPECT_EQ(FieldNumber(DefaultSort(kSituations)), CString("2"));
    EXPECT_EQ(FieldNumber(DefaultSort(kBadCurrentWaits)), CString("3 DESC"));
}
} // namespace IntervalTotals
