// The server library's interval summary of a job-wait collection, QZKMVKSUM3(library,
// collection): one row per interval of the collection's interval file, with the threads seen
// and the processor time they used in it, into <library>/QAZKMVKSUM_<collection>.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

using jobdb::IsRoutineObjectName;
using jobdb::TrimmedBlanks;

namespace
{
constexpr const char* kSummaryPrefix = "QAZKMVKSUM_";
} // namespace

bool JobDatabase::SummariseJobWaitCollection(const NativeRoutine& routine, const HostSqlResult& statement,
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
        error = HostError("38501", -443, "SQL0443", "CPF9810 - Library " + library + " not found.");
        return false;
    }
    const auto intervals =
        IsRoutineObjectName(collection) ? HostMembers::Find(m_db, library, "QAPYVKINTI", collection) : std::nullopt;
    if (!intervals)
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF9898 - Collection " + collection + " has no intervals in library " + library + ".");
        return false;
    }
    const auto threads = HostMembers::Find(m_db, library, "QAPYVKTDE", collection);
    const std::string name = kSummaryPrefix + collection;
    const std::string table = HostCatalog::TableNameFor(library, name);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    std::string failure;
    if (const auto existing = HostCatalog::Find(m_db, library, name, ""))
    {
        HostSqlExec(m_db, ("DROP TABLE IF EXISTS " + existing->sqliteName).c_str(), failure);
        HostCatalog::RemoveObject(m_db, library, name);
    }
    const std::string perThread =
        threads ? "(SELECT COUNT(*) FROM " + threads->SqliteName() + " T WHERE T.INTERVAL = I.INTERVAL) AS THREADS, "
                      "(SELECT COALESCE(SUM(T.DELTACPU), 0) FROM " + threads->SqliteName() +
                      " T WHERE T.INTERVAL = I.INTERVAL) AS CPUTIME"
                : std::string("0 AS THREADS, 0 AS CPUTIME");
    if (!HostSqlExec(m_db,
                     ("CREATE TABLE " + reference + " AS SELECT I.INTERVAL, I.INTSTART, I.INTEND, I.INTDUR, " +
                      perThread + " FROM " + intervals->SqliteName() + " I ORDER BY I.INTERVAL")
                         .c_str(),
                     failure) ||
        !HostCatalog::AddObject(m_db, {library, name, "", "TABLE", reference, table}, failure))
    {
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    HostCatalog::MarkSqlTable(m_db, library, name);
    reply.affectedRows = 0;
    return true;
}
