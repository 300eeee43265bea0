// What a database server job changes beside its statements' own work: the lines of its
// job log, the object a CREATE OR REPLACE or ALTER TABLE replaces or changes, and the
// library CREATE SCHEMA makes and DROP SCHEMA deletes.
#include "AsciiText.h"
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostLog.h"
#include "HostMessages.h"
#include "HostReferences.h"
#include "HostSchemas.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "JobLogInfo.h"

#include <sqlite3.h>

#include <cctype>
#include <set>

using jobdb::Statement;
using jobdb::Std;

std::vector<uint8_t> JobDatabase::LoggedError(const wire::ErrorReply& error)
{
    // "SQL0204 - text": the message as the job's log shows it.
    const std::string& text = error.text;
    const size_t dash = text.find(" - ");
    std::string id = dash == std::string::npos ? std::string() : text.substr(0, dash);
    if (id.size() != 7 || id.find(' ') != std::string::npos)
        id.clear();
    const HostMessageDefinition* definition = id.empty() ? nullptr : HostMessages::Find(id);
    LogLine(HostJobLog::MessageLine(id.empty() ? "*NONE" : id, "Diagnostic", definition ? definition->severity : 30,
                                    id.empty() ? text : text.substr(dash + 3)));
    return ErrorPayload(error);
}

void JobDatabase::LogLine(const std::string& line)
{
    // The log opens with the job's start, as JOBLOG_INFO shows it for a job that logs nothing.
    if (m_job.log.empty() && m_jobName.size() >= 26)
        m_job.log.push_back(HostJobLog::MessageLine("CPF1124", "Information", 0,
                                                    "Job " + m_jobName.substr(20, 6) + "/" +
                                                        HostBytes::TrimRight(m_jobName.substr(10, 10)) + "/" +
                                                        HostBytes::TrimRight(m_jobName.substr(0, 10)) + " started."));
    m_job.log.push_back(line);
    if (!m_jobName.empty())
        HostJobLog::Publish(m_store, m_jobName, m_job.log);
}

std::string JobDatabase::JobLog() const
{
    std::string log;
    for (const std::string& line : m_job.log)
        log += line + "\n";
    return log;
}

