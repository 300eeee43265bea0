// The server library's routine that drops a library's analysis tables and indexes: the
// filter is a condition on the catalogue's TABLE_NAME, or on INDEX_NAME for indexes.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace
{
std::string TrimmedText(const std::string& text)
{
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}
} // namespace

namespace jobdb
{
bool SelectNames(sqlite3* db, const std::string& view, const std::string& nameColumn, const std::string& schemaColumn,
                 const std::string& library, const std::string& condition, std::vector<std::string>& names)
{
    const std::string sql = "SELECT " + nameColumn + " FROM \"" + view + "\" WHERE " + schemaColumn + " = ? AND (" +
                            condition + ") ORDER BY " + nameColumn;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, &tail) != SQLITE_OK || (tail && *tail))
    {
        sqlite3_finalize(statement);
        return false;
    }
    sqlite3_bind_text(statement, 1, library.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW)
        if (const unsigned char* text = sqlite3_column_text(statement, 0))
            names.emplace_back(reinterpret_cast<const char*>(text));
    sqlite3_finalize(statement);
    return true;
}
} // namespace jobdb

using jobdb::SelectNames;

bool JobDatabase::DropAnalysisObjects(const NativeRoutine& routine, const HostSqlResult& statement,
                                      const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                      wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(TrimmedText(values[0]));
    const std::string filter = TrimmedText(values[1]);
    if (!HostCatalog::LibraryExists(m_db, library))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9810 - Library " + library + " not found.");
        return false;
    }
    if (filter.empty())
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - No selection of tables given.");
        return false;
    }
    const bool indexes = filter.find("INDEX_NAME") != std::string::npos;
    std::vector<std::string> names;
    const bool selected =
        indexes ? SelectNames(m_db, "QSYS2/SYSINDEXES", "INDEX_NAME", "INDEX_SCHEMA", library, filter, names)
                : SelectNames(m_db, "QSYS2/SYSTABLES", "TABLE_NAME", "TABLE_SCHEMA", library, filter, names);
    if (!selected)
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - The selection of tables is not valid: " + filter);
        return false;
    }
    for (const std::string& name : names)
    {
        HostSqlResult translated;
        JobCursor ignored;
        wire::ResultReply done;
        const std::string drop = (indexes ? "DROP INDEX " : "DROP TABLE ") + library + "/" + name;
        if (!Translate(drop, translated, error) || !Run(translated, {}, ignored, done, error))
        {
            HOSTSIM_LOG(Error, drop + " failed", "JobDatabase::DropAnalysisObjects");
            return false;
        }
    }
    reply.affectedRows = static_cast<int64_t>(names.size());
    return true;
}
