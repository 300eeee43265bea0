#include "IntervalTotalsStatements.h"

#include "NumberText.h"
#include "Quoting.h"
#include "TextHelpers.h"

#include <span>

namespace IntervalTotals
{
namespace
{
struct Counter
{
    const char* column;
    const char* caption;
};

const Counter kJobWaitDisk[] = {
    {"SYNDBRD", "Synchronous DB reads"},
    {"SYNNDBRD", "Synchronous Non-DB reads"},
    {"SYNDBWRT", "Synchronous DB writes"},
    {"SYNNDBWRT", "Synchronous Non-DB writes"},
    {"ASYDBRD", "Asynchronous DB reads"},
    {"ASYNDBRD", "Asynchronous Non-DB reads"},
    {"ASYDBWRT", "Asynchronous DB writes"},
    {"ASYNDBWRT", "Asynchronous Non-DB writes"},
    {"IOPENDING", "IO pending page faults"},
    {"SMSYNCIO", "Waits for asynchronous writes"},
    {"FLTS", "Page faults"},
    {"ALLOCATED", "Pages allocated"},
    {"DEALLOCED", "Pages deallocated"},
    {"FRMESTOL", "Page frames requested"},
    {"SREMOVE", "Page frames released"},
};
const Counter kJobWaitIfs[] = {
    {"IFSOPENS", "Opens"},
    {"IFSLUCHIT", "Lookup cache hits"},
    {"IFSLUCMIS", "Lookup cache misses"},
    {"IFSSYMLRD", "Symbolic link reads"},
    {"IFSDIRRD", "Directory reads"},
    {"IFSDIRCRT", "Directory creates"},
    {"IFSNDIRCRT", "Non-directory creates"},
    {"IFSDIRDLT", "Directory deletes"},
    {"IFSNDIRDLT", "Non-directory deletes"},
};
const Counter kJobWaitLogical[] = {
    {"LDIOWRT", "Writes"},
    {"LDIORD", "Reads"},
    {"LDIOOTHR", "Non reads/writes (All Others)"},
    {"LDIOUPD", "Updates "},
    {"LDIODEL", "Deletes"},
    {"LDIOFEOD", "Forced end of data"},
    {"LDIOCOMIT", "Commits"},
    {"LDIOROLLB", "Rollbacks"},
    {"LDIOOPEN", "Opens"},
    {"LDIOCLOSE", "Closes"},
    {"LDIOIXBLD", "Index rebuilds"},
    {"LDIOSORT", "Sorts"},
};
const Counter kSystemDisk[] = {
    {"JBDBR", "Synchronous DB reads"},    {"JBNDB", "Synchronous Non-DB reads"},
    {"JBDBW", "Synchronous DB writes"},   {"JBNDW", "Synchronous Non-DB writes"},
    {"JBADBR", "Asynchronous DB reads"},  {"JBANDR", "Asynchronous Non-DB reads"},
    {"JBADBW", "Asynchronous DB writes"}, {"JBANDW", "Asynchronous Non-DB writes"},
    {"JBIPF", "IO pending page faults"},  {"JBTFLT", "Page faults"},
};
const Counter kSystemLogical[] = {
    {"JBLWT", "Writes"},
    {"JBLRD", "Reads"},
    {"JBDBU", "Miscellaneous"},
    {"JBBCO", "Commits"},
    {"JBBRO", "Rollbacks"},
    {"CASE WHEN JBLBO > 4000000000 THEN 0 ELSE CASE WHEN JBLBO IS NULL THEN 0 ELSE DOUBLE(JBLBO) END END",
     "SQL-file full opens"},
    {"CASE WHEN JBLBS > 4000000000 THEN 0 ELSE CASE WHEN JBLBS IS NULL THEN 0 ELSE DOUBLE(JBLBS) END END",
     "SQL-file pseudo opens"},
};

std::span<const Counter> Counters(const Input& input)
{
    switch (input.kind)
    {
    case kPhysicalDisk:
        return input.jobWait ? std::span<const Counter>(kJobWaitDisk) : std::span<const Counter>(kSystemDisk);
    case kIfs:
        return input.jobWait ? std::span<const Counter>(kJobWaitIfs) : std::span<const Counter>();
    case kLogicalDb:
        return input.jobWait ? std::span<const Counter>(kJobWaitLogical) : std::span<const Counter>(kSystemLogical);
    default:
        return {};
    }
}

// The system collection's interval file: its analysis table when summarised.
CString SystemSource(const Input& input)
{
    return input.summarized ? "<<LIBNAME>>/QAZKMCSISUM_" + input.member
                            : CString("QTEMP/QAPMISUM_<<LIBNAME>>_<<MBRNAME>>");
}

CString CounterTotals(const Input& input)
{
    const std::span<const Counter> counters = Counters(input);
    if (counters.empty())
        return CString();
    CString sql = "WITH SUMDATA AS (\n";
    if (input.jobWait)
    {
        sql += "SELECT DELTATIME, \n";
        for (size_t i = 0; i < counters.size(); ++i)
            sql += CString(i ? ", " : "") + counters[i].column;
        sql += " FROM <<LIBNAME>>/QAZKMVKSUM_<<MBRNAME>> WHERE \nINTERVAL = <<INTERVAL>> \n";
    }
    else
        sql += "SELECT INTSEC AS DELTATIME, X.* \n FROM " + SystemSource(input) + " X WHERE \nINTNUM = <<INTERVAL>> \n";
    sql += ") \n--ENDWITH\nSELECT * FROM (\n";
    for (size_t i = 0; i < counters.size(); ++i)
    {
        if (i)
            sql += "UNION ALL \n";
        const CString column = counters[i].column;
        sql += "SELECT " + SqlLiteral(counters[i].caption) + " AS DESC, " + column;
        sql += input.jobWait ? " AS TOTCNT, DEC((" + column + "/DOUBLE(DELTATIME)), 25, 2) AS RATED FROM SUMDATA "
                             : " AS TOTCNT, DEC(((" + column + ")/DOUBLE(DELTATIME)), 25, 2) AS RATED FROM SUMDATA ";
        sql += "\n";
    }
    sql += ") X \n";
    sql += input.jobWait ? " ORDER BY <<FIELDNUM>>\n" : " ORDER BY <<FIELDNUM>>";
    return sql;
}

// The entries the bucket totals list: every bucket but 3 (job-wait) or the reserved ones.
std::vector<size_t> EmittedBuckets(const Input& input)
{
    std::vector<size_t> entries;
    for (size_t i = 1; i < input.buckets.size(); ++i)
    {
        if (input.jobWait ? i == 3 : input.buckets[i].description == "Reserved")
            continue;
        entries.push_back(i);
    }
    return entries;
}

CString BucketTotals(const Input& input)
{
    const std::vector<size_t> entries = EmittedBuckets(input);
    CString sql = "SELECT * FROM (";
    if (input.jobWait)
    {
        // Groups of six selects; each group closes, also the last one of a short list.
        int counter = 0;
        for (size_t n = 0; n < entries.size(); ++n)
        {
            const size_t i = entries[n];
            const CString nn = PadLeftZeros(IntToString(input.buckets[i].number), 2);
            if (counter == 0)
                sql += CString(n ? "\n UNION ALL \n" : "") + "SELECT * FROM (";
            sql += "SELECT " + nn + " AS BUCKET, " + SqlLiteral(input.buckets[i].description) +
                   " AS BUCKETDESC, QTIME" + nn + "/DOUBLE(1000000) AS TOTBUCKETTIME, QCOUNT" + nn +
                   " AS BUCKETCNT,  DEC(CASE WHEN QCOUNT" + nn + " = 0 THEN 0 ELSE QTIME" + nn + "/DOUBLE(QCOUNT" + nn +
                   ") * .000001 END, 25, 6) AS AVGWAIT, WBCJ" + nn +
                   " AS BUCKETJOBS FROM <<LIBNAME>>/QAZKMVKSUM_<<MBRNAME>> WHERE INTERVAL = <<INTERVAL>> AND QCOUNT" +
                   nn + " > 0 ";
            if (counter == 5 || n + 1 == entries.size())
            {
                sql += ") LEVEL" + IntToString(static_cast<int>(i)) + " ";
                counter = 0;
            }
            else
            {
                sql += " UNION ALL ";
                ++counter;
            }
        }
        sql += " ) X  ORDER BY <<FIELDNUM>>";
        return sql;
    }
    for (size_t n = 0; n < entries.size(); ++n)
    {
        const size_t i = entries[n];
        const CString nn = PadLeftZeros(IntToString(input.buckets[i].number), 2);
        sql += "SELECT " + nn + " AS BUCKET, " + SqlLiteral(input.buckets[i].description) + " AS BUCKETDESC, JWTM" +
               nn + "/DOUBLE(1000000) AS TOTBUCKETTIME, JWCT" + nn + " AS BUCKETCNT, DEC(CASE WHEN JWCT" + nn +
               " = 0 THEN 0 ELSE JWTM" + nn + "/DOUBLE(JWCT" + nn + ") * .000001 END, 25, 6) AS AVGWAIT, JWJC" + nn +
               " AS BUCKETJOBS FROM " + SystemSource(input) + " WHERE INTNUM = <<INTERVAL>> AND JWCT" + nn + " > 0 ";
        if (n + 1 < entries.size())
            sql += "\n UNION ALL \n";
    }
    sql += ") X ORDER BY <<FIELDNUM>>";
    return sql;
}

CString Situations(const Input& input)
{
    if (!input.jobWait)
        return "SELECT ID AS SITID, OBJID, VALUE, INTERVAL AS INTNUM  FROM <<LIBNAME>>/QAZKMCSANL_<<MBRNAME>> WHERE "
               " INTERVAL = <<INTERVAL>>  ORDER BY <<FIELDNUM>>";
    return "SELECT ID AS SITID,  TRIM(SUBSTR(TDEJOBNAME, 1, 10)) || ' / ' || TRIM(SUBSTR(TDEJOBNAME, 11, 10)) || ' / "
           "' ||  TRIM(SUBSTR(TDEJOBNAME, 21, 6)) || ': ' || SUBSTR(CHAR(THREADID), 9, 8) AS OBJNAME,  A.TASKCOUNT AS "
           "TASKCOUNT, TOTAL, 0 AS JOBGRPTYPE, A.TASKCOUNT AS OBJVALUE, A.INTERVAL  FROM <<LIBNAME>>/QAZKMVKANL_DTL_" +
           input.member + " A LEFT OUTER JOIN <<LIBNAME>>/QAZKMVKTL_" + input.member +
           " B ON A.TASKCOUNT = B.TASKCOUNT  WHERE INTERVAL = <<INTERVAL>>  ORDER BY <<FIELDNUM>>";
}

CString BadCurrentWaits(const Input& input)
{
    CString buckets;
    for (int bucket : CurrentWaitBuckets(input.vrm))
        buckets += (buckets.IsEmpty() ? "" : ", ") + IntToString(bucket);
    if (!input.jobWait)
        return "SELECT CASE WHEN QMI.JBTYPE = 'V' THEN QMI.JBNAME ELSE TRIM(QMI.JBNAME) || ' / ' || TRIM(QMI.JBUSER) "
               "|| ' / ' || TRIM(QMI.JBNBR) || ': ' || TRIM(QMI.JBTHID) END AS OBJNAME, JWCURT, JWCURB, JWDESC, "
               "JWCURE, 0 AS JOBGRPTYPE, CHAR(HEX(JBTDE)) AS OBJVALUE, QMI.INTNUM FROM "
               "QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> QMI LEFT OUTER JOIN QTEMP/QAPMJOBWT_<<LIBNAME>>_<<MBRNAME>> "
               "QWT "
               "ON QMI.INTNUM = QWT.INTNUM AND QMI.JBTDE = QWT.JWTDE LEFT OUTER JOIN "
               "QTEMP/QAPMJOBWTD_<<LIBNAME>>_<<MBRNAME>> QWTD ON JWCURB = JWSNBR AND QWTD.JWDSEQ = QWT.JWDSEQ  where "
               "QMI.INTNUM = <<INTERVAL>>  AND JWCURB IN (" +
               buckets + ")  ORDER BY <<FIELDNUM>>";
    return "SELECT CASE WHEN B.ITASKCOUNT = 0 THEN CONCAT(TRIM(strip(TRIM(substr(B.TDEJOBNAME, 1, 16)), t, X'00')), "
           "CONCAT(': ', CHAR(A.TASKCOUNT))) \tWHEN B.ITASKCOUNT IS NULL THEN 'Taskcount ' || CHAR(A.TASKCOUNT)  "
           "\tELSE CONCAT(TRIM(SUBSTR(B.TDEJOBNAME, 1, 10)), CONCAT(' / ', CONCAT(TRIM(SUBSTR(B.TDEJOBNAME, 11, 10)), "
           "CONCAT(' / ', CONCAT(TRIM(SUBSTR(B.TDEJOBNAME, 21, 6)), CONCAT(': ', SUBSTR(CHAR(B.THREADID), 9, "
           "8))))))) END AS OBJNAME, A.CURRWTDUR, A.BLOCKBCKT, BUCKETDESC, '(' || TRIM(CHAR(A.BLOCKENUM)) || ') ' || "
           "ENUMDESC AS WAITINFO,  A.TASKCOUNT AS TASKCOUNT, 0 AS JOBGRPTYPE, A.TASKCOUNT AS OBJVALUE, A.INTERVAL  "
           "FROM <<LIBNAME>>/QAZKMVKGAP_" +
           input.member + " A LEFT OUTER JOIN <<LIBNAME>>/QAZKMVKTL_" + input.member +
           " B ON A.TASKCOUNT = B.TASKCOUNT  LEFT OUTER JOIN QZKMGUI/QAZKMVKENM ENM ON A.BLOCKENUM = ENM.ENUM  LEFT "
           "OUTER JOIN QTEMP/QAPYVKBKT_<<LIBNAME>>_<<MBRNAME>> BKT ON A.BLOCKBCKT = BKT.BUCKETNUM AND A.BLOCKENUM = "
           "BKT.ENUM WHERE A.INTERVAL = <<INTERVAL>>  AND A.BLOCKBCKT IN (" +
           buckets + ")  ORDER BY <<FIELDNUM>>";
}
} // namespace

CString Caption(int kind)
{
    switch (kind)
    {
    case kPhysicalDisk:
        return "Physical disk I/Os";
    case kBucketTotals:
        return "Wait bucket totals";
    case kIfs:
        return "IFS";
    case kLogicalDb:
        return "Logical DB";
    case kSituations:
        return "Situations";
    case kBadCurrentWaits:
        return "Bad current waits";
    default:
        return CString();
    }
}

CString ReportDescription(int kind)
{
    return "Interval summary - " + Caption(kind) + (kind == kBadCurrentWaits ? " - Job rankings" : "");
}

std::vector<int> CurrentWaitBuckets(int vrm)
{
    std::vector<int> buckets = {5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19};
    if (vrm > 720)
        buckets.push_back(20);
    buckets.insert(buckets.end(), {31, 32});
    return buckets;
}

CString BuildTemplate(const Input& input)
{
    switch (input.kind)
    {
    case kBucketTotals:
        return BucketTotals(input);
    case kSituations:
        return Situations(input);
    case kBadCurrentWaits:
        return BadCurrentWaits(input);
    default:
        return CounterTotals(input);
    }
}

SortOrder DefaultSort(int kind)
{
    switch (kind)
    {
    case kBucketTotals:
        return {};
    case kSituations:
        return {1, true};
    case kBadCurrentWaits:
        return {2, false};
    default:
        return {1, false};
    }
}

CString FieldNumber(const SortOrder& order)
{
    if (order.column < 0)
        return "1";
    return IntToString(order.column + 1) + (order.ascending ? "" : " DESC");
}
} // namespace IntervalTotals
