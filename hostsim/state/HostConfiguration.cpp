#include "HostConfiguration.h"

#include "HostSql.h"
#include "HostStore.h"

#include <utility>

namespace HostConfiguration
{
std::vector<HostAsp> Asps(HostStore& store)
{
    std::vector<HostAsp> asps;
    store.WithState(
        false,
        [&](sqlite3* db)
        {
            HostSql rows(db, "SELECT number, resource, device, version, usage, status, database, primary_asp FROM asps "
                             "ORDER BY number");
            while (rows.Step())
                asps.push_back({static_cast<int>(rows.Int(0)), rows.Text(1), rows.Text(2),
                                static_cast<int>(rows.Int(3)), static_cast<int>(rows.Int(4)),
                                static_cast<int>(rows.Int(5)), rows.Text(6), rows.Text(7)});
            return true;
        });
    return asps;
}

int AspThreshold(HostStore& store, int number)
{
    int threshold = 90;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT threshold FROM asp_thresholds WHERE number = ?1");
                        rows.Bind(1, static_cast<int64_t>(number));
                        if (rows.Step())
                            threshold = static_cast<int>(rows.Int(0));
                        return true;
                    });
    return threshold;
}

bool SetAspThreshold(HostStore& store, int number, int percent)
{
    return store.WithState(true,
                           [&](sqlite3* db)
                           {
                               return HostSql(db, "INSERT OR REPLACE INTO asp_thresholds(number, threshold) "
                                                  "VALUES(?1, ?2)")
                                   .Bind(1, static_cast<int64_t>(number))
                                   .Bind(2, static_cast<int64_t>(percent))
                                   .Run();
                           });
}

std::vector<HostHardwareResource> HardwareResources(HostStore& store, int category)
{
    std::vector<HostHardwareResource> resources;
    store.WithState(
        false,
        [&](sqlite3* db)
        {
            HostSql rows(db,
                         "SELECT name, category, family, line_type, type_number, model, status, serial, description, "
                         "kind FROM hardware_resources WHERE ?1 = 1 OR category = ?1 ORDER BY name");
            rows.Bind(1, category);
            while (rows.Step())
                resources.push_back({rows.Text(0), static_cast<int>(rows.Int(1)), static_cast<int>(rows.Int(2)),
                                     static_cast<int>(rows.Int(3)), rows.Text(4), rows.Text(5), rows.Text(6),
                                     rows.Text(7), rows.Text(8), rows.Text(9)});
            return true;
        });
    return resources;
}
} // namespace HostConfiguration

// The device descriptions of independent pools.
namespace HostConfiguration
{
std::optional<HostAsp> AspDevice(HostStore& store, const std::string& device)
{
    for (HostAsp& asp : Asps(store))
        if (asp.number > 32 && asp.device == device)
            return std::move(asp);
    return std::nullopt;
}
} // namespace HostConfiguration
