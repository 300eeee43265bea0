/* Preloaded into the test SSH server, which signs on only the account it runs as: a
 * Halvos host's SSH service takes a user profile's name in any case, so a name that
 * differs from $VANTREL_SSH_ACCOUNT only in case is looked up as that account. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pwd.h>
#include <stdlib.h>
#include <strings.h>

static const char* AccountName(const char* name)
{
    const char* account = getenv("VANTREL_SSH_ACCOUNT");
    return account && name && strcasecmp(name, account) == 0 ? account : name;
}

struct passwd* getpwnam(const char* name)
{
    typedef struct passwd* (*Lookup)(const char*);
    static Lookup real;
    if (!real)
        real = (Lookup)dlsym(RTLD_NEXT, "getpwnam");
    return real ? real(AccountName(name)) : NULL;
}

int getpwnam_r(const char* name, struct passwd* entry, char* buffer, size_t size, struct passwd** result)
{
    typedef int (*Lookup)(const char*, struct passwd*, char*, size_t, struct passwd**);
    static Lookup real;
    if (!real)
        real = (Lookup)dlsym(RTLD_NEXT, "getpwnam_r");
    if (!real)
    {
        *result = NULL;
        return 2; /* ENOENT */
    }
    return real(AccountName(name), entry, buffer, size, result);
}
