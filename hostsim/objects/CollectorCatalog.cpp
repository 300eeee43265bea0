#include "CollectorCatalog.h"

#include "HostCollector.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostStore.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <vector>

namespace
{
const char* const kNever = "0001-01-01-00.00.00.000000";

const char* const kTables = R"SQL(
CREATE TABLE IF NOT EXISTS "QUSRSYS/QAPMCCCNTB"(CCLIB CHAR(10) NOT NULL, CCCNNAME CHAR(10) NOT NULL,
    CCCLNFMT CHAR(10) NOT NULL, CCSIZE BIGINT, CCSYSNAME CHAR(8), CCSYSRLS CHAR(6), CCSTRDT TIMESTAMP,
    CCENDDT TIMESTAMP, CCEXP2 TIMESTAMP, PRIMARY KEY(CCLIB, CCCNNAME, CCCLNFMT));
CREATE TABLE IF NOT EXISTS "QSYS2/CS_INFO"(ACTIVE_COLLECTION_LIBRARY VARCHAR(10), ACTIVE_COLLECTION_NAME VARCHAR(10),
    DEFAULT_INTERVAL INTEGER, COLLECTION_PROFILE VARCHAR(10));
)SQL";

struct CollectorCatalogueRow
{
    std::string library;
    std::string name;
    long long size = 0;
    std::string started;
    std::string ended;
    std::string expires;
};

bool EnsureTables(sqlite3* db, std::string& error)
{
    return HostSqlExec(db, kTables, error);
}

std::string MemberTime(int64_t seconds)
{
    if (seconds <= 0)
        return kNever;
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
}

// The compact time plus hours, compact again.
std::string AddHours(const std::string& compact, int hours)
{
    QDateTime value = QDateTime::fromString(QString::fromStdString(compact), QStringLiteral("yyyyMMddHHmmss"));
    if (!value.isValid())
        return std::string();
    return value.addSecs(static_cast<qint64>(hours) * 3600).toString(QStringLiteral("yyyyMMddHHmmss")).toStdString();
}
} // namespace

namespace CollectorCatalog
{
bool CreateTables(sqlite3* libraries, std::string& error)
{
    return EnsureTables(libraries, error);
}

std::string TimestampText(const std::string& compact)
{
    if (compact.size() != 14)
        return kNever;
    return compact.substr(0, 4) + "-" + compact.substr(4, 2) + "-" + compact.substr(6, 2) + "-" + compact.substr(8, 2) +
           "." + compact.substr(10, 2) + "." + compact.substr(12, 2) + ".000000";
}

bool Rebuild(sqlite3* libraries, HostStore& store, const std::string& kind, std::string& error)
{
    if (!EnsureTables(libraries, error))
        return false;
    std::vector<CollectorCatalogueRow> rows;
    if (kind == "*CSMGTCOL")
    {
        // An active object has no end yet; one kept for no time never expires.
        store.WithState(false,
                        [&](sqlite3* db)
                        {
                            HostSql list(db, "SELECT library, name, size_kb, started, ended, retention, active FROM "
                                             "management_collections ORDER BY library, name");
                            while (list.Step())
                            {
                                CollectorCatalogueRow row{list.Text(0),
                                                          list.Text(1),
                                                          list.Int(2) * 1024,
                                                          list.Text(3),
                                                          list.Int(6) ? std::string() : list.Text(4),
                                                          std::string()};
                                const int retention = static_cast<int>(list.Int(5));
                                if (!row.ended.empty() && retention > 0)
                                    row.expires = AddHours(row.ended, retention);
                                rows.push_back(row);
                            }
                            return true;
                        });
    }
    else if (kind == "*CSFILE")
    {
        // A collection file is a member of the collector's configuration file.
        std::vector<std::string> found;
        {
            HostSql files(libraries, "SELECT DISTINCT library FROM hostsim_objects WHERE name = 'QAPMCONF' AND "
                                     "member = '' AND kind = 'TABLE' ORDER BY library");
            while (files.Step())
                found.push_back(files.Text(0));
        }
        for (const std::string& library : found)
            for (const HostMember& member : HostMembers::List(libraries, library, "QAPMCONF"))
            {
                CollectorCatalogueRow row{library, member.name, 0, std::string(), std::string(), std::string()};
                row.started = member.created > 0 ? MemberTime(member.created) : std::string();
                row.ended = member.changed > 0 ? MemberTime(member.changed) : std::string();
                rows.push_back(row);
            }
    }
    else
        return true;
    HostSql(libraries, "DELETE FROM \"QUSRSYS/QAPMCCCNTB\" WHERE CCCLNFMT = ?").Bind(1, kind).Run();
    const bool compact = kind == "*CSMGTCOL";
    for (const CollectorCatalogueRow& row : rows)
    {
        HostSql insert(libraries, "INSERT OR REPLACE INTO \"QUSRSYS/QAPMCCCNTB\"(CCLIB, CCCNNAME, CCCLNFMT, CCSIZE, "
                                  "CCSYSNAME, CCSYSRLS, CCSTRDT, CCENDDT, CCEXP2) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
        insert.Bind(1, row.library)
            .Bind(2, row.name)
            .Bind(3, kind)
            .Bind(4, static_cast<int64_t>(row.size))
            .Bind(5, store.SystemName())
            .Bind(6, store.Release())
            .Bind(7, compact ? TimestampText(row.started) : (row.started.empty() ? kNever : row.started))
            .Bind(8, compact ? TimestampText(row.ended) : (row.ended.empty() ? kNever : row.ended))
            .Bind(9, compact ? TimestampText(row.expires) : std::string(kNever));
        if (!insert.Run())
        {
            error = sqlite3_errmsg(libraries);
            return false;
        }
    }
    return true;
}

bool RebuildAll(sqlite3* libraries, HostStore& store, std::string& error)
{
    return Rebuild(libraries, store, "*CSMGTCOL", error) && Rebuild(libraries, store, "*CSFILE", error);
}

bool RefreshInfo(sqlite3* libraries, HostStore& store, std::string& error)
{
    if (!EnsureTables(libraries, error))
        return false;
    const HostCollectorSettings settings = HostCollector::Settings(store);
    const bool active = settings.Text("ACTIVE") == "1";
    const std::string library = active ? settings.Text("LIBRARY") : std::string();
    const std::string name = active ? settings.Text("OBJECT") : std::string();
    const int interval = settings.Number("INTERVAL");
    const std::string profile = settings.Text("PROFILE");
    {
        HostSql current(libraries, "SELECT coalesce(ACTIVE_COLLECTION_LIBRARY, ''), coalesce(ACTIVE_COLLECTION_NAME, ''), "
                                   "DEFAULT_INTERVAL, COLLECTION_PROFILE FROM \"QSYS2/CS_INFO\"");
        if (current.Step() && current.Text(0) == library && current.Text(1) == name && current.Int(2) == interval &&
            current.Text(3) == profile && !current.Step())
            return true;
    }
    HostSql(libraries, "DELETE FROM \"QSYS2/CS_INFO\"").Run();
    HostSql insert(libraries, "INSERT INTO \"QSYS2/CS_INFO\" VALUES(NULLIF(?, ''), NULLIF(?, ''), ?, ?)");
    if (!insert.Bind(1, library).Bind(2, name).Bind(3, static_cast<int64_t>(interval)).Bind(4, profile).Run())
    {
        error = sqlite3_errmsg(libraries);
        return false;
    }
    return true;
}
} // namespace CollectorCatalog
