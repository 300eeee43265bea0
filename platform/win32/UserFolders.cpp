#include "UserFolders.h"

#include <unistd.h>

#include <cctype>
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

namespace
{
// Case-blind for ASCII letters: "Temp" and "TEMP" are one folder.
bool StartsWithFolder(const std::string& rest, const std::string& folder)
{
    if (rest.size() < folder.size())
        return false;
    for (size_t i = 0; i < folder.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(rest[i])) != folder[i])
            return false;
    return rest.size() == folder.size() || rest[folder.size()] == '/';
}
} // namespace

std::string MapWindowsPath(const std::string& windowsPath, const std::function<std::string()>& dataFolder,
                           const std::function<std::string()>& tempFolder)
{
    std::string path = windowsPath;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    const bool drive = path.size() >= 3 && path[1] == ':' && path[2] == '/';
    if (!drive)
        return path;
    const std::string rest = path.substr(3);
    if (StartsWithFolder(rest, "temp"))
        return tempFolder() + rest.substr(4);
    if (StartsWithFolder(rest, "users"))
        return "/home" + rest.substr(5);
    return dataFolder() + (rest.empty() ? std::string() : "/" + rest);
}
