// The server library's list of one library's disk collections: one row per member of the
// run information file, its columns under the names the workbench reads, the flags of the
// collections cache (else computed from the files present) and the last interval written.
#include "AsciiText.h"
#include "DiskCollectionFlags.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <QtCore/QDateTime>

#include <cstdlib>
#include <iterator>
#include <map>
#include <set>

using jobdb::IsRoutineObjectName;
using jobdb::TrimmedBlanks;

namespace
{
const char* const kDiskListColumns[] = {"MBRNAME",   "IDLESINCOL", "COLLDESC",  "COLLSTAT",   "ENDRSN",
                                        "FLAGS",     "INTERVAL",   "STARTTOD",  "ENDTOD",     "SYSTNAME",
                                        "JOBSTATUS", "COLLSIZE",   "OSVRM",     "CALLJOB",    "RICURRUSER",
                                        "STRCMD",    "DFNCMD",     "DAYOFWEEK", "DEFINITION", "TYPE"};

// Output column, and the run information column it is copied from.
const std::pair<const char*, const char*> kDiskRunColumns[] = {
    {"COLLDESC", "RICOLLDESC"},  {"COLLSTAT", "RICOLLSTAT"},   {"ENDRSN", "RIENDRSN"},     {"STARTTOD", "STARTTOD"},
    {"ENDTOD", "ENDTOD"},        {"SYSTNAME", "RISYSNAME"},    {"COLLSIZE", "RICOLLSIZE"}, {"OSVRM", "RIOSVRM"},
    {"CALLJOB", "RICALLJOB"},    {"RICURRUSER", "RICURRUSER"}, {"STRCMD", "RISTRCMD"},     {"DFNCMD", "RIDFNCMD"},
    {"DEFINITION", "RIDFNNAME"}, {"TYPE", "RICOLLTYPE"}};
} // namespace

