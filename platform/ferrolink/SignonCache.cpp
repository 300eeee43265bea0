#include "SignonCache.h"

// The protected store comes with the client-access sign-on; until then nothing is cached.
bool fklSignonCacheGetPassword(const std::string& system, const std::string& user, std::string& password)
{
    (void)system;
    (void)user;
    password.clear();
    return false;
}
