// The reset of every setting of the product: the cached values of all releases, the
// debug switches, the per-system connection settings, the folders and the preferences.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "PathTemplates.h"
#include "RegistryDeletion.h"

namespace
{
constexpr const char* kAppWndResetSubkeys[] = {"DataViewer", "folders", "General Settings"};
} // namespace

BOOL CVantrelAppWnd::ResetSettings()
{
    ResetRegistryValues();
    const CString root = g_strRegistryRoot;
    // Failed deletions are skipped: the reset goes on.
    for (const CString& name : GetResetSettingsValueNames())
        DeleteRegistryValue(HKEY_CURRENT_USER, root, name);
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, root.GetString(), 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS)
    {
        for (const char* subkey : kAppWndResetSubkeys)
            RegDeleteTreeA(key, subkey);
        RegCloseKey(key);
    }
    ClearGUICache();
    VANTREL_LOG("Settings reset", LOG_INFO, "CVantrelAppWnd::ResetSettings");
    return TRUE;
}
