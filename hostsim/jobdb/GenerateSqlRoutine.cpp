// QSYS2/GENERATE_SQL: the SQL source of a table, view or index, built from what the
// libraries database keeps of it, as a result set of source records.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <sqlite3.h>

#include <vector>

using jobdb::Std;

namespace
{
std::string GenerateTrimmedUpper(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return AsciiUpper(text);
}

// SQLite's text of a view's query in host terms: main."LIB/NAME" is LIB/NAME, "COL" is COL.
std::string HostQueryText(std::string sql)
{
    const size_t as = AsciiUpper(sql).find(" AS ");
    sql = as == std::string::npos ? sql : sql.substr(as + 4);
    std::string out;
    for (size_t i = 0; i < sql.size(); ++i)
    {
        if (sql.compare(i, 6, "main.\"") == 0)
            i += 5;
        if (sql[i] != '"')
        {
            out += sql[i];
            continue;
        }
        const size_t close = sql.find('"', i + 1);
        if (close == std::string::npos)
            break;
        out += sql.substr(i + 1, close - i - 1);
        i = close;
    }
    return out;
}

// Source records are 80 characters: longer statements go on at the last blank.
void AddWrapped(std::vector<std::string>& lines, std::string text)
{
    while (text.size() > 80)
    {
        size_t cut = text.rfind(' ', 80);
        if (cut == std::string::npos || cut == 0)
            cut = 80;
        lines.push_back(text.substr(0, cut));
        text = "  " + text.substr(cut + (text[cut] == ' ' ? 1 : 0));
    }
    lines.push_back(text);
}

bool SourceOf(sqlite3* db, const HostObjectEntry& entry, const std::string& type, bool replace,
              std::vector<std::string>& lines)
{
    const std::string createOr = replace ? "CREATE OR REPLACE " : "CREATE ";
    const std::string name = entry.library + "/" + entry.name;
    lines.push_back("-- Generate SQL ");
    lines.push_back("-- Relational Database: *LOCAL ");
    lines.push_back("SET PATH *LIBL ; ");
    lines.push_back("");
    if (type == "TABLE")
    {
        const std::vector<HostCatalog::HostColumn> columns = HostCatalog::Columns(db, entry);
        lines.push_back(createOr + "TABLE " + name + " ( ");
        for (size_t i = 0; i < columns.size(); ++i)
            lines.push_back("\t" + columns[i].name + " " + AsciiUpper(columns[i].type) +
                            (columns[i].nullable ? "" : " NOT NULL") + (i + 1 < columns.size() ? " , " : " ) "));
        lines.push_back("  ");
        lines.push_back("RCDFMT " + entry.name.substr(0, 10) + " ; ");
        return true;
    }
    HostSql master(db, "SELECT sql, tbl_name FROM sqlite_master WHERE name = ?");
    if (!master.Bind(1, entry.sqliteTable).Step())
        return false;
    if (type == "VIEW")
    {
        AddWrapped(lines, createOr + "VIEW " + name + " AS " + HostQueryText(master.Text(0)) + " ; ");
        return true;
    }
    HostSql owner(db, "SELECT library, name FROM hostsim_objects WHERE sqlite_table = ? AND kind = 'TABLE' AND "
                      "member = ''");
    if (!owner.Bind(1, master.Text(1)).Step())
        return false;
    std::string keys;
    HostSql columns(db, "SELECT name FROM pragma_index_info(?) ORDER BY seqno");
    columns.Bind(1, entry.sqliteTable);
    while (columns.Step())
        keys += (keys.empty() ? "" : " , ") + columns.Text(0) + " ASC";
    lines.push_back("CREATE INDEX " + name + " ");
    lines.push_back("\tON " + owner.Text(0) + "/" + owner.Text(1) + " ( " + keys + " ) ; ");
    return true;
}
} // namespace

bool JobDatabase::RunGenerateSql(const HostSqlResult& statement, const wire::ParameterSet& parameters,
                                 JobCursor& cursor, wire::ResultReply& reply, wire::ErrorReply& error)
{
    std::string name;
    std::string library;
    std::string type;
    if (statement.call.arguments.size() < 3 || !ArgumentValue(statement, 0, parameters, name) ||
        !ArgumentValue(statement, 1, parameters, library) || !ArgumentValue(statement, 2, parameters, type))
    {
        error = HostError("42884", -440, "SQL0440", "Routine GENERATE_SQL in QSYS2 not found with specified parameters.");
        return false;
    }
    name = GenerateTrimmedUpper(name);
    library = GenerateTrimmedUpper(library);
    type = GenerateTrimmedUpper(type);
    bool replace = false;
    for (size_t i = 3; i < statement.call.arguments.size(); ++i)
    {
        std::string value;
        if (AsciiUpper(Std(statement.call.arguments[i].name)) == "REPLACE_OPTION" &&
            ArgumentValue(statement, i, parameters, value))
            replace = value == "1";
    }
    const auto entry = HostCatalog::FindFile(m_db, library, name);
    static const char* const kinds[][2] = {{"TABLE", "TABLE"}, {"VIEW", "VIEW"}, {"INDEX", "INDEX"}};
    bool typeMatches = false;
    for (const auto& kind : kinds)
        typeMatches = typeMatches || (entry && type == kind[0] && entry->kind == kind[1]);
    if (!entry || !typeMatches)
    {
        error = HostError("38501", -443, "SQL0443",
                          "SQL7026 - " + library + "/" + name + " type " + type + " not found or not supported.");
        return false;
    }
    std::vector<std::string> lines;
    if (!SourceOf(m_db, *entry, type, replace, lines))
    {
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    std::string failure;
    if (!HostSqlExec(m_db,
                     "DROP TABLE IF EXISTS temp.hostsim_generated_sql; CREATE TEMP TABLE hostsim_generated_sql(SRCSEQ "
                     "DECIMAL(6,2), SRCDAT DECIMAL(6,0), SRCDTA VARCHAR(80))",
                     failure))
    {
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    for (size_t i = 0; i < lines.size(); ++i)
        HostSql(m_db, "INSERT INTO temp.hostsim_generated_sql VALUES(?, 0, ?)")
            .Bind(1, static_cast<int64_t>(i + 1))
            .Bind(2, lines[i])
            .Run();
    if (!RunSqlite("SELECT SRCSEQ, SRCDAT, SRCDTA FROM temp.hostsim_generated_sql ORDER BY SRCSEQ", {}, cursor, reply,
                   error))
        return false;
    return true;
}
