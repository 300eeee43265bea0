/* Preloaded into the test sshd that serves a simulated host's SSH service. A host's user
 * profiles are names in any case (a client signs on as "TESTUSER" or "testuser"), the
 * test's account has one spelling: an account not found by the name given is looked up
 * again by that name in lower case. */
#define _GNU_SOURCE
#include <ctype.h>
#include <dlfcn.h>
#include <errno.h>
#include <pwd.h>
#include <string.h>

enum
{
    kMaxName = 256
};

/* The name in lower case; 0 when it is too long or already lower case. */
static int LowerName(const char* name, char* lower)
{
    size_t length = name ? strlen(name) : 0;
    if (length == 0 || length >= kMaxName)
        return 0;
    int changed = 0;
    for (size_t i = 0; i <= length; ++i)
    {
        lower[i] = (char)tolower((unsigned char)name[i]);
        changed |= lower[i] != name[i];
    }
    return changed;
}

struct passwd* getpwnam(const char* name)
{
    static struct passwd* (*real)(const char*);
    if (!real)
        real = (struct passwd * (*)(const char*)) dlsym(RTLD_NEXT, "getpwnam");
    struct passwd* entry = real ? real(name) : NULL;
    char lower[kMaxName];
    if (!entry && real && LowerName(name, lower))
        entry = real(lower);
    return entry;
}

int getpwnam_r(const char* name, struct passwd* entry, char* buffer, size_t size, struct passwd** result)
{
    static int (*real)(const char*, struct passwd*, char*, size_t, struct passwd**);
    if (!real)
        real = (int (*)(const char*, struct passwd*, char*, size_t, struct passwd**))dlsym(RTLD_NEXT, "getpwnam_r");
    if (!real)
        return ENOSYS;
    int status = real(name, entry, buffer, size, result);
    char lower[kMaxName];
    if (status == 0 && !*result && LowerName(name, lower))
        status = real(lower, entry, buffer, size, result);
    return status;
}
