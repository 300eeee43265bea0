// The server library's job-wait collection split: the intervals from..to of every
// collector file of a collection become the members of a new collection in a target
// library, with its run information and its collections-cache row.
#include "AsciiText.h"
#include "CollectionLayouts.h"
#include "DemoData.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <sqlite3.h>

#include <cstdlib>
#include <optional>

using jobdb::IsRoutineObjectName;
using jobdb::TrimmedBlanks;

namespace
{
constexpr const char* kPrefix = "QAPYVK";

// An interval number: 1 or more, at most nine digits.
std::optional<int64_t> IntervalNumber(const std::string& text)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int64_t value = std::strtoll(text.c_str(), nullptr, 10);
    return value >= 1 ? std::optional<int64_t>(value) : std::nullopt;
}

std::string Column(sqlite3* db, const std::string& sql, int64_t interval)
{
    HostSql query(db, sql.c_str());
    query.Bind(1, interval);
    return query.Step() ? query.Text(0) : std::string();
}
} // namespace

namespace jobdb
{
std::vector<std::string> FilesOfPrefix(sqlite3* db, const std::string& library, const std::string& prefix)
{
    HostSql files(db, "SELECT name FROM hostsim_objects WHERE library = ? AND member = '' AND kind = 'TABLE' AND "
                      "substr(name, 1, ?) = ? ORDER BY name");
    files.Bind(1, library).Bind(2, static_cast<int64_t>(prefix.size())).Bind(3, prefix);
    std::vector<std::string> names;
    while (files.Step())
        names.push_back(files.Text(0));
    return names;
}

std::string SplitNameRefusal(sqlite3* db, const std::vector<std::string>& libraries,
                             const std::vector<std::string>& members)
{
    for (const std::string& library : libraries)
        if (!IsRoutineObjectName(library) || !HostCatalog::LibraryExists(db, library))
            return "CPF9810 - Library " + library + " not found.";
    for (const std::string& member : members)
        if (!IsRoutineObjectName(member))
            return "CPF3C27 - Member name " + member + " not valid.";
    return std::string();
}

std::vector<std::string> TableColumns(sqlite3* db, const std::string& sqliteTable)
{
    HostSql columns(db, "SELECT name FROM pragma_table_info(?, 'main')");
    columns.Bind(1, sqliteTable);
    std::vector<std::string> names;
    while (columns.Step())
        names.push_back(columns.Text(0));
    return names;
}

void NoteCachedLibraryChanged(sqlite3* db, const std::string& componentCode, const std::string& library)
{
    if (!HostCatalog::Find(db, "QUSRSYS", "QAZKMLIBS", ""))
        return;
    const std::string libraries =
        "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMLIBS"));
    HostSql(db, ("INSERT OR REPLACE INTO " + libraries +
                 "(COLTYPE, LIBNAME, CHANGED) VALUES(?, ?, strftime('%Y-%m-%d-%H.%M.%f000', 'now'))")
                    .c_str())
        .Bind(1, componentCode)
        .Bind(2, library)
        .Run();
}
} // namespace jobdb

wire::ErrorReply JobDatabase::SplitError(const std::string& text)
{
    return HostError("38501", -443, "SQL0443", text);
}

bool JobDatabase::ReadSplitArguments(const NativeRoutine& routine, const HostSqlResult& statement,
                                     const wire::ParameterSet& parameters, SplitArguments& arguments,
                                     wire::ErrorReply& error)
{
    if (!RoutineArguments(routine, statement, parameters, arguments.values, error))
        return false;
    const std::vector<std::string>& values = arguments.values;
    arguments.library = AsciiUpper(TrimmedBlanks(values[0]));
    arguments.collection = AsciiUpper(TrimmedBlanks(values[1]));
    arguments.target = AsciiUpper(TrimmedBlanks(values[2]));
    arguments.name = AsciiUpper(TrimmedBlanks(values[3]));
    arguments.release = TrimmedBlanks(values[5]);
    const std::string refusal = jobdb::SplitNameRefusal(m_db, {arguments.library, arguments.target},
                                                        {arguments.collection, arguments.name});
    if (refusal.empty())
        return true;
    error = SplitError(refusal);
    return false;
}