bool JobDatabase::DropReplaced(const HostSqlResult& statement, JobCursor& cursor, wire::ErrorReply& error)
{
    const char* kind = statement.kind == HostStatementKind::CreateTable  ? "TABLE"
                       : statement.kind == HostStatementKind::CreateView ? "VIEW"
                       : statement.kind == HostStatementKind::CreateIndex ? "INDEX"
                                                                          : nullptr;
    const std::string library = AsciiUpper(Std(statement.createdObject.library));
    const std::string name = AsciiUpper(Std(statement.createdObject.file));
    if (!kind || library.empty() || name.empty())
        return true;
    bool exists = false;
    if (library == "QTEMP")
    {
        Statement lookup;
        sqlite3_prepare_v2(m_db, "SELECT 1 FROM qtemp.sqlite_master WHERE name = ?1", -1, &lookup.handle, nullptr);
        sqlite3_bind_text(lookup.handle, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        exists = sqlite3_step(lookup.handle) == SQLITE_ROW;
    }
    else
    {
        // An object of another kind stays, and the create meets it as SQL0601.
        const auto entry = HostCatalog::Find(m_db, library, name, "");
        exists = entry && entry->kind == kind;
    }
    if (!exists)
        return true;
    if (!statement.orReplace)
    {
        // SQLite's own refusal would not name the library.
        if (library != "QTEMP")
            return true;
        error = HostError("42710", -601, "SQL0601", name + " in QTEMP type *FILE already exists.");
        return false;
    }
    const std::string drop = std::string("DROP ") + kind + " " + HostCatalog::QuoteIdentifier(library) +
                             (m_systemNaming ? "/" : ".") + HostCatalog::QuoteIdentifier(name);
    HostSqlResult dropStatement;
    wire::ResultReply dropped;
    return Translate(drop, dropStatement, error) && Run(dropStatement, {}, cursor, dropped, error);
}


bool JobDatabase::AlterTable(const HostSqlResult& statement, JobCursor& cursor, wire::ResultReply& reply,
                             wire::ErrorReply& error)
{
    const std::string library = AsciiUpper(Std(statement.createdObject.library));
    const std::string name = AsciiUpper(Std(statement.createdObject.file));
    const auto entry = HostCatalog::FindFile(m_db, library, name);
    if (!entry || entry->kind != "TABLE")
    {
        error = HostError("42809", -156, "SQL0156", name + " in " + library + " not a table.");
        return false;
    }
    // Every member of the file has the file's format.
    std::set<std::string> tables{entry->sqliteTable};
    for (const HostMember& member : HostMembers::List(m_db, library, entry->name))
        tables.insert(member.sqliteTable);
    const std::string action = Std(statement.alterAction);
    reply.affectedRows = 0;
    if (!statement.foreignKeys.empty())
    {
        sqlite3_exec(m_db, "SAVEPOINT host_add_key", nullptr, nullptr, nullptr);
        const bool added = AddForeignKeys(statement, true, error);
        sqlite3_exec(m_db, added ? "RELEASE host_add_key" : "ROLLBACK TO host_add_key; RELEASE host_add_key", nullptr,
                     nullptr, nullptr);
        return added;
    }
    if (!statement.droppedConstraint.isEmpty() || !statement.droppedConstraintKind.isEmpty())
    {
        sqlite3_exec(m_db, "SAVEPOINT host_drop_key", nullptr, nullptr, nullptr);
        const bool dropped = DropConstraint(statement, tables, cursor, reply, error);
        sqlite3_exec(m_db, dropped ? "RELEASE host_drop_key" : "ROLLBACK TO host_drop_key; RELEASE host_drop_key",
                     nullptr, nullptr, nullptr);
        reply.affectedRows = 0;
        return dropped;
    }
    if (statement.addedKey.startsWith(QLatin1String("PRIMARY")) &&
        HostSql(m_db, "SELECT 1 FROM pragma_table_info(?) WHERE pk > 0").Bind(1, entry->sqliteTable).Step())
    {
        error = HostError("42889", -624, "SQL0624", "Table " + name + " in " + library + " already has a primary key.");
        return false;
    }
    if (!statement.alteredColumn.isEmpty() || !statement.addedKey.isEmpty())
    {
        sqlite3_exec(m_db, "SAVEPOINT host_alter_column", nullptr, nullptr, nullptr);
        HostReferences::PinKeyNames(m_db, library, entry->name);
        for (const std::string& table : tables)
            if (!RebuildWithColumn(table, statement, cursor, reply, error))
            {
                sqlite3_exec(m_db, "ROLLBACK TO host_alter_column; RELEASE host_alter_column", nullptr, nullptr,
                             nullptr);
                if (error.text.rfind("SQL0205", 0) == 0)
                    error = HostError("42703", -205, "SQL0205",
                                      "Column " + AsciiUpper(Std(statement.alteredColumn)) + " not in table " + name +
                                          " in " + library + ".");
                // Rows that repeat the new key's values.
                if (error.text.rfind("SQL0803", 0) == 0)
                    error = HostError("23515", -603, "SQL0603",
                                      "Unique index cannot be created because of duplicate keys.");
                return false;
            }
        if (!NameKeys(statement, error))
        {
            sqlite3_exec(m_db, "ROLLBACK TO host_alter_column; RELEASE host_alter_column", nullptr, nullptr, nullptr);
            return false;
        }
        sqlite3_exec(m_db, "RELEASE host_alter_column", nullptr, nullptr, nullptr);
        reply.affectedRows = 0;
        return true;
    }
    for (const std::string& table : tables)
        if (!RunSqlite("ALTER TABLE main." + HostCatalog::QuoteIdentifier(table) + " " + action, {}, cursor, reply,
                       error))
            return false;
    const std::string dropped = AsciiUpper(Std(statement.droppedColumn));
    if (!dropped.empty())
        for (const char* forget : {"DELETE FROM hostsim_column_text WHERE library = ? AND name = ? AND column_name = ?",
                                   "DELETE FROM hostsim_comments WHERE library = ? AND name = ? AND column_name = ?"})
            HostSql(m_db, forget).Bind(1, library).Bind(2, entry->name).Bind(3, dropped).Run();
    reply.affectedRows = 0;
    return true;
}

namespace
{
// The parts of a CREATE TABLE text: what comes before its column list, the list's items
// split at their top-level commas, and what follows the list (WITHOUT ROWID and the like).
struct TableText
{
    std::string head;
    std::vector<std::string> items;
    std::string tail;
};

bool SplitTableText(const std::string& sql, TableText& text)
{
    // The list opens at the first parenthesis outside the quoted table name.
    size_t open = std::string::npos;
    for (size_t i = 0, quoted = 0; i < sql.size() && open == std::string::npos; ++i)
        if (sql[i] == '"')
            quoted ^= 1;
        else if (sql[i] == '(' && !quoted)
            open = i;
    if (open == std::string::npos)
        return false;
    text.head = sql.substr(0, open);
    int depth = 0;
    char quote = 0;
    std::string item;
    for (size_t i = open + 1; i < sql.size(); ++i)
    {
        const char c = sql[i];
        if (quote)
        {
            item += c;
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '\'' || c == '"' || c == '`' || c == '[')
            quote = c == '[' ? ']' : c;
        if (c == '(')
            ++depth;
        if (c == ')' && depth-- == 0)
        {
            text.items.push_back(item);
            text.tail = sql.substr(i + 1);
            return true;
        }
        if (c == ',' && depth == 0)
        {
            text.items.push_back(item);
            item.clear();
            continue;
        }
        item += c;
    }
    return false;
}

// The column an item of the list defines, upper-cased; empty for a table constraint.
std::string ItemColumn(const std::string& item)
{
    size_t i = item.find_first_not_of(" \t\r\n");
    if (i == std::string::npos)
        return {};
    std::string name;
    if (item[i] == '"')
    {
        for (++i; i < item.size(); ++i)
            if (item[i] == '"')
            {
                if (i + 1 < item.size() && item[i + 1] == '"')
                    name += item[++i];
                else
                    break;
            }
            else
                name += item[i];
        return AsciiUpper(name);
    }
    while (i < item.size() && !std::isspace(static_cast<unsigned char>(item[i])))
        name += item[i++];
    name = AsciiUpper(name);
    for (const char* constraint : {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"})
        if (name == constraint)
            return {};
    return name;
}
} // namespace

namespace
{
// A table's CREATE text split up, and the texts of its indexes and triggers.
bool ReadTableText(sqlite3* db, const std::string& table, TableText& text, std::vector<std::string>& dependents)
{
    std::string sql;
    HostSql read(db, "SELECT type, sql FROM main.sqlite_schema WHERE tbl_name = ? AND sql IS NOT NULL");
    read.Bind(1, table);
    while (read.Step())
        (read.Text(0) == "table" ? sql : dependents.emplace_back()) = read.Text(1);
    return !sql.empty() && SplitTableText(sql, text);
}

std::string TableCreateText(const TableText& text)
{
    std::string columns;
    for (const std::string& item : text.items)
        columns += (columns.empty() ? "" : ",") + item;
    return text.head + "(" + columns + ")" + text.tail;
}

// The words of an item outside quotes and parentheses: where each starts and ends, upper-cased.
struct ItemWord
{
    size_t from;
    size_t to;
    std::string upper;
};

std::vector<ItemWord> ItemWords(const std::string& item)
{
    std::vector<ItemWord> words;
    int depth = 0;
    for (size_t i = 0; i < item.size();)
    {
        const char c = item[i];
        if (std::isspace(static_cast<unsigned char>(c)))
        {
            ++i;
            continue;
        }
        const size_t from = i;
        if (c == '"' || c == '\'')
        {
            for (++i; i < item.size() && item[i] != c; ++i)
            {
            }
            ++i;
        }
        else if (c == '(' || c == ')')
        {
            depth += c == '(' ? 1 : -1;
            ++i;
        }
        else
            while (i < item.size() && !std::isspace(static_cast<unsigned char>(item[i])) && item[i] != '(' &&
                   item[i] != ')')
                ++i;
        if (depth == 0 || (depth == 1 && c == '('))
            words.push_back({from, std::min(i, item.size()), AsciiUpper(item.substr(from, i - from))});
    }
    return words;
}

// The column names between the parentheses that open at `open`, unquoted and upper-cased.
std::vector<std::string> ListColumns(const std::string& item, size_t open)
{
    std::vector<std::string> columns;
    const size_t close = item.find(')', open);
    std::string name;
    for (size_t i = open + 1; i < close && i < item.size(); ++i)
        if (item[i] == ',')
            columns.push_back(AsciiUpper(name)), name.clear();
        else if (item[i] != '"' && !std::isspace(static_cast<unsigned char>(item[i])))
            name += item[i];
    columns.push_back(AsciiUpper(name));
    return columns;
}

// The item without the key of kind and columns: false when it is the key's own table
// constraint, which goes whole.
bool StripKey(std::string& item, const std::string& kind, const std::vector<std::string>& columns)
{
    const std::vector<ItemWord> words = ItemWords(item);
    const bool primary = kind == "PRIMARY KEY";
    for (size_t w = 0; w < words.size(); ++w)
    {
        const bool isKey = primary ? words[w].upper == "PRIMARY" && w + 1 < words.size() && words[w + 1].upper == "KEY"
                                   : words[w].upper == "UNIQUE";
        if (!isKey)
            continue;
        const size_t named = w >= 2 && words[w - 2].upper == "CONSTRAINT" ? w - 2 : w;
        const size_t last = primary ? w + 1 : w;
        if (ItemColumn(item).empty())
        {
            // A table constraint: the key itself when its list is the key's columns.
            if (last + 1 < words.size() && item[words[last + 1].from] == '(' &&
                ListColumns(item, words[last + 1].from) == columns)
                return false;
            continue;
        }
        if (columns.size() == 1 && ItemColumn(item) == columns.front())
            item.erase(words[named].from, words[last].to - words[named].from);
    }
    return true;
}
} // namespace

bool JobDatabase::RebuildWithoutKey(const std::string& table, const std::string& kind,
                                    const std::vector<std::string>& columns, JobCursor& cursor,
                                    wire::ResultReply& reply, wire::ErrorReply& error)
{
    TableText text;
    std::vector<std::string> dependents;
    if (!ReadTableText(m_db, table, text, dependents))
    {
        HOSTSIM_LOG(Error, "drop key: no table text for " + table, "JobDatabase::RebuildWithoutKey");
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    std::vector<std::string> kept;
    for (std::string& item : text.items)
        if (StripKey(item, kind, columns))
            kept.push_back(std::move(item));
    text.items = std::move(kept);
    return RemakeTable(table, TableCreateText(text), dependents, cursor, reply, error);
}

bool JobDatabase::RebuildWithColumn(const std::string& table, const HostSqlResult& statement, JobCursor& cursor,
                                    wire::ResultReply& reply, wire::ErrorReply& error)
{
    TableText text;
    std::vector<std::string> dependents; // the table's indexes and triggers, made again after it
    if (!ReadTableText(m_db, table, text, dependents))
    {
        HOSTSIM_LOG(Error, "alter column: no table text for " + table, "JobDatabase::RebuildWithColumn");
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    const std::string column = AsciiUpper(Std(statement.alteredColumn));
    bool found = !statement.addedKey.isEmpty();
    if (found)
        text.items.push_back(" " + Std(statement.addedKey));
    else
        for (std::string& item : text.items)
            if (ItemColumn(item) == column)
            {
                item = " " + Std(statement.alteredDefinition);
                found = true;
            }
    if (!found)
    {
        error.text = "SQL0205";
        return false;
    }
    return RemakeTable(table, TableCreateText(text), dependents, cursor, reply, error);
}

bool JobDatabase::RemakeTable(const std::string& table, const std::string& create,
                              const std::vector<std::string>& dependents, JobCursor& cursor, wire::ResultReply& reply,
                              wire::ErrorReply& error)
{
    const std::string quoted = "main." + HostCatalog::QuoteIdentifier(table);
    const std::string steps[] = {
        "CREATE TEMP TABLE hostsim_rebuild AS SELECT * FROM " + quoted,
        "DROP TABLE " + quoted,
        create,
        "INSERT INTO " + quoted + " SELECT * FROM temp.hostsim_rebuild",
        "DROP TABLE temp.hostsim_rebuild",
    };
    for (const std::string& step : steps)
        if (!RunSqlite(step, {}, cursor, reply, error))
            return false;
    for (const std::string& dependent : dependents)
        if (!RunSqlite(dependent, {}, cursor, reply, error))
            return false;
    return true;
}

bool JobDatabase::SchemaStatement(const HostSqlResult& statement, wire::ResultReply& reply, wire::ErrorReply& error)
{
    const std::string library = AsciiUpper(Std(statement.schema));
    const bool create = statement.kind == HostStatementKind::CreateSchema;
    if (!IsValidName(library))
    {
        error = HostError("42602", -113, "SQL0113", "Name " + library + " not allowed.");
        return false;
    }
    const bool exists = HostCatalog::LibraryExists(m_db, library);
    if (create == exists)
    {
        error = create ? HostError("42710", -601, "SQL0601", library + " in QSYS type *LIB already exists.")
                       : HostError("42704", -204, "SQL0204", library + " in QSYS type *LIB not found.");
        return false;
    }
    CommandOutcome outcome = m_commands->Run((create ? "QSYS/CRTLIB LIB(" : "QSYS/DLTLIB LIB(") + library + ")");
    std::string failure;
    if (outcome.ok && create && !HostSchemas::Fill(m_db, library, failure))
    {
        HOSTSIM_LOG(Error, "schema " + library + ": " + failure, "JobDatabase::SchemaStatement");
        m_commands->Run("QSYS/DLTLIB LIB(" + library + ")");
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    if (!outcome.ok)
    {
        error = outcome.messageId == "CPF2182"
                    ? HostError("42501", -551, "SQL0551", "Not authorized to object " + library + " in QSYS type *LIB.")
                    : HostError("38501", -443, "SQL0443", outcome.messageId + " - " + outcome.text);
        return false;
    }
    reply.affectedRows = 0;
    return true;
}
