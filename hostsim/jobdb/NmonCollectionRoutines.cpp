// QZKMZRNMDL (library, collection): the product's routine that deletes an imported nmon
// collection: every table of the library named "NM", any text, "_" and the collection.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSqlTranslator.h"
#include "JobCursor.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <string>
#include <vector>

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
    // The collection's data table names it; without one there is no such collection.
    if (!jobdb::IsRoutineObjectName(collection) || !HostCatalog::FindFile(m_db, library, "NMDB_" + collection))
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF9898 - Collection " + collection + " not found in library " + library + ".");
        return false;
    }
    int64_t dropped = 0;
    if (!DropNmonTables(library, collection, error, &dropped))
        return false;
    reply.affectedRows = dropped;
    return true;
}

bool JobDatabase::DropNmonTables(const std::string& library, const std::string& collection, wire::ErrorReply& error,
                                 int64_t* dropped)
{
    std::string escaped;
    for (const char c : collection)
        escaped += c == '_' ? std::string("+_") : std::string(1, c);
    std::vector<std::string> tables;
    jobdb::SelectNames(m_db, "QSYS2/SYSTABLES", "TABLE_NAME", "TABLE_SCHEMA", library,
                       "TABLE_NAME LIKE 'NM%+_" + escaped + "' ESCAPE '+'", tables);
    std::vector<std::string> drops;
    for (const std::string& table : tables)
        drops.push_back("DROP TABLE " + library + "/" + table);
    if (!RunRoutineSteps(drops, "JobDatabase::DropNmonTables", error))
        return false;
    if (dropped)
        *dropped = static_cast<int64_t>(tables.size());
    return true;
}
