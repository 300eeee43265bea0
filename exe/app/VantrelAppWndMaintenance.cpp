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
