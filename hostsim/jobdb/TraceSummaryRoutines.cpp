// The server library's trace summaries. QZKMSUMGV(library, collection): the collection's
// events by job and by the program of their first call level, into
// <library>/QAZKMGVS_<collection>. QZKMSYSGV(library, collection): every trace collection
// of the system, one row each with its events and their first and last times, into
// <library>/QAZKMGVX. Each run replaces what an earlier run left.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <string>
#include <vector>

using jobdb::IsRoutineObjectName;
using jobdb::TrimmedBlanks;

namespace
{
const char* const kTraceSummaryPrefix = "QAZKMGVS_";
const char* const kIndexTable = "QAZKMGVX";

wire::ErrorReply TraceRoutineFailure(const std::string& text)
{
    return JobDatabase::HostError("38501", -443, "SQL0443", text);
}

// The member's table, or an empty table of the named columns when the trace lacks the file.
std::string MemberOrEmpty(sqlite3* db, const std::string& library, const char* file, const std::string& collection,
                          const std::vector<const char*>& columns)
{
    if (const auto member = HostMembers::Find(db, library, file, collection))
        return member->SqliteName();
    std::string select = "(SELECT ";
    for (size_t i = 0; i < columns.size(); ++i)
        select += std::string(i ? ", " : "") + "NULL AS " + columns[i];
    return select + " WHERE 0)";
}

// Replaces the output table of the name with the result of the select; false with the
// failure text when the host could not.
bool ReplaceTable(sqlite3* db, const std::string& library, const std::string& name, const std::string& select,
                  std::string& failure)
{
    if (const auto existing = HostCatalog::Find(db, library, name, ""))
    {
        if (!HostSqlExec(db, ("DROP TABLE IF EXISTS " + existing->sqliteName).c_str(), failure))
            return false;
        HostCatalog::RemoveObject(db, library, name);
    }
    const std::string table = HostCatalog::TableNameFor(library, name);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    if (!HostSqlExec(db, ("CREATE TABLE " + reference + " AS " + select).c_str(), failure) ||
        !HostCatalog::AddObject(db, {library, name, "", "TABLE", reference, table}, failure))
        return false;
    HostCatalog::MarkSqlTable(db, library, name);
    return true;
}
} // namespace

bool JobDatabase::SummariseTraceCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                           const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                           wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(TrimmedBlanks(values[0]));
    const std::string collection = AsciiUpper(TrimmedBlanks(values[1]));
    if (!IsRoutineObjectName(library) || !HostCatalog::LibraryExists(m_db, library))
    {
        error = TraceRoutineFailure("CPF9810 - Library " + library + " not found.");
        return false;
    }
    const bool systemIndex = std::string(routine.name) == "QZKMSYSGV";
    std::string name;
    std::string select;
    if (systemIndex)
    {
        name = kIndexTable;
        HostSql libraries(m_db,
                          "SELECT DISTINCT library FROM hostsim_members WHERE file = 'QAYPETIDX' ORDER BY library");
        std::vector<std::string> parts;
        while (libraries.Step())
            for (const HostMember& member : HostMembers::List(m_db, libraries.Text(0), "QAYPETIDX"))
                parts.push_back("SELECT " + jobdb::SqlText(member.library) + " AS LIBNAME, " +
                                jobdb::SqlText(member.name) +
                                " AS COLNAME, COUNT(*) AS EVENTS, MIN(QTITSP) AS FIRSTEVT, MAX(QTITSP) AS LASTEVT "
                                "FROM " +
                                member.SqliteName());
        for (size_t i = 0; i < parts.size(); ++i)
            select += (i ? " UNION ALL " : "") + parts[i];
        if (parts.empty())
            select = "SELECT '' AS LIBNAME, '' AS COLNAME, 0 AS EVENTS, '' AS FIRSTEVT, '' AS LASTEVT WHERE 0";
    }
    else
    {
        const auto events =
            IsRoutineObjectName(collection) ? HostMembers::Find(m_db, library, "QAYPETIDX", collection) : std::nullopt;
        if (!events)
        {
            error = TraceRoutineFailure("CPF3C26 - Trace collection " + collection + " not found in library " +
                                        library + ".");
            return false;
        }
        name = kTraceSummaryPrefix + collection;
        const std::string tasks =
            MemberOrEmpty(m_db, library, "QAYPETASKI", collection, {"QTSTCT", "QTSJNM", "QTSJUS", "QTSJNB"});
        const std::string stacks = MemberOrEmpty(m_db, library, "QAYPEIAD", collection, {"QRECN", "QIAKEY1"});
        const std::string procedures =
            MemberOrEmpty(m_db, library, "QAYPEPROCI", collection, {"QPRKEY", "QPRPQL", "QPRPGN"});
        select = "SELECT COALESCE(T.QTSJNM, '') AS JOBNAME, COALESCE(T.QTSJUS, '') AS JOBUSER, "
                 "COALESCE(T.QTSJNB, '') AS JOBNBR, COALESCE(P.QPRPQL, '') AS PGMLIB, COALESCE(P.QPRPGN, '') AS "
                 "PGMNAME, COUNT(*) AS EVENTS, MIN(E.QTITSP) AS FIRSTEVT, MAX(E.QTITSP) AS LASTEVT FROM " +
                 events->SqliteName() + " E LEFT JOIN " + tasks + " T ON T.QTSTCT = E.QTIFTC LEFT JOIN " + stacks +
                 " S ON S.QRECN = E.QRECN LEFT JOIN " + procedures +
                 " P ON P.QPRKEY = S.QIAKEY1 GROUP BY 1, 2, 3, 4, 5 ORDER BY EVENTS DESC, 1, 2, 3, 4, 5";
    }
    std::string failure;
    if (!ReplaceTable(m_db, library, name, select, failure))
    {
        HOSTSIM_LOG(Error, "table " + library + "/" + name + ": " + failure, "JobDatabase::SummariseTraceCollection");
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    reply.affectedRows = 0;
    return true;
}
