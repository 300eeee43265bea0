#include "SystemInfo.h"

#include "Hook.h"
#include "KernelObjects.h"

#include <QtCore/QString>
#include <QtCore/QSysInfo>

#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace
{
platform::Hook<bool(std::string&)> g_computerName;
platform::Hook<bool(std::string&)> g_userName;

bool HostName(std::string& name)
{
    name = QSysInfo::machineHostName().toStdString();
    return !name.empty();
}

bool LoginName(std::string& name)
{
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> text(16384);
    if (::getpwuid_r(::getuid(), &entry, text.data(), text.size(), &found) == 0 && found && found->pw_name &&
        *found->pw_name)
    {
        name = found->pw_name;
        return true;
    }
    // A user without an entry in the user database, as in some containers.
    const char* user = std::getenv("USER");
    name = user ? user : "";
    return !name.empty();
}

bool ReadName(const platform::Hook<bool(std::string&)>& hook, bool (*system)(std::string&), std::string& name)
{
    const auto source = hook.Get();
    return source ? source(name) : system(name);
}

// Copies the name with its terminating zero; size counts the zero when countZero is set.
BOOL CopyName(const std::string& name, LPSTR buffer, LPDWORD size, bool countZero, DWORD overflowError)
{
    const auto needed = static_cast<DWORD>(name.size() + 1);
    if (!buffer || *size < needed)
    {
        *size = needed;
        SetLastError(overflowError);
        return FALSE;
    }
    std::memcpy(buffer, name.c_str(), needed);
    *size = countZero ? needed : needed - 1;
    return TRUE;
}
} // namespace

BOOL GetComputerNameA(LPSTR buffer, LPDWORD size)
{
    std::string name;
    if (!size)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!ReadName(g_computerName, &HostName, name))
    {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    return CopyName(name, buffer, size, false, ERROR_BUFFER_OVERFLOW);
}

BOOL GetUserNameA(LPSTR buffer, LPDWORD size)
{
    std::string name;
    if (!size)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!ReadName(g_userName, &LoginName, name))
    {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    return CopyName(name, buffer, size, true, ERROR_INSUFFICIENT_BUFFER);
}

namespace platform
{
void SetComputerNameSource(NameSource source)
{
    g_computerName.Set(std::move(source));
}

void SetUserNameSource(NameSource source)
{
    g_userName.Set(std::move(source));
}
} // namespace platform
