#include "HostMembers.h"

#include "HostCatalog.h"
#include "HostSql.h"
#include "HostWriteUnit.h"

#include <sqlite3.h>

#include <ctime>
#include <map>
#include <mutex>
#include <vector>

namespace
{
const char* const kMemberSchema = R"SQL(
CREATE TABLE IF NOT EXISTS hostsim_members(library TEXT NOT NULL, file TEXT NOT NULL, member TEXT NOT NULL,
    sqlite_table TEXT NOT NULL UNIQUE, text TEXT NOT NULL DEFAULT '', position INTEGER NOT NULL,
    created INTEGER NOT NULL DEFAULT 0, changed INTEGER NOT NULL DEFAULT 0, used INTEGER NOT NULL DEFAULT 0,
    days_used INTEGER NOT NULL DEFAULT 0, opens INTEGER NOT NULL DEFAULT 0, inserts INTEGER NOT NULL DEFAULT 0,
    updates INTEGER NOT NULL DEFAULT 0, deletes INTEGER NOT NULL DEFAULT 0, reads INTEGER NOT NULL DEFAULT 0,
    row_count INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(library, file, member));
CREATE TABLE IF NOT EXISTS hostsim_member_limits(library TEXT NOT NULL, file TEXT NOT NULL,
    max_members INTEGER NOT NULL, PRIMARY KEY(library, file));
CREATE TABLE IF NOT EXISTS hostsim_member_media(sqlite_table TEXT PRIMARY KEY, preference INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS hostsim_member_source(sqlite_table TEXT PRIMARY KEY, source_type TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS hostsim_logical_members(library TEXT NOT NULL, file TEXT NOT NULL, member TEXT NOT NULL,
    sqlite_view TEXT NOT NULL UNIQUE, text TEXT NOT NULL DEFAULT '', position INTEGER NOT NULL,
    created INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(library, file, member));
)SQL";

const char* const kMemberColumns =
    "library, file, member, sqlite_table, text, created, changed, used, days_used, opens, "
    "inserts, updates, deletes, reads";

HostMember Read(const HostSql& row)
{
    HostMember member;
    member.library = row.Text(0);
    member.file = row.Text(1);
    member.name = row.Text(2);
    member.sqliteTable = row.Text(3);
    member.text = row.Text(4);
    int64_t* numbers[] = {&member.created, &member.changed, &member.used,    &member.daysUsed, &member.opens,
                          &member.inserts, &member.updates, &member.deletes, &member.reads};
    for (int i = 0; i < 9; ++i)
        *numbers[i] = row.Int(5 + i);
    return member;
}

std::string MemberLiteral(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
    {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    return quoted + "'";
}

int64_t Now()
{
    return static_cast<int64_t>(std::time(nullptr));
}

struct TriggerText
{
    std::string name;
    std::string body; // from the trigger's name on, without the final semicolon
};

// Triggers that keep the member's change time and counters as statements write it.
std::vector<TriggerText> CountingTriggers(const std::string& table)
{
    const std::string quoted = "main." + HostCatalog::QuoteIdentifier(table);
    const std::string where = " WHERE sqlite_table = " + MemberLiteral(table) + "; END";
    const std::string stamp = "changed = CAST(strftime('%s', 'now') AS INTEGER)";
    std::vector<TriggerText> triggers;
    const char* const events[][3] = {{"INSERT", "inserts", ", row_count = row_count + 1"},
                                     {"UPDATE", "updates", ""},
                                     {"DELETE", "deletes", ", row_count = row_count - 1"}};
    for (const auto& event : events)
    {
        const std::string name = "hostsim_" + std::string(event[1]) + ":" + table;
        triggers.push_back({name, HostCatalog::QuoteIdentifier(name) + " AFTER " + event[0] + " ON " + quoted +
                                      " BEGIN UPDATE hostsim_members SET " + event[1] + " = " + event[1] + " + 1" +
                                      event[2] + ", " + stamp + where});
    }
    return triggers;
}

std::mutex g_deferredMutex;
std::map<sqlite3*, std::vector<std::string>> g_deferredTables;

bool AddTriggers(sqlite3* db, const std::string& table, std::string& error)
{
    {
        std::lock_guard<std::mutex> lock(g_deferredMutex);
        auto deferred = g_deferredTables.find(db);
        if (deferred != g_deferredTables.end())
        {
            deferred->second.push_back(table);
            return true;
        }
    }
    std::string sql;
    for (const TriggerText& trigger : CountingTriggers(table))
        sql += "CREATE TRIGGER IF NOT EXISTS main." + trigger.body + ";";
    return HostSqlExec(db, sql.c_str(), error);
}

bool Insert(sqlite3* db, const HostObjectEntry& file, const std::string& member, const std::string& table,
            const std::string& text, std::string& error)
{
    HostSql rows(db, ("SELECT count(*) FROM main." + HostCatalog::QuoteIdentifier(table)).c_str());
    const int64_t count = rows.Step() ? rows.Int(0) : 0;
    HostSql insert(db, "INSERT INTO hostsim_members(library, file, member, sqlite_table, text, position, created, "
                       "row_count) VALUES(?1, ?2, ?3, ?4, ?5, (SELECT coalesce(max(position), 0) + 1 FROM "
                       "hostsim_members WHERE library = ?1 AND file = ?2), ?6, ?7)");
    insert.Bind(1, file.library).Bind(2, file.name).Bind(3, member).Bind(4, table).Bind(5, text).Bind(6, Now());
    insert.Bind(7, count);
    if (!insert.Run())
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    return AddTriggers(db, table, error);
}

// The table's CREATE statement with another table's name.
std::string CreateLike(sqlite3* db, const std::string& source, const std::string& target)
{
    HostSql definition(db, "SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = ?");
    definition.Bind(1, source);
    if (!definition.Step())
        return std::string();
    const std::string sql = definition.Text(0);
    // The stored text names the table right after CREATE TABLE, quoted or not.
    size_t at = sql.find_first_not_of(' ', 12);
    if (at == std::string::npos)
        return std::string();
    if (sql[at] == '"')
    {
        for (++at; at < sql.size(); ++at)
            if (sql[at] == '"' && (at + 1 >= sql.size() || sql[++at] != '"'))
                break;
    }
    else
        while (at < sql.size() && sql[at] != '(' && sql[at] != ' ')
            ++at;
    return "CREATE TABLE main." + HostCatalog::QuoteIdentifier(target) + sql.substr(at);
}
} // namespace

std::string HostMember::SqliteName() const
{
    return "main." + HostCatalog::QuoteIdentifier(sqliteTable);
}

namespace HostMembers
{
bool CreateSchema(sqlite3* db, std::string& error)
{
    HostSql exists(db, "SELECT 1 FROM main.sqlite_master WHERE name = 'hostsim_members'");
    const bool fresh = !exists.Step();
    if (!HostSqlExec(db, kMemberSchema, error))
        return false;
    if (!fresh)
        return true;
    std::vector<HostObjectEntry> files;
    HostSql tables(db, "SELECT library, name, sqlite_table FROM hostsim_objects WHERE kind = 'TABLE' AND member = ''");
    while (tables.Step())
        files.push_back({tables.Text(0), tables.Text(1), "", "TABLE", "", tables.Text(2)});
    for (const HostObjectEntry& file : files)
        if (!AddFirst(db, file, HostCatalog::SystemNameOf(db, file.library, file.name), error))
            return false;
    return true;
}

std::vector<HostMember> List(sqlite3* db, const std::string& library, const std::string& file)
{
    std::vector<HostMember> members;
    HostSql rows(db, (std::string("SELECT ") + kMemberColumns +
                      " FROM hostsim_members WHERE library = ? AND file = ? ORDER BY position")
                         .c_str());
    rows.Bind(1, library).Bind(2, file);
    while (rows.Step())
        members.push_back(Read(rows));
    return members;
}

std::optional<HostMember> Find(sqlite3* db, const std::string& library, const std::string& file,
                               const std::string& member)
{
    const bool first = member.empty() || member == "*FIRST";
    const bool last = member == "*LAST";
    std::string sql =
        std::string("SELECT ") + kMemberColumns + " FROM hostsim_members WHERE library = ?1 AND file = ?2";
    sql += first ? " ORDER BY position LIMIT 1" : last ? " ORDER BY position DESC LIMIT 1" : " AND member = ?3";
    HostSql row(db, sql.c_str());
    row.Bind(1, library).Bind(2, file);
    if (!first && !last)
        row.Bind(3, member);
    if (!row.Step())
        return std::nullopt;
    return Read(row);
}

bool AddFirst(sqlite3* db, const HostObjectEntry& file, const std::string& member, std::string& error)
{
    HostSql known(db, "SELECT 1 FROM hostsim_members WHERE sqlite_table = ?");
    known.Bind(1, file.sqliteTable);
    if (known.Step())
        return true;
    return Insert(db, file, member, file.sqliteTable, std::string(), error);
}

bool Add(sqlite3* db, const HostObjectEntry& file, const std::string& member, const std::string& text,
         std::string& error)
{
    // The file's own table takes the member when no member holds it (its first member was
    // removed); otherwise a table named after the member, numbered when a renamed one has it.
    HostSql holder(db, "SELECT 1 FROM hostsim_members WHERE sqlite_table = ?");
    holder.Bind(1, file.sqliteTable);
    if (!holder.Step())
        return Insert(db, file, member, file.sqliteTable, text, error);
    std::string table = HostCatalog::TableNameFor(file.library, file.name, member);
    for (int suffix = 2;; ++suffix)
    {
        HostSql taken(db, "SELECT 1 FROM main.sqlite_master WHERE name = ?");
        taken.Bind(1, table);
        if (!taken.Step())
            break;
        table = HostCatalog::TableNameFor(file.library, file.name, member) + "#" + std::to_string(suffix);
    }
    const std::string create = CreateLike(db, file.sqliteTable, table);
    if (create.empty())
    {
        error = "the file has no table";
        return false;
    }
    return HostSqlExec(db, create.c_str(), error) && Insert(db, file, member, table, text, error);
}

bool Remove(sqlite3* db, const HostMember& member, std::string& error)
{
    const auto file = HostCatalog::Find(db, member.library, member.file, "");
    const bool ownTable = file && file->sqliteTable == member.sqliteTable;
    const std::string sql =
        ownTable ? "DELETE FROM " + member.SqliteName() : "DROP TABLE IF EXISTS " + member.SqliteName();
    if (!HostSqlExec(db, sql.c_str(), error))
        return false;
    HostSql(db, "DELETE FROM hostsim_member_media WHERE sqlite_table = ?").Bind(1, member.sqliteTable).Run();
    HostSql(db, "DELETE FROM hostsim_member_source WHERE sqlite_table = ?").Bind(1, member.sqliteTable).Run();
    HostSql forget(db, "DELETE FROM hostsim_members WHERE sqlite_table = ?");
    forget.Bind(1, member.sqliteTable);
    return forget.Run();
}

void SetMediaPreference(sqlite3* db, const HostMember& member, int preference)
{
    if (preference == 0)
        HostSql(db, "DELETE FROM hostsim_member_media WHERE sqlite_table = ?").Bind(1, member.sqliteTable).Run();
    else
        HostSql(db, "INSERT OR REPLACE INTO hostsim_member_media(sqlite_table, preference) VALUES(?, ?)")
            .Bind(1, member.sqliteTable)
            .Bind(2, static_cast<int64_t>(preference))
            .Run();
}

std::string SourceFileColumns(int recordLength)
{
    const size_t length = static_cast<size_t>(recordLength > 12 ? recordLength - 12 : 1);
    return "SRCSEQ NUMERIC(6,2) NOT NULL DEFAULT 0, SRCDAT NUMERIC(6,0) NOT NULL DEFAULT 0, SRCDTA CHAR(" +
           std::to_string(length) + ") NOT NULL DEFAULT '" + std::string(length, ' ') + "' COLLATE HOSTTEXT";
}

void SetSourceType(sqlite3* db, const HostMember& member, const std::string& type)
{
    if (type.empty())
        HostSql(db, "DELETE FROM hostsim_member_source WHERE sqlite_table = ?").Bind(1, member.sqliteTable).Run();
    else
        HostSql(db, "INSERT OR REPLACE INTO hostsim_member_source(sqlite_table, source_type) VALUES(?, ?)")
            .Bind(1, member.sqliteTable)
            .Bind(2, type)
            .Run();
}

std::string SourceType(sqlite3* db, const HostMember& member)
{
    HostSql read(db, "SELECT source_type FROM hostsim_member_source WHERE sqlite_table = ?");
    read.Bind(1, member.sqliteTable);
    return read.Step() ? read.Text(0) : std::string();
}

bool Rename(sqlite3* db, const HostMember& member, const std::string& newName)
{
    HostSql rename(db, "UPDATE hostsim_members SET member = ? WHERE sqlite_table = ?");
    rename.Bind(1, newName).Bind(2, member.sqliteTable);
    return rename.Run() && HostSqlChanged(db);
}

void SetText(sqlite3* db, const HostMember& member, const std::string& text)
{
    HostSql update(db, "UPDATE hostsim_members SET text = ? WHERE sqlite_table = ?");
    update.Bind(1, text).Bind(2, member.sqliteTable).Run();
}

bool RemoveAll(sqlite3* db, const std::string& library, const std::string& file, std::string& error)
{
    const auto entry = HostCatalog::Find(db, library, file, "");
    for (const HostMember& member : List(db, library, file))
        if ((!entry || member.sqliteTable != entry->sqliteTable) &&
            !HostSqlExec(db, ("DROP TABLE IF EXISTS " + member.SqliteName()).c_str(), error))
            return false;
    HostSql(db, "DELETE FROM hostsim_member_media WHERE sqlite_table IN (SELECT sqlite_table FROM hostsim_members "
                "WHERE library = ? AND file = ?)")
        .Bind(1, library)
        .Bind(2, file)
        .Run();
    HostSql forget(db, "DELETE FROM hostsim_members WHERE library = ? AND file = ?");
    forget.Bind(1, library).Bind(2, file).Run();
    HostSql limit(db, "DELETE FROM hostsim_member_limits WHERE library = ? AND file = ?");
    limit.Bind(1, library).Bind(2, file).Run();
    for (const HostMember& member : LogicalMembers(db, library, file))
        if (!HostSqlExec(db, ("DROP VIEW IF EXISTS " + member.SqliteName()).c_str(), error))
            return false;
    HostSql(db, "DELETE FROM hostsim_logical_members WHERE library = ? AND file = ?")
        .Bind(1, library)
        .Bind(2, file)
        .Run();
    return true;
}

std::vector<HostMember> LogicalMembers(sqlite3* db, const std::string& library, const std::string& file)
{
    std::vector<HostMember> members;
    HostSql rows(db, "SELECT library, file, member, sqlite_view, text, created FROM hostsim_logical_members WHERE "
                     "library = ? AND file = ? ORDER BY position");
    rows.Bind(1, library).Bind(2, file);
    while (rows.Step())
    {
        HostMember member{rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3)};
        member.text = rows.Text(4);
        member.created = rows.Int(5);
        members.push_back(std::move(member));
    }
    return members;
}

bool AddLogical(sqlite3* db, const HostObjectEntry& file, const std::string& member, const HostMember& basedOn,
                const std::string& text, std::string& error)
{
    // The member's view is the file's own select over the one based-on member's table.
    HostSql definition(db, "SELECT sql FROM main.sqlite_master WHERE type = 'view' AND name = ?");
    definition.Bind(1, file.sqliteTable);
    const auto base = HostCatalog::Find(db, basedOn.library, basedOn.file, "");
    if (!definition.Step() || !base)
    {
        error = "the logical file has no view";
        return false;
    }
    std::string select = definition.Text(0);
    const size_t as = select.find(" AS ");
    if (as == std::string::npos)
    {
        error = "the logical file has no select";
        return false;
    }
    select = select.substr(as + 4);
    const std::string from = HostCatalog::QuoteIdentifier(base->sqliteTable);
    for (size_t at = select.find(from); at != std::string::npos; at = select.find(from, at + 1))
        select.replace(at, from.size(), HostCatalog::QuoteIdentifier(basedOn.sqliteTable));
    const std::string view = HostCatalog::TableNameFor(file.library, file.name, member);
    HostSql insert(db, "INSERT INTO hostsim_logical_members(library, file, member, sqlite_view, text, position, "
                       "created) VALUES(?1, ?2, ?3, ?4, ?5, (SELECT coalesce(max(position), 0) + 1 FROM "
                       "hostsim_logical_members WHERE library = ?1 AND file = ?2), ?6)");
    insert.Bind(1, file.library).Bind(2, file.name).Bind(3, member).Bind(4, view).Bind(5, text).Bind(6, Now());
    if (!HostSqlExec(db, ("CREATE VIEW main." + HostCatalog::QuoteIdentifier(view) + " AS " + select).c_str(), error))
        return false;
    if (!insert.Run())
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

void NoteRead(sqlite3* db, const std::string& sqliteTable, int64_t rows)
{
    // A read never waits for another job's write, nor takes the lock before jobs that wait
    // for it: the note is skipped instead.
    if (HostLockWait::OthersWaiting())
        return;
    const HostLockWait::NoWait skip;
    const int64_t now = Now();
    HostSql update(db, "UPDATE hostsim_members SET opens = opens + 1, reads = reads + CASE WHEN ?1 < 0 THEN "
                       "row_count ELSE ?1 END, "
                       "days_used = days_used + (used / 86400 <> ?2 / 86400), used = ?2 WHERE sqlite_table = ?3");
    update.Bind(1, rows).Bind(2, now).Bind(3, sqliteTable).Run();
}

int MaxMembers(sqlite3* db, const std::string& library, const std::string& file)
{
    HostSql limit(db, "SELECT max_members FROM hostsim_member_limits WHERE library = ? AND file = ?");
    limit.Bind(1, library).Bind(2, file);
    return limit.Step() ? static_cast<int>(limit.Int(0)) : 0;
}

void SetMaxMembers(sqlite3* db, const std::string& library, const std::string& file, int maximum)
{
    HostSql limit(db, "INSERT OR REPLACE INTO hostsim_member_limits(library, file, max_members) VALUES(?, ?, ?)");
    limit.Bind(1, library).Bind(2, file).Bind(3, maximum).Run();
}

int64_t RowCount(sqlite3* db, const HostMember& member)
{
    HostSql count(db, ("SELECT count(*) FROM " + member.SqliteName()).c_str());
    return count.Step() ? count.Int(0) : 0;
}

bool SuspendCounting(sqlite3* db, const HostMember& member, std::string& error)
{
    std::string sql;
    for (const char* counter : {"inserts", "updates", "deletes"})
        sql += "DROP TRIGGER IF EXISTS main." +
               HostCatalog::QuoteIdentifier("hostsim_" + std::string(counter) + ":" + member.sqliteTable) + ";";
    return HostSqlExec(db, sql.c_str(), error);
}

bool ResumeCounting(sqlite3* db, const HostMember& member, std::string& error)
{
    const int64_t rows = RowCount(db, member);
    HostSql update(db, "UPDATE hostsim_members SET row_count = ?1, inserts = ?1, changed = ?2 WHERE sqlite_table = ?3");
    update.Bind(1, rows).Bind(2, Now()).Bind(3, member.sqliteTable);
    return update.Run() && AddTriggers(db, member.sqliteTable, error);
}

bool Matches(const std::string& pattern, const std::string& name)
{
    if (pattern == "*ALL")
        return true;
    if (!pattern.empty() && pattern.back() == '*')
        return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == name;
}

std::optional<std::string> AliasOver(sqlite3* db, const HostMember& member)
{
    HostSql alias(db, "SELECT library || '/' || name FROM hostsim_objects WHERE kind = 'ALIAS' AND sqlite_table = ?");
    alias.Bind(1, member.sqliteTable);
    if (!alias.Step())
        return std::nullopt;
    return alias.Text(0);
}
} // namespace HostMembers

namespace HostMembers
{
void DeferTriggers(sqlite3* db)
{
    std::lock_guard<std::mutex> lock(g_deferredMutex);
    g_deferredTables[db];
}

bool WriteDeferredTriggers(sqlite3* db, std::string& error)
{
    std::vector<std::string> tables;
    {
        std::lock_guard<std::mutex> lock(g_deferredMutex);
        auto deferred = g_deferredTables.find(db);
        if (deferred == g_deferredTables.end())
            return true;
        tables = std::move(deferred->second);
        g_deferredTables.erase(deferred);
    }
    if (tables.empty())
        return true;
    // The rows CREATE TRIGGER would store, written directly; the new schema version makes
    // every connection read the schema again.
    int64_t schemaVersion = -1;
    {
        HostSql version(db, "PRAGMA main.schema_version");
        if (version.Step())
            schemaVersion = version.Int(0);
    }
    if (schemaVersion < 0 || !HostSqlExec(db, "PRAGMA writable_schema=ON", error))
    {
        if (error.empty())
            error = sqlite3_errmsg(db);
        return false;
    }
    bool ok = true;
    for (size_t i = 0; ok && i < tables.size(); ++i)
        for (const TriggerText& trigger : CountingTriggers(tables[i]))
        {
            HostSql insert(db, "INSERT INTO main.sqlite_master(type, name, tbl_name, rootpage, sql) "
                               "VALUES('trigger', ?, ?, 0, ?)");
            insert.Bind(1, trigger.name).Bind(2, tables[i]).Bind(3, "CREATE TRIGGER " + trigger.body);
            if (!insert.Run())
            {
                error = sqlite3_errmsg(db);
                ok = false;
                break;
            }
        }
    std::string ignored;
    HostSqlExec(db, "PRAGMA writable_schema=OFF", ignored);
    return ok && HostSqlExec(db, ("PRAGMA main.schema_version=" + std::to_string(schemaVersion + 1)).c_str(), error);
}
} // namespace HostMembers
