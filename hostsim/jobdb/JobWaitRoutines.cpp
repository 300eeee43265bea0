// The server library's list of job-wait collections: one row per member of the run
// information file in the library (or every library a trailing "*" pattern matches), its
// figures from the run information and the interval file, its flags from the cache.
#include "AsciiText.h"
#include "CollectionsCacheRows.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "JobWaitCollectionFlags.h"

#include <QtCore/QDateTime>

#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string_view>

using jobdb::IsRoutineObjectName;
using jobdb::TrimmedBlanks;

namespace
{
const char* const kListColumns[] = {"LIBNAME",  "MBRNAME",  "CALLJOB",    "INTERVAL", "STARTTOD",  "ENDTOD",
                                "COLLSIZE", "TDERCDCNT", "COLLSTAT",  "CRITSTAT", "ENDRSN",    "OSVRM",
                                "DBVRM",    "COLLDESC", "SYSTNAME",   "SYSTSERIAL", "FLAGS",   "STRCMD",
                                "DFNCMD",   "PTYPE",    "JOBSTATUS",  "DAYOFWEEK"};

// The run-information columns copied as they stand.
const char* const kRunColumns[] = {"STARTTOD", "ENDTOD",   "COLLSIZE", "TDERCDCNT", "COLLSTAT", "CRITSTAT", "ENDRSN",
                                   "OSVRM",    "DBVRM",    "COLLDESC", "SYSTNAME",  "SYSTSERIAL", "STRCMD", "DFNCMD",
                                   "PTYPE", "CALLJOB"};

std::string PaddedTo(std::string text, size_t width)
{
    text.resize(width, ' ');
    return text;
}
} // namespace