bool JobDatabase::SplitCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                  const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                  wire::ErrorReply& error)
{
    SplitArguments arguments;
    if (!ReadSplitArguments(routine, statement, parameters, arguments, error))
        return false;
    const std::string& library = arguments.library;
    const std::string& collection = arguments.collection;
    const std::string& target = arguments.target;
    const std::string& name = arguments.name;
    const std::string release = AsciiUpper(arguments.release);
    const std::string createFiles = AsciiUpper(TrimmedBlanks(arguments.values[9]));
    const std::string first = TrimmedBlanks(arguments.values[6]);
    const std::string last = TrimmedBlanks(arguments.values[7]);
    if (const std::string refusal = jobdb::SplitRangeRefusal("Interval", first, last, IntervalNumber);
        !refusal.empty())
    {
        error = SplitError(refusal);
        return false;
    }
    const int64_t from = *IntervalNumber(first);
    const int64_t to = *IntervalNumber(last);
    if (createFiles != "*YES" && createFiles != "*NO")
    {
        error = SplitError("CPF9898 - " + createFiles + " not valid for creating the collection files.");
        return false;
    }
    // The collector's files of the library that hold the collection.
    std::vector<HostMember> sources;
    for (const std::string& file : jobdb::FilesOfPrefix(m_db, library, kPrefix))
        if (const auto found = HostMembers::Find(m_db, library, file, collection))
            sources.push_back(*found);
    const auto runInfo = HostMembers::Find(m_db, library, "QAPYVKRUNI", collection);
    if (sources.empty() || !runInfo)
    {
        error = SplitError("CPF3C26 - Collection " + collection + " not found in library " + library + ".");
        return false;
    }
    const auto intervals = HostMembers::Find(m_db, library, "QAPYVKINTI", collection);
    const std::string intervalTable = intervals ? intervals->SqliteName() : std::string();
    const std::string start =
        intervals ? Column(m_db, "SELECT INTSTART FROM " + intervalTable + " WHERE INTERVAL = ?", from) : std::string();
    const std::string end =
        intervals ? Column(m_db, "SELECT INTEND FROM " + intervalTable + " WHERE INTERVAL = ?", to) : std::string();
    if (start.empty() || end.empty())
    {
        error = SplitError("CPF9898 - Intervals " + std::to_string(from) + " to " + std::to_string(to) +
                           " not in collection " + collection + ".");
        return false;
    }

    std::string failed;
    HostSqlExec(m_db, "SAVEPOINT hostsim_split", failed);
    auto fail = [&](const std::string& text)
    {
        std::string ignored;
        HostSqlExec(m_db, "ROLLBACK TO hostsim_split; RELEASE hostsim_split", ignored);
        error = SplitError(text);
        return false;
    };
    for (const HostMember& source : sources)
    {
        if (createFiles == "*YES")
        {
            std::string made;
            if (!CollectionLayouts::Find(source.file) ||
                !DemoData::EnsureCollectionFile(m_db, target, source.file.c_str(), made))
                return fail("CPF7302 - File " + source.file + " not created in library " + target + ".");
        }
        const auto file = HostCatalog::Find(m_db, target, source.file, "");
        if (!file)
            return fail("CPF9812 - File " + source.file + " in library " + target + " not found.");
        if (HostMembers::Find(m_db, target, source.file, name))
            return fail("CPF5812 - Member " + name + " already exists in file " + source.file + " in library " +
                        target + ".");
        std::string added;
        if (!HostMembers::Add(m_db, *file, name, source.text, added))
            return fail("CPF3204 - Member " + name + " not added to file " + source.file + ": " + added);
        const auto member = HostMembers::Find(m_db, target, source.file, name);
        std::string counted;
        if (!member || !HostMembers::SuspendCounting(m_db, *member, counted))
            return fail("CPF3204 - Member " + name + " not added to file " + source.file + ".");
        // The columns both members have; the run information names the new collection and its times.
        const std::vector<std::string> sourceColumns = jobdb::TableColumns(m_db, source.sqliteTable);
        std::string into;
        std::string select;
        bool byInterval = false;
        for (const std::string& column : jobdb::TableColumns(m_db, member->sqliteTable))
        {
            if (std::find(sourceColumns.begin(), sourceColumns.end(), column) == sourceColumns.end())
                continue;
            const std::string quoted = HostCatalog::QuoteIdentifier(column);
            into += (into.empty() ? "" : ", ") + quoted;
            std::string value = quoted;
            if (source.file == "QAPYVKRUNI" && column == "COLNAME")
                value = "?1";
            else if (source.file == "QAPYVKRUNI" && column == "STARTTOD")
                value = "?2";
            else if (source.file == "QAPYVKRUNI" && column == "ENDTOD")
                value = "?3";
            select += (select.empty() ? "" : ", ") + value;
            byInterval = byInterval || (column == "INTERVAL" && source.file != "QAPYVKRUNI");
        }
        std::string sql = "INSERT INTO " + member->SqliteName() + "(" + into + ") SELECT " + select + " FROM " +
                          source.SqliteName();
        if (byInterval)
            sql += " WHERE INTERVAL BETWEEN ?4 AND ?5";
        HostSql copy(m_db, sql.c_str());
        copy.Bind(1, name).Bind(2, start).Bind(3, end).Bind(4, from).Bind(5, to);
        if (!copy.Run() || !HostMembers::ResumeCounting(m_db, *member, counted))
            return fail("CPF9898 - Rows of " + source.file + " not copied: " + sqlite3_errmsg(m_db));
    }
    // The collections cache knows the new collection, with the source's flags and system.
    if (HostCatalog::Find(m_db, "QUSRSYS", "QAZKMCOLS", ""))
    {
        const std::string cache =
            "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMCOLS"));
        HostSql(m_db, ("DELETE FROM " + cache + " WHERE COLTYPE = 'VK' AND LIBNAME = ? AND COLNAME = ?").c_str())
            .Bind(1, target)
            .Bind(2, name)
            .Run();
        HostSql row(m_db, ("INSERT INTO " + cache +
                           "(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, SYSOSVRM, STARTTOD, ENDTOD) "
                           "SELECT 'VK', ?1, ?2, COALESCE((SELECT COLDESC FROM " + cache +
                           " WHERE COLTYPE = 'VK' AND LIBNAME = ?3 AND COLNAME = ?4), ?7), "
                           "(SELECT FLAGS FROM " + cache + " WHERE COLTYPE = 'VK' AND LIBNAME = ?3 AND COLNAME = ?4), "
                           "(SELECT SYSNAME FROM " + cache + " WHERE COLTYPE = 'VK' AND LIBNAME = ?3 AND COLNAME = ?4), "
                           "?8, ?5, ?6")
                              .c_str());
        row.Bind(1, target).Bind(2, name).Bind(3, library).Bind(4, collection).Bind(5, start).Bind(6, end);
        row.Bind(7, runInfo->text).Bind(8, release);
        if (!row.Run())
            return fail("CPF9898 - Collection " + name + " not recorded: " + sqlite3_errmsg(m_db));
    }
    jobdb::NoteCachedLibraryChanged(m_db, "VK", target);
    std::string released;
    HostSqlExec(m_db, "RELEASE hostsim_split", released);
    reply.affectedRows = 0;
    return true;
}
