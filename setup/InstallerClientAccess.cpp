#include "InstallerClientAccess.h"

#include "Registry.h"
#include "VantrelPreferences.h"

namespace
{
constexpr const char* kClientAccessProductKey = "SOFTWARE\\KVD\\Ferrolink\\CurrentVersion";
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
