#pragma once
// What the host keeps of a user profile beyond its sign-on: its home directory and its
// special authorities, in the state file's user_profiles table, and its usage of the
// registered functions (function_usage).
#include <string>
#include <vector>

class HostStore;
struct sqlite3;

namespace HostProfiles
{
// The profile's home directory: the stored one, else "/home/" and the name; empty for
// an unknown profile.
std::string HomeDirectory(HostStore& store, const std::string& user);
// Stores a home directory ("*USRPRF" or empty: the default); false for an unknown profile.
bool SetHomeDirectory(HostStore& store, const std::string& user, const std::string& directory);
// Whether the profile holds the special authority ("*SECADM").
bool HasSpecialAuthority(HostStore& store, const std::string& user, const std::string& authority);
// Replaces the profile's special authorities; false for an unknown profile.
bool SetSpecialAuthorities(HostStore& store, const std::string& user, const std::vector<std::string>& authorities);
// The profile's usage of the function: 1 allowed, 0 denied, -1 the function is not
// registered. A profile without a usage of its own has the function's default.
int FunctionUsage(HostStore& store, const std::string& function, const std::string& user);
// Gives the profile its own usage; false for an unknown profile or function.
bool SetFunctionUsage(HostStore& store, const std::string& function, const std::string& user, bool allowed);
// The product's collector functions, which ADDZKMUSR lets a profile use.
inline constexpr const char* kCollectorFunctions[] = {"QKVD_SERVICE_VORSKER", "QKVD_SERVICE_TRACE",
                                                      "QKVD_SERVICE_QUEXIL"};
// The objects the collectors' commands and the wizards check, with the private authority
// ADDZKMUSR gives a profile to each.
struct CollectorObject
{
    const char* library;
    const char* name;
    const char* type;
    const char* authority;
};
inline constexpr CollectorObject kCollectorObjects[] = {
    {"QSYS", "ADDPEXDFN", "*CMD", "*USE"}, {"QSYS", "RMVPEXDFN", "*CMD", "*USE"},
    {"QSYS", "ADDPEXFTR", "*CMD", "*USE"}, {"QSYS", "RMVPEXFTR", "*CMD", "*USE"},
    {"QSYS", "STRPEX", "*CMD", "*USE"},    {"QSYS", "ENDPEX", "*CMD", "*USE"},
    {"QUSRSYS", "QAPEXDFN", "*FILE", "*ALL"}, {"QUSRSYS", "QAPEXFTR", "*FILE", "*ALL"},
};
// Gives the profile the collector functions and the authorities above in one change of
// the state file (its open connection): all of them, or none when one cannot be stored.
bool GrantCollectorAuthorities(sqlite3* state, const std::string& user);
} // namespace HostProfiles
