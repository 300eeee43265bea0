#include "TableInfoFunctions.h"

#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostJob.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <mutex>

namespace
{
std::string TableInfoTrimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return AsciiUpper(text);
}

// The arguments by their names (NAME => value) or, unnamed, by their places.
bool NamedArguments(sqlite3* db, const HostTableFunctionCall& call, const std::vector<std::string>& names,
                    std::vector<std::string>& values)
{
    values.assign(names.size(), std::string());
    std::vector<bool> given(names.size(), false);
    for (size_t i = 0; i < call.arguments.size(); ++i)
    {
        size_t slot = i;
        if (!call.arguments[i].name.isEmpty())
        {
            slot = names.size();
            for (size_t n = 0; n < names.size(); ++n)
                if (AsciiUpper(call.arguments[i].name.toStdString()) == names[n])
                    slot = n;
        }
        if (slot >= names.size() || given[slot] || !TableFunctionArgumentValue(db, call.arguments[i], values[slot]))
            return false;
        values[slot] = TableInfoTrimmed(values[slot]);
        given[slot] = true;
    }
    for (bool wasGiven : given)
        if (!wasGiven)
            return false;
    return true;
}

bool CreateResult(sqlite3* db, const std::string& tempTable, const char* columns, std::string& failure)
{
    const std::string sql = "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable + "(" + columns + ")";
    return HostSqlExec(db, sql.c_str(), failure);
}

// The host builds no maintained temporary index here (its optimizer is SQLite's), so the
// list is always empty; a missing table is no error, as on the host.
bool MtiInfo(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    std::vector<std::string> values;
    if (!NamedArguments(job.db, call, {"TABLE_SCHEMA", "TABLE_NAME"}, values))
    {
        failure = "MTI_INFO takes a library and a table name.";
        return false;
    }
    return CreateResult(job.db, tempTable,
                        "TABLE_SCHEMA VARCHAR(128), TABLE_NAME VARCHAR(128), TABLE_PARTITION VARCHAR(128), "
                        "MTI_SIZE BIGINT, MTI_USED_COUNT INTEGER, MTI_USED_FOR_STATS_COUNT INTEGER, LAST_MTI_USED "
                        "TIMESTAMP, LAST_MTI_USED_FOR_STATS TIMESTAMP, REFERENCE_COUNT INTEGER, STATE VARCHAR(12), "
                        "CREATE_TIME TIMESTAMP, LAST_BUILD_START_TIME TIMESTAMP, LAST_BUILD_END_TIME TIMESTAMP, "
                        "REBUILD_COUNT INTEGER, KEY_DEFINITION VARCHAR(10000), SYSTEM_TABLE_SCHEMA VARCHAR(10), "
                        "SYSTEM_TABLE_NAME VARCHAR(10), SYSTEM_TABLE_MEMBER VARCHAR(10)",
                        failure);
}

bool RelatedObjects(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable,
                    std::string& failure)
{
    std::vector<std::string> values;
    if (!NamedArguments(job.db, call, {"LIBRARY_NAME", "FILE_NAME"}, values))
    {
        failure = "RELATED_OBJECTS takes LIBRARY_NAME and FILE_NAME.";
        return false;
    }
    if (!CreateResult(job.db, tempTable,
                      "SOURCE_SCHEMA_NAME VARCHAR(128), SOURCE_SQL_NAME VARCHAR(128), SQL_OBJECT_TYPE VARCHAR(24), "
                      "SCHEMA_NAME VARCHAR(128), SQL_NAME VARCHAR(128), LIBRARY_NAME VARCHAR(10), SYSTEM_NAME "
                      "VARCHAR(10), OBJECT_OWNER VARCHAR(10), LONG_COMMENT VARCHAR(2000), OBJECT_TEXT VARCHAR(50), "
                      "LAST_ALTERED TIMESTAMP",
                      failure))
        return false;
    HostSql fill(job.db, ("INSERT INTO " + tempTable +
                          " SELECT base_library, base_name, CASE dep_kind WHEN 'LOGICAL' THEN 'LOGICAL FILE' ELSE "
                          "dep_kind END, dep_library, dep_name, dep_library, dep_system, dep_owner, NULL, dep_text, "
                          "NULL FROM hostsim_dependencies WHERE base_library = ?1 AND base_system = ?2 ORDER BY "
                          "dep_library, dep_name")
                             .c_str());
    if (!fill.Bind(1, values[0]).Bind(2, values[1]).Run())
    {
        failure = sqlite3_errmsg(job.db);
        return false;
    }
    return true;
}

// The extra condition the object list applies over its own rows: one condition, never a
// second statement.
bool OneCondition(const std::string& condition)
{
    // A quote toggles in and out of a literal or name; a doubled one toggles twice.
    char quote = 0;
    for (const char c : condition)
        if (quote)
            quote = c == quote ? 0 : quote;
        else if (c == '\'' || c == '"')
            quote = c;
        else if (c == ';')
            return false;
    return true;
}

