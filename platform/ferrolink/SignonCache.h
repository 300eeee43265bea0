#pragma once
// The shared sign-on cache of the client-access layer: a per-user protected store of the
// passwords that sign-ons saved, by system and user. The workbench, the ODBC driver's
// SIGNON=1 and fkllogon share it across processes: every change takes an exclusive
// flock and replaces the file atomically. System names ignore case, user ids too.
#include <string>
#include <vector>

// True with the password when one is cached for the system and user.
bool fklSignonCacheGetPassword(const std::string& system, const std::string& user, std::string& password);
// The users (upper case, in order) with a password cached for the system.
bool fklSignonCacheUsers(const std::string& system, std::vector<std::string>& users);
// Caches (or replaces) the password of the system and user.
bool fklSignonCachePutPassword(const std::string& system, const std::string& user, const std::string& password);
// Forgets the cached sign-ons of the system, of every system when it is empty.
bool fklSignonCacheClear(const std::string& system);
// The cache file; $FERROLINK_SIGNON_CACHE, else in the user's config folder.
std::string fklSignonCachePath();
