#include "ViewedObjects.h"

#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostJob.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <mutex>

namespace
{
const char* const kTables = R"SQL(
CREATE TABLE IF NOT EXISTS hostsim_data_queues(library TEXT NOT NULL, name TEXT NOT NULL, text TEXT NOT NULL DEFAULT '',
    max_length INTEGER NOT NULL DEFAULT 100, PRIMARY KEY(library, name));
CREATE TABLE IF NOT EXISTS hostsim_data_queue_entries(library TEXT NOT NULL, name TEXT NOT NULL,
    ordinal INTEGER NOT NULL, data TEXT NOT NULL, enqueued TEXT NOT NULL, PRIMARY KEY(library, name, ordinal));
CREATE TABLE IF NOT EXISTS hostsim_user_indexes(library TEXT NOT NULL, name TEXT NOT NULL, text TEXT NOT NULL DEFAULT '',
    PRIMARY KEY(library, name));
CREATE TABLE IF NOT EXISTS hostsim_user_index_entries(library TEXT NOT NULL, name TEXT NOT NULL, entry TEXT NOT NULL,
    PRIMARY KEY(library, name, entry));
CREATE TABLE IF NOT EXISTS hostsim_user_space_data(library TEXT NOT NULL, name TEXT NOT NULL, data TEXT NOT NULL,
    PRIMARY KEY(library, name));
CREATE TABLE IF NOT EXISTS hostsim_message_files(library TEXT NOT NULL, name TEXT NOT NULL, text TEXT NOT NULL DEFAULT '',
    PRIMARY KEY(library, name));
CREATE TABLE IF NOT EXISTS hostsim_authorization_lists(name TEXT PRIMARY KEY, owner TEXT NOT NULL,
    text TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS hostsim_authorization_list_users(list TEXT NOT NULL, user TEXT NOT NULL,
    authority TEXT NOT NULL, PRIMARY KEY(list, user));
CREATE VIEW IF NOT EXISTS "QSYS2/AUTHORIZATION_LIST_INFO" AS SELECT u.list AS AUTHORIZATION_LIST,
    u.user AS AUTHORIZATION_NAME, u.authority AS OBJECT_AUTHORITY, l.owner AS OWNER, l.text AS TEXT_DESCRIPTION
    FROM hostsim_authorization_list_users u JOIN hostsim_authorization_lists l ON l.name = u.list;
-- A receiver belongs to the library's journal whose name begins its own; the newest is attached.
CREATE VIEW IF NOT EXISTS "QSYS2/JOURNAL_RECEIVER_INFO" AS SELECT r.library AS JOURNAL_RECEIVER_LIBRARY,
    r.name AS JOURNAL_RECEIVER_NAME, r.library AS JOURNAL_LIBRARY,
    (SELECT j.name FROM hostsim_journals j WHERE j.library = r.library AND j.type = '*JRN'
        AND substr(r.name, 1, length(j.name)) = j.name ORDER BY length(j.name) DESC LIMIT 1) AS JOURNAL_NAME,
    CASE WHEN EXISTS(SELECT 1 FROM hostsim_journals j WHERE j.library = r.library AND j.type = '*JRN'
        AND substr(r.name, 1, length(j.name)) = j.name)
        AND r.name = (SELECT max(n.name) FROM hostsim_journals n WHERE n.library = r.library AND n.type = '*JRNRCV'
        AND substr(n.name, 1, length(r.name) - 4) = substr(r.name, 1, length(r.name) - 4))
        THEN 'ATTACHED' ELSE 'ONLINE' END AS STATUS, r.text AS TEXT_DESCRIPTION
    FROM hostsim_journals r WHERE r.type = '*JRNRCV';
-- Standard first-in first-out queues of the host's own; what the host does not keep is null.
CREATE VIEW IF NOT EXISTS "QSYS2/DATA_QUEUE_INFO" AS SELECT q.name AS DATA_QUEUE_NAME,
    q.library AS DATA_QUEUE_LIBRARY, 'STANDARD' AS DATA_QUEUE_TYPE, q.max_length AS MAXIMUM_MESSAGE_LENGTH,
    'FIFO' AS SEQUENCE, CAST(0 AS INTEGER) AS KEY_LENGTH, 'NO' AS INCLUDE_SENDER_ID,
    CAST((SELECT count(*) FROM hostsim_data_queue_entries e WHERE e.library = q.library AND e.name = q.name)
        AS INTEGER) AS CURRENT_MESSAGES,
    NULL AS MAXIMUM_MESSAGES, NULL AS SPECIFIED_MAXIMUM_MESSAGES, NULL AS INITIAL_MESSAGE_ALLOCATION,
    NULL AS CURRENT_MESSAGE_ALLOCATION, 'NO' AS FORCE, NULL AS AUTOMATIC_RECLAIM, NULL AS LAST_RECLAIM_TIMESTAMP,
    'NO' AS ENFORCE_DATA_QUEUE_LOCKS, q.text AS TEXT_DESCRIPTION, NULL AS REMOTE_DATA_QUEUE_LIBRARY,
    NULL AS REMOTE_DATA_QUEUE, NULL AS REMOTE_LOCATION, NULL AS RELATIONAL_DATABASE_NAME,
    NULL AS APPC_DEVICE_DESCRIPTION, NULL AS LOCAL_LOCATION, NULL AS MODE, NULL AS REMOTE_NETWORK_ID
    FROM hostsim_data_queues q;
)SQL";

// The release as three digits ("V7R3M0": 730).
int ReleaseNumber(const std::string& release)
{
    int number = 0;
    for (const char c : release)
        if (c >= '0' && c <= '9')
            number = number * 10 + (c - '0');
    return number;
}

std::string Trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return AsciiUpper(text);
}

