#include "HostCatalog.h"
#include "MessageQueueCatalog.h"
#include "SpooledFileFunctions.h"

#include "DataAreaCatalog.h"
#include "ObjectLockCatalog.h"
#include "OutputAndProfileCatalog.h"
#include "WorkManagementCatalog.h"
#include "ObjectPrivilegesCatalog.h"
#include "CollectorCatalog.h"

#include "HostCatalogViews.h"
#include "HostMembers.h"
#include "HostReferences.h"
#include "HostMessages.h"
#include "HostObjectDirectory.h"
#include "HostSchemas.h"
#include "HostSql.h"
#include "HostWriteUnit.h"
#include "ServerLibrary.h"
#include "StorageCatalog.h"
#include "ViewedObjects.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace
{
const char* const kCatalogSchema = R"SQL(
CREATE TABLE IF NOT EXISTS hostsim_libraries(name TEXT PRIMARY KEY, type TEXT NOT NULL, text TEXT NOT NULL DEFAULT '',
    owner TEXT NOT NULL DEFAULT 'QSYS');
CREATE TABLE IF NOT EXISTS hostsim_library_attributes(name TEXT PRIMARY KEY, asp INTEGER NOT NULL DEFAULT 1,
    asp_device TEXT NOT NULL DEFAULT '*SYSBAS', public_authority TEXT NOT NULL DEFAULT '*CHANGE',
    create_authority TEXT NOT NULL DEFAULT '*SYSVAL');
CREATE TABLE IF NOT EXISTS hostsim_objects(library TEXT NOT NULL, name TEXT NOT NULL, member TEXT NOT NULL DEFAULT '',
    kind TEXT NOT NULL, sqlite_name TEXT NOT NULL, sqlite_table TEXT NOT NULL, text TEXT NOT NULL DEFAULT '',
    owner TEXT NOT NULL DEFAULT 'QSYS', PRIMARY KEY(library, name, member));
-- The catalogue views give names as blank-padded host text; a lookup of one object by its
-- schema and name through them (a correlated subquery over QSYS2/SYSTABLES) seeks here.
CREATE INDEX IF NOT EXISTS hostsim_objects_host_names ON hostsim_objects((library || '') COLLATE HOSTTEXT,
    (name || '') COLLATE HOSTTEXT);
CREATE TABLE IF NOT EXISTS hostsim_column_text(library TEXT NOT NULL, name TEXT NOT NULL, column_name TEXT NOT NULL,
    text TEXT NOT NULL, PRIMARY KEY(library, name, column_name));
CREATE TABLE IF NOT EXISTS hostsim_comments(library TEXT NOT NULL, name TEXT NOT NULL, column_name TEXT NOT NULL,
    kind TEXT NOT NULL, text TEXT NOT NULL, PRIMARY KEY(library, name, column_name, kind));
CREATE VIEW IF NOT EXISTS "QSYS2/SYSSCHEMAS" AS
    SELECT name AS SCHEMA_NAME, name AS SYSTEM_SCHEMA_NAME, owner AS SCHEMA_OWNER, text AS SCHEMA_TEXT,
        type AS SCHEMA_TYPE FROM hostsim_libraries;
CREATE TABLE IF NOT EXISTS "SYSKVD/SYSDUMMY1"(REQD CHAR(1));
INSERT INTO "SYSKVD/SYSDUMMY1" SELECT 'Y' WHERE NOT EXISTS (SELECT 1 FROM "SYSKVD/SYSDUMMY1");
CREATE TABLE IF NOT EXISTS "QSYS2/COLLECTION_SERVICES_INFO"(CURCOL_LIB VARCHAR(10), CURCOL VARCHAR(10));
INSERT INTO "QSYS2/COLLECTION_SERVICES_INFO" SELECT NULL, NULL
    WHERE NOT EXISTS (SELECT 1 FROM "QSYS2/COLLECTION_SERVICES_INFO");
CREATE TABLE IF NOT EXISTS "QSYS2/SYSIXADV"(TABLE_NAME VARCHAR(258), TABLE_SCHEMA VARCHAR(258),
    SYSTEM_TABLE_NAME CHAR(10), SYSTEM_TABLE_SCHEMA CHAR(10), KEY_COLUMNS_ADVISED VARCHAR(16000),
    TIMES_ADVISED BIGINT, INDEX_TYPE VARCHAR(14), LAST_ADVISED TIMESTAMP,
    PARTITION_NAME VARCHAR(128) DEFAULT '', LEADING_COLUMN_KEYS VARCHAR(16000) DEFAULT '',
    ESTIMATED_CREATION_TIME INTEGER DEFAULT 0, REASON_ADVISED CHAR(2) DEFAULT '', LOGICAL_PAGE_SIZE INTEGER DEFAULT 0,
    MOST_EXPENSIVE_QUERY INTEGER DEFAULT 0, AVERAGE_QUERY_ESTIMATE INTEGER DEFAULT 0,
    AVERAGE_QUERY_ESTIMATE_MICRO BIGINT DEFAULT 0, TABLE_SIZE BIGINT DEFAULT 0, NLSS_TABLE_NAME CHAR(10) DEFAULT '',
    NLSS_TABLE_SCHEMA CHAR(10) DEFAULT '', MTI_USED BIGINT DEFAULT 0, MTI_CREATED INTEGER DEFAULT 0,
    LAST_MTI_USED TIMESTAMP, LEADKEYS INTEGER DEFAULT 0);
)SQL";