bool JobDatabase::ListDiskCollections(const NativeRoutine& routine, const HostSqlResult& statement,
                                      const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                      wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(TrimmedBlanks(values[0]));
    const long limit = std::strtol(TrimmedBlanks(values[1]).c_str(), nullptr, 10);
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    static const std::set<std::string> known(std::begin(kDiskListColumns), std::end(kDiskListColumns));
    std::string order;
    if (!jobdb::SortClause(values[3], known, order))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - Sort " + values[3] + " not valid.");
        return false;
    }
    std::string columns;
    std::string marks;
    for (const char* column : kDiskListColumns)
    {
        columns += std::string(columns.empty() ? "" : ", ") + column + " VARCHAR(1024)";
        marks += std::string(marks.empty() ? "" : ", ") + "?";
    }
    // A list still read by an open cursor cannot be dropped: each call lists into a table of
    // its own, and the earlier ones go once their cursors are closed.
    std::string failure;
    for (auto it = m_diskListTables.begin(); it != m_diskListTables.end();)
        it = HostSqlExec(m_db, ("DROP TABLE IF EXISTS " + *it).c_str(), failure) ? m_diskListTables.erase(it) : it + 1;
    const std::string table = "temp.hostsim_qx_list_" + std::to_string(++m_diskListCalls);
    if (!HostSqlExec(m_db, ("CREATE TABLE " + table + "(" + columns + ")").c_str(), failure))
    {
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    m_diskListTables.push_back(table);
    const bool cacheExists = HostCatalog::Find(m_db, "QUSRSYS", "QAZKMCOLS", "").has_value();
    const std::string cache = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMCOLS"));
    const bool intervalsExist = HostCatalog::Find(m_db, library, "QAPYQXINTI", "").has_value();
    std::string select;
    for (const auto& column : kDiskRunColumns)
        select += std::string(select.empty() ? "" : ", ") + "coalesce(CAST(" + column.second + " AS TEXT), '')";
    for (const HostMember& member : HostMembers::List(m_db, library, "QAPYQXRUNI"))
    {
        HostSql run(m_db, ("SELECT " + select + " FROM " + member.SqliteName() + " LIMIT 1").c_str());
        if (!run.Step())
            continue;
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < std::size(kDiskRunColumns); ++i)
            row[kDiskRunColumns[i].first] = TrimmedBlanks(run.Text(static_cast<int>(i)));
        row["MBRNAME"] = member.name;
        if (cacheExists)
        {
            HostSql cached(m_db, ("SELECT coalesce(FLAGS, '') FROM " + cache +
                                  " WHERE COLTYPE = 'QX' AND LIBNAME = ? AND COLNAME = ?")
                                     .c_str());
            if (cached.Bind(1, library).Bind(2, member.name).Step())
                row["FLAGS"] = TrimmedBlanks(cached.Text(0));
        }
        if (row["FLAGS"].empty())
            row["FLAGS"] = DiskCollectionFlags::Compute(m_db, library, member.name);
        int64_t intervals = 0;
        if (intervalsExist)
            if (const auto data = HostMembers::Find(m_db, library, "QAPYQXINTI", member.name))
            {
                HostSql last(m_db, ("SELECT coalesce(max(INTERVAL), 0) FROM " + data->SqliteName()).c_str());
                if (last.Step())
                    intervals = last.Int(0);
            }
        row["INTERVAL"] = std::to_string(intervals);
        const bool running = row["COLLSTAT"] == "R";
        if (running)
            row["ENDTOD"].clear();
        row["JOBSTATUS"] = running ? "RUN" : "";
        const QDateTime start = QDateTime::fromString(QString::fromStdString(row["STARTTOD"].substr(0, 19)),
                                                      QStringLiteral("yyyy-MM-dd-HH.mm.ss"));
        row["DAYOFWEEK"] = start.isValid() ? start.toString(QStringLiteral("dddd")).toStdString() : std::string();
        HostSql insert(m_db, ("INSERT INTO " + table + " VALUES(" + marks + ")").c_str());
        for (size_t i = 0; i < std::size(kDiskListColumns); ++i)
        {
            const std::string& value = row[kDiskListColumns[i]];
            insert.Bind(static_cast<int>(i) + 1, value);
        }
        if (!insert.Run())
        {
            error = HostError("58004", -901, "SQL0901", "SQL system error.");
            return false;
        }
    }
    std::string sql = "SELECT * FROM " + table + (order.empty() ? std::string(" ORDER BY STARTTOD DESC") : order);
    if (limit > 0)
        sql += " LIMIT " + std::to_string(limit);
    return RunSqlite(sql, {}, cursor, reply, error);
}

// QZKMQXSUM1 and QZKMQXSUM2: a disk collection's interval summary QAZKMQXINTI_<collection>
// (operations and response time of all units by interval) and its total summary
// QAZKMQXTSUM_<collection> (the same by unit), both from the collection's statistics.
bool JobDatabase::SummariseDiskCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                          const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                          wire::ErrorReply& error)
{
    std::string library;
    std::string collection;
    if (!CollectionArguments(routine, statement, parameters, library, collection, error))
        return false;
    const auto statistics =
        IsRoutineObjectName(collection) ? HostMembers::Find(m_db, library, "QAPYQXSTAT", collection) : std::nullopt;
    if (!statistics)
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF9898 - Collection " + collection + " has no statistics in library " + library + ".");
        return false;
    }
    const bool intervals = std::string(routine.name) == "QZKMQXSUM1";
    const std::string name = std::string(intervals ? DiskCollectionFlags::kIntervalSummaryPrefix
                                                   : DiskCollectionFlags::kTotalSummaryPrefix) +
                             collection;
    const std::string key = intervals ? "INTERVAL" : "UNIT";
    if (!ReplaceSummaryTable(library, name,
                             "SELECT " + key + ", SUM(READS) AS READS, SUM(WRITES) AS WRITES, AVG(RESPTIME) AS "
                             "RESPTIME FROM " + statistics->SqliteName() + " GROUP BY " + key + " ORDER BY " + key,
                             error))
        return false;
    reply.affectedRows = 0;
    return true;
}
