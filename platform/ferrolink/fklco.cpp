#include "fklco.h"

#include "FklSystemObject.h"

#include "Registry.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
struct SystemList
{
    std::mutex mutex;
    std::vector<std::string> names;
    size_t next = 0;
};

FklHandleTable<SystemList>& SystemLists()
{
    static FklHandleTable<SystemList> table;
    return table;
}

FklHandleTable<FklSystemObject>& SystemObjects()
{
    return FklSystemObjects();
}

// Names of the subkeys of a key of HKEY_CURRENT_USER; false when the key is missing.
bool SubkeyNames(const std::string& path, std::vector<std::string>& names)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    char name[256];
    for (DWORD index = 0;; ++index)
    {
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name, length);
    }
    RegCloseKey(key);
    return true;
}

// Appended rather than concatenated: GCC 12 warns falsely on the inlined operator+.
std::string EnvironmentsKey()
{
    std::string key(kFerrolinkCurrentVersionKey);
    key.append("\\Environments");
    return key;
}

UINT CopyName(const std::string& name, char* buffer, ULONG* length)
{
    if (!buffer || !length)
        return FKL_INVALID_POINTER;
    if (name.size() + 1 > *length)
    {
        *length = static_cast<ULONG>(name.size() + 1);
        return FKL_BUFFER_TOO_SMALL;
    }
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *length = static_cast<ULONG>(name.size());
    return FKL_OK;
}
} // namespace

FklHandleTable<FklSystemObject>& FklSystemObjects()
{
    static FklHandleTable<FklSystemObject> table;
    return table;
}

std::string FerrolinkEnvironmentKey(const std::string& environment)
{
    std::string key = EnvironmentsKey();
    key.append("\\").append(environment);
    return key;
}

std::string FerrolinkSystemKey(const std::string& environment, const std::string& system)
{
    return FerrolinkEnvironmentKey(environment) + "\\" + system;
}

std::string FerrolinkActiveEnvironment()
{
    char environment[100] = {};
    ULONG length = sizeof environment;
    if (fklCO_GetActiveEnvironment(environment, &length) == FKL_OK)
        return environment;
    return kFerrolinkDefaultEnvironment;
}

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

UINT fklCO_GetNumberOfEnvironments(ULONG* count)
{
    if (!count)
        return FKL_INVALID_POINTER;
    std::vector<std::string> names;
    SubkeyNames(EnvironmentsKey(), names);
    *count = static_cast<ULONG>(names.size());
    return FKL_OK;
}

UINT fklCO_GetEnvironmentName(char* buffer, ULONG* length, ULONG index)
{
    std::vector<std::string> names;
    SubkeyNames(EnvironmentsKey(), names);
    if (index >= names.size())
        return FKL_NO_SUCH_ENVIRONMENT;
    return CopyName(names[index], buffer, length);
}

UINT fklCO_CanModifyEnvironmentList(BOOL* canModify)
{
    if (!canModify)
        return FKL_INVALID_POINTER;
    *canModify = TRUE;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kFerrolinkCurrentVersionKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return FKL_OK;
    DWORD type = 0;
    DWORD value = 1;
    DWORD size = sizeof value;
    if (RegQueryValueExA(key, kFerrolinkAllowEnvironmentChangesValue, nullptr, &type, reinterpret_cast<BYTE*>(&value),
                         &size) == ERROR_SUCCESS &&
        type == REG_DWORD)
        *canModify = value != 0 ? TRUE : FALSE;
    RegCloseKey(key);
    return FKL_OK;
}

UINT fklCO_CreateSysListHandleEnv(FKLHANDLE* list, FKLHANDLE, const char* environment)
{
    if (!list)
        return FKL_INVALID_POINTER;
    *list = 0;
    const std::string name = environment && *environment ? environment : FerrolinkActiveEnvironment();
    auto made = std::make_shared<SystemList>();
    if (!SubkeyNames(FerrolinkEnvironmentKey(name), made->names))
        return FKL_NO_SUCH_ENVIRONMENT;
    *list = SystemLists().Add(std::move(made));
    return FKL_OK;
}

UINT fklCO_GetSysListSize(FKLHANDLE list, ULONG* size)
{
    if (!size)
        return FKL_INVALID_POINTER;
    const auto found = SystemLists().Find(list);
    if (!found)
        return FKL_INVALID_HANDLE;
    std::lock_guard<std::mutex> guard(found->mutex);
    *size = static_cast<ULONG>(found->names.size());
    return FKL_OK;
}

UINT fklCO_GetNextSysName(FKLHANDLE list, char* buffer, ULONG* length)
{
    const auto found = SystemLists().Find(list);
    if (!found)
        return FKL_INVALID_HANDLE;
    std::lock_guard<std::mutex> guard(found->mutex);
    if (found->next >= found->names.size())
        return FKL_NO_MORE_ENTRIES;
    const UINT rc = CopyName(found->names[found->next], buffer, length);
    if (rc == FKL_OK)
        ++found->next;
    return rc;
}

UINT fklCO_DeleteSysListHandle(FKLHANDLE list)
{
    return SystemLists().Remove(list) ? FKL_OK : FKL_INVALID_HANDLE;
}

UINT fklCO_CreateSystem(const char* system, FKLHANDLE* sysObject)
{
    if (!system || !sysObject)
        return FKL_INVALID_POINTER;
    *sysObject = 0;
    const std::string name = system;
    if (name.empty() || name.find('\\') != std::string::npos)
        return FKL_INVALID_SYSTEM_NAME;
    auto made = std::make_shared<FklSystemObject>();
    made->name = name;
    *sysObject = SystemObjects().Add(std::move(made));
    return FKL_OK;
}

UINT fklCO_DeleteSystem(FKLHANDLE sysObject)
{
    return SystemObjects().Remove(sysObject) ? FKL_OK : FKL_INVALID_HANDLE;
}

UINT fklCO_GetSystemName(FKLHANDLE sysObject, char* buffer, ULONG* length)
{
    const auto found = SystemObjects().Find(sysObject);
    if (!found)
        return FKL_INVALID_HANDLE;
    return CopyName(found->name, buffer, length);
}

UINT fklCO_SetUserIDEx(FKLHANDLE sysObject, const char* user)
{
    if (!user)
        return FKL_INVALID_POINTER;
    const auto found = SystemObjects().Find(sysObject);
    if (!found)
        return FKL_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(found->mutex);
    if (found->user != user)
        found->signedOn = false;
    found->user = user;
    return FKL_OK;
}

UINT fklCO_GetUserIDEx(FKLHANDLE sysObject, char* buffer, ULONG* length)
{
    const auto found = SystemObjects().Find(sysObject);
    if (!found)
        return FKL_INVALID_HANDLE;
    std::string user;
    {
        std::lock_guard<std::mutex> lock(found->mutex);
        user = found->user;
    }
    return CopyName(user, buffer, length);
}

UINT fklCO_SetPassword(FKLHANDLE sysObject, const char* password)
{
    if (!password)
        return FKL_INVALID_POINTER;
    const auto found = SystemObjects().Find(sysObject);
    if (!found)
        return FKL_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(found->mutex);
    if (found->password != password)
        found->signedOn = false;
    found->password = password;
    return FKL_OK;
}

bool FklGetSystemCredentials(FKLHANDLE sysObject, FklSystemCredentials& credentials)
{
    const auto found = SystemObjects().Find(sysObject);
    if (!found)
        return false;
    std::lock_guard<std::mutex> lock(found->mutex);
    credentials.system = found->name;
    credentials.user = found->user;
    credentials.password = found->password;
    credentials.secureSockets = found->secureSockets != 0;
    return true;
}
