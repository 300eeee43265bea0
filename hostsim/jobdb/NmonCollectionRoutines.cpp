// QZKMZRNMDL (library, collection): the product's routine that deletes an imported nmon
// collection: every table of the library named "NM", any text, "_" and the collection.
// QZKMZRNMCP (library, collection, target library, target name) copies those tables, with
// their data and comments, under the target's library and name.
#include "AsciiText.h"
#include "CommandInterpreter.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobCursor.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <string>
#include <vector>

namespace
{
// The tables of the collection in the library: "NM", any text, "_" and the collection.
std::vector<std::string> NmonTables(sqlite3* db, const std::string& library, const std::string& collection)
{
    std::string escaped;
    for (const char c : collection)
        escaped += c == '_' ? std::string("+_") : std::string(1, c);
    std::vector<std::string> tables;
    jobdb::SelectNames(db, "QSYS2/SYSTABLES", "TABLE_NAME", "TABLE_SCHEMA", library,
                       "TABLE_NAME LIKE 'NM%+_" + escaped + "' ESCAPE '+'", tables);
    return tables;
}

// The collection's data table names it; without one there is no such collection.
bool FindNmonCollection(sqlite3* db, const std::string& library, const std::string& collection,
                        wire::ErrorReply& error)
{
    if (jobdb::IsRoutineObjectName(collection) && HostCatalog::FindFile(db, library, "NMDB_" + collection))
        return true;
    error = JobDatabase::HostError("38501", -443, "SQL0443",
                                   "CPF9898 - Collection " + collection + " not found in library " + library + ".");
    return false;
}
} // namespace

bool JobDatabase::DeleteNmonCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                       const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                       wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    const std::string collection = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    if (!FindNmonCollection(m_db, library, collection, error))
        return false;
    int64_t dropped = 0;
    if (!DropNmonTables(library, collection, error, &dropped))
        return false;
    reply.affectedRows = dropped;
    return true;
}

bool JobDatabase::CopyNmonCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                     const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                     wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    const std::string collection = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    const std::string target = AsciiUpper(jobdb::TrimmedBlanks(values[2]));
    const std::string name = AsciiUpper(jobdb::TrimmedBlanks(values[3]));
    if (!FindRoutineLibrary(m_db, library, error) || !FindRoutineLibrary(m_db, target, error))
        return false;
    const auto fail = [&](const std::string& text)
    {
        error = HostError("38501", -443, "SQL0443", text);
        return false;
    };
    if (!FindNmonCollection(m_db, library, collection, error))
        return false;
    if (!jobdb::IsRoutineObjectName(name))
        return fail("CPF9898 - " + name + " is not a valid collection name.");
    if (HostCatalog::FindFile(m_db, target, "NMDB_" + name))
        return fail("CPF9898 - Collection " + name + " already exists in library " + target + ".");
    const std::vector<std::string> tables = NmonTables(m_db, library, collection);
    int64_t copied = 0;
    for (const std::string& table : tables)
    {
        const std::string copy = table.substr(0, table.size() - collection.size()) + name;
        std::string failure;
        if (!CopyCollectionTable(m_db, library, table, target, copy, failure))
            return fail("CPF9898 - " + table + " not copied: " + failure);
        // The record lies in the table's comment.
        HostCatalog::SetText(m_db, target, copy, "", HostCatalog::Text(m_db, library, table));
        HostSql(m_db, "INSERT OR REPLACE INTO hostsim_comments(library, name, column_name, kind, text) SELECT ?1, ?2, "
                      "column_name, kind, text FROM hostsim_comments WHERE library = ?3 AND name = ?4")
            .Bind(1, target)
            .Bind(2, copy)
            .Bind(3, library)
            .Bind(4, table)
            .Run();
        ++copied;
    }
    reply.affectedRows = copied;
    return true;
}

bool JobDatabase::DropNmonTables(const std::string& library, const std::string& collection, wire::ErrorReply& error,
                                 int64_t* dropped)
{
    const std::vector<std::string> tables = NmonTables(m_db, library, collection);
    std::vector<std::string> drops;
    for (const std::string& table : tables)
        drops.push_back("DROP TABLE " + library + "/" + table);
    if (!RunRoutineSteps(drops, "JobDatabase::DropNmonTables", error))
        return false;
    if (dropped)
        *dropped = static_cast<int64_t>(tables.size());
    return true;
}
