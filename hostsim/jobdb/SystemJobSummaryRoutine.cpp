// The server library's job summaries of system collections, QZKMCSJSUM (release, output
// library, collection keys, conditions, having, options, filter) and QZKMCSCJS1 (the same
// with the time, job, user and subsystem conditions as four parameters): the jobs of every
// collection's QAPMJOBMI member in the intervals that end within the time range, totalled
// by job. QZKMCSJSUM writes one set of rows per collection into <output library>/QAZKMCSJSM,
// replacing that collection's earlier rows; QZKMCSCJS1 totals each job over all the
// collections together into <output library>/QAZKMCSCJS, replaced by each run. The jobs are
// chosen by the fixed-width filter text, and generic jobs, when the options ask for them,
// are grouped by their names' first characters (JobSummaryRuns.h).
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "JobSummaryRuns.h"

#include <string>
#include <vector>

namespace
{
constexpr const char* kSystemSummaryTable = "QAZKMCSJSM";
constexpr const char* kSystemCombinedTable = "QAZKMCSCJS";
constexpr double kSystemCpuPerSecond = 1000.0;
constexpr const char* kSystemSummaryColumns =
    "LIBNAME CHAR(10) NOT NULL, COLNAME CHAR(10) NOT NULL, JBNAME CHAR(10), JBUSER CHAR(10), JBNBR CHAR(6), JBCUSR "
    "CHAR(10), JBSSYS CHAR(10), THREADS INTEGER, INTERVALS INTEGER, FIRSTINT INTEGER, LASTINT INTEGER, CPUMSEC BIGINT, "
    "ELAPSEDSEC BIGINT, STARTTS CHAR(26), ENDTS CHAR(26), OPTIONS CHAR(20)";
constexpr const char* kSystemCombinedColumns =
    "JBNAME CHAR(10), JBUSER CHAR(10), JBNBR CHAR(6), JBCUSR CHAR(10), JBSSYS CHAR(10), COLLECTIONS INTEGER, THREADS "
    "INTEGER, INTERVALS INTEGER, CPUMSEC BIGINT, ELAPSEDSEC BIGINT, STARTTS CHAR(26), ENDTS CHAR(26), OPTIONS CHAR(20)";
// The interval's end as a host timestamp, from its YYMMDDHHMMSS text and century digit.
constexpr const char* kIntervalEnd =
    "(CASE DTECEN WHEN '0' THEN '19' ELSE '20' END || substr(DTETIM, 1, 2) || '-' || substr(DTETIM, 3, 2) || '-' || "
    "substr(DTETIM, 5, 2) || '-' || substr(DTETIM, 7, 2) || '.' || substr(DTETIM, 9, 2) || '.' || "
    "substr(DTETIM, 11, 2) || '.000000')";
} // namespace

bool JobDatabase::SummariseSystemCollectionsJobs(const NativeRoutine& routine, const HostSqlResult& statement,
                                                 const wire::ParameterSet& parameters, JobCursor&,
                                                 wire::ResultReply& reply, wire::ErrorReply& error)
{
    const bool combined = std::string(routine.name) == "QZKMCSCJS1";
    // The four conditions of the combined routine stand where the others have one.
    const size_t optionsAt = combined ? 8 : 5;
    const JobSummaryOutput output{combined,
                                  optionsAt,
                                  combined ? kSystemCombinedTable : kSystemSummaryTable,
                                  combined ? kSystemCombinedColumns : kSystemSummaryColumns,
                                  kSystemCpuPerSecond,
                                  "JobDatabase::SummariseSystemCollectionsJobs"};
    const auto read = [&](const jobsummary::Run& run, const std::string& library, const std::string& member,
                          std::vector<jobsummary::Totals>& jobs, std::string& failure)
    {
        const auto found = HostMembers::Find(m_db, library, "QAPMJOBMI", member);
        if (!found)
        {
            failure = "CPF9815 - Member " + member + " file QAPMJOBMI in library " + library + " not found.";
            return false;
        }
        std::vector<std::string> bound{run.filter.start, run.filter.end};
        std::string where = std::string(" WHERE ") + kIntervalEnd + " >= ? AND " + kIntervalEnd + " <= ?";
        where +=
            jobsummary::AnyOf("upper(JBNAME || '/' || JBUSER || '/' || JBNBR)", " LIKE ", run.filter.patterns, bound);
        where += jobsummary::AnyOf("JBCUSR", " = ", run.filter.users, bound);
        where += jobsummary::AnyOf("JBSSYS", " = ", run.filter.subsystems, bound);
        // Each interval of a job once, with the processor time of all its threads. A generic
        // job has the name's first characters and no user or number of its own.
        const std::string job = run.grouping.generic ? jobsummary::GroupedName(run.grouping, "JBNAME") +
                                                           " AS GNAME, '' AS GUSER, '' AS GNBR"
                                                     : std::string("JBNAME AS GNAME, JBUSER AS GUSER, JBNBR AS GNBR");
        const std::string sql =
            "SELECT GNAME, GUSER, GNBR, max(CUSR), max(SSYS), max(THREADS), count(*), min(INTNUM), max(INTNUM), "
            "sum(CPU), sum(SECONDS) FROM (SELECT " +
            job +
            ", INTNUM, max(JBCUSR) AS CUSR, max(JBSSYS) AS SSYS, "
            "count(DISTINCT JBNAME || JBUSER || JBNBR || JBTHID) AS THREADS, sum(JBCPU) AS CPU, "
            "max(INTSEC) AS SECONDS FROM " +
            found->SqliteName() + where +
            " GROUP BY GNAME, GUSER, GNBR, INTNUM) GROUP BY GNAME, GUSER, GNBR ORDER BY 10 DESC, 1, 2, 3";
        HostSql rows(m_db, sql.c_str());
        for (size_t b = 0; b < bound.size(); ++b)
            rows.Bind(static_cast<int>(b + 1), bound[b]);
        while (rows.Step())
            jobs.push_back({{rows.Text(0), rows.Text(1), rows.Text(2)},
                            rows.Text(3),
                            rows.Text(4),
                            1,
                            rows.Int(5),
                            rows.Int(6),
                            rows.Int(7),
                            rows.Int(8),
                            rows.Int(9),
                            rows.Int(10)});
        return true;
    };
    return SummariseJobs(routine, statement, parameters, output, read, reply, error);
}
