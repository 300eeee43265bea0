#include "ConnectionKeys.h"

#include "Registry.h"
#include "fklco.h"

#include <array>

namespace
{
constexpr int kConnectionKeyTries = 5;

// Deletes the subkeys first, then the key itself.
LSTATUS DeleteConnectionKeyTree(HKEY root, const std::string& path)
{
    HKEY key = nullptr;
    LSTATUS rc = RegOpenKeyExA(root, path.c_str(), 0, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, &key);
    if (rc == ERROR_FILE_NOT_FOUND)
        return ERROR_SUCCESS;
    if (rc != ERROR_SUCCESS)
        return rc;
    for (;;)
    {
        std::array<char, 256> name{};
        DWORD length = static_cast<DWORD>(name.size());
        if (RegEnumKeyExA(key, 0, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        rc = DeleteConnectionKeyTree(root, path + "\\" + std::string(name.data(), length));
        if (rc != ERROR_SUCCESS)
        {
            RegCloseKey(key);
            return rc;
        }
    }
    RegCloseKey(key);
    rc = RegDeleteKeyA(root, path.c_str());
    return rc == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : rc;
}

BOOL DeleteConnectionKeyWithTries(const CString& path)
{
    for (int attempt = 0; attempt < kConnectionKeyTries; ++attempt)
        if (DeleteConnectionKeyTree(HKEY_CURRENT_USER, path.ToStdString()) == ERROR_SUCCESS)
            return TRUE;
    return FALSE;
}
} // namespace

CString ConnectionSystemKeyPath(const CString& environment, const CString& system)
{
    return CString(FerrolinkSystemKey(environment.ToStdString(), system.ToStdString()).c_str());
}

CString ConnectionTimeStampsKeyPath(const CString& system)
{
    return CString(kFerrolinkCurrentVersionKey) + "\\Volatile\\Communication\\Time Stamps\\" + system;
}

BOOL DeleteConnectionKeys(const CString& environment, const CString& system)
{
    const BOOL systemKey = DeleteConnectionKeyWithTries(ConnectionSystemKeyPath(environment, system));
    const BOOL stamps = DeleteConnectionKeyWithTries(ConnectionTimeStampsKeyPath(system));
    return systemKey && stamps;
}
