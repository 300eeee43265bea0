#include "KnowledgeBaseTables.h"

#include "HostCatalog.h"
#include "HostSql.h"
#include "HostStore.h"

#include <filesystem>
#include <tuple>

namespace
{
const std::tuple<const char*, const char*> kKnowledgeBaseTables[] = {
    {"QAZKMKB1", "DOCID VARCHAR(30) NOT NULL DEFAULT '', TYPE VARCHAR(256), STATUS VARCHAR(50), COMPONENT "
                 "VARCHAR(50), REQUESTOR VARCHAR(256), INTERESTEDPARTIES VARCHAR(1024), \"DESC\" VARCHAR(1024), "
                 "DETAILDESC VARCHAR(32000), CREATIONDATE TIMESTAMP, MODIFIEDDATE TIMESTAMP, URL VARCHAR(1024)"},
    {"QAZKMKBFLD", "FOLDER VARCHAR(256) NOT NULL PRIMARY KEY, FOLDERDESC VARCHAR(1024)"},
    {"QAZKMKBVK", "DOCID VARCHAR(30) NOT NULL, LIBDESC VARCHAR(50), SYS VARCHAR(10), LIB VARCHAR(10), COL "
                  "VARCHAR(10), TASKCOUNT INTEGER, INTERVAL INTEGER, BLOCKENUM INTEGER, PROCS VARCHAR(1024), JOB "
                  "VARCHAR(32), PROBDESC VARCHAR(1024), BLOCKBCKT VARCHAR(50)"},
    {"QAZKMUSERS", "USERNAME VARCHAR(256) NOT NULL, MODIFIEDDATE TIMESTAMP"},
};
} // namespace

namespace KnowledgeBaseTables
{
bool Exist(sqlite3* libraries)
{
    for (const auto& [table, columns] : kKnowledgeBaseTables)
        if (!HostCatalog::Find(libraries, "QUSRSYS", table, ""))
            return false;
    return true;
}

bool Create(sqlite3* libraries, std::string& error)
{
    for (const auto& [table, columns] : kKnowledgeBaseTables)
    {
        if (HostCatalog::Find(libraries, "QUSRSYS", table, ""))
            continue;
        const std::string name = HostCatalog::TableNameFor("QUSRSYS", table);
        const std::string sql =
            "CREATE TABLE IF NOT EXISTS main." + HostCatalog::QuoteIdentifier(name) + "(" + columns + ")";
        if (!HostSqlExec(libraries, sql.c_str(), error) ||
            !HostCatalog::AddObject(
                libraries, {"QUSRSYS", table, "", "TABLE", "main." + HostCatalog::QuoteIdentifier(name), name}, error))
            return false;
    }
    std::error_code code;
    std::filesystem::create_directories(HostStore::IfsRootOf(libraries) + kDocumentFolder + "/0", code);
    if (code)
    {
        error = std::string("cannot create ") + kDocumentFolder + ": " + code.message();
        return false;
    }
    return true;
}
} // namespace KnowledgeBaseTables
