// The main window's workstation maintenance commands: resetting every preference (with
// the freeze before an offered close) and the settings reset itself, the reset of the
// cached values of older releases, the default time grouping of job-wait reports and its
// menu, and the commands that are no longer offered.
#include "VantrelAppWnd.h"

#include "AppCommandIds.h"
#include "AppLog.h"
#include "CMenu.h"
#include "CoreMessages.h"
#include "Cursor.h"
#include "FrameInUseGuard.h"
#include "PathTemplates.h"
#include "Registry.h"
#include "RegistryDeletion.h"
#include "TimeRangeGroupNames.h"
#include "TimeRangeGrouping.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

namespace
{
// The cached PTF, group and server build values of the releases before 7.1.
constexpr const char* kOldReleaseValues[] = {
    "BA540PTFs",
    "BA545PTFs",
    "BA610PTFs",
    "BA611PTFs",
    "BASEMinimumV6R1Server610BuildNumber",
    "BASEMinimumV6R1Server610BuildReason",
    "CS540PTFs",
    "CS545PTFs",
    "CS610PTFs",
    "CS611PTFs",
    "QX540PTFs",
    "QX545PTFs",
    "QX610PTFs",
    "QX611PTFs",
    "HAHA7Group",
    "HAHA7GroupLevel",
    "HAMinimumV6R1Server610BuildNumber",
    "JOBMinimumV6R1Server610BuildNumber",
    "JOBMinimumV6R1Server610BuildReason",
    "VK540PTFs",
    "VK545PTFs",
    "VK610PTFs",
    "VK611PTFs",
    "ZG540PTFs",
    "ZG545PTFs",
    "ZG610PTFs",
    "ZG611PTFs",
    "GV540PTFs",
    "GV545PTFs",
    "GV610PTFs",
    "GV611PTFs",
    "Perf540Group",
    "Perf540GroupLevel",
    "Perf610Group",
    "Perf610GroupLevel",
    "PEXMinimumV6R1Server610BuildNumber",
    "PEXMinimumV6R1Server610BuildReason",
    "PEXPTFOverride",
    "PEXVersionCheck",
};
constexpr const char* kEmptiedSubkeys[] = {"\\Base", "\\Graphs", "\\VKViews", "\\Queries"};
constexpr const char* kAppWndResetSubkeys[] = {"DataViewer", "folders", "General Settings"};
} // namespace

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
    // The frame's caches were cleared by ResetRegistryValues' first step: once is enough.
    VANTREL_LOG("Settings reset", LOG_INFO, "CVantrelAppWnd::ResetSettings");
    return TRUE;
}

void CVantrelAppWnd::ResetRegistryValues()
{
    ClearGUICache();
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, g_strRegistryRoot.GetString(), 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS)
    {
        for (const char* name : kOldReleaseValues)
            RegDeleteValueA(key, name);
        RegCloseKey(key);
    }
    for (const char* subkey : kEmptiedSubkeys)
    {
        HKEY child = nullptr;
        const CString path = CString(g_strRegistryRoot) + subkey;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, KEY_ALL_ACCESS, &child) != ERROR_SUCCESS)
            continue;
        RegDeleteTreeA(child, nullptr);
        RegCloseKey(child);
    }
    CMainFrame::ResetRegistryValues();
    VANTREL_LOG("Registry values of older releases reset", LOG_DEBUG, "CVantrelAppWnd::ResetRegistryValues");
}

int CVantrelAppWnd::BuildDefaultTimeGroupingMenu(CMenu& menu)
{
    CTimeRangeGrouping(0).BuildTimeRangeGroupMenu(&menu, -1, 0);
    return menu.GetMenuItemCount();
}

void CVantrelAppWnd::OnShowTimeRangeMenu()
{
    constexpr const char* kHandler = "CVantrelAppWnd::OnShowTimeRangeMenu";
    if (RefuseCommandWhenBusy(kHandler))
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
