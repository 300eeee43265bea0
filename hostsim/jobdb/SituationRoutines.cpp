// The server library's situation analyses of one collection, named by a key of its library
// (characters 1-10) and its name (11-20): QZKMVKA3 and QZKMCSA3 make the collection's
// situations table empty, QZKMVKAU2 and QZKMCSAU2 add the rows one situation's query finds.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSqlTranslator.h"
#include "JobCursor.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <cstring>

using jobdb::IsRoutineObjectName;
using jobdb::TrimmedBlanks;

namespace
{
struct SituationTable
{
    const char* collector;
    const char* prefix;
    // The file whose member the collection must have.
    const char* required;
    const char* columns;
};

const SituationTable kSituationTables[] = {
    {"VK", "QAZKMVKANL_DTL_", "QAPYVKSTS", "(ID INTEGER, INTERVAL INTEGER, TASKCOUNT BIGINT, TOTAL BIGINT)"},
    {"CS", "QAZKMCSANL_", "QAPMSYSTEM",
     "(ID INTEGER, INTERVAL INTEGER, OBJID CHAR(10), OBJIDTYPE CHAR(4), VALUE DECIMAL(15,2), TOTAL DECIMAL(15,0))"},
};

const SituationTable* TableOf(const char* collector)
{
    for (const SituationTable& table : kSituationTables)
        if (collector && std::strcmp(table.collector, collector) == 0)
            return &table;
    return nullptr;
}

void FillMarker(std::string& text, const std::string& marker, const std::string& value)
{
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}
// The key's library, which must exist, and collection, which must be a name.
bool SituationKey(sqlite3* db, const std::string& key, std::string& library, std::string& collection,
                         wire::ErrorReply& error)
{
    library = AsciiUpper(TrimmedBlanks(key.substr(0, 10)));
    collection = AsciiUpper(TrimmedBlanks(key.size() > 10 ? key.substr(10, 10) : std::string()));
    if (!IsRoutineObjectName(library) || !HostCatalog::LibraryExists(db, library))
    {
        error = JobDatabase::HostError("38501", -443, "SQL0443", "CPF9810 - Library " + library + " not found.");
        return false;
    }
    if (!IsRoutineObjectName(collection))
    {
        error = JobDatabase::HostError("38501", -443, "SQL0443", "CPF3C27 - Member name " + collection + " not valid.");
        return false;
    }
    return true;
}
} // namespace

bool JobDatabase::CreateSituationsTable(const NativeRoutine& routine, const HostSqlResult& statement,
                                        const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                        wire::ErrorReply& error)
{
    const SituationTable* table = TableOf(routine.collector);
    std::vector<std::string> values;
    std::string library;
    std::string collection;
    if (!table || !RoutineArguments(routine, statement, parameters, values, error) ||
        !SituationKey(m_db, values[0], library, collection, error))
        return false;
    const std::string create = AsciiUpper(TrimmedBlanks(values[1]));
    if (create != "Y" && create != "N")
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - Create flag " + values[1] + " not valid.");
        return false;
    }
    if (!HostMembers::Find(m_db, library, table->required, collection))
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF9898 - Collection " + collection + " has no " + table->required + " member in library " +
                              library + ".");
        return false;
    }
    if (create == "Y" && !RemakeTable(library, table->prefix + collection, table->columns, error))
        return false;
    reply.affectedRows = 0;
    return true;
}

bool JobDatabase::RunSituation(const NativeRoutine& routine, const HostSqlResult& statement,
                               const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                               wire::ErrorReply& error)
{
    const SituationTable* table = TableOf(routine.collector);
    std::vector<std::string> values;
    std::string library;
    std::string collection;
    if (!table || !RoutineArguments(routine, statement, parameters, values, error) ||
        !SituationKey(m_db, values[0], library, collection, error))
        return false;
    const std::string situations = table->prefix + collection;
    if (!HostCatalog::Find(m_db, library, situations, ""))
    {
        error = HostError("42704", -204, "SQL0204", situations + " in " + library + " type *FILE not found.");
        return false;
    }
    // Only a query's rows can go into the table.
    std::string query = TrimmedBlanks(values[1]);
    if (AsciiUpper(query.substr(0, 7)) != "SELECT " && AsciiUpper(query.substr(0, 5)) != "WITH ")
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - The situation statement is not a query.");
        return false;
    }
    FillMarker(query, "<<LIBNAME>>", library);
    FillMarker(query, "<<MBRNAME>>", collection);
    if (!MakeCollectionAliases(routine.collector, library, collection, error))
        return false;
    HostSqlResult insert;
    JobCursor ignored;
    wire::ResultReply inserted;
    if (!Translate("INSERT INTO " + library + "/" + situations + " " + query, insert, error) ||
        !Run(insert, {}, ignored, inserted, error))
        return false;
    reply.affectedRows = inserted.affectedRows;
    return true;
}