struct CatalogueObject
{
    const char* library;
    const char* name;
    const char* kind;
    const char* table;
};

const CatalogueObject kBuiltIn[] = {
    {"QSYS2", "SYSSCHEMAS", "VIEW", "QSYS2/SYSSCHEMAS"},
    {"SYSKVD", "SYSDUMMY1", "TABLE", "SYSKVD/SYSDUMMY1"},
    {"QSYS2", "COLLECTION_SERVICES_INFO", "VIEW", "QSYS2/COLLECTION_SERVICES_INFO"},
    {"QSYS2", "SYSIXADV", "TABLE", "QSYS2/SYSIXADV"},
    // Made and kept by CollectorCatalog.
    {"QSYS2", "CS_INFO", "VIEW", "QSYS2/CS_INFO"},
    {"QUSRSYS", "QAPMCCCNTB", "TABLE", "QUSRSYS/QAPMCCCNTB"},
    {"QSYS2", "MESSAGE_FILE_DATA", "TABLE", "QSYS2/MESSAGE_FILE_DATA"},
    // Made and kept by StorageCatalog.
    {"QSYS2", "ASP_INFO", "VIEW", "QSYS2/ASP_INFO"},
    {"QSYS2", "SYSDISKSTAT", "VIEW", "QSYS2/SYSDISKSTAT"},
    {"QSYS2", "MEMORY_POOL_INFO", "VIEW", "QSYS2/MEMORY_POOL_INFO"},
    // Made and kept by DataAreaCatalog.
    {"QSYS2", "DATA_AREA_INFO", "VIEW", "QSYS2/DATA_AREA_INFO"},
    // Made and kept by ObjectPrivilegesCatalog.
    {"QSYS2", "OBJECT_PRIVILEGES", "VIEW", "QSYS2/OBJECT_PRIVILEGES"},
    // Made and kept by ObjectLockCatalog.
    {"QSYS2", "OBJECT_LOCK_INFO", "VIEW", "QSYS2/OBJECT_LOCK_INFO"},
    // Made and kept by WorkManagementCatalog.
    {"QSYS2", "SUBSYSTEM_INFO", "VIEW", "QSYS2/SUBSYSTEM_INFO"},
    {"QSYS2", "JOB_QUEUE_INFO", "VIEW", "QSYS2/JOB_QUEUE_INFO"},
    {"QSYS2", "NETSTAT_JOB_INFO", "VIEW", "QSYS2/NETSTAT_JOB_INFO"},
    // Made and kept by OutputAndProfileCatalog.
    {"QSYS2", "OUTPUT_QUEUE_INFO", "VIEW", "QSYS2/OUTPUT_QUEUE_INFO"},
    {"QSYS2", "OUTPUT_QUEUE_ENTRIES", "VIEW", "QSYS2/OUTPUT_QUEUE_ENTRIES"},
    {"QSYS2", "USER_INFO", "VIEW", "QSYS2/USER_INFO"},
    // Made and kept by MessageQueueCatalog.
    {"QSYS2", "MESSAGE_QUEUE_INFO", "VIEW", "QSYS2/MESSAGE_QUEUE_INFO"},
    // Made and kept by EnvironmentVariableCatalog.
    {"QSYS2", "ENVIRONMENT_VARIABLE_INFO", "VIEW", "QSYS2/ENVIRONMENT_VARIABLE_INFO"},
};

