// The server library's job summary of a system collection and the index over it: the
// jobs of the collection's QAPMJOBMI member, one row per job with its intervals and
// processor seconds, into <library>/QAZKMCSJ_<collection>; the index QAZKMCSX_<collection>
// by job over that table; the job totals over every collection made within a time range
// into <output library>/QAZKMCSMJS. Each run replaces what an earlier run left.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <QtCore/QDateTime>

using jobdb::IsRoutineObjectName;
using jobdb::TrimmedBlanks;

namespace
{
const char* const kSummaryPrefix = "QAZKMCSJ_";
const char* const kIndexPrefix = "QAZKMCSX_";

const char* const kTotalsTable = "QAZKMCSMJS";

// Seconds of a host timestamp "YYYY-MM-DD-HH.MM.SS.ffffff"; -1 when it is none.
int64_t HostTimestampSeconds(const std::string& text)
{
    const QDateTime time =
        QDateTime::fromString(QString::fromStdString(text.substr(0, 19)), QStringLiteral("yyyy-MM-dd-HH.mm.ss"));
    return time.isValid() ? time.toSecsSinceEpoch() : -1;
}

wire::ErrorReply RoutineFailure(const std::string& text)
{
    return JobDatabase::HostError("38501", -443, "SQL0443", text);
}

// Drops what the catalogue holds under the name; false when the drop failed.
bool DropExisting(sqlite3* db, const std::string& library, const std::string& name, std::string& failure)
{
    const auto existing = HostCatalog::Find(db, library, name, "");
    if (!existing)
        return true;
    const std::string kind = existing->kind == "INDEX" ? "INDEX" : "TABLE";
    if (!HostSqlExec(db, ("DROP " + kind + " IF EXISTS " + existing->sqliteName).c_str(), failure))
        return false;
    HostCatalog::RemoveObject(db, library, name);
    return true;
}
} // namespace

