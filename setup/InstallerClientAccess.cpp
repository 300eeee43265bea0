#include "InstallerClientAccess.h"

#include "Registry.h"
#include "VantrelPreferences.h"

#include <mutex>

namespace
{
constexpr const char* kClientAccessProductKey = "SOFTWARE\\KVD\\Ferrolink\\CurrentVersion";
constexpr const char* kClientAccessWowKey = "SOFTWARE\\Wow6432Node\\KVD\\Ferrolink\\CurrentVersion";
constexpr const char* kNewClientAccessProductId = "4163-RW5";
} // namespace

BOOL IsNewClientAccessInstalled()
{
    const CString product =
        CVantrelPreferences::GetString("ProductId", "", HKEY_LOCAL_MACHINE, kClientAccessProductKey, TRUE);
    return product == kNewClientAccessProductId ? TRUE : FALSE;
}

BOOL IsNewClientAccessInUse()
{
    return IsNewClientAccessInstalled();
}

CString GetClientAccessInstallPath()
{
    static std::mutex lock;
    static CString found;
    const std::lock_guard<std::mutex> guard(lock);
    if (!found.IsEmpty())
        return found;
    CString path = CVantrelPreferences::GetString("InstallPath", "", HKEY_LOCAL_MACHINE, kClientAccessWowKey, TRUE);
    if (path.IsEmpty())
        path = CVantrelPreferences::GetString("InstallPath", "", HKEY_LOCAL_MACHINE, kClientAccessProductKey, TRUE);
    if (!path.IsEmpty() && path.Right(1) != "/" && path.Right(1) != "\\")
        path += "/";
    found = path;
    return found;
}