// The SQL messages' descriptions as the message file view gives them, from the one
// QSQLMSG table of the host's messages.
const char* const kMessageFileData = R"SQL(
CREATE TABLE IF NOT EXISTS "QSYS2/MESSAGE_FILE_DATA"(MESSAGE_FILE_LIBRARY VARCHAR(10), MESSAGE_FILE VARCHAR(10),
    MESSAGE_ID VARCHAR(7), MESSAGE_TEXT VARCHAR(132), MESSAGE_SECOND_LEVEL_TEXT VARCHAR(3000), SEVERITY INTEGER,
    PRIMARY KEY(MESSAGE_FILE_LIBRARY, MESSAGE_FILE, MESSAGE_ID));
)SQL";

bool FillMessageFileData(sqlite3* db, std::string& error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db,
                           "INSERT OR REPLACE INTO \"QSYS2/MESSAGE_FILE_DATA\" VALUES('QSYS', 'QSQLMSG', ?, ?, ?, ?)",
                           -1, &statement, nullptr) != SQLITE_OK)
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    bool ok = true;
    for (const HostMessageDefinition& message : HostMessages::All())
    {
        if (std::string(message.id).rfind("SQL", 0) != 0)
            continue;
        const std::string help = HostMessages::Help(message);
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, message.id, -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, message.text, -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 3, help.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 4, message.severity);
        if (sqlite3_step(statement) != SQLITE_DONE)
        {
            error = sqlite3_errmsg(db);
            ok = false;
            break;
        }
    }
    sqlite3_finalize(statement);
    return ok;
}

const char* const kCatalogLibraries[][3] = {
    {"QSYS", "*PROD", "System Library"},
    {"QSYS2", "*PROD", "System Library for CPI's"},
    {"SYSKVD", "*PROD", "System catalogue"},
    {"QGPL", "*PROD", "General Purpose Library"},
    {"QUSRSYS", "*PROD", "System Library for Users"},
    {"QZKMGUI", "*PROD", "Vantrel server library"},
    {"QPFRDATA", "*PROD", "Performance data"},
};

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}
} // namespace

