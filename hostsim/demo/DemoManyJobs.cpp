#include "DemoManyJobs.h"

#include "HostJobTable.h"
#include "HostSql.h"

#include <sqlite3.h>

#include <cstdio>

namespace DemoManyJobs
{
bool Generate(sqlite3* state, int jobs, std::string& error)
{
    if (jobs <= 0)
        return true;
    const std::string entered = HostJobTable::NowText();
    bool ok = HostSqlExec(state, "BEGIN", error);
    // Numbers from 600000 on stay clear of the system's and the server jobs'.
    for (int i = 0; ok && i < jobs; ++i)
    {
        char name[16];
        char number[12];
        std::snprintf(name, sizeof name, "BATCH%05d", i % 100000);
        std::snprintf(number, sizeof number, "%06d", 600000 + i);
        ok = HostSql(state, "INSERT OR IGNORE INTO jobs(name, user, number, type, subsystem, status, current_user, "
                            "entered) VALUES(?1, 'QUSER', ?2, 'B', 'QBATCH    QSYS', '*ACTIVE', 'QUSER', ?3)")
                 .Bind(1, std::string(name))
                 .Bind(2, std::string(number))
                 .Bind(3, entered)
                 .Run();
    }
    if (!ok)
    {
        if (error.empty())
            error = sqlite3_errmsg(state);
        return false;
    }
    return HostSqlExec(state, "COMMIT", error);
}
} // namespace DemoManyJobs
