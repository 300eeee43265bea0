#include "DemoManyObjects.h"

#include "HostCatalog.h"
#include "HostSql.h"

#include <cstdio>

bool DemoManyObjects::Generate(sqlite3* state, sqlite3* libraries, int objects, std::string& error)
{
    if (objects <= 0)
        return true;
    if (!HostCatalog::AddLibrary(libraries, "OBJMANY", "*PROD", "Many objects", error))
        return false;
    if (!HostSqlExec(state, "BEGIN", error))
        return false;
    for (int i = 1; i <= objects; ++i)
    {
        char name[16];
        std::snprintf(name, sizeof name, "DA%07d", i);
        if (!HostSql(state, "INSERT INTO data_areas(library, name, type, length, decimals, value, text) VALUES("
                            "'OBJMANY', ?1, '*CHAR', 10, 0, '', ?2)")
                 .Bind(1, std::string(name))
                 .Bind(2, "Data area " + std::string(name))
                 .Run())
        {
            error = "cannot add the data area " + std::string(name);
            HostSqlExec(state, "ROLLBACK", error);
            return false;
        }
    }
    return HostSqlExec(state, "COMMIT", error);
}
