// The server library's situation analyses of one collection, named by a key of its library
// (characters 1-10) and its name (11-20): QZKMVKA3 and QZKMCSA3 make the collection's
// situations table empty, QZKMVKAU2 and QZKMCSAU2 add the rows one situation's query finds;
// and the masking of a system collection's job names for a demonstration.
#include "AnalysisComments.h"
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobCursor.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <sqlite3.h>

#include <cstring>
#include <utility>
#include <vector>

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

bool JobDatabase::SituationArguments(const NativeRoutine& routine, const HostSqlResult& statement,
                                     const wire::ParameterSet& parameters, std::vector<std::string>& values,
                                     std::string& library, std::string& collection, wire::ErrorReply& error)
{
    return RoutineArguments(routine, statement, parameters, values, error) &&
           SituationKey(m_db, values[0], library, collection, error);
}

bool JobDatabase::CreateSituationsTable(const NativeRoutine& routine, const HostSqlResult& statement,
                                        const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                        wire::ErrorReply& error)
{
    const SituationTable* table = TableOf(routine.collector);
    std::vector<std::string> values;
    std::string library;
    std::string collection;
    if (!table || !SituationArguments(routine, statement, parameters, values, library, collection, error))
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
    if (create == "Y")
    {
        if (!RemakeTable(library, table->prefix + collection, table->columns, error))
            return false;
        AnalysisComments::Set(m_db, library, table->prefix + collection, collection, "Situation analysis");
    }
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
    if (!table || !SituationArguments(routine, statement, parameters, values, library, collection, error))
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
    jobdb::ReplaceEvery(query, "<<LIBNAME>>", library);
    jobdb::ReplaceEvery(query, "<<MBRNAME>>", collection);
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

namespace
{
// The system collector's job files and the name columns each holds.
struct JobNameFile
{
    const char* file;
    std::vector<const char*> users;
};
const JobNameFile kJobNameFiles[] = {
    {"QAPMJOBMI", {"JBUSER", "JBCUSR"}}, {"QAPMJOBOS", {"JBUSER"}}, {"QAPMJOBWT", {"JBUSER"}}};

// A member of an older release's layout may lack a column.
bool HasColumn(sqlite3* db, const std::string& table, const char* column)
{
    sqlite3_stmt* statement = nullptr;
    const std::string sql = std::string("SELECT ") + column + " FROM " + table + " LIMIT 0";
    const bool found = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK;
    sqlite3_finalize(statement);
    return found;
}
} // namespace

// QZKMCSXRF1: the job and user names of a system collection's job files replaced, alike in
// every file, by JOBnnnnnnn and USRnnnnnnn in the order of the names.
bool JobDatabase::MaskSystemCollectionJobs(const NativeRoutine& routine, const HostSqlResult& statement,
                                           const wire::ParameterSet& parameters, JobCursor&,
                                           wire::ResultReply& reply, wire::ErrorReply& error)
{
    std::string library;
    std::string collection;
    if (!CollectionArguments(routine, statement, parameters, library, collection, error))
        return false;
    std::vector<std::pair<std::string, std::vector<const char*>>> members;
    for (const JobNameFile& file : kJobNameFiles)
        if (const auto member =
                IsRoutineObjectName(collection) ? HostMembers::Find(m_db, library, file.file, collection) : std::nullopt;
            member && HasColumn(m_db, member->SqliteName(), "JBNAME"))
        {
            std::vector<const char*> users;
            for (const char* column : file.users)
                if (HasColumn(m_db, member->SqliteName(), column))
                    users.push_back(column);
            members.emplace_back(member->SqliteName(), users);
        }
    if (members.empty())
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF9898 - Collection " + collection + " has no job files in library " + library + ".");
        return false;
    }
    // One numbering of the names over all the files, jobs and users apart.
    std::string jobs;
    std::string users;
    for (const auto& [table, columns] : members)
    {
        jobs += std::string(jobs.empty() ? "" : " UNION ") + "SELECT JBNAME AS N FROM " + table;
        for (const char* column : columns)
            users += std::string(users.empty() ? "" : " UNION ") + "SELECT " + column + " AS N FROM " + table;
    }
    std::vector<std::string> steps = {
        "DROP TABLE IF EXISTS temp.QZKMMASKJ", "DROP TABLE IF EXISTS temp.QZKMMASKU",
        "CREATE TEMP TABLE QZKMMASKJ AS SELECT N, 'JOB' || printf('%07d', ROW_NUMBER() OVER (ORDER BY N)) AS M FROM (" +
            jobs + ")",
        "CREATE TEMP TABLE QZKMMASKU AS SELECT N, 'USR' || printf('%07d', ROW_NUMBER() OVER (ORDER BY N)) AS M FROM (" +
            users + ")"};
    for (const auto& [table, columns] : members)
    {
        std::string update = "UPDATE " + table + " SET JBNAME = (SELECT M FROM temp.QZKMMASKJ WHERE N = JBNAME)";
        for (const char* column : columns)
            update += std::string(", ") + column + " = (SELECT M FROM temp.QZKMMASKU WHERE N = " + column + ")";
        steps.push_back(update);
    }
    steps.push_back("DROP TABLE temp.QZKMMASKJ");
    steps.push_back("DROP TABLE temp.QZKMMASKU");
    for (const std::string& step : steps)
    {
        std::string failure;
        if (!HostSqlExec(m_db, step.c_str(), failure))
        {
            HOSTSIM_LOG(Error, step + ": " + failure, "JobDatabase::MaskSystemCollectionJobs");
            error = HostError("58004", -901, "SQL0901", "SQL system error.");
            return false;
        }
    }
    reply.affectedRows = 0;
    return true;
}
