#include "HostObjectTable.h"

#include "HistoryLog.h"
#include "HostClock.h"
#include "HostJob.h"
#include "HostSql.h"
#include "HostStore.h"

namespace HostObjectTable
{
std::optional<HostDataArea> FindDataArea(HostStore& store, const std::string& library, const std::string& name)
{
    std::optional<HostDataArea> found;
    store.WithState(
        false,
        [&](sqlite3* db)
        {
            HostSql row(db,
                        "SELECT type, length, decimals, value, text FROM data_areas WHERE library = ? AND name = ?");
            row.Bind(1, library).Bind(2, name);
            if (row.Step())
                found = HostDataArea{
                    library,     name,       row.Text(0), static_cast<int>(row.Int(1)), static_cast<int>(row.Int(2)),
                    row.Text(3), row.Text(4)};
            return true;
        });
    return found;
}

bool CreateDataArea(HostStore& store, const HostDataArea& area)
{
    return store.WithState(
        true,
        [&](sqlite3* db)
        {
            return HostSql(db, "INSERT INTO data_areas(library, name, type, length, decimals, value, text) "
                               "VALUES(?, ?, ?, ?, ?, ?, ?)")
                .Bind(1, area.library)
                .Bind(2, area.name)
                .Bind(3, area.type)
                .Bind(4, area.length)
                .Bind(5, area.decimals)
                .Bind(6, area.value)
                .Bind(7, area.text)
                .Run();
        });
}

bool ChangeDataArea(HostStore& store, const std::string& library, const std::string& name, const std::string& value)
{
    return store.WithState(true,
                           [&](sqlite3* db)
                           {
                               HostSql(db, "UPDATE data_areas SET value = ? WHERE library = ? AND name = ?")
                                   .Bind(1, value)
                                   .Bind(2, library)
                                   .Bind(3, name)
                                   .Run();
                               return HostSqlChanged(db);
                           });
}

bool DeleteDataArea(HostStore& store, const std::string& library, const std::string& name)
{
    return store.WithState(
        true,
        [&](sqlite3* db)
        {
            HostSql(db, "DELETE FROM data_areas WHERE library = ? AND name = ?").Bind(1, library).Bind(2, name).Run();
            return HostSqlChanged(db);
        });
}

std::optional<HostDataArea> FindDataArea(HostJob& job, const std::string& library, const std::string& name)
{
    if (library == "QTEMP")
    {
        const auto found = job.dataAreas.find(name);
        return found == job.dataAreas.end() ? std::nullopt : std::optional<HostDataArea>(found->second);
    }
    return job.store ? FindDataArea(*job.store, library, name) : std::nullopt;
}

bool CreateDataArea(HostJob& job, const HostDataArea& area)
{
    if (area.library == "QTEMP")
        return job.dataAreas.emplace(area.name, area).second;
    return job.store && CreateDataArea(*job.store, area);
}

bool ChangeDataArea(HostJob& job, const std::string& library, const std::string& name, const std::string& value)
{
    if (library == "QTEMP")
    {
        const auto found = job.dataAreas.find(name);
        if (found == job.dataAreas.end())
            return false;
        found->second.value = value;
        return true;
    }
    return job.store && ChangeDataArea(*job.store, library, name, value);
}

bool DeleteDataArea(HostJob& job, const std::string& library, const std::string& name)
{
    if (library == "QTEMP")
        return job.dataAreas.erase(name) > 0;
    return job.store && DeleteDataArea(*job.store, library, name);
}

std::vector<HostSubsystem> Subsystems(HostStore& store)
{
    std::vector<HostSubsystem> subsystems;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT library, name, active, text FROM subsystems ORDER BY name");
                        while (rows.Step())
                            subsystems.push_back({rows.Text(0), rows.Text(1), rows.Int(2) != 0, rows.Text(3)});
                        return true;
                    });
    return subsystems;
}

bool SetSubsystemActive(HostStore& store, const std::string& library, const std::string& name, bool active)
{
    const QDateTime at = HostClock::Now(store);
    return store.WithState(true,
                           [&](sqlite3* db)
                           {
                               HostSql was(db, "SELECT active FROM subsystems WHERE library = ? AND name = ?");
                               was.Bind(1, library).Bind(2, name);
                               if (!was.Step())
                                   return false;
                               const bool changes = (was.Int(0) != 0) != active;
                               HostSql(db, "UPDATE subsystems SET active = ? WHERE library = ? AND name = ?")
                                   .Bind(1, active ? 1 : 0)
                                   .Bind(2, library)
                                   .Bind(3, name)
                                   .Run();
                               // A start or an end the history log records.
                               return HostSqlChanged(db) &&
                                      (!changes ||
                                       HistoryLog::Write(db, HistoryLog::SubsystemChanged(library, name, active, at)));
                           });
}
} // namespace HostObjectTable
