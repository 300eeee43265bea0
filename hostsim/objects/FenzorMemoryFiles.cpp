#include "FenzorMemoryFiles.h"

#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"

#include <algorithm>

namespace FenzorMemoryFiles
{
namespace
{
constexpr const char* kDataColumns =
    "INTNUM INTEGER, INTTIME TIMESTAMP, POOLID INTEGER, POOLNAME CHAR(10), PAGES BIGINT";
constexpr const char* kRunColumns = "MBR CHAR(10), STARTTIME TIMESTAMP, SYSOSVRM CHAR(4), \"DESC\" VARCHAR(50), "
                                    "STATUS CHAR(1), CURINT INTEGER, INTERVALS INTEGER, INTDUR INTEGER, "
                                    "NBRPAGES INTEGER, CALLJOB CHAR(26), SYSNAME CHAR(8)";

std::string Reference(const std::string& library, const std::string& name)
{
    return "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor(library, name));
}

bool Exec(sqlite3* db, const std::string& sql, std::string& error)
{
    return HostSqlExec(db, sql.c_str(), error);
}

bool MakeFile(sqlite3* db, const std::string& library, const std::string& name, const char* columns,
              const char* text, std::string& error)
{
    const std::string sqliteTable = HostCatalog::TableNameFor(library, name);
    if (!Exec(db, "CREATE TABLE " + Reference(library, name) + "(" + columns + ")", error) ||
        !HostCatalog::AddObject(db, {library, name, "", "TABLE", Reference(library, name), sqliteTable}, error))
        return false;
    HostCatalog::SetText(db, library, name, "", text);
    return true;
}
} // namespace

bool EnsureDataFile(sqlite3* db, const std::string& library, std::string& error)
{
    if (HostCatalog::FindFile(db, library, kDataFile))
        return true;
    if (!MakeFile(db, library, kDataFile, kDataColumns, "Memory page information", error))
        return false;
    // The collections are its members; the one made with the file goes.
    const auto first = HostMembers::Find(db, library, kDataFile, "*FIRST");
    return !first || HostMembers::Remove(db, *first, error);
}

bool EnsureFiles(sqlite3* db, const std::string& library, std::string& error)
{
    if (!EnsureDataFile(db, library, error))
        return false;
    return HostCatalog::FindFile(db, library, kRunFile) ||
           MakeFile(db, library, kRunFile, kRunColumns, "Memory collections run information", error);
}

bool ResetMember(sqlite3* db, const std::string& library, const std::string& member, std::string& error)
{
    if (const auto found = HostMembers::Find(db, library, kDataFile, member))
        return Exec(db, "DELETE FROM " + found->SqliteName(), error);
    const auto file = HostCatalog::FindFile(db, library, kDataFile);
    if (!file)
    {
        error = std::string(kDataFile) + " not found in " + library;
        return false;
    }
    return HostMembers::Add(db, *file, member, "Memory collection", error);
}

bool WriteRunRow(sqlite3* db, const std::string& library, const RunRow& row, std::string& error)
{
    const std::string table = Reference(library, kRunFile);
    HostSql remove(db, ("DELETE FROM " + table + " WHERE MBR = ?").c_str());
    remove.Bind(1, row.member);
    HostSql insert(db, ("INSERT INTO " + table + " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").c_str());
    insert.Bind(1, row.member)
        .Bind(2, row.start)
        .Bind(3, row.release)
        .Bind(4, row.description)
        .Bind(5, row.status)
        .Bind(6, static_cast<int64_t>(row.currentInterval))
        .Bind(7, static_cast<int64_t>(row.intervals))
        .Bind(8, static_cast<int64_t>(row.duration))
        .Bind(9, static_cast<int64_t>(row.pages))
        .Bind(10, row.callingJob)
        .Bind(11, row.system);
    if (remove.Run() && insert.Run())
        return true;
    error = "the run information of " + row.member + " was not written";
    return false;
}

bool WriteInterval(sqlite3* db, const std::string& library, const std::string& member, int interval,
                   const std::string& time, const std::vector<Pool>& pools, int64_t maxPages, std::string& error)
{
    const auto found = HostMembers::Find(db, library, kDataFile, member);
    if (!found)
    {
        error = "member " + member + " not found";
        return false;
    }
    int64_t left = maxPages;
    for (const Pool& pool : pools)
    {
        if (left <= 0)
            break;
        const int64_t pages = std::min(pool.pages, left);
        left -= pages;
        HostSql insert(db, ("INSERT INTO " + found->SqliteName() + " VALUES(?, ?, ?, ?, ?)").c_str());
        insert.Bind(1, static_cast<int64_t>(interval))
            .Bind(2, time)
            .Bind(3, static_cast<int64_t>(pool.number))
            .Bind(4, pool.name)
            .Bind(5, pages);
        if (!insert.Run())
        {
            error = "interval " + std::to_string(interval) + " of " + member + " was not written";
            return false;
        }
    }
    HostSql progress(db, ("UPDATE " + Reference(library, kRunFile) + " SET CURINT = ? WHERE MBR = ?").c_str());
    progress.Bind(1, static_cast<int64_t>(interval)).Bind(2, member);
    return progress.Run();
}

bool SetStatus(sqlite3* db, const std::string& library, const std::string& member, const std::string& status,
               std::string& error)
{
    HostSql update(db, ("UPDATE " + Reference(library, kRunFile) + " SET STATUS = ? WHERE MBR = ?").c_str());
    update.Bind(1, status).Bind(2, member);
    if (update.Run())
        return true;
    error = "the status of " + member + " was not written";
    return false;
}
} // namespace FenzorMemoryFiles
