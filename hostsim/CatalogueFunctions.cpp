// The catalogue's table functions over the libraries' metadata: LIBRARY_INFO(library)
// and OBJECT_STATISTICS(library, types [, name]), with the host's columns and types.
#include "CatalogueFunctions.h"

#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"

#include <sqlite3.h>

#include <mutex>

namespace
{
// An argument's value: a literal as written, else the expression evaluated alone.
bool ArgumentValue(sqlite3* db, const HostArgument& argument, std::string& value)
{
    if (argument.isLiteral)
    {
        value = argument.literalValue.toStdString();
        return true;
    }
    HostSql evaluated(db, ("SELECT " + argument.sqliteText.toStdString()).c_str());
    if (!evaluated.Step())
        return false;
    value = evaluated.Text(0);
    return true;
}

std::string Trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return AsciiUpper(text);
}

// The objects of a library as the catalogue knows them: its files (with their members'
// sizes) by the host's object type.
const char* const kObjects = R"SQL(
SELECT o.name AS name, '*FILE' AS type, o.owner AS owner, o.text AS text,
    CASE o.kind WHEN 'TABLE' THEN 'PF' WHEN 'VIEW' THEN 'LF' WHEN 'INDEX' THEN 'LF' ELSE 'DDMF' END AS attribute,
    coalesce((SELECT sum(((m.row_count * 64 + 4095) / 4096 + 1) * 4096) FROM hostsim_members m
        WHERE m.library = o.library AND m.file = o.name), 4096) + 8192 AS size,
    coalesce((SELECT min(m.created) FROM hostsim_members m WHERE m.library = o.library AND m.file = o.name), 0)
        AS created,
    coalesce((SELECT max(max(m.changed, m.created)) FROM hostsim_members m WHERE m.library = o.library
        AND m.file = o.name), 0) AS changed
FROM hostsim_objects o WHERE o.library = ?1 AND o.member = ''
)SQL";

// In the host's zone (host_zone_time is registered on every connection to the libraries).
#define HOST_TIME(column) "CASE WHEN " column " > 0 THEN host_zone_time(" column ") END"

bool LibraryInfo(sqlite3* db, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    std::string library;
    if (call.arguments.size() != 1 || !ArgumentValue(db, call.arguments[0], library))
    {
        failure = "LIBRARY_INFO takes one library name.";
        return false;
    }
    library = Trimmed(library);
    const std::string sql =
        "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
        "(OBJECT_COUNT INTEGER, LIBRARY_SIZE BIGINT, LIBRARY_SIZE_COMPLETE VARCHAR(3), LIBRARY_TYPE VARCHAR(7), "
        "TEXT_DESCRIPTION VARCHAR(50), IASP_NAME VARCHAR(10), IASP_NUMBER SMALLINT, CREATE_AUTHORITY VARCHAR(10), "
        "OBJECT_AUDIT_CREATE VARCHAR(7), JOURNALED VARCHAR(3), JOURNAL_LIBRARY VARCHAR(10), JOURNAL_NAME "
        "VARCHAR(10))";
    if (!HostSqlExec(db, sql.c_str(), failure))
        return false;
    if (!HostCatalog::LibraryExists(db, library))
        return true;
    const std::string fill = "INSERT INTO " + tempTable +
                             " SELECT count(*), coalesce(sum(size), 0) + 16384, 'YES', (SELECT CASE type WHEN '*TEST' "
                             "THEN 'TEST' ELSE 'PROD' END FROM hostsim_libraries WHERE name = ?1), (SELECT text FROM "
                             "hostsim_libraries WHERE name = ?1), '*SYSBAS', 1, '*SYSVAL', '*SYSVAL', 'NO', NULL, NULL "
                             "FROM (" +
                             std::string(kObjects) + ")";
    HostSql insert(db, fill.c_str());
    if (!insert.Bind(1, library).Run())
    {
        failure = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

bool ObjectStatistics(sqlite3* db, const HostTableFunctionCall& call, const std::string& tempTable,
                      std::string& failure)
{
    std::string library;
    std::string types;
    std::string name = "*ALL";
    if (call.arguments.size() < 2 || call.arguments.size() > 3 || !ArgumentValue(db, call.arguments[0], library) ||
        !ArgumentValue(db, call.arguments[1], types) ||
        (call.arguments.size() == 3 && !ArgumentValue(db, call.arguments[2], name)))
    {
        failure = "OBJECT_STATISTICS takes a library, object types and an object name.";
        return false;
    }
    library = Trimmed(library);
    types = Trimmed(types);
    name = Trimmed(name);
    // Types come with or without their asterisk, blank or comma separated; *ALL is every type.
    auto wanted = [&](const std::string& type)
    {
        if (types == "*ALL" || types == "ALL")
            return true;
        const std::string bare = type.substr(1);
        for (size_t start = 0; start < types.size();)
        {
            const size_t end = types.find_first_of(", ", start);
            std::string item = types.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!item.empty() && item[0] == '*')
                item.erase(0, 1);
            if (item == bare)
                return true;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return false;
    };
    const std::string sql =
        "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
        "(OBJNAME VARCHAR(10), OBJTYPE VARCHAR(8), OBJOWNER VARCHAR(10), OBJDEFINER VARCHAR(10), OBJCREATED "
        "TIMESTAMP, OBJSIZE DECIMAL(15,0), OBJTEXT VARCHAR(50), OBJLONGNAME VARCHAR(128), CHANGE_TIMESTAMP TIMESTAMP, "
        "LAST_USED_TIMESTAMP TIMESTAMP, DAYS_USED_COUNT INTEGER, OBJATTRIBUTE VARCHAR(10), OBJLIB VARCHAR(10), "
        "IASP_NUMBER SMALLINT, CREATED_SYSTEM VARCHAR(8), CREATED_SYSTEM_VERSION VARCHAR(9))";
    if (!HostSqlExec(db, sql.c_str(), failure))
        return false;
    if (library == "QSYS" && wanted("*LIB"))
    {
        // The libraries are objects of QSYS.
        const std::string fill =
            "INSERT INTO " + tempTable +
            " SELECT name, '*LIB', owner, owner, NULL, 16384, text, name, NULL, NULL, 0, type, 'QSYS', 1, NULL, NULL "
            "FROM hostsim_libraries WHERE ?1 IN ('*ALL', name)";
        HostSql insert(db, fill.c_str());
        if (!insert.Bind(1, name).Run())
        {
            failure = sqlite3_errmsg(db);
            return false;
        }
    }
    if (!wanted("*FILE") || !HostCatalog::LibraryExists(db, library))
        return true;
    const std::string fill =
        "INSERT INTO " + tempTable +
        " SELECT substr(name, 1, 10), type, owner, owner, " HOST_TIME(
            "created") ", size, text, "
                       "name, " HOST_TIME("changed") ", NULL, 0, attribute, ?1, 1, NULL, NULL FROM (" +
        std::string(kObjects) + ") WHERE ?2 IN ('*ALL', name)";
    HostSql insert(db, fill.c_str());
    if (!insert.Bind(1, library).Bind(2, name).Run())
    {
        failure = sqlite3_errmsg(db);
        return false;
    }
    return true;
}
} // namespace

void RegisterCatalogueTableFunctions()
{
    static std::once_flag registered;
    std::call_once(registered,
                   []
                   {
                       JobDatabase::TableFunctions()["QSYS2/LIBRARY_INFO"] = LibraryInfo;
                       JobDatabase::TableFunctions()["QSYS2/OBJECT_STATISTICS"] = ObjectStatistics;
                   });
}
