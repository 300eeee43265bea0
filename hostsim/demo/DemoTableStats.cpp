#include "DemoTableStats.h"

#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"

#include <cstdio>
#include <random>
#include <vector>

namespace
{
struct DemoMember
{
    const char* name;
    int rows;
    int64_t reads;
    int64_t opens;
};

struct DemoTable
{
    const char* name;
    const char* text;
    bool solidState;
    std::vector<DemoMember> members;
};

const std::vector<DemoTable>& Tables()
{
    static const std::vector<DemoTable> tables = {
        {"CUSTOMER", "Customer master", false, {{"CUSTOMER", 40, 9000, 120}}},
        {"ORDHIST", "Order history", false, {{"Y2025", 60, 20000, 300}, {"Y2026", 25, 4000, 80}}},
        {"ITEMS", "Item master", true, {{"ITEMS", 30, 3000, 60}}},
        {"ARCHIVE", "Archived orders", false, {{"ARCHIVE", 0, 0, 0}}},
    };
    return tables;
}

// A physical file of the library with its members, rows and counters.
bool AddStatsTable(sqlite3* db, const std::string& library, const DemoTable& table, std::string& error)
{
    const std::string sqliteTable = HostCatalog::TableNameFor(library, table.name);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(sqliteTable);
    if (!RunDemoStatement(db, "CREATE TABLE " + reference + "(KEYFLD INTEGER NOT NULL, DATAFLD CHAR(20))", {}, error))
        return false;
    const HostObjectEntry file{library, table.name, "", "TABLE", reference, sqliteTable};
    if (!HostCatalog::AddObject(db, file, error))
        return false;
    HostCatalog::SetText(db, library, table.name, "", table.text);
    for (size_t i = 0; i < table.members.size(); ++i)
    {
        const DemoMember& member = table.members[i];
        std::optional<HostMember> found;
        if (i == 0)
        {
            const auto first = HostMembers::Find(db, library, table.name, "*FIRST");
            if (!first || !HostMembers::Rename(db, *first, member.name))
                return (error = "no first member of " + library + "/" + table.name), false;
        }
        else if (!HostMembers::Add(db, file, member.name, std::string(), error))
            return false;
        found = HostMembers::Find(db, library, table.name, member.name);
        if (!found)
            return (error = "no member " + std::string(member.name)), false;
        for (int row = 1; row <= member.rows; ++row)
            if (!RunDemoStatement(db, "INSERT INTO " + found->SqliteName() + " VALUES(?, ?)",
                                  {std::to_string(row), std::string(member.name) + " row " + std::to_string(row)},
                                  error))
                return false;
        if (!RunDemoStatement(db,
                              "UPDATE hostsim_members SET row_count = ?, reads = ?, opens = ?, inserts = ?, "
                              "updates = ?, used = CASE WHEN ? > 0 THEN created ELSE 0 END WHERE sqlite_table = ?",
                              {std::to_string(member.rows), std::to_string(member.reads), std::to_string(member.opens),
                               std::to_string(member.rows), std::to_string(member.opens / 4),
                               std::to_string(member.opens), found->sqliteTable},
                              error))
            return false;
        if (table.solidState)
            HostMembers::SetMediaPreference(db, *found, 255);
    }
    return true;
}
// Library TBLSTATS: statistics snapshots as the product's capture programs leave them, a
// table snapshot with its delta, one without, and a member snapshot with its delta.
bool AddSnapshotTable(sqlite3* db, const std::string& library, const std::string& name, std::string& error)
{
    const std::string sqliteTable = HostCatalog::TableNameFor(library, name);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(sqliteTable);
    if (!RunDemoStatement(db,
                          "CREATE TABLE " + reference +
                              "(TABLE_SCHEMA VARCHAR(128), TABLE_NAME VARCHAR(128), RANDOM_READS BIGINT, "
                              "LOGICAL_READS BIGINT, OPEN_OPERATIONS BIGINT)",
                          {}, error) ||
        !HostCatalog::AddObject(db, {library, name, "", "TABLE", reference, sqliteTable}, error))
        return false;
    HostCatalog::MarkSqlTable(db, library, name);
    return true;
}

bool AddSnapshots(sqlite3* db, std::string& error)
{
    if (!HostCatalog::AddLibrary(db, "TBLSTATS", "*PROD", "Table statistics snapshots", error))
        return false;
    const char* const tables[] = {"QAZKMDBTBSNAP_MONDAY", "QAZKMDBTB_MONDAY", "QAZKMDBTBSNAP_TUESDAY",
                                  "QAZKMDBMBSNAP_MONDAY", "QAZKMDBMB_MONDAY"};
    for (const char* name : tables)
    {
        if (!AddSnapshotTable(db, "TBLSTATS", name, error))
            return false;
        const std::string reference =
            "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("TBLSTATS", name));
        for (const DemoTable& table : Tables())
            if (!RunDemoStatement(db, "INSERT INTO " + reference + " VALUES('APPDATA', ?, ?, ?, ?)",
                                  {table.name, std::to_string(table.members[0].reads / 2),
                                   std::to_string(table.members[0].reads), std::to_string(table.members[0].opens)},
                                  error))
                return false;
    }
    return true;
}

// Library TBLSNAPS: that many empty table snapshots without deltas, each changed at a time
// of its own, the oldest first.
bool AddManySnapshots(sqlite3* db, int count, int64_t now, std::string& error)
{
    // Each new table makes the database read its whole schema again: with thousands of them
    // the schema must stay in the page cache (64 MB here), or making them takes minutes.
    if (!RunDemoStatement(db, "PRAGMA cache_size = -65536", {}, error) || !RunDemoStatement(db, "BEGIN", {}, error))
        return false;
    bool ok = HostCatalog::AddLibrary(db, "TBLSNAPS", "*PROD", "Many table snapshots", error);
    // The members' change triggers come in one go at the end.
    HostMembers::DeferTriggers(db);
    char name[32];
    for (int i = 1; ok && i <= count; ++i)
    {
        std::snprintf(name, sizeof name, "QAZKMDBTBSNAP_S%05d", i);
        const std::string changed = std::to_string(now - 60 * static_cast<int64_t>(count - i + 1));
        ok = AddSnapshotTable(db, "TBLSNAPS", name, error) &&
             RunDemoStatement(db,
                              "UPDATE hostsim_members SET created = ?, changed = ? WHERE library = 'TBLSNAPS' AND "
                              "file = ?",
                              {changed, changed, name}, error);
    }
    ok = HostMembers::WriteDeferredTriggers(db, error) && ok;
    return EndDemoUnit(db, ok, error);
}
} // namespace

namespace DemoTableStats
{
bool Generate(sqlite3* db, uint32_t seed, int manyTables, int snapshotTables, int64_t now, std::string& error)
{
    if (!HostCatalog::AddLibrary(db, "APPDATA", "*PROD", "Application data", error))
        return false;
    for (const DemoTable& table : Tables())
        if (!AddStatsTable(db, "APPDATA", table, error))
            return false;
    if (!AddSnapshots(db, error))
        return false;
    if (snapshotTables > 0 && !AddManySnapshots(db, snapshotTables, now, error))
        return false;
    if (manyTables <= 0)
        return true;
    if (!HostCatalog::AddLibrary(db, "TBLMANY", "*PROD", "Many tables", error))
        return false;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> reads(0, 100000);
    char name[16];
    for (int i = 1; i <= manyTables; ++i)
    {
        std::snprintf(name, sizeof name, "T%05d", i % 100000);
        const int64_t count = reads(random);
        const DemoTable table{name, "Generated table", i % 10 == 0, {{name, 1, count, count / 50}}};
        if (!AddStatsTable(db, "TBLMANY", table, error))
            return false;
    }
    return true;
}
} // namespace DemoTableStats
