// The table functions a database server job fills before its statement reads them.
#include "AsciiText.h"
#include "HostClock.h"
#include "HostSqlErrors.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <sqlite3.h>

using jobdb::Statement;
using jobdb::Std;

namespace
{
// A failure in the host's own form passes as itself, any other as the routine's error.
wire::ErrorReply FunctionError(const std::string& failure)
{
    const HostSqlError mapped = HostSqlErrorFromSqlite(SQLITE_ERROR, QString::fromStdString(failure), {});
    return mapped.messageId != QLatin1String("SQL0901")
               ? JobDatabase::HostError(Std(mapped.sqlState).c_str(), mapped.sqlCode, Std(mapped.messageId),
                                        Std(mapped.messageText))
               : JobDatabase::HostError("38501", -443, "SQL0443", failure);
}

// How long a count's rows stand for the statement after it, in the host's milliseconds.
constexpr int64_t kFillReuseMs = 1000;

// What a call's rows depend on besides the host's state and clock; empty when its arguments
// take parameter values.
std::string CallText(const std::string& function, const HostTableFunctionCall& call)
{
    std::string text = function + '\x1f' + Std(call.tempTable);
    for (const HostArgument& argument : call.arguments)
    {
        if (argument.markerIndex != 0)
            return std::string();
        text += '\x1f' + Std(argument.name) + "=>" + Std(argument.hostText);
    }
    return text;
}
} // namespace

bool JobDatabase::FillTableFunctions(const HostSqlResult& statement, wire::ErrorReply& error)
{
    for (const HostTableFunctionCall& call : statement.tableFunctions)
    {
        const std::string name = AsciiUpper(Std(call.name));
        std::string library = AsciiUpper(Std(call.library));
        // Unqualified: the first library of the job's list that has the function, else QSYS2.
        for (size_t i = 0; library.empty() && i < m_libraryList.size(); ++i)
            if (HostTableFunctions().count(m_libraryList[i] + "/" + name))
                library = m_libraryList[i];
        if (library.empty())
            library = "QSYS2";
        auto found = HostTableFunctions().find(library + "/" + name);
        if (found == HostTableFunctions().end() || IsDroppedFunction(library, name))
        {
            error = HostError("42704", -204, "SQL0204", name + " in " + library + " type *N not found.");
            return false;
        }
        std::string failure;
        if (!call.lateralFrom.isEmpty())
        {
            if (!FillLateral(call, found->second, error))
                return false;
            continue;
        }
        const std::string callText = CallText(found->first, call);
        const int64_t now = callText.empty() ? 0 : HostClock::Now(m_store).toMSecsSinceEpoch();
        const uint64_t changes = HostStore::Changes();
        // Less than a second of the host's clock since the count's fill, wherever the second's
        // boundary falls.
        const auto offered = callText.empty()
                                 ? m_offeredFills.end()
                                 : std::find_if(m_offeredFills.begin(), m_offeredFills.end(),
                                                [&](const CountedFill& fill)
                                                {
                                                    return fill.call == callText && fill.changes == changes &&
                                                           now >= fill.filledAt && now - fill.filledAt < kFillReuseMs;
                                                });
        const bool filled = offered != m_offeredFills.end();
        if (!filled && !found->second(m_job, call, Std(call.tempTable), failure))
        {
            error = FunctionError(failure);
            return false;
        }
        if (statement.countsDerivedTable && !callText.empty())
            m_countedFills.push_back({callText, filled ? offered->filledAt : now, changes});
    }
    return true;
}

