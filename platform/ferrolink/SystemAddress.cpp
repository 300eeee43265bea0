#include "SystemAddress.h"

#include "Registry.h"
#include "fklco.h"

#include <cstdlib>
#include <vector>

namespace
{
bool ParseHostPort(const std::string& text, SystemAddress& address)
{
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size())
        return false;
    const std::string digits = text.substr(colon + 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 5)
        return false;
    const long port = std::strtol(digits.c_str(), nullptr, 10);
    if (port <= 0 || port > 65535)
        return false;
    address.host = text.substr(0, colon);
    address.port = static_cast<uint16_t>(port);
    return true;
}
} // namespace

bool ResolveSystemAddress(const std::string& system, SystemAddress& address, std::string& error)
{
    if (system.empty())
    {
        error = "no system given";
        return false;
    }
    if (ParseHostPort(system, address))
        return true;
    const std::string keyPath = FerrolinkSystemKey(FerrolinkActiveEnvironment(), system) + "\\Communication";
    address.host = system;
    address.port = kDefaultDatabasePort;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return true; // not configured: the name is the host name
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key, kSystemAddressValue, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ &&
        size > 1)
    {
        std::vector<BYTE> data(size + 1, 0);
        if (RegQueryValueExA(key, kSystemAddressValue, nullptr, &type, data.data(), &size) == ERROR_SUCCESS)
            address.host = reinterpret_cast<const char*>(data.data());
    }
    DWORD port = 0;
    size = sizeof port;
    if (RegQueryValueExA(key, kDatabasePortValue, nullptr, &type, reinterpret_cast<BYTE*>(&port), &size) ==
            ERROR_SUCCESS &&
        type == REG_DWORD && port > 0 && port <= 65535)
        address.port = static_cast<uint16_t>(port);
    RegCloseKey(key);
    return true;
}
