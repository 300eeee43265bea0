// fkllogon: the client-access logon utility.
//   fkllogon SYSTEM /c   forgets the cached sign-ons of the system
//   fkllogon /c          forgets every cached sign-on
// It takes no password on its command line: a command line is visible to every user.
#include "SignonCache.h"

#include <cstdio>
#include <string>

namespace
{
bool IsClearSwitch(const std::string& argument)
{
    return argument == "/c" || argument == "/C";
}

int Usage()
{
    std::fprintf(stderr, "usage: fkllogon [SYSTEM] /c\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::string system;
    if (argc == 2 && IsClearSwitch(argv[1]))
        system.clear();
    else if (argc == 3 && IsClearSwitch(argv[2]) && argv[1][0] != '/' && argv[1][0] != '\0')
        system = argv[1];
    else
        return Usage();
    if (!fklSignonCacheClear(system))
    {
        std::fprintf(stderr, "fkllogon: the sign-on cache cannot be written\n");
        return 1;
    }
    return 0;
}
