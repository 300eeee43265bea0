// The main window's workstation maintenance commands: resetting every preference (with
// the freeze before an offered close), the default time grouping of job-wait reports and
// its menu, and the commands that are no longer offered.
#include "VantrelAppWnd.h"

#include "AppCommandIds.h"
#include "AppLog.h"
#include "CMenu.h"
#include "CoreMessages.h"
#include "Cursor.h"
#include "FrameInUseGuard.h"
#include "PathTemplates.h"
#include "Registry.h"
#include "TimeRangeGroupNames.h"
#include "TimeRangeGrouping.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

namespace
{
// The server parts whose build values the server build check caches per release.
constexpr const char* kMaintenanceBuildParts[] = {"BASE", "JOB", "PEX"};
// The component codes whose PTF-group values are cached per release.
constexpr const char* kMaintenancePTFCodes[] = {"BA",       "CS",   "QX",      "VK",    "GV",    "ZG",
                                                "ZGDEFECT", "ZGHA", "ZGHIPER", "ZGPEX", "ZGTAP", "ZGTMP"};
constexpr const char* kMaintenanceSingleValues[] = {"DebugLog", "JOBVersionCheck", "StartupDebugLogging"};
constexpr const char* kMaintenanceSubkeys[] = {"\\DataViewer", "\\folders", "\\General Settings"};

// The values of the releases 7.1 to 7.6 under the product key.
std::vector<CString> MaintenanceReleaseValues()
{
    std::vector<CString> names;
    for (int release = 710; release <= 760; release += 10)
    {
        const int digit = (release / 10) % 10;
        for (const char* part : kMaintenanceBuildParts)
            for (const char* ending : {"BuildNumber", "BuildReason"})
                names.push_back(CString::Formatted("%sMinimumV7R%dServer%d%s", part, digit, release, ending));
        names.push_back(CString::Formatted("Perf%dGroup", release));
        names.push_back(CString::Formatted("Perf%dGroupLevel", release));
        for (const char* code : kMaintenancePTFCodes)
            names.push_back(CString::Formatted("%s%dPTFs", code, release));
    }
    return names;
}

bool MaintenanceRefusesBusy(CVantrelAppWnd& window, const char* handler)
{
    if (!window.IsBusy())
        return false;
    const CString text = CString("Interface already in use.") + handler;
    window.SetError(text, 0, 0, 0, FALSE, TRUE);
    VANTREL_LOG(text, LOG_ERROR, handler);
    return true;
}
} // namespace

BOOL CVantrelAppWnd::ResetSettings()
{
    ResetRegistryValues();
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, g_strRegistryRoot.GetString(), 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS)
    {
        // Missing values are no failure: the reset goes on.
        for (const CString& name : MaintenanceReleaseValues())
            RegDeleteValueA(key, name.GetString());
        for (const char* name : kMaintenanceSingleValues)
            RegDeleteValueA(key, name);
        RegCloseKey(key);
    }
    for (const char* subkey : kMaintenanceSubkeys)
    {
        HKEY child = nullptr;
        const CString path = CString(g_strRegistryRoot) + subkey;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, KEY_ALL_ACCESS, &child) != ERROR_SUCCESS)
            continue;
        RegDeleteTreeA(child, nullptr);
        RegCloseKey(child);
    }
    ClearGUICache();
    return TRUE;
}

void CVantrelAppWnd::OnResetAllPreferences()
{
    // Only an explicit Yes resets: a question that could not be shown is not consent.
    if (ShowMessageBox(GetSafeHwnd(), "Reset all preferences?\r\nNote: After using it is best to restart the GUI.",
                       MB_YESNO, "Reset all preferences?", 0, 0, TRUE) != ID_MESSAGE_BAR_YES)
        return;
    ResetSettings();
    // The cache still holds what was read before the reset; emptied, the exit flush
    // cannot write the old values back when the program is left running.
    CVantrelPreferences::Cleanup();
    VANTREL_LOG("All preferences reset", LOG_INFO, "CVantrelAppWnd::OnResetAllPreferences");
    if (ShowMessageBox(GetSafeHwnd(),
                       "All preferences have been reset.  However, already open interfaces may retain old settings.  "
                       "Shut down the GUI now?",
                       MB_YESNO, "Close Vantrel now?", 0, 0, TRUE) == ID_MESSAGE_BAR_NO)
        return;
    // The windows that close now must not write their settings back.
    CVantrelPreferences::m_bFrozen = true;
    OnClose();
}

int CVantrelAppWnd::BuildDefaultTimeGroupingMenu(CMenu& menu)
{
    CTimeRangeGrouping(0).BuildTimeRangeGroupMenu(&menu, -1, 0);
    return menu.GetMenuItemCount();
}

void CVantrelAppWnd::OnShowTimeRangeMenu()
{
    constexpr const char* kHandler = "CVantrelAppWnd::OnShowTimeRangeMenu";
    if (MaintenanceRefusesBusy(*this, kHandler))
        return;
    FrameInUseGuard busy(this);
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    if (BuildDefaultTimeGroupingMenu(menu) > 1)
    {
        POINT point{};
        GetCursorPos(&point);
        TrackContextMenu(&menu, this, point.x, point.y, FALSE, FALSE);
    }
    menu.DestroyMenu();
}

void CVantrelAppWnd::OnSetDefaultTimeGrouping(UINT id)
{
    const int grouping = static_cast<int>(id - ID_DEFAULT_TIME_GROUPING_FIRST);
    CVantrelPreferences::SetInt("VKTimeRangeGroupBy", grouping, TRUE, HKEY_CURRENT_USER);
    SetError("Default time grouping set to " + GetTimeRangeGroupName(grouping), 1, 0, 0, FALSE, TRUE);
}

void CVantrelAppWnd::OnNoLongerAvailable()
{
    SetError("This option is no longer available", 0, 0, 0, FALSE, TRUE);
}
