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
std::string Trimmed(std::string text)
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
        values[slot] = Trimmed(values[slot]);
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

// The server library's object list: objects of a library (*ALL: every one) by name and type.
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
    if (!CreateResult(job.db, tempTable,
                      "LIB VARCHAR(10), OBJNAME VARCHAR(10), OBJTYPE VARCHAR(10), OBJATTR VARCHAR(10), OBJTEXT "
                      "VARCHAR(50)",
                      failure))
        return false;
    for (const HostObjectInfo& object : HostObjectDirectory::List(job, library, name, type))
    {
        const std::string systemName = object.type == "*FILE"
                                           ? HostCatalog::SystemNameOf(job.db, object.library, object.name)
                                           : object.name.substr(0, 10);
        HostSql insert(job.db, ("INSERT INTO " + tempTable + " VALUES(?, ?, ?, ?, ?)").c_str());
        if (!insert.Bind(1, object.library)
                 .Bind(2, systemName)
                 .Bind(3, object.type)
                 .Bind(4, object.attribute)
                 .Bind(5, object.text)
                 .Run())
        {
            failure = sqlite3_errmsg(job.db);
            return false;
        }
    }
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