bool JobDatabase::FillLateral(const HostTableFunctionCall& call, const HostTableFunction& function,
                              wire::ErrorReply& error)
{
    // The distinct argument rows of the FROM items before the call; a column they do not
    // have is the host's SQL0206.
    std::string select;
    for (size_t a = 0; a < call.arguments.size(); ++a)
        select += std::string(a ? ", " : "") + "(" + Std(call.arguments[a].sqliteText) + ")";
    const std::string with = Std(call.lateralWith);
    const std::string sql =
        (with.empty() ? std::string() : with + " ") + "SELECT DISTINCT " + select + " FROM " + Std(call.lateralFrom);
    Statement tuples;
    int rc = sqlite3_prepare_v2(m_db, sql.c_str(), -1, &tuples.handle, nullptr);
    if (rc != SQLITE_OK)
    {
        error = SqliteError(rc, sql);
        return false;
    }
    const std::string table = Std(call.tempTable);
    const std::string argsTable = Std(call.lateralArgsTable);
    const std::string scratch = "temp.\"hostsim_tf_lateral\"";
    std::string argColumns;
    std::string markers;
    for (size_t a = 0; a < call.arguments.size(); ++a)
    {
        argColumns += ", \"hostsim_a" + std::to_string(a + 1) + "\"";
        markers += ", ?" + std::to_string(a + 1);
    }
    const std::string reset = "DROP TABLE IF EXISTS " + table + "; DROP TABLE IF EXISTS " + argsTable +
                              "; CREATE TABLE " + argsTable + "(\"hostsim_row\" INTEGER" + argColumns + ")";
    if (sqlite3_exec(m_db, reset.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return error = SqliteError(sqlite3_errcode(m_db), reset), false;
    bool created = false;
    auto run = [&](const std::string& text, const std::vector<sqlite3_value*>& values, int64_t after) -> bool
    {
        Statement statement;
        if (sqlite3_prepare_v2(m_db, text.c_str(), -1, &statement.handle, nullptr) != SQLITE_OK)
            return error = SqliteError(sqlite3_errcode(m_db), text), false;
        for (size_t a = 0; a < values.size(); ++a)
            sqlite3_bind_value(statement.handle, static_cast<int>(a) + 1, values[a]);
        sqlite3_bind_int64(statement.handle, static_cast<int>(values.size()) + 1, after);
        if (sqlite3_step(statement.handle) != SQLITE_DONE)
            return error = SqliteError(sqlite3_errcode(m_db), text), false;
        return true;
    };
    // The function's rows for one argument row, noted with it.
    auto fill = [&](const std::vector<sqlite3_value*>& values) -> bool
    {
        HostTableFunctionCall literal = call;
        literal.lateralFrom.clear();
        for (size_t a = 0; a < literal.arguments.size(); ++a)
        {
            const unsigned char* text = a < values.size() ? sqlite3_value_text(values[a]) : nullptr;
            literal.arguments[a].isLiteral = true;
            literal.arguments[a].literalValue = QString::fromUtf8(text ? reinterpret_cast<const char*>(text) : "");
        }
        std::string failure;
        if (!function(m_job, literal, scratch, failure))
        {
            error = FunctionError(failure);
            return false;
        }
        if (!created && !run("CREATE TABLE " + table + " AS SELECT * FROM " + scratch + " WHERE 0", {}, 0))
            return false;
        created = true;
        if (values.empty() && !call.arguments.empty())
            return true; // only the columns
        Statement last;
        sqlite3_prepare_v2(m_db, ("SELECT coalesce(max(rowid), 0) FROM " + table).c_str(), -1, &last.handle, nullptr);
        const int64_t after = sqlite3_step(last.handle) == SQLITE_ROW ? sqlite3_column_int64(last.handle, 0) : 0;
        return run("INSERT INTO " + table + " SELECT * FROM " + scratch, {}, 0) &&
               run("INSERT INTO " + argsTable + " SELECT rowid" + markers + " FROM " + table + " WHERE rowid > ?" +
                       std::to_string(values.size() + 1),
                   values, after);
    };
    std::vector<std::vector<sqlite3_value*>> rows;
    auto release = [&rows]
    {
        for (auto& values : rows)
            for (sqlite3_value* value : values)
                sqlite3_value_free(value);
        rows.clear();
    };
    while ((rc = sqlite3_step(tuples.handle)) == SQLITE_ROW)
    {
        std::vector<sqlite3_value*> values;
        for (size_t a = 0; a < call.arguments.size(); ++a)
            values.push_back(sqlite3_value_dup(sqlite3_column_value(tuples.handle, static_cast<int>(a))));
        rows.push_back(std::move(values));
    }
    if (rc != SQLITE_DONE)
    {
        release();
        error = SqliteError(rc, sql);
        return false;
    }
    sqlite3_finalize(tuples.handle);
    tuples.handle = nullptr;
    bool ok = true;
    for (size_t r = 0; ok && r < rows.size(); ++r)
        ok = fill(rows[r]);
    release();
    // No argument rows: the table still has the function's columns.
    if (!ok || (!created && !fill({})))
        return false;
    sqlite3_exec(m_db, ("DROP TABLE IF EXISTS " + scratch).c_str(), nullptr, nullptr, nullptr);
    return true;
}
