#include "ServerLibrary.h"

#include "HostObjectDirectory.h"
#include "SystemCollectionFlags.h"
#include "TraceCollectionFlags.h"
#include "DiskCollectionFlags.h"
#include "JobWaitCollectionFlags.h"

#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "MemberFunctions.h"
#include "ServerReferenceTables.h"
#include "MonitorTables.h"
#include "UserReportTables.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <mutex>
#include <regex>
#include <vector>

namespace
{
const char* const kCacheTables = R"SQL(
CREATE TABLE IF NOT EXISTS "QUSRSYS/QAZKMCOLS"(COLTYPE CHAR(2) NOT NULL, LIBNAME VARCHAR(10) NOT NULL,
    COLNAME VARCHAR(10) NOT NULL, COLDESC VARCHAR(50), FLAGS VARCHAR(256), SYSNAME VARCHAR(8), SYSOSVRM CHAR(6),
    STARTTOD TIMESTAMP, ENDTOD TIMESTAMP, PRIMARY KEY(COLTYPE, LIBNAME, COLNAME));
CREATE TABLE IF NOT EXISTS "QUSRSYS/QAZKMLIBS"(COLTYPE CHAR(2) NOT NULL, LIBNAME VARCHAR(10) NOT NULL,
    CHANGED TIMESTAMP, PRIMARY KEY(COLTYPE, LIBNAME));
)SQL";

// The log the server library's file transfers write, one row a step of the last transfer
// (FTPLOG: the line sent or the reply), so it starts empty.
const char* const kFtpLogColumns = "LOGTIME TIMESTAMP NOT NULL, JOBNAME VARCHAR(28) NOT NULL, RMTSYS VARCHAR(10), "
                                   "DIRECTION CHAR(3), LOCALFILE VARCHAR(256), REMOTEFILE VARCHAR(256), "
                                   "BYTES BIGINT, STATUS VARCHAR(10), MESSAGE VARCHAR(256), FTPLOG VARCHAR(512)";

// The user-defined reports tables of the shared schema in the host's types: report texts
// as large objects of up to 64,000 bytes, other texts as VARCHAR(256).
std::vector<std::pair<std::string, std::string>> UserReportTables()
{
    std::vector<std::pair<std::string, std::string>> tables;
    std::string schema = kUserReportTablesSchema;
    schema = std::regex_replace(schema, std::regex("--[^\n]*"), "");
    static const std::regex table(R"(CREATE TABLE (\w+)\(([^;]*)\);)");
    for (std::sregex_iterator it(schema.begin(), schema.end(), table), end; it != end; ++it)
    {
        std::string columns = (*it)[2];
        columns = std::regex_replace(columns, std::regex(R"(\b(SQLSTMT) TEXT\b)"), "$1 CLOB(64000)");
        columns = std::regex_replace(columns, std::regex(R"(\bTEXT\b)"), "VARCHAR(256)");
        tables.emplace_back((*it)[1], columns);
    }
    return tables;
}

struct LibraryStatement
{
    sqlite3_stmt* handle = nullptr;
    ~LibraryStatement() { sqlite3_finalize(handle); }
};

std::string ArgumentText(sqlite3_value* value)
{
    const unsigned char* text = sqlite3_value_text(value);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

std::string TrimBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The library of a qualified name "LIB       QSYS": libraries are objects in QSYS.
bool LibraryOf(sqlite3_value* value, std::string& library)
{
    const std::string text = ArgumentText(value);
    library = AsciiUpper(TrimBlanks(text.substr(0, 10)));
    return text.size() > 10 && AsciiUpper(TrimBlanks(text.substr(10))) == "QSYS" && !library.empty();
}

// GETLIBDESC: the library's text; NULL for a library that does not exist.
void LibraryDescription(sqlite3_context* context, int, sqlite3_value** arguments)
{
    std::string library;
    if (!LibraryOf(arguments[0], library))
    {
        sqlite3_result_null(context);
        return;
    }
    LibraryStatement statement;
    sqlite3_prepare_v2(sqlite3_context_db_handle(context), "SELECT text FROM hostsim_libraries WHERE name = ?", -1,
                       &statement.handle, nullptr);
    sqlite3_bind_text(statement.handle, 1, library.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement.handle) == SQLITE_ROW)
        sqlite3_result_value(context, sqlite3_column_value(statement.handle, 0));
    else
        sqlite3_result_null(context);
}

