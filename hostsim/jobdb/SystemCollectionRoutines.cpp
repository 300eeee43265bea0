// The server library's list of one library's system collections: one row per member of
// the collector's configuration file, its texts from the collections cache where the
// cache knows it, its interval figures from the system interval file.
#include "AsciiText.h"
#include "CollectionsCacheRows.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostStore.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "SystemCollectionFlags.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <cstdlib>
#include <iterator>
#include <set>

using jobdb::IsRoutineObjectName;
using jobdb::TrimmedBlanks;

namespace
{
const char* const kColumns[] = {"MBRNAME",      "COLLDESC", "FILELEVEL", "INTERVALS",  "FLAGS",    "OSVRM",
                                "DBVRM",        "PTYPE",    "INTERVALSIZE", "STARTTOD", "ENDTOD",   "SYSTNAME",
                                "DAYOFWEEK",    "IDLESINCOL", "STATUS",  "ANALYSES",   "TOTALTIME"};

std::string HostTime(int64_t seconds)
{
    if (seconds <= 0)
        return std::string();
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
}

QDateTime FromHostTime(const std::string& text)
{
    return QDateTime::fromString(QString::fromStdString(text.substr(0, 19)), QStringLiteral("yyyy-MM-dd-HH.mm.ss"));
}
} // namespace

bool JobDatabase::ListSystemCollections(const NativeRoutine& routine, const HostSqlResult& statement,
                                        const wire::ParameterSet& parameters, JobCursor& cursor,
                                        wire::ResultReply& reply, wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(TrimmedBlanks(values[0]));
    const long limit = std::strtol(TrimmedBlanks(values[1]).c_str(), nullptr, 10);
    std::string order;
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    static const std::set<std::string> known(std::begin(kColumns), std::end(kColumns));
    if (!jobdb::SortClause(values[5], known, order))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - Sort " + values[5] + " not valid.");
        return false;
    }
    std::string failure;
    std::string columns;
    for (const char* column : kColumns)
        columns += std::string(columns.empty() ? "" : ", ") + column + " VARCHAR(100)";
    if (!HostSqlExec(m_db, ("DROP TABLE IF EXISTS temp.hostsim_cs_list; CREATE TABLE temp.hostsim_cs_list(" + columns + ")").c_str(),
                     failure))
    {
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    std::string currentLibrary;
    std::string currentCollection;
    {
        HostSql current(m_db, "SELECT coalesce(CURCOL_LIB, ''), coalesce(CURCOL, '') FROM \"QSYS2/COLLECTION_SERVICES_INFO\"");
        if (current.Step())
            currentLibrary = current.Text(0), currentCollection = current.Text(1);
    }
    const std::string cache = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMCOLS"));
    const bool cacheExists = HostCatalog::Find(m_db, "QUSRSYS", "QAZKMCOLS", "").has_value();
    const auto systemFile = HostCatalog::Find(m_db, library, "QAPMSYSTEM", "");
    // A collection whose cached answer is out of date has no file level yet.
    const std::string stale = m_store.SystemValue("STALECOLLECTION");
    for (const HostMember& member : HostMembers::List(m_db, library, "QAPMCONF"))
    {
        std::string description = member.text;
        std::string flags;
        std::string system;
        std::string release;
        std::string start = HostTime(member.created);
        std::string end = HostTime(member.changed);
        if (library == currentLibrary && member.name == currentCollection)
            end.clear();
        bool cached = false;
        if (cacheExists)
        {
            HostSql row(m_db, ("SELECT COLDESC, FLAGS, SYSNAME, SYSOSVRM, STARTTOD, ENDTOD FROM " + cache +
                               " WHERE COLTYPE = 'CS' AND LIBNAME = ? AND COLNAME = ?")
                                  .c_str());
            if ((cached = row.Bind(1, library).Bind(2, member.name).Step()))
            {
                description = row.Text(0);
                flags = row.Text(1);
                system = row.Text(2);
                release = row.Text(3);
                start = row.Text(4);
                end = row.Text(5);
            }
        }
        // A collection the cache does not know is cached from what the host holds.
        if (!cached)
        {
            flags = SystemCollectionFlags::Compute(m_db, library, member.name);
            system = m_store.SystemValue("SYSNAME");
            release = m_store.SystemValue("RELEASE");
            CollectionsCacheRows::Remember(m_db, {"CS", library, member.name, description, flags, system, release,
                                                  start, end});
        }
        else
            CollectionsCacheRows::RememberLibrary(m_db, "CS", library);
        int64_t intervals = 0;
        int64_t intervalSeconds = 0;
        if (systemFile)
            if (const auto data = HostMembers::Find(m_db, library, "QAPMSYSTEM", member.name))
            {
                HostSql figures(m_db, ("SELECT count(*), coalesce(max(INTSEC), 0) FROM " + data->SqliteName()).c_str());
                if (figures.Step())
                    intervals = figures.Int(0), intervalSeconds = figures.Int(1);
            }
        const QDateTime from = FromHostTime(start);
        const QDateTime to = end.empty() ? QDateTime::currentDateTime() : FromHostTime(end);
        const int64_t total = from.isValid() && to.isValid() ? from.secsTo(to) : 0;
        if (intervals == 0 && intervalSeconds == 0 && total > 0)
            intervalSeconds = 900, intervals = total / 900;
        char totalText[32];
        std::snprintf(totalText, sizeof totalText, "%lld:%02lld", static_cast<long long>(total / 3600),
                      static_cast<long long>(total % 3600 / 60));
        const std::string osvrm = release.size() == 6 ? release : std::string("V7R5M0");
        HostSql insert(m_db, "INSERT INTO temp.hostsim_cs_list VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULLIF(?, ''), ?, ?, "
                             "?, ?, ?, ?)");
        insert.Bind(1, member.name)
            .Bind(2, description)
            .Bind(3, std::string(stale == library + "/" + member.name ? "" : "1"))
            .Bind(4, std::to_string(intervals))
            .Bind(5, flags)
            .Bind(6, osvrm)
            .Bind(7, osvrm)
            .Bind(8, std::string("*CSFILE"))
            .Bind(9, std::to_string(intervalSeconds / 60))
            .Bind(10, start)
            .Bind(11, end)
            .Bind(12, system)
            .Bind(13, from.isValid() ? from.toString(QStringLiteral("dddd")).toStdString() : std::string())
            .Bind(14, flags.size() > 7 && flags[7] == '3' ? std::string("Yes") : std::string("No"))
            .Bind(15, end.empty() ? std::string("Active") : std::string("Complete"))
            .Bind(16, flags.size() > 7 && flags[7] == '3' ? std::string("SUM") : std::string())
            .Bind(17, std::string(totalText));
        if (!insert.Run())
        {
            error = HostError("58004", -901, "SQL0901", "SQL system error.");
            return false;
        }
    }
    std::string sql = "SELECT * FROM temp.hostsim_cs_list" + order;
    if (limit > 0)
        sql += " LIMIT " + std::to_string(limit);
    return RunSqlite(sql, {}, cursor, reply, error);
}
