#include "fklco.h"

#include "Registry.h"

#include <cstring>
#include <vector>

UINT fklCO_GetActiveEnvironment(char* buffer, ULONG* length)
{
    if (!buffer || !length)
        return FKL_BUFFER_TOO_SMALL;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kFerrolinkCurrentVersionKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return FKL_NO_ACTIVE_ENVIRONMENT;
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS rc = RegQueryValueExA(key, kFerrolinkCurrentEnvironmentValue, nullptr, &type, nullptr, &size);
    if (rc != ERROR_SUCCESS || type != REG_SZ || size == 0)
    {
        RegCloseKey(key);
        return FKL_NO_ACTIVE_ENVIRONMENT;
    }
    std::vector<BYTE> data(size + 1, 0);
    rc = RegQueryValueExA(key, kFerrolinkCurrentEnvironmentValue, nullptr, &type, data.data(), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS)
        return FKL_NO_ACTIVE_ENVIRONMENT;
    const size_t textLength = std::strlen(reinterpret_cast<const char*>(data.data()));
    if (textLength == 0)
        return FKL_NO_ACTIVE_ENVIRONMENT;
    if (textLength + 1 > *length)
    {
        *length = static_cast<ULONG>(textLength + 1);
        return FKL_BUFFER_TOO_SMALL;
    }
    std::memcpy(buffer, data.data(), textLength + 1);
    *length = static_cast<ULONG>(textLength);
    return FKL_OK;
}
