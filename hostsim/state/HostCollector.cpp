#include "HostCollector.h"

#include "HostSql.h"
#include "HostStore.h"

#include <cstdlib>

std::string HostCollectorSettings::Text(const std::string& name) const
{
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

int HostCollectorSettings::Number(const std::string& name) const
{
    return std::atoi(Text(name).c_str());
}

namespace HostCollector
{
HostCollectorSettings Settings(HostStore& store)
{
    HostCollectorSettings settings;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql values(db, "SELECT name, value FROM collector");
                        while (values.Step())
                            settings.values[values.Text(0)] = values.Text(1);
                        HostSql categories(db, "SELECT name, interval FROM collector_categories ORDER BY position");
                        while (categories.Step())
                            settings.categories.push_back({categories.Text(0), static_cast<int>(categories.Int(1))});
                        return true;
                    });
    return settings;
}

bool Change(HostStore& store, const std::map<std::string, std::string>& values,
            const std::vector<HostCollectorCategory>* categories)
{
    return store.WithState(
        true,
        [&](sqlite3* db)
        {
            std::string error;
            if (!HostSqlExec(db, "BEGIN", error))
                return false;
            bool ok = true;
            for (const auto& [name, value] : values)
                ok = ok && HostSql(db, "INSERT OR REPLACE INTO collector(name, value) VALUES(?, ?)")
                               .Bind(1, name)
                               .Bind(2, value)
                               .Run();
            if (categories)
            {
                ok = ok && HostSql(db, "DELETE FROM collector_categories").Run();
                int position = 1;
                for (const HostCollectorCategory& category : *categories)
                    ok = ok && HostSql(db, "INSERT INTO collector_categories(position, name, interval) VALUES(?, ?, ?)")
                                   .Bind(1, position++)
                                   .Bind(2, category.name)
                                   .Bind(3, category.interval)
                                   .Run();
            }
            return HostSqlExec(db, ok ? "COMMIT" : "ROLLBACK", error) && ok;
        });
}

std::optional<HostManagementCollection> FindCollection(HostStore& store, const std::string& library,
                                                       const std::string& name)
{
    std::optional<HostManagementCollection> found;
    store.WithState(
        false,
        [&](sqlite3* db)
        {
            HostSql row(db, "SELECT started, ended, interval, retention, size_kb, active FROM management_collections "
                            "WHERE library = ? AND name = ?");
            row.Bind(1, library).Bind(2, name);
            if (!row.Step())
                return true;
            HostManagementCollection collection;
            collection.library = library;
            collection.name = name;
            collection.started = row.Text(0);
            collection.ended = row.Text(1);
            collection.interval = static_cast<int>(row.Int(2));
            collection.retention = static_cast<int>(row.Int(3));
            collection.sizeKilobytes = row.Int(4);
            collection.active = row.Int(5) != 0;
            HostSql repositories(db, "SELECT repository, category FROM management_repositories WHERE library = ? AND "
                                     "name = ? ORDER BY position");
            repositories.Bind(1, library).Bind(2, name);
            while (repositories.Step())
                collection.repositories.push_back({repositories.Text(0), repositories.Text(1), {}});
            HostSql intervals(db,
                              "SELECT repository, started, ended, records FROM management_intervals WHERE library = ? "
                              "AND name = ? ORDER BY repository, position");
            intervals.Bind(1, library).Bind(2, name);
            while (intervals.Step())
            {
                const auto index = static_cast<size_t>(intervals.Int(0));
                if (index < collection.repositories.size())
                    collection.repositories[index].intervals.push_back(
                        {intervals.Text(1), intervals.Text(2), static_cast<int>(intervals.Int(3))});
            }
            found = std::move(collection);
            return true;
        });
    return found;
}

bool EndCurrentCollection(HostStore& store, const std::string& ended)
{
    bool wasActive = false;
    const bool stored = store.WithState(
        true,
        [&](sqlite3* db)
        {
            HostSql active(db, "SELECT value FROM collector WHERE name = 'ACTIVE'");
            wasActive = active.Step() && active.Text(0) == "1";
            if (!wasActive)
                return true;
            return HostSql(db, "UPDATE management_collections SET active = 0, ended = ? WHERE active = 1")
                       .Bind(1, ended)
                       .Run() &&
                   HostSql(db, "INSERT OR REPLACE INTO collector(name, value) VALUES('ACTIVE', '0')").Run();
        });
    return stored && wasActive;
}

std::string StartCollection(HostStore& store, const QDateTime& started)
{
    // A configured retention of -1 keeps the collection objects; they never expire.
    constexpr int kKeptForEver = -1;
    std::string name;
    const bool stored = store.WithState(
        true,
        [&](sqlite3* db)
        {
            std::map<std::string, std::string> values;
            HostSql settings(db, "SELECT name, value FROM collector");
            while (settings.Step())
                values[settings.Text(0)] = settings.Text(1);
            const std::string library = values["LIBRARY"].empty() ? "QPFRDATA" : values["LIBRARY"];
            QDateTime at = started;
            for (int tries = 0; tries < 1440 && name.empty(); ++tries, at = at.addSecs(60))
            {
                const std::string candidate =
                    "Q" + at.toString("yy").toStdString() +
                    QString::number(at.date().dayOfYear()).rightJustified(3, '0').toStdString() +
                    at.toString("HHmm").toStdString();
                HostSql taken(db, "SELECT 1 FROM management_collections WHERE library = ? AND name = ?");
                if (!taken.Bind(1, library).Bind(2, candidate).Step())
                    name = candidate;
            }
            const std::string stamp = started.toString("yyyyMMddHHmmss").toStdString();
            const int interval = std::atoi(values["INTERVAL"].c_str());
            const int retention = std::atoi(values["RETENTION"].c_str());
            return !name.empty() &&
                   HostSql(db, "INSERT INTO management_collections(library, name, started, ended, interval, retention, "
                               "size_kb, active) VALUES(?, ?, ?, '', ?, ?, 0, 1)")
                       .Bind(1, library)
                       .Bind(2, name)
                       .Bind(3, stamp)
                       .Bind(4, interval > 0 ? interval : 900)
                       .Bind(5, retention > 0 || retention == kKeptForEver ? retention : 24)
                       .Run() &&
                   HostSql(db, "INSERT OR REPLACE INTO collector(name, value) VALUES('ACTIVE', '1'), ('OBJECT', ?), "
                               "('STARTED', ?)")
                       .Bind(1, name)
                       .Bind(2, stamp)
                       .Run();
        });
    return stored ? name : std::string();
}
} // namespace HostCollector
