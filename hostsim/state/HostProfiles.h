#pragma once
// What the host keeps of a user profile beyond its sign-on: its home directory and its
// special authorities, in the state file's user_profiles table, and its usage of the
// registered functions (function_usage).
#include <string>
#include <vector>

class HostStore;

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
} // namespace HostProfiles