namespace HostCatalog
{
std::string QuoteIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name)
    {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

std::string TableNameFor(const std::string& library, const std::string& name, const std::string& member)
{
    std::string table = library + "/" + name;
    if (!member.empty())
        table += "(" + member + ")";
    return table;
}

bool CreateSchema(sqlite3* db, std::string& error)
{
    if (!HostSqlExec(db, kCatalogSchema, error) || !HostMembers::CreateSchema(db, error) ||
        !HostSchemas::CreateTable(db, error) ||
        !HostSqlExec(db, kMessageFileData, error) || !FillMessageFileData(db, error) ||
        !CollectorCatalog::CreateTables(db, error) || !StorageCatalog::CreateTables(db, error) ||
        !DataAreaCatalog::CreateTable(db, error) || !ObjectPrivilegesCatalog::CreateTable(db, error) ||
        !ObjectLockCatalog::CreateTable(db, error) || !WorkManagementCatalog::CreateTables(db, error) ||
        !OutputAndProfileCatalog::CreateTables(db, error) || !MessageQueueCatalog::CreateTable(db, error) ||
        !ViewedObjects::CreateTables(db, error) || !EnvironmentVariableCatalog::CreateTable(db, error))
        return false;
    for (const auto& library : kCatalogLibraries)
        if (!AddLibrary(db, library[0], library[1], library[2], error))
            return false;
    for (const CatalogueObject& object : kBuiltIn)
    {
        HostObjectEntry entry{object.library, object.name, "", object.kind, "main." + QuoteIdentifier(object.table),
                              object.table};
        if (!AddObject(db, entry, error))
            return false;
    }
    return HostCatalogViews::Create(db, error) && ServerLibrary::CreateTables(db, error);
}

LibraryLookup FindLibrary(sqlite3* db, const std::string& library)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM hostsim_libraries WHERE name = ?", -1, &statement, nullptr);
    if (rc == SQLITE_OK)
    {
        sqlite3_bind_text(statement, 1, library.c_str(), -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    if (rc == SQLITE_ROW)
        return LibraryLookup::Found;
    if (rc == SQLITE_DONE)
        return LibraryLookup::Missing;
    // The read waited for the lock as a write does (the connection's busy handler).
    return HostLockWait::IsBusy(rc) ? LibraryLookup::Refused : LibraryLookup::Failed;
}

bool LibraryExists(sqlite3* db, const std::string& library)
{
    const LibraryLookup found = FindLibrary(db, library);
    if (found == LibraryLookup::Refused)
        HostLockWait::NoteRefusedRead();
    return found == LibraryLookup::Found;
}

bool AddLibrary(sqlite3* db, const std::string& library, const std::string& type, const std::string& text,
                std::string& error)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO hostsim_libraries(name, type, text) VALUES(?, ?, ?)", -1, &statement,
                       nullptr);
    sqlite3_bind_text(statement, 1, library.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, type.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 3, text.c_str(), -1, SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(statement) == SQLITE_DONE;
    if (!ok)
        error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return ok;
}

bool SetLibraryAttributes(sqlite3* db, const std::string& library, const LibraryAttributes& attributes,
                          std::string& error)
{
    HostSql insert(db, "INSERT OR REPLACE INTO hostsim_library_attributes(name, asp, asp_device, public_authority, "
                       "create_authority) VALUES(?, ?, ?, ?, ?)");
    if (insert.Bind(1, library)
            .Bind(2, static_cast<int64_t>(attributes.asp))
            .Bind(3, attributes.aspDevice)
            .Bind(4, attributes.publicAuthority)
            .Bind(5, attributes.createAuthority)
            .Run())
        return true;
    error = sqlite3_errmsg(db);
    return false;
}

bool ExcludedFromLibrary(HostStore& store, sqlite3* db, const std::string& library, const std::string& user)
{
    if (user.empty())
        return false;
    HostSql row(db, "SELECT l.owner FROM hostsim_library_attributes a JOIN hostsim_libraries l ON l.name = a.name "
                    "WHERE a.name = ? AND a.public_authority = '*EXCLUDE'");
    row.Bind(1, library);
    if (!row.Step() || row.Text(0) == user)
        return false;
    const std::string granted = HostObjectDirectory::PrivateAuthority(store, "QSYS", library, "*LIB", user);
    return granted.empty() || granted == "*EXCLUDE";
}

LibraryAttributes AttributesOf(sqlite3* db, const std::string& library)
{
    LibraryAttributes attributes;
    HostSql row(db, "SELECT asp, asp_device, public_authority, create_authority FROM hostsim_library_attributes "
                    "WHERE name = ?");
    row.Bind(1, library);
    if (row.Step())
        attributes = {static_cast<int>(row.Int(0)), row.Text(1), row.Text(2), row.Text(3)};
    return attributes;
}

std::optional<HostObjectEntry> Find(sqlite3* db, const std::string& library, const std::string& name,
                                    const std::string& member)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT kind, sqlite_name, sqlite_table FROM hostsim_objects WHERE library = ? AND name = ? "
                       "AND member = ?",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, library.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 3, member.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<HostObjectEntry> entry;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        entry = HostObjectEntry{
            library, name, member, ColumnText(statement, 0), ColumnText(statement, 1), ColumnText(statement, 2)};
    else if (HostLockWait::IsBusy(rc))
        HostLockWait::NoteRefusedRead();
    sqlite3_finalize(statement);
    return entry;
}