// GETLIBASP: the disk pool of the library; every library of the simulated host is in
// the system pool (1).
void LibraryDiskPool(sqlite3_context* context, int, sqlite3_value** arguments)
{
    std::string library;
    if (!LibraryOf(arguments[0], library) || !HostCatalog::LibraryExists(sqlite3_context_db_handle(context), library))
        sqlite3_result_null(context);
    else
        sqlite3_result_int(context, 1);
}

// HEXTOBINT(text): the binary integer whose bytes the hexadecimal text spells, big-endian;
// text past the first eight bytes (16 digits) is not read, trailing blanks end the digits.
void HexToBigint(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const std::string text = ArgumentText(arguments[0]);
    const size_t end = text.find_last_not_of(' ');
    const std::string digits = end == std::string::npos ? std::string() : text.substr(0, std::min<size_t>(end + 1, 16));
    auto nibble = [](char digit)
    {
        if (std::isdigit(static_cast<unsigned char>(digit)))
            return digit - '0';
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
        return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
    };
    uint64_t value = 0;
    const bool valid =
        !digits.empty() && std::all_of(digits.begin(), digits.end(), [&](char digit) { return nibble(digit) >= 0; });
    if (!valid)
    {
        const std::string message = "SQL0443 38501 Trigger program or external routine detected an error.";
        return sqlite3_result_error(context, message.c_str(), static_cast<int>(message.size()));
    }
    for (const char digit : digits)
        value = value << 4 | static_cast<uint64_t>(nibble(digit));
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(value));
}

// A filter item: "*" matches any run of characters, every other character itself.
bool Matches(const std::string& pattern, size_t p, const std::string& name, size_t n)
{
    if (p == pattern.size())
        return n == name.size();
    if (pattern[p] == '*')
        return Matches(pattern, p + 1, name, n) || (n < name.size() && Matches(pattern, p, name, n + 1));
    return n < name.size() && pattern[p] == name[n] && Matches(pattern, p + 1, name, n + 1);
}

