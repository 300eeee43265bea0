#include "FolderScheduledJob.h"

#include "CListCtrl.h"
#include "CMenu.h"
#include "CWnd.h"
#include "Cursor.h"
#include "FoldersResourceIds.h"
#include "HostTimestamps.h"
#include "MonitorResourceIds.h"
#include "ODBCDataManager.h"
#include "ScheduleEntryList.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CFolderScheduledJob, CFolder)

namespace
{
const std::pair<const char*, const char*> kEntryKinds[] = {
    {"QZKMSCDVK", "Vorsker collection"},
    {"QZKMSCDVKM", "Vorsker monitor"},
    {"QZKMSCDQXM", "Quexil monitor"},
    {"QZKMSCDGV", "Gavrex collection"},
    {"QZKMENDMON", "End Vorsker monitor"},
    {"QZKMENDQXM", "End Quexil monitor"},
    {"QZKMHLDMON", "Hold Vorsker monitor"},
    {"QZKMHLDQXM", "Hold Quexil monitor"},
    {"QZKMRLSMON", "Release Vorsker monitor"},
    {"QZKMRLSQXM", "Release Quexil monitor"},
    {"QZKMREPOS", "Vantrel collection repository refresh"},
};

const std::pair<const char*, const char*> kDayNames[] = {
    {"*MON", "Monday's"},   {"*TUE", "Tuesday's"}, {"*WED", "Wednesday's"}, {"*THU", "Thursday's"},
    {"*FRI", "Friday's"},   {"*SAT", "Saturday's"}, {"*SUN", "Sunday's"},
};
} // namespace

CFolderScheduledJob::CFolderScheduledJob(CFolder* parent, CString job, CString entryNumber, CString command)
    : CFolder(parent, CString()), m_strJob(std::move(job)), m_strEntryNumber(std::move(entryNumber)),
      m_strCommand(std::move(command))
{
    m_iFolderType = kFolderType;
    m_bHasChildren = FALSE;
    InitFieldDefinitions();
}

CFolderScheduledJob::~CFolderScheduledJob() = default;

CString CFolderScheduledJob::ScheduleText(const CString& date, const CString& days, const CString& time,
                                          const CString& frequency)
{
    if (date.GetLength() == 7)
    {
        const CString timestamp = HostDateTimeToTimestamp(date + time);
        if (frequency == "*MONTHLY")
            return "Monthly on day " + timestamp.Mid(8, 2) + " at " + timestamp.Mid(11, 5);
        return timestamp;
    }
    if (date != "*NONE")
        return date;
    CString text = "Daily";
    for (const auto& [day, name] : kDayNames)
        if (days == day)
            text = name;
    if (time.GetLength() == 6)
        text += " at " + time.Left(2) + ":" + time.Mid(2, 2) + ":" + time.Mid(4, 2);
    return text;
}

CString CFolderScheduledJob::NextSubmitText(const CString& next, const CString& time)
{
    if (next.GetLength() != 7)
        return next;
    return HostDateTimeToTimestamp(next + time).Left(10);
}

CString CFolderScheduledJob::KindOfEntry(const CString& job)
{
    for (const auto& [name, kind] : kEntryKinds)
        if (job == name)
            return kind;
    return "User-defined";
}

CString CFolderScheduledJob::StatusText(const CString& status)
{
    if (status == "SCD")
        return "Scheduled";
    if (status == "HLD")
        return "Held";
    return "Saved";
}

UINT CFolderScheduledJob::GetMenuId()
{
    return IDR_FOLDER_SCHEDULE_ENTRY_MENU;
}

CMenu* CFolderScheduledJob::PrepareEntryMenu(CMenu& menu, IVantrelWindow* asker, UINT defaultCommand, int selected,
                                             const CString& firstStatus)
{
    if (!IsValid() || !menu.LoadMenu(GetMenuId()))
        return nullptr;
    EnableMenuItems(&menu, FALSE);
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return nullptr;
    if (selected == 0)
        for (UINT command : {ID_SCHEDULE_ENTRY_CHANGE, ID_SCHEDULE_ENTRY_HOLD, ID_FOLDER_DELETE})
            EnableContextMenuItem(popup, command, FALSE);
    else if (selected == 1 && firstStatus == "Held")
        popup->ModifyMenu(ID_SCHEDULE_ENTRY_HOLD, MF_BYCOMMAND | MF_STRING, ID_SCHEDULE_ENTRY_HOLD, "Release");
    else if (selected > 1)
    {
        EnableContextMenuItem(popup, ID_SCHEDULE_ENTRY_CHANGE, FALSE);
        EnableContextMenuItem(popup, ID_FOLDER_PROPERTIES, FALSE);
        popup->ModifyMenu(ID_SCHEDULE_ENTRY_HOLD, MF_BYCOMMAND | MF_STRING, ID_SCHEDULE_ENTRY_HOLD, "Hold/Release");
    }
    FinishPopupMenu(popup, asker, defaultCommand);
    return popup;
}

void CFolderScheduledJob::BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand)
{
    auto* list = dynamic_cast<CListCtrl*>(GetListCtrl());
    if (fromTree || !list)
        return;
    const int selected = static_cast<int>(list->GetSelectedCount());
    CString status;
    if (selected == 1)
        status = list->GetItemText(list->GetNextItem(-1, LVNI_SELECTED), 3);
    CMenu menu;
    if (CMenu* popup = PrepareEntryMenu(menu, asker, defaultCommand, selected, status))
        ShowPopupMenu(menu, popup, asker);
}

int CFolderScheduledJob::Delete()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    if (session->RunCommand(m_strSystem, CScheduleEntryList::RemoveEntryCommand(m_strJob, m_strEntryNumber)) != 0)
    {
        session->DisplayHostError("Unable to remove job schedule entry " + m_strEntryNumber + ".", FALSE);
        return FALSE;
    }
    CVantrelQueryDefinition definition(m_strSystem, CString(), CString(), CString());
    CODBCDataManager manager(&definition, GetOwnerWindow(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.CreateConnectionHandles(TRUE))
        return FALSE;
    return manager.ExecuteSQLStatement(CScheduleEntryList::DeleteStoredCommandStatement(m_strEntryNumber), FALSE);
}
