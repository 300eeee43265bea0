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
} // namespace HostCollector