bool JobDatabase::SummariseSystemCollectionJobs(const NativeRoutine& routine, const HostSqlResult& statement,
                                                const wire::ParameterSet& parameters, JobCursor&,
                                                wire::ResultReply& reply, wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(TrimmedBlanks(values[0]));
    const std::string collection = AsciiUpper(TrimmedBlanks(values[1]));
    if (!IsRoutineObjectName(library) || !HostCatalog::LibraryExists(m_db, library))
    {
        error = RoutineFailure("CPF9810 - Library " + library + " not found.");
        return false;
    }
    const bool index = std::string(routine.name) == "QZKMIXSMCS";
    const std::string summary = kSummaryPrefix + collection;
    std::string failure;
    if (index)
    {
        const auto table = IsRoutineObjectName(collection) ? HostCatalog::Find(m_db, library, summary, "")
                                                            : std::nullopt;
        if (!table || table->kind != "TABLE")
        {
            error = RoutineFailure("CPF9898 - Job summary of " + library + "/" + collection +
                                   " not found. Run the job summary first.");
            return false;
        }
        const std::string name = kIndexPrefix + collection;
        const std::string sqliteIndex = HostCatalog::TableNameFor(library, name);
        const std::string reference = "main." + HostCatalog::QuoteIdentifier(sqliteIndex);
        if (!DropExisting(m_db, library, name, failure) ||
            !HostSqlExec(m_db,
                         ("CREATE INDEX " + reference + " ON " + HostCatalog::QuoteIdentifier(table->sqliteTable) +
                          "(JBNAME, JBUSER, JBNBR)")
                             .c_str(),
                         failure) ||
            !HostCatalog::AddObject(m_db, {library, name, "", "INDEX", reference, sqliteIndex}, failure))
        {
            HOSTSIM_LOG(Error, "index " + library + "/" + name + ": " + failure,
                        "JobDatabase::SummariseSystemCollectionJobs");
            error = HostError("58004", -901, "SQL0901", "SQL system error.");
            return false;
        }
        reply.affectedRows = 0;
        return true;
    }
    const auto jobs =
        IsRoutineObjectName(collection) ? HostMembers::Find(m_db, library, "QAPMJOBMI", collection) : std::nullopt;
    if (!jobs)
    {
        error = RoutineFailure("CPF9898 - Collection " + collection + " has no job data in library " + library + ".");
        return false;
    }
    const std::string table = HostCatalog::TableNameFor(library, summary);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    // The index goes with the table it was made over.
    if (!DropExisting(m_db, library, kIndexPrefix + collection, failure) ||
        !DropExisting(m_db, library, summary, failure) ||
        !HostSqlExec(m_db,
                     ("CREATE TABLE " + reference +
                      " AS SELECT JBNAME, JBUSER, JBNBR, COUNT(*) AS INTERVALS, "
                      "CAST(SUM(JBCPU) AS REAL) / 1000 AS CPUSECONDS FROM " +
                      jobs->SqliteName() + " GROUP BY JBNAME, JBUSER, JBNBR ORDER BY JBNAME, JBUSER, JBNBR")
                         .c_str(),
                     failure) ||
        !HostCatalog::AddObject(m_db, {library, summary, "", "TABLE", reference, table}, failure))
    {
        HOSTSIM_LOG(Error, "table " + library + "/" + summary + ": " + failure,
                    "JobDatabase::SummariseSystemCollectionJobs");
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    HostCatalog::MarkSqlTable(m_db, library, summary);
    reply.affectedRows = 0;
    return true;
}

bool JobDatabase::TotalJobsOverTimeRange(const NativeRoutine& routine, const HostSqlResult& statement,
                                         const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                         wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(TrimmedBlanks(values[1]));
    if (!IsRoutineObjectName(library) || !HostCatalog::LibraryExists(m_db, library))
    {
        error = RoutineFailure("CPF9810 - Library " + library + " not found.");
        return false;
    }
    const int64_t from = HostTimestampSeconds(TrimmedBlanks(values[2]));
    const int64_t to = HostTimestampSeconds(TrimmedBlanks(values[3]));
    if (from < 0 || to < from)
    {
        error = RoutineFailure("CPF9898 - The time range " + values[2] + " to " + values[3] + " is not valid.");
        return false;
    }
    // The collections are the QAPMCONF members made within the range that hold job data.
    std::string jobs;
    HostSql members(m_db, "SELECT library, member FROM hostsim_members WHERE file = 'QAPMCONF' AND created BETWEEN ? "
                          "AND ? ORDER BY library, member");
    members.Bind(1, from).Bind(2, to);
    while (members.Step())
    {
        const auto member = HostMembers::Find(m_db, members.Text(0), "QAPMJOBMI", members.Text(1));
        if (!member)
            continue;
        jobs += std::string(jobs.empty() ? "" : " UNION ALL ") + "SELECT '" + member->library + "' AS LIBNAME, '" +
                member->name + "' AS COLNAME, JBNAME, JBUSER, JBNBR, JBCPU FROM " + member->SqliteName();
    }
    if (jobs.empty())
    {
        error = RoutineFailure("CPF9898 - No collection with job data was made between " + values[2] + " and " +
                               values[3] + ".");
        return false;
    }
    const std::string table = HostCatalog::TableNameFor(library, kTotalsTable);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    std::string failure;
    if (!DropExisting(m_db, library, kTotalsTable, failure) ||
        !HostSqlExec(m_db,
                     ("CREATE TABLE " + reference +
                      " AS SELECT JBNAME, JBUSER, JBNBR, COUNT(DISTINCT LIBNAME || '/' || COLNAME) AS COLLECTIONS, "
                      "COUNT(*) AS INTERVALS, CAST(SUM(JBCPU) AS REAL) / 1000 AS CPUSECONDS FROM (" +
                      jobs + ") GROUP BY JBNAME, JBUSER, JBNBR ORDER BY JBNAME, JBUSER, JBNBR")
                         .c_str(),
                     failure) ||
        !HostCatalog::AddObject(m_db, {library, kTotalsTable, "", "TABLE", reference, table}, failure))
    {
        HOSTSIM_LOG(Error, "table " + library + "/" + kTotalsTable + ": " + failure,
                    "JobDatabase::TotalJobsOverTimeRange");
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    HostCatalog::MarkSqlTable(m_db, library, kTotalsTable);
    reply.affectedRows = 0;
    return true;
}
