// The product's job schedule entries from the explorer list: each selected one held or
// released at once, and the first one's command submitted now.
#include "ExplorerListFamilies.h"

#include "FolderScheduledJob.h"
#include "HostNames.h"
#include "Quoting.h"
#include "VantrelListView.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

namespace
{
constexpr int kStatusColumn = 3;

bool IsEntryNumber(const CString& number)
{
    if (number.IsEmpty())
        return false;
    for (int i = 0; i < number.GetLength(); ++i)
        if (number[i] < QLatin1Char('0') || number[i] > QLatin1Char('9'))
            return false;
    return true;
}

// A "Scheduled" entry is held; one of any other status (held or saved) is released.
void OnHoldScheduledJob(CVantrelListView& list, UINT)
{
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    if (rows.empty())
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(list.GetListSystemName(), &list, error, 0);
    if (!session)
    {
        list.SetError("No connection", 0);
        return;
    }
    CWaitCursorOnUIThread wait(&list);
    for (const int row : rows)
    {
        auto* entry = dynamic_cast<CFolderScheduledJob*>(list.GetFolderAt(row));
        if (!entry)
            continue;
        const CString job = CString(entry->m_strJob).Trim();
        const CString number = CString(entry->m_strEntryNumber).Trim();
        if (!IsHostObjectName(job) || !IsEntryNumber(number))
            continue;
        const CString verb = entry->GetValue(kStatusColumn) == "Scheduled" ? "HLDJOBSCDE" : "RLSJOBSCDE";
        if (session->RunCommand(list.GetListSystemName(),
                                "QSYS/" + verb + " JOB(" + ClWord(job) + ") ENTRYNBR(" + number + ") ") != 0)
            session->DisplayHostError("Unable to change job schedule entry " + job + ".", FALSE);
    }
    list.ViewRefresh();
}

// The entry's own command, as the product stored it, run now.
void OnSubmitScheduledJob(CVantrelListView& list, UINT)
{
    auto* entry = dynamic_cast<CFolderScheduledJob*>(list.GetFolderAt(-1));
    if (!entry)
        return;
    CWaitCursorOnUIThread wait(&list);
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(list.GetListSystemName(), &list, error, 0);
    if (!session)
        return;
    if (session->RunCommand(list.GetListSystemName(), entry->m_strCommand) != 0)
        list.SetError("Unable to execute command " + entry->m_strCommand, 0);
    else
        list.SetError("The command for entry number " + entry->m_strEntryNumber + " has been submitted successfully.",
                      0);
}

const ListFamilyCommand kScheduleRows[] = {
    {33176, 33176, "CVantrelListView::OnHoldScheduledJob", OnHoldScheduledJob},
    {33178, 33178, "CVantrelListView::OnSubmitScheduledJob", OnSubmitScheduledJob},
};
} // namespace

std::span<const ListFamilyCommand> ScheduledJobCommands()
{
    return kScheduleRows;
}
