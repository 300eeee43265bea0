// A second process for the registry and preference tests: writes and reads through
// the same store as the test.
#include "ClientAccessInstall.h"
#include "Registry.h"
#include "SystemCache.h"
#include "VantrelPreferences.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
int SetString(const char* path, const char* name, const char* value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return 3;
    const LSTATUS rc = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                      static_cast<DWORD>(std::strlen(value) + 1));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS ? 0 : 4;
}
int SetDword(const char* path, const char* name, DWORD value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return 3;
    const LSTATUS rc = RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS ? 0 : 4;
}

// A system of the default environment on a loopback port that signs on as one user
// ("Signon Mode" 1), with the client-access product installed in the folder.
int AddSystem(const char* system, const char* port, const char* user, const char* installFolder)
{
    const std::string path = FerrolinkSystemKey(kFerrolinkDefaultEnvironment, system) + "\\Communication";
    if (const int rc = SetString(path.c_str(), "IP Address", "127.0.0.1"))
        return rc;
    if (const int rc = SetDword(path.c_str(), "Database Server Port", static_cast<DWORD>(std::atoi(port))))
        return rc;
    CVantrelPreferences::SetConnectionDWORD(system, "Signon Mode", 1, FALSE);
    CVantrelPreferences::SetConnectionString(system, "User ID", user, FALSE);
    return RegisterClientAccessInstall(installFolder) ? 0 : 5;
}

// A partition of the default environment, reached on loopback: listed beside the hosts, its
// address where the file transfers look for it.
int AddPartition(const char* system)
{
    const std::string path = FerrolinkSystemKey(kFerrolinkDefaultEnvironment, system) + "\\Communication";
    return SetString(path.c_str(), "IP Address", "127.0.0.1");
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const std::string command = argv[1];
    if (command == "set-string" && argc == 5)
        return SetString(argv[2], argv[3], argv[4]);
    if (command == "set-many" && argc == 5)
    {
        const int count = std::atoi(argv[4]);
        for (int i = 0; i < count; ++i)
        {
            const std::string name = std::string(argv[3]) + std::to_string(i);
            const std::string value = "v" + std::to_string(i);
            if (const int rc = SetString(argv[2], name.c_str(), value.c_str()))
                return rc;
        }
        return 0;
    }
    if (command == "get-string" && argc == 4)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, argv[2], 0, KEY_READ, &key) != ERROR_SUCCESS)
            return 3;
        // Long enough for the longest texts the tests store.
        std::vector<char> value(65536, '\0');
        DWORD size = static_cast<DWORD>(value.size() - 1);
        DWORD type = 0;
        const LSTATUS rc =
            RegQueryValueExA(key, argv[3], nullptr, &type, reinterpret_cast<LPBYTE>(value.data()), &size);
        RegCloseKey(key);
        if (rc != ERROR_SUCCESS || type != REG_SZ)
            return 4;
        std::printf("%s\n", value.data());
        return 0;
    }
    if (command == "add-system" && argc == 6)
        return AddSystem(argv[2], argv[3], argv[4], argv[5]);
    if (command == "add-partition" && argc == 3)
        return AddPartition(argv[2]);
    if (command == "connection-set" && argc == 5)
    {
        CVantrelPreferences::SetConnectionString(argv[2], argv[3], argv[4], FALSE);
        return 0;
    }
    if (command == "pref-set" && argc == 4)
    {
        CVantrelPreferences::SetString(argv[2], argv[3], TRUE);
        return 0;
    }
    // The default environment's default system, as the connection list's command sets it.
    if (command == "default-system" && argc == 3)
    {
        CSystemCache::SetDefaultSystem(argv[2], kFerrolinkDefaultEnvironment);
        return CSystemCache::GetDefaultSystem(TRUE) == CString(argv[2]).MakeUpper() ? 0 : 4;
    }
    if (command == "pref-get" && argc == 4)
    {
        std::printf("%s\n", CVantrelPreferences::GetString(argv[2], argv[3]).GetString());
        return 0;
    }
    return 2;
}
