#include "DemoJobWaitSummary.h"

#include "AnalysisComments.h"
#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"

#include <cstdio>

namespace
{
// Counters of the summary without a detail column of their own are zero.
struct SummaryCounter
{
    const char* column;
    const char* source; // sum over the interval's task rows; null when the collector has none
};

const SummaryCounter kSummaryCounters[] = {
    {"SYNDBRD", "T.SYNDBRD"},     {"SYNNDBRD", "T.SYNNDBRD"},   {"SYNDBWRT", "T.SYNDBWRT"},
    {"SYNNDBWRT", "T.SYNNDBWRT"}, {"ASYDBRD", "T.ASYDBRD"},     {"ASYNDBRD", nullptr},
    {"ASYDBWRT", "T.ASYDBWRT"},   {"ASYNDBWRT", nullptr},       {"IOPENDING", nullptr},
    {"SMSYNCIO", nullptr},        {"FLTS", "S.QCOUNT05"},       {"ALLOCATED", "T.TMPSTGALC"},
    {"DEALLOCED", "T.TMPSTGDLC"}, {"FRMESTOL", nullptr},        {"SREMOVE", nullptr},
    {"IFSOPENS", "T.IFSOPEN"},    {"IFSLUCHIT", "T.IFSLOOKUP"}, {"IFSLUCMIS", nullptr},
    {"IFSSYMLRD", nullptr},       {"IFSDIRRD", nullptr},        {"IFSDIRCRT", nullptr},
    {"IFSNDIRCRT", "T.IFSCREATE"}, {"IFSDIRDLT", nullptr},      {"IFSNDIRDLT", "T.IFSDELETE"},
    {"LDIOWRT", "T.LDBWRITE"},    {"LDIORD", "T.LDBREAD"},      {"LDIOOTHR", "T.LDBMISC"},
    {"LDIOUPD", nullptr},         {"LDIODEL", nullptr},         {"LDIOFEOD", nullptr},
    {"LDIOCOMIT", nullptr},       {"LDIOROLLB", nullptr},       {"LDIOOPEN", nullptr},
    {"LDIOCLOSE", nullptr},       {"LDIOIXBLD", nullptr},       {"LDIOSORT", nullptr},
};

std::string SumSelect(const std::string& tde, const std::string& sts, const std::string& inti)
{
    std::string sql = "SELECT S.INTERVAL AS INTERVAL, MAX(I.INTDUR) / 1000000 AS DELTATIME, COUNT(*) AS TASKS";
    for (const SummaryCounter& counter : kSummaryCounters)
        sql += std::string(", ") + (counter.source ? std::string("SUM(") + counter.source + ")" : std::string("0")) +
               " AS " + counter.column;
    for (int bucket = 1; bucket <= 32; ++bucket)
    {
        char nn[3];
        std::snprintf(nn, sizeof nn, "%02d", bucket);
        sql += std::string(", SUM(S.QTIME") + nn + ") AS QTIME" + nn + ", SUM(S.QCOUNT" + nn + ") AS QCOUNT" + nn +
               ", SUM(CASE WHEN S.QCOUNT" + nn + " > 0 THEN 1 ELSE 0 END) AS WBCJ" + nn;
    }
    return sql + " FROM " + sts + " S INNER JOIN " + tde + " T ON T.INTERVAL = S.INTERVAL AND T.TASKCOUNT = S.TASKCOUNT " +
           "INNER JOIN " + inti + " I ON I.INTERVAL = S.INTERVAL GROUP BY S.INTERVAL ORDER BY 1";
}

// The general figures of each interval, as the sheet computes them from the detail files.
std::string IntervalSummarySelect(const std::string& tde, const std::string& inti, const std::string& sys)
{
    return "SELECT I.INTERVAL AS INTERVAL, MAX(W.WAITJOBS) AS WAITJOBS, MAX(W.HELDJOBS) AS HELDJOBS, "
           "MAX(C.ASELTDECNT) AS TOTACT, MAX(C.SYSTDECNT) - MAX(C.ASELTDECNT) AS TOTIDL, AVG(W.AVGINTDUR) AS AVGINTDUR, "
           "MAX(C.JSTOTAL) * 1000 AS INTTOTCPU, CASE WHEN MAX(C.JSCFGAV) > 0 THEN round(1.0 * MAX(C.JSTOTAL) / "
           "MAX(C.JSCFGAV) * 100, 2) ELSE 0 END AS PCTSYSCPU, MAX(I.ISTARTTOD) AS ISTARTTOD, "
           "AVG(W.CURTMPSTG) / 1073741824.0 AS SYAJOBTMPGB FROM " +
           inti + " I LEFT OUTER JOIN " + sys +
           " C ON C.INTERVAL = I.INTERVAL LEFT OUTER JOIN (SELECT INTERVAL, SUM(CASE WHEN WOSEGTYP <> '0000' AND "
           "WOOBJTYP <> '0000' THEN 1 ELSE 0 END) AS WAITJOBS, SUM(CASE WHEN HTASKCNT > 0 AND CURRSTATE = 'WAIT' THEN 1 "
           "ELSE 0 END) AS HELDJOBS, AVG(TDEUSECS) AS AVGINTDUR, SUM(1.0 * CURTMPSTG) AS CURTMPSTG "
           "FROM " +
           tde + " GROUP BY INTERVAL) W ON W.INTERVAL = I.INTERVAL GROUP BY I.INTERVAL ORDER BY 1";
}

bool AddSummaryTable(sqlite3* db, const std::string& library, const std::string& name, const std::string& body,
                     std::string& error)
{
    const std::string table = HostCatalog::TableNameFor(library, name);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    if (!RunDemoStatement(db, "CREATE TABLE " + reference + body, {}, error) ||
        !HostCatalog::AddObject(db, {library, name, "", "TABLE", reference, table}, error))
        return false;
    HostCatalog::MarkSqlTable(db, library, name);
    return true;
}
} // namespace