bool AddObject(sqlite3* db, const HostObjectEntry& entry, std::string& error)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT OR REPLACE INTO hostsim_objects(library, name, member, kind, sqlite_name, sqlite_table) "
                       "VALUES(?, ?, ?, ?, ?, ?)",
                       -1, &statement, nullptr);
    const std::string* values[] = {&entry.library, &entry.name,       &entry.member,
                                   &entry.kind,    &entry.sqliteName, &entry.sqliteTable};
    for (int i = 0; i < 6; ++i)
        sqlite3_bind_text(statement, i + 1, values[i]->c_str(), -1, SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(statement) == SQLITE_DONE;
    if (!ok)
        error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    // A physical file comes with its first member, named as the file.
    if (ok && entry.kind == "TABLE" && entry.member.empty())
        return HostMembers::AddFirst(db, entry, SystemNameOf(db, entry.library, entry.name), error);
    return ok;
}

void MarkSqlTable(sqlite3* db, const std::string& library, const std::string& name)
{
    HostSql mark(db, "INSERT OR REPLACE INTO hostsim_sql_tables(library, name) VALUES(?, ?)");
    mark.Bind(1, library).Bind(2, name).Run();
}

void SetOwner(sqlite3* db, const std::string& library, const std::string& name, const std::string& owner)
{
    if (!owner.empty())
        HostSql(db, "UPDATE hostsim_objects SET owner = ? WHERE library = ? AND name = ?")
            .Bind(1, owner)
            .Bind(2, library)
            .Bind(3, name)
            .Run();
}

void RemoveObject(sqlite3* db, const std::string& library, const std::string& name)
{
    std::string ignored;
    HostMembers::RemoveAll(db, library, name, ignored);
    HostSql unmark(db, "DELETE FROM hostsim_sql_tables WHERE library = ? AND name = ?");
    unmark.Bind(1, library).Bind(2, name).Run();
    HostSql(db, "DELETE FROM hostsim_logical_files WHERE library = ? AND name = ?").Bind(1, library).Bind(2, name).Run();
    HostSql(db, "DELETE FROM hostsim_logical_formats WHERE library = ? AND name = ?").Bind(1, library).Bind(2, name).Run();
    HostReferences::RemoveFile(db, library, name);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM hostsim_objects WHERE library = ? AND name = ?", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, library.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
}

