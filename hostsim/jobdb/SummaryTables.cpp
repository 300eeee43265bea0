// What the collection summary routines share: their library and collection arguments, and
// the summary table that a run replaces.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

using jobdb::IsRoutineObjectName;
using jobdb::TrimmedBlanks;

void jobdb::ReplaceEvery(std::string& text, const std::string& marker, const std::string& value)
{
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

bool JobDatabase::CollectionArguments(const NativeRoutine& routine, const HostSqlResult& statement,
                                      const wire::ParameterSet& parameters, std::string& library,
                                      std::string& collection, wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    library = AsciiUpper(TrimmedBlanks(values[0]));
    collection = AsciiUpper(TrimmedBlanks(values[1]));
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    return true;
}

bool JobDatabase::ReplaceSummaryTable(const std::string& library, const std::string& name, const std::string& select,
                                      wire::ErrorReply& error)
{
    return RemakeTable(library, name, "AS " + select, error);
}

bool JobDatabase::RemakeTable(const std::string& library, const std::string& name, const std::string& definition,
                               wire::ErrorReply& error)
{
    const std::string table = HostCatalog::TableNameFor(library, name);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    std::string failure;
    if (const auto existing = HostCatalog::Find(m_db, library, name, ""))
    {
        HostSqlExec(m_db, ("DROP TABLE IF EXISTS " + existing->sqliteName).c_str(), failure);
        HostCatalog::RemoveObject(m_db, library, name);
    }
    if (!HostSqlExec(m_db, ("CREATE TABLE " + reference + " " + definition).c_str(), failure) ||
        !HostCatalog::AddObject(m_db, {library, name, "", "TABLE", reference, table}, failure))
    {
        HOSTSIM_LOG(Error, library + "/" + name + " not made: " + failure, "JobDatabase::RemakeTable");
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    HostCatalog::MarkSqlTable(m_db, library, name);
    return true;
}