// An argument by its name, else by its place; false when it is not there.
bool Argument(sqlite3* db, const HostTableFunctionCall& call, const char* name, size_t place, std::string& value)
{
    for (const HostArgument& argument : call.arguments)
        if (argument.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return TableFunctionArgumentValue(db, argument, value);
    if (place < call.arguments.size() && call.arguments[place].name.isEmpty())
        return TableFunctionArgumentValue(db, call.arguments[place], value);
    return false;
}

// The function of release 7.3: an older host has none, and a call names the object by
// library and name.
using ObjectFill = bool(HostJob& job, const std::string& library, const std::string& name, const std::string& tempTable,
                        std::string& failure);
struct ObjectFunction
{
    const char* qualified;
    const char* function;
    const char* nameArgument;
    const char* libraryArgument;
    // The object's own fill; without one, the object of the type fills the columns from the
    // select, bound to library and name.
    ObjectFill* fill;
    const char* type;
    const char* columns;
    const char* select;
};

bool Exec(sqlite3* db, const std::string& sql, std::string& failure)
{
    return HostSqlExec(db, sql.c_str(), failure);
}

bool FillDataArea(HostJob& job, const std::string& library, const std::string& name, const std::string& tempTable,
                  std::string& failure)
{
    if (!Exec(job.db,
              "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
                  "(DATA_AREA_LIBRARY VARCHAR(10), DATA_AREA_NAME VARCHAR(10), DATA_AREA_TYPE VARCHAR(5), LENGTH "
                  "INTEGER, DECIMAL_POSITIONS INTEGER, DATA_AREA_VALUE VARCHAR(2000))",
              failure))
        return false;
    bool found = false;
    std::vector<std::vector<std::string>> rows;
    job.store->WithState(
        false,
        [&](sqlite3* state)
        {
            HostSql area(state, "SELECT library, name, type, length, decimals, value FROM data_areas "
                                "WHERE library = ? AND name = ?");
            area.Bind(1, library).Bind(2, name);
            if (area.Step())
            {
                found = true;
                rows.push_back({area.Text(0), area.Text(1), area.Text(2), area.Text(3), area.Text(4), area.Text(5)});
            }
            return true;
        });
    if (!found)
    {
        failure = "CPF1015: Data area " + name + " in " + library + " not found.";
        return false;
    }
    HostSql insert(job.db, ("INSERT INTO " + tempTable + " VALUES(?, ?, ?, ?, ?, ?)").c_str());
    const auto& row = rows.front();
    insert.Bind(1, row[0]).Bind(2, row[1]).Bind(3, row[2]).Bind(4, std::stoll(row[3])).Bind(5, std::stoll(row[4]));
    if (!insert.Bind(6, row[5]).Run())
    {
        failure = sqlite3_errmsg(job.db);
        return false;
    }
    return true;
}

// Fills the temporary table from a select of the libraries database bound to library and name.
bool FillFrom(sqlite3* db, const std::string& tempTable, const std::string& columns, const std::string& select,
              const std::string& library, const std::string& name, std::string& failure)
{
    if (!Exec(db, "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable + "(" + columns + ")", failure))
        return false;
    HostSql insert(db, ("INSERT INTO " + tempTable + " " + select).c_str());
    if (!insert.Bind(1, library).Bind(2, name).Run())
    {
        failure = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

const ObjectFunction kFunctions[] = {
    {"QSYS2/DATA_AREA_INFO", "DATA_AREA_INFO", "DATA_AREA_NAME", "DATA_AREA_LIBRARY", FillDataArea, "*DTAARA", "", ""},
    {"QSYS2/DATA_QUEUE_ENTRIES", "DATA_QUEUE_ENTRIES", "DATA_QUEUE", "DATA_QUEUE_LIBRARY", nullptr, "*DTAQ",
     "ORDINAL_POSITION INTEGER, DATA_QUEUE_LIBRARY VARCHAR(10), DATA_QUEUE_NAME VARCHAR(10), "
     "MESSAGE_ENQUEUE_TIMESTAMP TIMESTAMP, MESSAGE_DATA VARCHAR(64512)",
     "SELECT ordinal, library, name, enqueued, data FROM hostsim_data_queue_entries WHERE library = ?1 AND name = ?2 "
     "ORDER BY ordinal"},
    {"QSYS2/USER_SPACE", "USER_SPACE", "USER_SPACE", "USER_SPACE_LIBRARY", nullptr, "*USRSPC",
     "USER_SPACE VARCHAR(10), USER_SPACE_LIBRARY VARCHAR(10), SIZE INTEGER, DATA VARCHAR(16773100)",
     "SELECT ?2, ?1, coalesce((SELECT length(data) FROM hostsim_user_space_data WHERE library = ?1 AND name = ?2), 0), "
     "coalesce((SELECT data FROM hostsim_user_space_data WHERE library = ?1 AND name = ?2), '')"},
    // Entries are kept in the order of their keys, as an index holds them.
    {"QSYS2/USER_INDEX_ENTRIES", "USER_INDEX_ENTRIES", "USER_INDEX", "USER_INDEX_LIBRARY", nullptr, "*USRIDX",
     "ORDINAL_POSITION INTEGER, USER_INDEX_LIBRARY VARCHAR(10), USER_INDEX VARCHAR(10), ENTRY VARCHAR(2000)",
     "SELECT row_number() OVER (ORDER BY entry), library, name, entry FROM hostsim_user_index_entries WHERE library = "
     "?1 AND name = ?2"},
};

bool CallObjectFunction(const ObjectFunction& function, HostJob& job, const HostTableFunctionCall& call,
                        const std::string& tempTable, std::string& failure)
{
    if (!job.store || ReleaseNumber(job.store->Release()) < 730)
    {
        failure = std::string("SQL0204: ") + function.function + " in QSYS2 type *N not found.";
        return false;
    }
    std::string name;
    std::string library = "*LIBL";
    if (!Argument(job.db, call, function.nameArgument, 0, name) || name.empty())
    {
        failure = std::string("SQL0469: ") + function.function + " in QSYS2 needs the object's name.";
        return false;
    }
    Argument(job.db, call, function.libraryArgument, 1, library);
    library = Trimmed(library);
    name = Trimmed(name);
    if (library.empty() || library == "*LIBL")
        library = "*LIBL";
    if (library == "*LIBL" || library == "*CURLIB")
    {
        failure = std::string("SQL0171: ") + function.function + " in QSYS2 takes the object's library by name.";
        return false;
    }
    if (function.fill)
        return function.fill(job, library, name, tempTable, failure);
    if (!HostObjectDirectory::Find(job, library, name, function.type))
    {
        failure = "CPF9801: Object " + name + " in library " + library + " not found.";
        return false;
    }
    return FillFrom(job.db, tempTable, function.columns, function.select, library, name, failure);
}
} // namespace

namespace ViewedObjects
{
bool CreateTables(sqlite3* libraries, std::string& error)
{
    if (!HostSqlExec(libraries, kTables, error))
        return false;
    for (const char* view : {"AUTHORIZATION_LIST_INFO", "JOURNAL_RECEIVER_INFO", "DATA_QUEUE_INFO"})
    {
        const std::string table = std::string("QSYS2/") + view;
        if (!HostCatalog::AddObject(
                libraries, {"QSYS2", view, "", "VIEW", "main." + HostCatalog::QuoteIdentifier(table), table}, error))
            return false;
    }
    return true;
}

void RegisterTableFunctions()
{
    static std::once_flag registered;
    std::call_once(registered,
                   []
                   {
                       for (const ObjectFunction& function : kFunctions)
                           HostTableFunctions()[function.qualified] =
                               [&function](HostJob& job, const HostTableFunctionCall& call,
                                           const std::string& tempTable, std::string& failure)
                           { return CallObjectFunction(function, job, call, tempTable, failure); };
                   });
}

void List(HostJob& job, const std::string& library, std::vector<HostObjectInfo>& objects)
{
    struct Kind
    {
        const char* type;
        const char* select;
    };
    const Kind kinds[] = {
        {"*DTAQ", "SELECT library, name, text, 4096 + 512 * (1 + (SELECT count(*) FROM hostsim_data_queue_entries e "
                  "WHERE e.library = q.library AND e.name = q.name)) FROM hostsim_data_queues q"},
        {"*USRIDX", "SELECT library, name, text, 8192 + 512 * (SELECT count(*) FROM hostsim_user_index_entries e "
                    "WHERE e.library = i.library AND e.name = i.name) FROM hostsim_user_indexes i"},
        {"*MSGF", "SELECT library, name, text, 8192 + 512 * (SELECT count(*) FROM \"QSYS2/MESSAGE_FILE_DATA\" m "
                  "WHERE m.MESSAGE_FILE_LIBRARY = f.library AND m.MESSAGE_FILE = f.name) FROM hostsim_message_files f"},
        {"*AUTL", "SELECT 'QSYS', name, text, 4096 + 512 FROM hostsim_authorization_lists"},
    };
    for (const Kind& kind : kinds)
    {
        HostSql rows(job.db, kind.select);
        while (rows.Step())
        {
            if (library != "*ALL" && rows.Text(0) != library)
                continue;
            HostObjectInfo object{rows.Text(0), rows.Text(1), kind.type, "", "QSYS", rows.Text(2)};
            object.size = rows.Int(3);
            objects.push_back(std::move(object));
        }
    }
}

bool Delete(sqlite3* libraries, const std::string& library, const std::string& name, const std::string& type)
{
    std::vector<std::string> statements;
    if (type == "*DTAQ")
        statements = {"DELETE FROM hostsim_data_queue_entries WHERE library = ?1 AND name = ?2",
                      "DELETE FROM hostsim_data_queues WHERE library = ?1 AND name = ?2"};
    else if (type == "*USRIDX")
        statements = {"DELETE FROM hostsim_user_index_entries WHERE library = ?1 AND name = ?2",
                      "DELETE FROM hostsim_user_indexes WHERE library = ?1 AND name = ?2"};
    else if (type == "*MSGF")
        statements = {"DELETE FROM \"QSYS2/MESSAGE_FILE_DATA\" WHERE MESSAGE_FILE_LIBRARY = ?1 AND MESSAGE_FILE = ?2",
                      "DELETE FROM hostsim_message_files WHERE library = ?1 AND name = ?2"};
    else if (type == "*JRNRCV")
        statements = {"DELETE FROM hostsim_journals WHERE library = ?1 AND name = ?2 AND type = '" + type + "'"};
    else if (type == "*AUTL")
        statements = {"DELETE FROM hostsim_authorization_list_users WHERE list = ?2 AND ?1 = 'QSYS'",
                      "DELETE FROM hostsim_authorization_lists WHERE name = ?2 AND ?1 = 'QSYS'"};
    else
        return false;
    // The object itself is the last statement's row.
    for (const std::string& statement : statements)
        if (!HostSql(libraries, statement.c_str()).Bind(1, library).Bind(2, name).Run())
            return false;
    return HostSqlChanged(libraries);
}

bool ReceiverAttached(sqlite3* libraries, const std::string& library, const std::string& name)
{
    HostSql row(libraries, "SELECT 1 FROM \"QSYS2/JOURNAL_RECEIVER_INFO\" WHERE JOURNAL_RECEIVER_LIBRARY = ? AND "
                           "JOURNAL_RECEIVER_NAME = ? AND STATUS = 'ATTACHED'");
    row.Bind(1, library).Bind(2, name);
    return row.Step();
}

bool GenerateDemo(sqlite3* libraries, std::string& error)
{
    return HostSqlExec(libraries, R"SQL(
INSERT OR IGNORE INTO hostsim_data_queues(library, name, text, max_length) VALUES
    ('USERLIB', 'ORDERQ', 'Orders waiting for the invoice run', 100);
INSERT OR IGNORE INTO hostsim_data_queue_entries(library, name, ordinal, data, enqueued) VALUES
    ('USERLIB', 'ORDERQ', 1, 'ORDER 000101 CUST 4711', '2026-01-02 08:15:00.000000'),
    ('USERLIB', 'ORDERQ', 2, 'ORDER 000102 CUST 0815', '2026-01-02 08:16:30.000000'),
    ('USERLIB', 'ORDERQ', 3, 'ORDER 000103 CUST 4711', '2026-01-02 08:20:05.000000');
INSERT OR IGNORE INTO hostsim_user_indexes(library, name, text) VALUES
    ('USERLIB', 'CUSTIDX', 'Customers by number');
INSERT OR IGNORE INTO hostsim_user_index_entries(library, name, entry) VALUES
    ('USERLIB', 'CUSTIDX', '4711 MEYER'), ('USERLIB', 'CUSTIDX', '0815 SCHMIDT'),
    ('USERLIB', 'CUSTIDX', '1234 BAUER');
INSERT OR IGNORE INTO hostsim_user_space_data(library, name, data) VALUES
    ('USERLIB', 'ORDSPACE', 'ORDER ENTRY WORK AREA 2026');
INSERT OR IGNORE INTO hostsim_message_files(library, name, text) VALUES
    ('USERLIB', 'ORDMSGF', 'Order entry messages');
INSERT OR IGNORE INTO "QSYS2/MESSAGE_FILE_DATA"(MESSAGE_FILE_LIBRARY, MESSAGE_FILE, MESSAGE_ID, MESSAGE_TEXT,
    MESSAGE_SECOND_LEVEL_TEXT, SEVERITY) VALUES
    ('USERLIB', 'ORDMSGF', 'ORD0001', 'Order &1 entered.', 'The order was stored.', 0),
    ('USERLIB', 'ORDMSGF', 'ORD0002', 'Customer &1 not found.', 'Enter a customer that exists.', 30);
INSERT OR IGNORE INTO hostsim_authorization_lists(name, owner, text) VALUES
    ('ORDAUTL', 'QSECOFR', 'Order entry users');
INSERT OR IGNORE INTO hostsim_authorization_list_users(list, user, authority) VALUES
    ('ORDAUTL', 'TESTUSER', '*CHANGE'), ('ORDAUTL', 'QSECOFR', '*ALL');
INSERT OR IGNORE INTO hostsim_journals(library, name, type, text) VALUES
    ('USERLIB', 'ORDJRN', '*JRN', 'Order entry journal'),
    ('USERLIB', 'ORDJRN0001', '*JRNRCV', 'Order entry receiver'),
    ('USERLIB', 'ORDJRN0002', '*JRNRCV', 'Order entry receiver');
)SQL",
                       error);
}
} // namespace ViewedObjects
