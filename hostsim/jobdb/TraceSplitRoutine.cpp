// The server library's trace collection split: the events of a time range of a trace
// collection become a new collection in a target library. The event index keeps the
// range's events, the files keyed by record number the rows of those events, the other
// files of the trace (configuration, names, tasks) are copied whole, and the run
// information names the new collection, its range and its event count.
#include "AsciiText.h"
#include "DemoData.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "TraceCollectionFlags.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>

using jobdb::TrimmedBlanks;

namespace jobdb
{
std::optional<std::string> TraceTimestamp(const std::string& text)
{
    static const std::string shape = "9999-99-99-99.99.99.999999";
    if (text.size() != shape.size())
        return std::nullopt;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == '9' ? (text[i] < '0' || text[i] > '9') : text[i] != shape[i])
            return std::nullopt;
    return text;
}
} // namespace jobdb

using jobdb::TraceTimestamp;

namespace
{
constexpr const char* kTraceSplitPrefix = "QAYPE";
constexpr const char* kRunFile = "QAYPERUNI";
constexpr const char* kIndexFile = "QAYPETIDX";

bool Has(const std::vector<std::string>& names, const char* name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

bool JobDatabase::SplitTraceCollection(const NativeRoutine& routine, const HostSqlResult& statement,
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
    const std::string& release = arguments.release;
    const std::string start = TrimmedBlanks(arguments.values[6]);
    const std::string end = TrimmedBlanks(arguments.values[7]);
    if (const std::string refusal = jobdb::SplitRangeRefusal("Time", start, end, TraceTimestamp); !refusal.empty())
    {
        error = SplitError(refusal);
        return false;
    }
    const auto runInfo = HostMembers::Find(m_db, library, kRunFile, collection);
    const auto index = HostMembers::Find(m_db, library, kIndexFile, collection);
    if (!runInfo || !index)
    {
        error = SplitError("CPF3C26 - Trace collection " + collection + " not found in library " + library + ".");
        return false;
    }
    if (HostMembers::Find(m_db, target, kRunFile, name))
    {
        error = SplitError("CPF5812 - Member " + name + " already exists in file " + kRunFile + " in library " +
                           target + ".");
        return false;
    }
    int64_t events = 0;
    {
        HostSql count(m_db, ("SELECT COUNT(*) FROM " + index->SqliteName() + " WHERE QTITSP BETWEEN ? AND ?").c_str());
        count.Bind(1, start).Bind(2, end);
        events = count.Step() ? count.Int(0) : 0;
    }
    if (events == 0)
    {
        error = SplitError("CPF9898 - No trace events between " + start + " and " + end + " in collection " +
                           collection + ".");
        return false;
    }

    std::vector<HostMember> sources;
    for (const std::string& file : jobdb::FilesOfPrefix(m_db, library, kTraceSplitPrefix))
        if (const auto found = HostMembers::Find(m_db, library, file, collection))
            sources.push_back(*found);
    // The event index first: the files keyed by record number select by its new member.
    std::stable_partition(sources.begin(), sources.end(),
                          [](const HostMember& member) { return member.file == kIndexFile; });

    std::string failed;
    HostSqlExec(m_db, "SAVEPOINT hostsim_trace_split", failed);
    auto fail = [&](const std::string& text)
    {
        std::string ignored;
        HostSqlExec(m_db, "ROLLBACK TO hostsim_trace_split; RELEASE hostsim_trace_split", ignored);
        error = SplitError(text);
        return false;
    };
    std::string newIndex;
    for (const HostMember& source : sources)
    {
        if (HostMembers::Find(m_db, target, source.file, name))
            return fail("CPF5812 - Member " + name + " already exists in file " + source.file + " in library " +
                        target + ".");
        std::string reference;
        std::string added;
        if (!DemoData::AddCollectorMember(m_db, target, source.file, name, source.text, reference, added))
            return fail("CPF3204 - Member " + name + " not added to file " + source.file + ": " + added);
        const auto member = HostMembers::Find(m_db, target, source.file, name);
        std::string counted;
        if (!member || !HostMembers::SuspendCounting(m_db, *member, counted))
            return fail("CPF3204 - Member " + name + " not added to file " + source.file + ".");
        const std::vector<std::string> sourceColumns = jobdb::TableColumns(m_db, source.sqliteTable);
        const bool run = source.file == kRunFile;
        std::string into;
        std::string select;
        for (const std::string& column : jobdb::TableColumns(m_db, member->sqliteTable))
        {
            if (!Has(sourceColumns, column.c_str()))
                continue;
            const std::string quoted = HostCatalog::QuoteIdentifier(column);
            into += (into.empty() ? "" : ", ") + quoted;
            std::string value = quoted;
            if (run && column == "QRNAME")
                value = "?1";
            else if (run && (column == "QRSTART" || column == "QRNTSR"))
                value = "?2";
            else if (run && (column == "QREND" || column == "QRNTEN"))
                value = "?3";
            else if (run && column == "QRNEVT")
                value = "?4";
            select += (select.empty() ? "" : ", ") + value;
        }
        std::string sql = "INSERT INTO " + member->SqliteName() + "(" + into + ") SELECT " + select + " FROM " +
                          source.SqliteName();
        if (source.file == kIndexFile)
            sql += " WHERE QTITSP BETWEEN ?2 AND ?3";
        else if (!run && !newIndex.empty() && Has(sourceColumns, "QRECN"))
            sql += " WHERE QRECN IN (SELECT QRECN FROM " + newIndex + ")";
        // Unused parameters are left unbound (NULL) by the statement.
        HostSql copy(m_db, sql.c_str());
        if (sql.find("?1") != std::string::npos)
            copy.Bind(1, name);
        if (sql.find("?2") != std::string::npos)
            copy.Bind(2, start).Bind(3, end);
        if (sql.find("?4") != std::string::npos)
            copy.Bind(4, events);
        if (!copy.Run() || !HostMembers::ResumeCounting(m_db, *member, counted))
            return fail("CPF9898 - Rows of " + source.file + " not copied: " + sqlite3_errmsg(m_db));
        if (source.file == kIndexFile)
            newIndex = member->SqliteName();
    }
    // The collections cache knows the new collection, with its flags from its files.
    if (HostCatalog::Find(m_db, "QUSRSYS", "QAZKMCOLS", ""))
    {
        const std::string cache =
            "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMCOLS"));
        HostSql(m_db, ("DELETE FROM " + cache + " WHERE COLTYPE = 'GV' AND LIBNAME = ? AND COLNAME = ?").c_str())
            .Bind(1, target)
            .Bind(2, name)
            .Run();
        HostSql row(m_db, ("INSERT INTO " + cache +
                           "(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, SYSOSVRM, STARTTOD, ENDTOD) "
                           "SELECT 'GV', ?1, ?2, COALESCE((SELECT COLDESC FROM " + cache +
                           " WHERE COLTYPE = 'GV' AND LIBNAME = ?3 AND COLNAME = ?4), ?7), ?9, "
                           "(SELECT SYSNAME FROM " + cache + " WHERE COLTYPE = 'GV' AND LIBNAME = ?3 AND COLNAME = ?4), "
                           "?8, ?5, ?6")
                              .c_str());
        row.Bind(1, target).Bind(2, name).Bind(3, library).Bind(4, collection).Bind(5, start).Bind(6, end);
        row.Bind(7, runInfo->text).Bind(8, release).Bind(9, TraceCollectionFlags::Compute(m_db, target, name));
        if (!row.Run())
            return fail("CPF9898 - Collection " + name + " not recorded: " + sqlite3_errmsg(m_db));
    }
    jobdb::NoteCachedLibraryChanged(m_db, "GV", target);
    std::string released;
    HostSqlExec(m_db, "RELEASE hostsim_trace_split", released);
    reply.affectedRows = 0;
    return true;
}