// QZKMWRKLBF(filter): one row per library whose name begins with one of the filter's
// comma-separated items ("*" in an item is a wildcard); "" and "*ALL" list every library.
bool WorkWithLibraries(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable,
                       std::string& failure)
{
    sqlite3* db = job.db;
    if (call.arguments.size() != 1)
    {
        failure = "QZKMWRKLBF takes one library filter value.";
        return false;
    }
    std::string filter;
    const HostArgument& argument = call.arguments[0];
    if (argument.isLiteral)
    {
        filter = argument.literalValue.toStdString();
    }
    else
    {
        LibraryStatement value;
        const std::string sql = "SELECT " + argument.sqliteText.toStdString();
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &value.handle, nullptr) != SQLITE_OK ||
            sqlite3_step(value.handle) != SQLITE_ROW)
        {
            failure = "QZKMWRKLBF cannot read its library filter value.";
            return false;
        }
        filter = ArgumentText(sqlite3_column_value(value.handle, 0));
    }
    filter = AsciiUpper(TrimBlanks(filter));
    std::vector<std::string> patterns;
    if (!filter.empty() && filter != "*ALL")
    {
        size_t start = 0;
        while (start <= filter.size())
        {
            const size_t comma = filter.find(',', start);
            const std::string item = TrimBlanks(filter.substr(start, comma - start));
            if (!item.empty())
                patterns.push_back(item + "*");
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    const std::string create = "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
                               "(LIB VARCHAR(10), \"DESC\" VARCHAR(50), OWNER VARCHAR(10), CREATEDBY VARCHAR(10), "
                               "ASP INTEGER, TOTOBJS VARCHAR(10))";
    char* message = nullptr;
    if (sqlite3_exec(db, create.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
    {
        failure = message ? message : "QZKMWRKLBF cannot build its list.";
        sqlite3_free(message);
        return false;
    }
    LibraryStatement libraries;
    LibraryStatement insert;
    sqlite3_prepare_v2(db, "SELECT name, text, owner FROM hostsim_libraries ORDER BY name", -1, &libraries.handle,
                       nullptr);
    const std::string insertSql = "INSERT INTO " + tempTable + " VALUES(?, ?, ?, ?, 1, ?)";
    sqlite3_prepare_v2(db, insertSql.c_str(), -1, &insert.handle, nullptr);
    // The directory's count of what each library holds, read in one pass over every library.
    std::map<std::string, size_t> objectCounts;
    for (const HostObjectInfo& object : HostObjectDirectory::List(job, "*ALL", "*ALL", "*ALL"))
        if (object.type != "*LIB")
            ++objectCounts[object.library];
    while (sqlite3_step(libraries.handle) == SQLITE_ROW)
    {
        const std::string name = ArgumentText(sqlite3_column_value(libraries.handle, 0));
        bool wanted = patterns.empty();
        for (const std::string& pattern : patterns)
            wanted = wanted || Matches(pattern, 0, name, 0);
        if (!wanted)
            continue;
        sqlite3_reset(insert.handle);
        sqlite3_bind_text(insert.handle, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_value(insert.handle, 2, sqlite3_column_value(libraries.handle, 1));
        sqlite3_bind_value(insert.handle, 3, sqlite3_column_value(libraries.handle, 2));
        sqlite3_bind_value(insert.handle, 4, sqlite3_column_value(libraries.handle, 2));
        const auto counted = objectCounts.find(name);
        const size_t objects = counted == objectCounts.end() ? 0 : counted->second;
        sqlite3_bind_text(insert.handle, 5, std::to_string(objects).c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(insert.handle) != SQLITE_DONE)
        {
            failure = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}

bool CreateLibraryTables(sqlite3* db, const std::string& library,
                         const std::vector<std::pair<std::string, std::string>>& tables, std::string& error)
{
    char* message = nullptr;
    for (const auto& [table, columns] : tables)
    {
        const std::string name = HostCatalog::TableNameFor(library, table);
        const std::string sql =
            "CREATE TABLE IF NOT EXISTS main." + HostCatalog::QuoteIdentifier(name) + "(" + columns + ")";
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
        {
            error = message ? message : "cannot create the table " + table;
            sqlite3_free(message);
            return false;
        }
        if (!HostCatalog::AddObject(
                db, {library, table, "", "TABLE", "main." + HostCatalog::QuoteIdentifier(name), name}, error))
            return false;
    }
    return true;
}
} // namespace

namespace ServerLibrary
{
bool CreateTables(sqlite3* db, std::string& error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, kCacheTables, nullptr, nullptr, &message) != SQLITE_OK)
    {
        error = message ? message : "cannot create the collections cache";
        sqlite3_free(message);
        return false;
    }
    for (const char* table : {"QAZKMCOLS", "QAZKMLIBS"})
    {
        const std::string name = HostCatalog::TableNameFor("QUSRSYS", table);
        if (!HostCatalog::AddObject(
                db, {"QUSRSYS", table, "", "TABLE", "main." + HostCatalog::QuoteIdentifier(name), name}, error))
            return false;
    }
    if (!MonitorTables::Create(db, error))
        return false;
    std::vector<std::pair<std::string, std::string>> tables = UserReportTables();
    tables.emplace_back("FTPLOG", kFtpLogColumns);
    return CreateLibraryTables(db, "QZKMGUI", tables, error) && ServerReferenceTables::Create(db, error);
}

bool CreateUserReportTables(sqlite3* db, const std::string& library, std::string& error)
{
    return CreateLibraryTables(db, library, UserReportTables(), error);
}

bool RegisterFunctions(sqlite3* db)
{
    static std::once_flag registered;
    std::call_once(registered, [] { HostTableFunctions()["QZKMGUI/QZKMWRKLBF"] = WorkWithLibraries; });
    return sqlite3_create_function_v2(db, "GETLIBDESC", 1, SQLITE_UTF8, nullptr, LibraryDescription, nullptr, nullptr,
                                      nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "GETLIBASP", 1, SQLITE_UTF8, nullptr, LibraryDiskPool, nullptr, nullptr,
                                      nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "HEXTOBINT", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, HexToBigint,
                                      nullptr, nullptr, nullptr) == SQLITE_OK &&
           MemberFunctions::Register(db) && SystemCollectionFlags::Register(db) &&
           TraceCollectionFlags::Register(db) && DiskCollectionFlags::Register(db) &&
           JobWaitCollectionFlags::Register(db);
}
} // namespace ServerLibrary