bool ClearLibrary(sqlite3* db, const std::string& library, std::string& error, bool andLibrary)
{
    if (!LibraryExists(db, library))
    {
        error = "no such library";
        return false;
    }
    std::vector<std::pair<std::string, std::string>> drops;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT kind, sqlite_table FROM hostsim_objects WHERE library = ? ORDER BY kind = 'TABLE'",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, library.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW)
        drops.emplace_back(ColumnText(statement, 0), ColumnText(statement, 1));
    sqlite3_finalize(statement);
    HostSql members(db, "SELECT sqlite_table FROM hostsim_members WHERE library = ?");
    members.Bind(1, library);
    while (members.Step())
        drops.emplace_back("TABLE", members.Text(0));
    // A savepoint, so that the drop is one unit inside the job's own unit too.
    std::string sql = "SAVEPOINT delete_library;";
    for (const auto& [kind, table] : drops)
        if (kind == "TABLE" || kind == "VIEW" || kind == "INDEX")
            sql += "DROP " + kind + " IF EXISTS main." + QuoteIdentifier(table) + ";";
    if (!HostSqlExec(db, sql.c_str(), error))
    {
        std::string ignored;
        HostSqlExec(db, "ROLLBACK TO delete_library; RELEASE delete_library", ignored);
        return false;
    }
    for (const char* remove :
         {"DELETE FROM hostsim_objects WHERE library = ?", "DELETE FROM hostsim_column_text WHERE library = ?",
          "DELETE FROM hostsim_members WHERE library = ?", "DELETE FROM hostsim_member_limits WHERE library = ?",
          "DELETE FROM hostsim_journals WHERE library = ?",
          "DELETE FROM hostsim_foreign_key_columns WHERE (library, name) IN (SELECT library, name FROM "
          "hostsim_foreign_keys WHERE library = ?1 OR parent_library = ?1)",
          "DELETE FROM hostsim_foreign_keys WHERE library = ?1 OR parent_library = ?1",
          "DELETE FROM hostsim_key_names WHERE library = ?", "DELETE FROM hostsim_library_attributes WHERE name = ?",
          "DELETE FROM hostsim_libraries WHERE name = ?"})
    {
        // Clearing keeps the library itself and its attributes.
        if (!andLibrary && std::string(remove).find("WHERE name") != std::string::npos)
            continue;
        sqlite3_prepare_v2(db, remove, -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, library.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    }
    return HostSqlExec(db, "RELEASE delete_library", error);
}

bool RemoveLibrary(sqlite3* db, const std::string& library, std::string& error)
{
    return ClearLibrary(db, library, error, true);
}

std::string SystemNameOf(sqlite3* db, const std::string& library, const std::string& name)
{
    if (name.size() <= 10)
        return name;
    const std::string prefix = name.substr(0, 5);
    HostSql rank(db, "SELECT count(*) FROM hostsim_objects WHERE library = ?1 AND member = '' AND length(name) > 10 "
                     "AND substr(name, 1, 5) = ?2 AND name <= ?3");
    rank.Bind(1, library).Bind(2, prefix).Bind(3, name);
    const long long ordinal = rank.Step() ? rank.Int(0) : 0;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%05lld", std::max(ordinal, 1LL) % 100000);
    return prefix + digits;
}

std::optional<HostObjectEntry> FindFile(sqlite3* db, const std::string& library, const std::string& name)
{
    if (library == "QTEMP")
    {
        // The job's own files live in its attached qtemp schema, outside the catalogue.
        HostSql table(db, "SELECT 1 FROM qtemp.sqlite_master WHERE type = 'table' AND name = ?1");
        table.Bind(1, name);
        if (!table.Step())
            return std::nullopt;
        return HostObjectEntry{library, name, name, "TABLE", "qtemp." + QuoteIdentifier(name), name};
    }
    if (auto entry = Find(db, library, name, ""))
        return entry;
    if (name.size() != 10)
        return std::nullopt;
    std::vector<std::string> candidates;
    HostSql longNames(db, "SELECT name FROM hostsim_objects WHERE library = ? AND member = '' AND length(name) > 10 "
                          "AND substr(name, 1, 5) = ?");
    longNames.Bind(1, library).Bind(2, name.substr(0, 5));
    while (longNames.Step())
        candidates.push_back(longNames.Text(0));
    for (const std::string& candidate : candidates)
        if (SystemNameOf(db, library, candidate) == name)
            return Find(db, library, candidate, "");
    return std::nullopt;
}

std::optional<HostObjectEntry> Resolve(sqlite3* db, const std::string& library, const std::string& name,
                                       const std::string& member)
{
    // A long-named file answers to its system name as well.
    auto entry = FindFile(db, library, name);
    if (!entry)
        return std::nullopt;
    if (library == "QTEMP")
        return member.empty() || member == "*FIRST" || member == name ? entry : std::nullopt;
    if (entry->kind == "VIEW" && !member.empty())
    {
        // A logical file's member: one of its own members, or the file itself when it has just that.
        const std::vector<HostMember> members = HostMembers::LogicalMembers(db, library, entry->name);
        if (members.empty())
            return member == "*FIRST" || member == SystemNameOf(db, library, entry->name) ? entry : std::nullopt;
        for (const HostMember& own : members)
            if (own.name == member || (member == "*FIRST" && &own == &members.front()))
            {
                entry->member = own.name;
                entry->sqliteTable = own.sqliteTable;
                entry->sqliteName = own.SqliteName();
                return entry;
            }
        return std::nullopt;
    }
    if (entry->kind != "TABLE")
        return member.empty() ? entry : std::nullopt;
    const auto found = HostMembers::Find(db, library, entry->name, member);
    if (!found)
        return std::nullopt;
    entry->member = found->name;
    entry->sqliteTable = found->sqliteTable;
    entry->sqliteName = found->SqliteName();
    return entry;
}

std::string Text(sqlite3* db, const std::string& library, const std::string& name)
{
    HostSql text(db, "SELECT text FROM hostsim_objects WHERE library = ? AND name = ? AND member = ''");
    text.Bind(1, library).Bind(2, name);
    return text.Step() ? text.Text(0) : std::string();
}

long long RowCount(sqlite3* db, const HostObjectEntry& entry)
{
    HostSql count(db, ("SELECT count(*) FROM " + entry.sqliteName).c_str());
    return count.Step() ? count.Int(0) : 0;
}

std::vector<HostColumn> Columns(sqlite3* db, const HostObjectEntry& entry)
{
    std::vector<HostColumn> columns;
    // A column without its own text is described by its heading.
    HostSql rows(db, "SELECT p.name, p.type, p.\"notnull\", coalesce((SELECT t.text FROM hostsim_column_text t "
                     "WHERE t.library = ?2 AND t.name = ?3 AND t.column_name = p.name), (SELECT c.text FROM "
                     "hostsim_comments c WHERE c.library = ?2 AND c.name = ?3 AND c.column_name = p.name AND "
                     "c.kind = 'HEADING'), '') "
                     "FROM pragma_table_info(?1, ?4) p ORDER BY p.cid");
    rows.Bind(1, entry.sqliteTable).Bind(2, entry.library).Bind(3, entry.name);
    rows.Bind(4, std::string(entry.library == "QTEMP" ? "qtemp" : "main"));
    while (rows.Step())
        columns.push_back({rows.Text(0), rows.Text(1), rows.Int(2) == 0, rows.Text(3)});
    return columns;
}

void SetText(sqlite3* db, const std::string& library, const std::string& name, const std::string& column,
             const std::string& text)
{
    if (column.empty())
    {
        HostSql update(db, "UPDATE hostsim_objects SET text = ?3 WHERE library = ?1 AND name = ?2");
        update.Bind(1, library).Bind(2, name).Bind(3, text).Run();
        return;
    }
    HostSql insert(db, "INSERT OR REPLACE INTO hostsim_column_text(library, name, column_name, text) "
                       "VALUES(?1, ?2, ?3, ?4)");
    insert.Bind(1, library).Bind(2, name).Bind(3, column).Bind(4, text).Run();
}

void SetComment(sqlite3* db, const std::string& library, const std::string& name, const std::string& column,
                const std::string& kind, const std::string& text)
{
    HostSql insert(db, "INSERT OR REPLACE INTO hostsim_comments(library, name, column_name, kind, text) "
                       "VALUES(?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, library).Bind(2, name).Bind(3, column).Bind(4, kind).Bind(5, text).Run();
}

std::string Comment(sqlite3* db, const std::string& library, const std::string& name, const std::string& column,
                    const std::string& kind)
{
    HostSql comment(db, "SELECT text FROM hostsim_comments WHERE library = ?1 AND name = ?2 AND column_name = ?3 "
                        "AND kind = ?4");
    comment.Bind(1, library).Bind(2, name).Bind(3, column).Bind(4, kind);
    return comment.Step() ? comment.Text(0) : std::string();
}
} // namespace HostCatalog