namespace DemoJobWaitSummary
{
bool Add(sqlite3* db, const std::string& library, const std::string& collection, std::string& error)
{
    auto member = [&](const char* file)
    {
        const auto found = HostMembers::Find(db, library, file, collection);
        return found ? found->SqliteName() : std::string();
    };
    const std::string tde = member("QAPYVKTDE");
    const std::string sts = member("QAPYVKSTS");
    const std::string inti = member("QAPYVKINTI");
    const std::string sys = member("QAPYVKSYS");
    if (tde.empty() || sts.empty() || inti.empty() || sys.empty())
    {
        error = "no job-wait detail files to summarise for " + collection;
        return false;
    }
    return AddSummaryTable(db, library, "QAZKMVKSUM_" + collection, " AS " + SumSelect(tde, sts, inti), error) &&
           AddSummaryTable(db, library, "QAZKMVKINTSUM_" + collection, " AS " + IntervalSummarySelect(tde, inti, sys),
                           error) &&
           AddSummaryTable(
               db, library, "QAZKMVKGAP_" + collection,
               " AS SELECT INTERVAL, TASKCOUNT, INTERVAL AS TDEINT, TDEUSECS, DELTACPU, HTASKCNT, CURRWTDUR, "
               "BLOCKBCKT, BLOCKENUM FROM " +
                   tde + " ORDER BY INTERVAL, TASKCOUNT",
               error) &&
           AddSummaryTable(
               db, library, "QAZKMVKTL_" + collection,
               " AS SELECT TASKCOUNT, MAX(ITASKCOUNT) AS ITASKCOUNT, MAX(TDETYPE) AS TDETYPE, MAX(TDEJOBNAME) AS "
               "TDEJOBNAME, MAX(THREADID) AS THREADID, MIN(INTERVAL) AS FIRSTINT, MAX(INTERVAL) AS LASTINT FROM " +
                   tde + " GROUP BY TASKCOUNT ORDER BY TASKCOUNT",
               error) &&
           AddSummaryTable(db, library, "QAZKMVKANL_DTL_" + collection,
                           "(ID INTEGER, INTERVAL INTEGER, TASKCOUNT BIGINT, TOTAL BIGINT)", error) &&
           (AnalysisComments::Set(db, library, "QAZKMVKANL_DTL_" + collection, collection, "Situation analysis"), true);
}
} // namespace DemoJobWaitSummary
