#pragma once
// The shared sign-on cache of the client-access layer: a per-user protected store of the
// passwords that sign-ons saved, by system and user. The ODBC driver asks it when a
// connection signs on by itself (SIGNON=1) without a password.
#include <string>

// True with the password when one is cached for the system and user.
bool fklSignonCacheGetPassword(const std::string& system, const std::string& user, std::string& password);
