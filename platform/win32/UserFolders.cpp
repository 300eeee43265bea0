#include "UserFolders.h"

#include <unistd.h>

#include <cstdlib>

std::string UserConfigFolder()
{
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::string(xdg) + "/KVD";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/KVD";
    return "/tmp/KVD-" + std::to_string(::getuid());
}
