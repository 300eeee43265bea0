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

std::string UserDataFolder()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/KVD";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/KVD";
    return "/tmp/KVD-data-" + std::to_string(::getuid());
}