bool JobDatabase::ListJobWaitCollections(const NativeRoutine& routine, const HostSqlResult& statement,
                                         const wire::ParameterSet& parameters, JobCursor& cursor,
                                         wire::ResultReply& reply, wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string pattern = AsciiUpper(TrimmedBlanks(values[0]));
    const long limit = std::strtol(TrimmedBlanks(values[1]).c_str(), nullptr, 10);
    const std::string filter = TrimmedBlanks(values[2]);
    static const std::set<std::string> known(std::begin(kListColumns), std::end(kListColumns));
    std::string order;
    if (!jobdb::SortClause(values[4], known, order))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - Sort " + values[4] + " not valid.");
        return false;
    }
    const bool generic = !pattern.empty() && pattern.back() == '*';
    std::vector<std::string> libraries;
    if (generic)
    {
        HostSql list(m_db, "SELECT name FROM hostsim_libraries ORDER BY name");
        while (list.Step())
            if (HostMembers::Matches(pattern, list.Text(0)))
                libraries.push_back(list.Text(0));
    }
    else if (!IsRoutineObjectName(pattern) || !HostCatalog::LibraryExists(m_db, pattern))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9810 - Library " + pattern + " not found.");
        return false;
    }
    else
        libraries.push_back(pattern);

    std::string columns;
    for (const char* column : kListColumns)
    {
        // The run information's commands hold up to 5000 characters.
        const bool command = std::string_view(column) == "STRCMD" || std::string_view(column) == "DFNCMD";
        columns += std::string(columns.empty() ? "" : ", ") + column + (command ? " VARCHAR(5000)" : " VARCHAR(1024)");
    }
    std::string failure;
    if (!HostSqlExec(m_db, ("DROP TABLE IF EXISTS temp.hostsim_vk_list; CREATE TABLE temp.hostsim_vk_list(" + columns + ")").c_str(),
                     failure))
    {
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    const std::string cache = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMCOLS"));
    const bool cacheExists = HostCatalog::Find(m_db, "QUSRSYS", "QAZKMCOLS", "").has_value();
    for (const std::string& library : libraries)
    {
        if (!HostCatalog::Find(m_db, library, "QAPYVKRUNI", ""))
            continue;
        const bool intervalsExist = HostCatalog::Find(m_db, library, "QAPYVKINTI", "").has_value();
        for (const HostMember& member : HostMembers::List(m_db, library, "QAPYVKRUNI"))
        {
            std::string select;
            for (const char* column : kRunColumns)
                select += std::string(select.empty() ? "" : ", ") + "coalesce(CAST(" + column + " AS TEXT), '')";
            HostSql run(m_db, ("SELECT " + select + " FROM " + member.SqliteName() + " LIMIT 1").c_str());
            if (!run.Step())
                continue;
            std::map<std::string, std::string> row;
            for (size_t i = 0; i < std::size(kRunColumns); ++i)
                row[kRunColumns[i]] = run.Text(static_cast<int>(i));
            if (!filter.empty() && row["COLLDESC"].find(filter) == std::string::npos)
                continue;
            std::string flags;
            bool cached = false;
            if (cacheExists)
            {
                HostSql row(m_db, ("SELECT coalesce(FLAGS, '') FROM " + cache +
                                   " WHERE COLTYPE = 'VK' AND LIBNAME = ? AND COLNAME = ?")
                                      .c_str());
                if ((cached = row.Bind(1, library).Bind(2, member.name).Step()))
                    flags = row.Text(0);
            }
            const bool running = row["COLLSTAT"] == "R";
            // A collection the cache does not know is cached from what the host holds.
            if (!cached)
            {
                flags = JobWaitCollectionFlags::Compute(m_db, library, member.name);
                CollectionsCacheRows::Remember(m_db, {"VK", library, member.name, row["COLLDESC"], flags,
                                                      row["SYSTNAME"], row["OSVRM"], row["STARTTOD"],
                                                      running ? std::string() : row["ENDTOD"]});
            }
            else
                CollectionsCacheRows::RememberLibrary(m_db, "VK", library);
            int64_t intervals = 0;
            if (intervalsExist)
                if (const auto data = HostMembers::Find(m_db, library, "QAPYVKINTI", member.name))
                {
                    HostSql last(m_db, ("SELECT coalesce(max(INTERVAL), 0) FROM " + data->SqliteName()).c_str());
                    if (last.Step())
                        intervals = last.Int(0);
                }
            const QDateTime start = QDateTime::fromString(QString::fromStdString(row["STARTTOD"].substr(0, 19)),
                                                          QStringLiteral("yyyy-MM-dd-HH.mm.ss"));
            const std::string number = std::to_string(100000 + member.created % 900000);
            HostSql insert(m_db, "INSERT INTO temp.hostsim_vk_list VALUES(?, ?, ?, ?, ?, NULLIF(?, ''), ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?, ?, ?, ?, ?)");
            insert.Bind(1, library)
                .Bind(2, member.name)
                // The job that runs the collector, once one started it.
                .Bind(3, row["CALLJOB"].size() == 26 ? row["CALLJOB"]
                                                      : PaddedTo("QPMJWCOL", 10) + PaddedTo("QSYS", 10) + number)
                .Bind(4, std::to_string(intervals))
                .Bind(5, row["STARTTOD"])
                .Bind(6, running ? std::string() : row["ENDTOD"])
                .Bind(7, row["COLLSIZE"])
                .Bind(8, row["TDERCDCNT"])
                .Bind(9, row["COLLSTAT"])
                .Bind(10, row["CRITSTAT"])
                .Bind(11, row["ENDRSN"])
                .Bind(12, row["OSVRM"])
                .Bind(13, row["DBVRM"])
                .Bind(14, row["COLLDESC"])
                .Bind(15, row["SYSTNAME"])
                .Bind(16, row["SYSTSERIAL"])
                .Bind(17, flags)
                .Bind(18, row["STRCMD"])
                .Bind(19, row["DFNCMD"])
                .Bind(20, row["PTYPE"])
                .Bind(21, running ? std::string("RUN") : std::string())
                .Bind(22, start.isValid() ? start.toString(QStringLiteral("dddd")).toStdString() : std::string());
            if (!insert.Run())
            {
                error = HostError("58004", -901, "SQL0901", "SQL system error.");
                return false;
            }
        }
    }
    std::string sql = "SELECT * FROM temp.hostsim_vk_list" + (order.empty() ? std::string(" ORDER BY STARTTOD DESC") : order);
    if (limit > 0)
        sql += " LIMIT " + std::to_string(limit);
    return RunSqlite(sql, {}, cursor, reply, error);
}
