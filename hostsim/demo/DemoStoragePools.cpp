#include "DemoStoragePools.h"

#include "HostSql.h"

namespace DemoStoragePools
{
bool Generate(sqlite3* state, std::string& error)
{
    // Status 3 is available, 1 varied off.
    return HostSqlExec(state,
                       "INSERT OR IGNORE INTO asps(number, resource, device, version, usage, status, database, "
                       "primary_asp) VALUES (33, 'DD033', 'IASP1', 0, 2, 3, 'IASP1', 'IASP1'), "
                       "(34, 'DD034', 'IASP2', 0, 2, 1, 'IASP2', 'IASP2')",
                       error);
}
} // namespace DemoStoragePools
