// The catalogue's table functions over the libraries' metadata: LIBRARY_INFO(library)
// and OBJECT_STATISTICS(library, types [, name]), with the host's columns and types.
#include "CatalogueFunctions.h"

#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "HostJob.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <mutex>

namespace
{

std::string TrimmedArgument(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return AsciiUpper(text);
}

// Types come with or without their asterisk, blank or comma separated; *ALL is every type.
bool WantedType(const std::string& types, const std::string& type)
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
}

// The objects of a library as the object directory has them; QSYS's include the libraries.
std::vector<HostObjectInfo> LibraryObjects(HostJob& job, const std::string& library, const std::string& name)
{
    if (!HostCatalog::LibraryExists(job.db, library))
        return {};
    return HostObjectDirectory::List(job, library, name, "*ALL");
}

bool LibraryInfo(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    sqlite3* db = job.db;
    std::string library;
    if (call.arguments.size() != 1 || !TableFunctionArgumentValue(db, call.arguments[0], library))
    {
        failure = "LIBRARY_INFO takes one library name.";
        return false;
    }
    library = TrimmedArgument(library);
    const std::string sql =
        "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
        "(OBJECT_COUNT INTEGER, LIBRARY_SIZE BIGINT, LIBRARY_SIZE_COMPLETE VARCHAR(3), LIBRARY_TYPE VARCHAR(7), "
        "TEXT_DESCRIPTION VARCHAR(50), IASP_NAME VARCHAR(10), IASP_NUMBER SMALLINT, CREATE_AUTHORITY VARCHAR(10), "
        "OBJECT_AUDIT_CREATE VARCHAR(7), JOURNALED VARCHAR(3), JOURNAL_LIBRARY VARCHAR(10), JOURNAL_NAME "
        "VARCHAR(10))";
    if (!HostSqlExec(db, sql.c_str(), failure))
        return false;
    const auto entry = HostObjectDirectory::Find(job, "QSYS", library, "*LIB");
    if (!entry)
        return true;
    int64_t count = 0;
    int64_t size = entry->size;
    for (const HostObjectInfo& object : LibraryObjects(job, library, "*ALL"))
        if (object.type != "*LIB")
        {
            ++count;
            size += object.size;
        }
    HostSql insert(db, ("INSERT INTO " + tempTable +
                        " VALUES(?1, ?2, 'YES', ?3, ?4, ?5, ?6, ?7, '*SYSVAL', 'NO', NULL, NULL)")
                           .c_str());
    const HostCatalog::LibraryAttributes attributes = HostCatalog::AttributesOf(db, library);
    if (!insert.Bind(1, count)
             .Bind(2, size)
             .Bind(3, entry->attribute)
             .Bind(4, entry->text)
             .Bind(5, attributes.aspDevice)
             .Bind(6, static_cast<int64_t>(attributes.asp))
             .Bind(7, attributes.createAuthority)
             .Run())
    {
        failure = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

bool ObjectStatistics(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable,
                      std::string& failure)
{
    sqlite3* db = job.db;
    std::string library;
    std::string types;
    std::string name = "*ALL";
    if (call.arguments.size() < 2 || call.arguments.size() > 3 || !TableFunctionArgumentValue(db, call.arguments[0], library) ||
        !TableFunctionArgumentValue(db, call.arguments[1], types) ||
        (call.arguments.size() == 3 && !TableFunctionArgumentValue(db, call.arguments[2], name)))
    {
        failure = "OBJECT_STATISTICS takes a library, object types and an object name.";
        return false;
    }
    library = TrimmedArgument(library);
    types = TrimmedArgument(types);
    name = TrimmedArgument(name);
    const std::string sql =
        "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
        "(OBJNAME VARCHAR(10), OBJTYPE VARCHAR(8), OBJOWNER VARCHAR(10), OBJDEFINER VARCHAR(10), OBJCREATED "
        "TIMESTAMP, OBJSIZE DECIMAL(15,0), OBJTEXT VARCHAR(50), OBJLONGNAME VARCHAR(128), CHANGE_TIMESTAMP TIMESTAMP, "
        "LAST_USED_TIMESTAMP TIMESTAMP, DAYS_USED_COUNT INTEGER, OBJATTRIBUTE VARCHAR(10), OBJLIB VARCHAR(10), "
        "IASP_NUMBER SMALLINT, CREATED_SYSTEM VARCHAR(8), CREATED_SYSTEM_VERSION VARCHAR(9))";
    if (!HostSqlExec(db, sql.c_str(), failure))
        return false;
    // Times in the host's zone (host_zone_time is registered on every connection to the libraries).
    const std::string fill = "INSERT INTO " + tempTable +
                             " VALUES(?10, ?2, ?3, ?3, host_zone_time(?4), ?5, ?6, ?1, "
                             "host_zone_time(?7), NULL, 0, ?8, ?9, 1, NULL, NULL)";
    for (const HostObjectInfo& object : LibraryObjects(job, library, name))
    {
        if (!WantedType(types, object.type))
            continue;
        HostSql insert(db, fill.c_str());
        if (!insert.Bind(1, object.name)
                 .Bind(2, object.type)
                 .Bind(3, object.owner)
                 .Bind(4, object.created)
                 .Bind(5, object.size)
                 .Bind(6, object.text)
                 .Bind(7, object.changed)
                 .Bind(8, object.attribute)
                 .Bind(9, library)
                 .Bind(10, object.type == "*FILE" ? HostCatalog::SystemNameOf(db, library, object.name)
                                                  : object.name.substr(0, 10))
                 .Run())
        {
            failure = sqlite3_errmsg(db);
            return false;
        }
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
                       HostTableFunctions()["QSYS2/LIBRARY_INFO"] = LibraryInfo;
                       HostTableFunctions()["QSYS2/OBJECT_STATISTICS"] = ObjectStatistics;
                   });
}
