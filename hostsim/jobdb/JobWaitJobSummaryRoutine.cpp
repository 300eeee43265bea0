// The server library's job summaries of job-wait collections, QZKMVKJSUM and QZKMVKCJS
// (release, output library, collection keys, conditions, having, options, filter): the
// threads of every collection's QAPYVKTDE member in the intervals that overlap the time
// range, totalled by job. QZKMVKJSUM writes one set of rows per collection into
// <output library>/QAZKMVKJSM, replacing that collection's earlier rows; QZKMVKCJS totals each
// job over all the collections together into <output library>/QAZKMVKCJS, replaced by each
// run. The jobs are chosen by the fixed-width filter text, and generic jobs, when the
// options ask for them, are grouped by their names' first characters (JobSummaryRuns.h).
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "JobSummaryRuns.h"

#include <string>
#include <vector>

namespace
{
constexpr const char* kSummaryTable = "QAZKMVKJSM";
constexpr const char* kCombinedTable = "QAZKMVKCJS";
constexpr double kMicroseconds = 1000000.0;
constexpr const char* kSummaryColumns =
    "LIBNAME CHAR(10) NOT NULL, COLNAME CHAR(10) NOT NULL, TDEJOBNAME CHAR(32), CURRUP CHAR(10), JOBSBS CHAR(10), "
    "THREADS INTEGER, INTERVALS INTEGER, FIRSTINT INTEGER, LASTINT INTEGER, CPUUSEC BIGINT, ELAPSEDSEC BIGINT, STARTTS "
    "CHAR(26), ENDTS CHAR(26), OPTIONS CHAR(20)";
constexpr const char* kCombinedColumns =
    "TDEJOBNAME CHAR(32), CURRUP CHAR(10), JOBSBS CHAR(10), COLLECTIONS INTEGER, THREADS INTEGER, INTERVALS INTEGER, "
    "CPUUSEC BIGINT, ELAPSEDSEC BIGINT, STARTTS CHAR(26), ENDTS CHAR(26), OPTIONS CHAR(20)";
} // namespace

bool JobDatabase::SummariseJobWaitJobs(const NativeRoutine& routine, const HostSqlResult& statement,
                                       const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                       wire::ErrorReply& error)
{
    const bool combined = std::string(routine.name) == "QZKMVKCJS";
    const size_t optionsAt = 5;
    const JobSummaryOutput output{combined,
                                  optionsAt,
                                  combined ? kCombinedTable : kSummaryTable,
                                  combined ? kCombinedColumns : kSummaryColumns,
                                  kMicroseconds,
                                  "JobDatabase::SummariseJobWaitJobs"};
    const auto read = [&](const jobsummary::Run& run, const std::string& library, const std::string& member,
                          std::vector<jobsummary::Totals>& jobs, std::string& failure)
    {
        const auto threads = HostMembers::Find(m_db, library, "QAPYVKTDE", member);
        const auto intervals = HostMembers::Find(m_db, library, "QAPYVKINTI", member);
        if (!threads || !intervals)
        {
            failure = "CPF9815 - Member " + member + " file " + (threads ? "QAPYVKINTI" : "QAPYVKTDE") +
                      " in library " + library + " not found.";
            return false;
        }
        const auto processes = HostMembers::Find(m_db, library, "QAPYVKPRC", member);
        std::vector<std::string> bound{run.filter.start, run.filter.end};
        std::string where = " WHERE T.TDETYPE <> 'T' AND I.INTEND >= ? AND I.INTSTART <= ?";
        where += jobsummary::AnyOf("upper(T.TDEJOBNAME)", " LIKE ", run.filter.patterns, bound);
        where += jobsummary::AnyOf("T.CURRUP", " = ", run.filter.users, bound);
        const std::string subsystem = processes ? "coalesce(P.JOBSBS, '')" : "''";
        where += jobsummary::AnyOf(subsystem, " = ", run.filter.subsystems, bound);
        std::string sql =
            "SELECT " + jobsummary::GroupedName(run.grouping, "T.TDEJOBNAME") + ", max(T.CURRUP), max(" + subsystem +
            "), COUNT(DISTINCT T.TASKCOUNT), COUNT(DISTINCT T.INTERVAL), min(T.INTERVAL), max(T.INTERVAL), "
            "sum(T.DELTACPU), min(I.INTSTART), max(I.INTEND) FROM " +
            threads->SqliteName() + " T JOIN " + intervals->SqliteName() + " I ON I.INTERVAL = T.INTERVAL" +
            (processes ? " LEFT JOIN " + processes->SqliteName() +
                             " P ON P.INTERVAL = T.INTERVAL AND P.TASKCOUNT = T.ITASKCOUNT"
                       : std::string()) +
            where + " GROUP BY 1 ORDER BY 8 DESC, 1";
        HostSql rows(m_db, sql.c_str());
        for (size_t b = 0; b < bound.size(); ++b)
            rows.Bind(static_cast<int>(b + 1), bound[b]);
        while (rows.Step())
            jobs.push_back({{rows.Text(0)},
                            rows.Text(1),
                            rows.Text(2),
                            1,
                            rows.Int(3),
                            rows.Int(4),
                            rows.Int(5),
                            rows.Int(6),
                            rows.Int(7),
                            jobsummary::TimestampSeconds(rows.Text(9)) - jobsummary::TimestampSeconds(rows.Text(8))});
        return true;
    };
    return SummariseJobs(routine, statement, parameters, output, read, reply, error);
}
