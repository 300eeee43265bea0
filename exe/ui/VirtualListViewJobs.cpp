#include "VirtualListView.h"

#include "AppLog.h"
#include "CoreMessages.h"
#include "JobActionText.h"
#include "JobHelpers.h"
#include "RemoteCommand.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

#include <algorithm>
#include <set>

BOOL CVirtualListView::GetSelectedJob(CString&, CString&, CString&, CString&, BOOL& flag, int)
{
    flag = FALSE;
    return FALSE;
}

void CVirtualListView::ActiveJobPropertiesHelper(int mode)
{
    CString system;
    CString name;
    CString user;
    CString number;
    BOOL flag = FALSE;
    if (!GetSelectedJob(system, name, user, number, flag, -1))
        return;
    if (mode != 1)
        return;
    CString error;
    CVantrelRPC* session =
        system.IsEmpty() || name.IsEmpty() ? nullptr : CVantrelRPCMgr::GetConnection(system, this, error, 0);
    if (!session || !DisplayJobLogOfJob(session, this, name, user, number, "QPJOBLOG"))
        SetError("Job log not available", 0);
}

void CVirtualListView::OnEndJob()
{
    EndSelectedJobs(FALSE);
}

void CVirtualListView::OnEndJobImmediate()
{
    EndSelectedJobs(TRUE);
}

int CVirtualListView::EndSelectedJobs(BOOL bImmediate)
{
    std::vector<int> rows;
    GetSelectedRows(rows);
    std::sort(rows.begin(), rows.end());
    std::set<CString> handled;
    int queued = 0;
    for (int row : rows)
    {
        CString system;
        CString name;
        CString user;
        CString number;
        BOOL flag = FALSE;
        GetSelectedJob(system, name, user, number, flag, row);
        if (name.IsEmpty() || user.IsEmpty() || number.IsEmpty())
            continue;
        const CString command = EndJobCommand(name, user, number, bImmediate != FALSE);
        if (command.IsEmpty())
        {
            const CString text = "Job " + ActiveJobText(name, user, number) + " is not a valid job; it is not ended";
            SetError(text, 0);
            VANTREL_LOG(text, LOG_ERROR, "CVirtualListView::EndSelectedJobs");
            continue;
        }
        if (bImmediate && queued == 0)
        {
            const int answer =
                MsgBox(this, "Are you sure you wish to end all selected job(s) immediately on system " + system + "?",
                       MB_YESNO, "End job immediate");
            if (answer == ID_MESSAGE_BAR_NO || answer == IDNO)
                return 0;
        }
        if (!handled.insert(JobKey(name, user, number)).second)
            continue;
        CRemoteCommand::AddCommand(system, command, "Job ended", COMMAND_KIND_HOST, nullptr, FALSE);
        ++queued;
    }
    if (queued > 0)
        CRemoteCommand::StartThread();
    return queued;
}