// The server library's object list: objects of a library (*ALL: every one) by name and type,
// with the directory's owner, times and size, and the rows that meet the extra condition
// (" AND ..." over the list's columns, or empty).
bool ObjectList(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    std::vector<std::string> values;
    if (!NamedArguments(job.db, call, {"NAME", "TYPE", "LIBRARY", "OPTIONS"}, values))
    {
        failure = "VAVEROVEVI takes an object name, a type, a library and options.";
        return false;
    }
    if (!HostCatalog::LibraryExists(job.db, "QZKMGUI"))
    {
        failure = "VAVEROVEVI in QZKMGUI type *N not found.";
        return false;
    }
    const std::string& name = values[0].empty() ? std::string("*ALL") : values[0];
    const std::string& type = values[1].empty() ? std::string("*ALL") : values[1];
    const std::string& library = values[2].empty() ? std::string("*ALL") : values[2];
    // The condition keeps its case: its literals compare as written.
    std::string condition = values[3];
    if (call.arguments.size() == 4 && call.arguments[3].name.isEmpty())
        TableFunctionArgumentValue(job.db, call.arguments[3], condition);
    if (!OneCondition(condition))
    {
        failure = "Token ; was not valid. Valid tokens: AND OR.";
        return false;
    }
    if (!CreateResult(job.db, tempTable,
                      "LIB VARCHAR(10), OBJLIB VARCHAR(10), OBJNAME VARCHAR(10), OBJTYPE VARCHAR(10), OBJATTR "
                      "VARCHAR(10), OBJTEXT VARCHAR(50), OBJOWNER VARCHAR(10), OBJDEFINER VARCHAR(10), OBJCREATED "
                      "TIMESTAMP, CHANGE_TIMESTAMP TIMESTAMP, KBSIZE BIGINT, IASP_NUMBER SMALLINT, DAYS_USED_COUNT "
                      "INTEGER, CREATED_SYSTEM VARCHAR(8), CREATED_SYSTEM_VERSION VARCHAR(9), LICENSED_PROGRAM "
                      "VARCHAR(7), LICENSED_PROGRAM_VERSION VARCHAR(9), COMPILER VARCHAR(7), COMPILER_VERSION "
                      "VARCHAR(9), OBJECT_CONTROL_LEVEL VARCHAR(8), PTF_NUMBER VARCHAR(7), APAR_ID VARCHAR(7), "
                      "USER_DEFINED_ATTRIBUTE VARCHAR(10), ALLOW_CHANGE_BY_PROGRAM VARCHAR(3), CHANGED_BY_PROGRAM "
                      "VARCHAR(3), COMPRESSED VARCHAR(1), PRIMARY_GROUP VARCHAR(10), STORAGE_FREED VARCHAR(3), "
                      "OVERFLOW_STORAGE VARCHAR(3), OBJECT_DOMAIN VARCHAR(7), OBJECT_AUDIT VARCHAR(7), OBJECT_SIGNED "
                      "VARCHAR(3)",
                      failure))
        return false;
    // Times in the host's zone (host_zone_time is registered on every connection to the libraries).
    const std::string fill = "INSERT INTO " + tempTable +
                             " VALUES(?1, ?1, ?2, ?3, ?4, ?5, ?6, ?6, host_zone_time(?7), host_zone_time(?8), ?9, 1, "
                             "0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'YES', 'NO', 'N', "
                             "'*NONE', 'NO', 'NO', ?10, '*NONE', 'NO')";
    // One transaction for the whole list: a commit for each row would write the temporary
    // storage's journal every time.
    HostSqlSavepoint savepoint(job.db, "object_list");
    // A generic library ("AB*") is matched as a generic name is.
    const bool genericLibrary = library != "*ALL" && library.back() == '*';
    for (const HostObjectInfo& object :
         HostObjectDirectory::List(job, genericLibrary ? std::string("*ALL") : library, name, type))
    {
        if (genericLibrary && !HostObjectDirectory::MatchesName(library, object.library))
            continue;
        const std::string systemName = object.type == "*FILE"
                                           ? HostCatalog::SystemNameOf(job.db, object.library, object.name)
                                           : object.name.substr(0, 10);
        HostSql insert(job.db, fill.c_str());
        if (!insert.Bind(1, object.library)
                 .Bind(2, systemName)
                 .Bind(3, object.type)
                 .Bind(4, object.attribute)
                 .Bind(5, object.text)
                 .Bind(6, object.owner)
                 .Bind(7, object.created)
                 .Bind(8, object.changed)
                 .Bind(9, (object.size + 1023) / 1024)
                 .Bind(10, std::string(object.type == "*PGM" || object.type == "*SRVPGM" ? "*USER" : "*SYSTEM"))
                 .Run())
        {
            failure = sqlite3_errmsg(job.db);
            return false;
        }
    }
    const std::string keep = "DELETE FROM " + tempTable + " WHERE NOT (1=1 " + condition + ")";
    if (!condition.empty() && !HostSqlExec(job.db, keep.c_str(), failure))
        return false;
    savepoint.Release();
    return true;
}
} // namespace

void RegisterTableInfoFunctions()
{
    static std::once_flag registered;
    std::call_once(registered,
                   []
                   {
                       HostTableFunctions()["QSYS2/MTI_INFO"] = MtiInfo;
                       HostTableFunctions()["SYSTOOLS/RELATED_OBJECTS"] = RelatedObjects;
                       HostTableFunctions()["QZKMGUI/VAVEROVEVI"] = ObjectList;
                   });
}
