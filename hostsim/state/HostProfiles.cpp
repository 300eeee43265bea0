#include "HostProfiles.h"

#include "HostBytes.h"
#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

#include <sstream>

namespace
{
std::string UpperName(const std::string& user)
{
    std::string name = HostBytes::TrimRight(user);
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name;
}

// The profile's column; false when the profile does not exist.
bool ProfileColumn(HostStore& store, const std::string& user, const char* sql, std::string& value)
{
    return store.WithState(false,
                           [&](sqlite3* db)
                           {
                               HostSql row(db, sql);
                               row.Bind(1, UpperName(user));
                               if (!row.Step())
                                   return false;
                               value = row.Text(0);
                               return true;
                           });
}

bool SetProfileColumn(HostStore& store, const std::string& user, const char* sql, const std::string& value)
{
    return store.WithState(
        true, [&](sqlite3* db)
        { return HostSql(db, sql).Bind(1, value).Bind(2, UpperName(user)).Run() && HostSqlChanged(db); });
}
} // namespace

namespace HostProfiles
{
std::string HomeDirectory(HostStore& store, const std::string& user)
{
    std::string directory;
    if (!ProfileColumn(store, user, "SELECT home_directory FROM user_profiles WHERE name = ?", directory))
        return {};
    return directory.empty() ? "/home/" + UpperName(user) : directory;
}

bool SetHomeDirectory(HostStore& store, const std::string& user, const std::string& directory)
{
    return SetProfileColumn(store, user, "UPDATE user_profiles SET home_directory = ? WHERE name = ?",
                            directory == "*USRPRF" ? std::string() : directory);
}

bool HasSpecialAuthority(HostStore& store, const std::string& user, const std::string& authority)
{
    std::string held;
    if (!ProfileColumn(store, user, "SELECT special_authorities FROM user_profiles WHERE name = ?", held))
        return false;
    std::istringstream words(held);
    for (std::string word; words >> word;)
        if (word == authority)
            return true;
    return false;
}

bool SetSpecialAuthorities(HostStore& store, const std::string& user, const std::vector<std::string>& authorities)
{
    std::string text;
    for (const std::string& authority : authorities)
        text += (text.empty() ? "" : " ") + authority;
    return SetProfileColumn(store, user, "UPDATE user_profiles SET special_authorities = ? WHERE name = ?", text);
}

int FunctionUsage(HostStore& store, const std::string& function, const std::string& user)
{
    int usage = -1;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        // The profile's own row sorts before '*DEFAULT'.
                        HostSql row(db, "SELECT usage FROM function_usage WHERE function = ?1 AND "
                                        "(user = ?2 OR user = '*DEFAULT') ORDER BY user = '*DEFAULT' LIMIT 1");
                        row.Bind(1, UpperName(function)).Bind(2, UpperName(user));
                        if (row.Step())
                            usage = row.Text(0) == "*ALLOWED" ? 1 : 0;
                        return true;
                    });
    return usage;
}

bool SetFunctionUsage(HostStore& store, const std::string& function, const std::string& user, bool allowed)
{
    if (!store.ProfileExists(UpperName(user)) || FunctionUsage(store, function, user) < 0)
        return false;
    return store.WithState(true,
                           [&](sqlite3* db)
                           {
                               return HostSql(db, "INSERT OR REPLACE INTO function_usage(function, user, usage) "
                                                  "VALUES(?, ?, ?)")
                                   .Bind(1, UpperName(function))
                                   .Bind(2, UpperName(user))
                                   .Bind(3, allowed ? "*ALLOWED" : "*DENIED")
                                   .Run();
                           });
}

bool GrantCollectorAuthorities(sqlite3* state, const std::string& user)
{
    const std::string name = UpperName(user);
    if (sqlite3_exec(state, "SAVEPOINT collector_grants", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    bool granted = true;
    for (const char* function : kCollectorFunctions)
        granted = granted && HostSql(state, "INSERT OR REPLACE INTO function_usage(function, user, usage) "
                                            "VALUES(?, ?, '*ALLOWED')")
                                 .Bind(1, function)
                                 .Bind(2, name)
                                 .Run();
    for (const CollectorObject& object : kCollectorObjects)
        granted = granted && HostSql(state, "INSERT OR REPLACE INTO object_authorities(library, name, type, user, "
                                            "authority) VALUES(?, ?, ?, ?, ?)")
                                 .Bind(1, object.library)
                                 .Bind(2, object.name)
                                 .Bind(3, object.type)
                                 .Bind(4, name)
                                 .Bind(5, object.authority)
                                 .Run();
    if (!granted)
        sqlite3_exec(state, "ROLLBACK TO collector_grants", nullptr, nullptr, nullptr);
    return sqlite3_exec(state, "RELEASE collector_grants", nullptr, nullptr, nullptr) == SQLITE_OK && granted;
}
} // namespace HostProfiles
