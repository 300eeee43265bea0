#include "ServerModelFiles.h"

#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"

namespace ServerModelFiles
{
bool Create(sqlite3* db, std::string& error)
{
    return CreateConditionsFile(db, "ROVADEZ", error) && CreateMonitorSystemsFile(db, "ROVADEZ", error);
}

bool CreateMonitorSystemsFile(sqlite3* db, const std::string& library, std::string& error)
{
    const std::string file = "DURIREZAZ";
    if (HostCatalog::Find(db, library, file, ""))
        return true;
    const std::string table = HostCatalog::TableNameFor(library, file);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    const std::string create =
        "CREATE TABLE " + reference + "(MONITOR CHAR(10) NOT NULL, COLTYPE CHAR(2) NOT NULL, SYSTEM CHAR(255))";
    if (!HostSqlExec(db, create.c_str(), error) ||
        !HostCatalog::AddObject(db, {library, file, "", "TABLE", reference, table}, error))
        return false;
    HostCatalog::SetText(db, library, file, "", "Partitions of the monitors");
    return true;
}

bool CreateConditionsFile(sqlite3* db, const std::string& library, std::string& error)
{
    const std::string file = "QAZKMVKRD";
    if (HostCatalog::Find(db, library, file, ""))
        return true;
    const std::string table = HostCatalog::TableNameFor(library, file);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    const std::string create = "CREATE TABLE " + reference + "(" + HostMembers::SourceFileColumns(92) + ")";
    if (!HostSqlExec(db, create.c_str(), error) ||
        !HostCatalog::AddObject(db, {library, file, "", "TABLE", reference, table}, error))
        return false;
    HostCatalog::SetText(db, library, file, "", "Rule conditions");
    HostMembers::SetMaxMembers(db, library, file, 0);
    const auto first = HostMembers::Find(db, library, file, "*FIRST");
    return !first || HostMembers::Remove(db, *first, error);
}
} // namespace ServerModelFiles
