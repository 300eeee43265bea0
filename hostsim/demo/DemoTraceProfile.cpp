#include "DemoTraceProfile.h"

#include "AsciiText.h"
#include "HostSql.h"

#include <sqlite3.h>

namespace DemoTraceProfile
{
bool Generate(sqlite3* state, const std::string& user, std::string& error)
{
    const bool made =
        HostSql(state, "INSERT OR IGNORE INTO user_profiles(name, password_hash) SELECT ?, password_hash FROM "
                       "user_profiles WHERE name = ?")
            .Bind(1, kName)
            .Bind(2, AsciiUpper(user))
            .Run() &&
        HostSql(state,
                "INSERT OR REPLACE INTO object_authorities(library, name, type, user, authority) "
                "VALUES('QSYS', 'ADDPEXDFN', '*CMD', ?, '*EXCLUDE'), ('QUSRSYS', 'QAPEXDFN', '*FILE', ?, '*ALL')")
            .Bind(1, kName)
            .Bind(2, kName)
            .Run();
    if (!made)
        error = sqlite3_errmsg(state);
    return made;
}
} // namespace DemoTraceProfile
