#include "VantrelRCStatusListView.h"

#include "CMenu.h"
#include "CommandStatusText.h"
#include "ConnectionsIds.h"
#include "ConnectionsResourceIds.h"
#include "ListColumnClipboard.h"
#include "QueueMessages.h"
#include "QueueViewLink.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CVantrelRCStatusListView, CVantrelCommandStatusView)

BEGIN_MESSAGE_MAP(CVantrelRCStatusListView, CVantrelCommandStatusView)
ON_MESSAGE(WM_VANTREL_RC_STATUS_1, OnRemoteCommandStatusChange)
ON_MESSAGE(WM_VANTREL_RC_STATUS_2, OnRemoteCommandFillList)
ON_MESSAGE(WM_VANTREL_RC_STATUS_3, OnRemoteCommandResizeColumnWidths)
ON_COMMAND(ID_QUEUE_CANCEL, OnCancelSelected)
ON_COMMAND(ID_QUEUE_CANCEL_ALL, OnCancelAll)
ON_COMMAND(ID_QUEUE_VIEW_FTPLOG, OnViewFTPLOG)
ON_COMMAND(ID_QUEUE_VIEW_FTPLOG_JOB, OnViewFTPLOG2)
ON_COMMAND(ID_QUEUE_VIEW_LOG, OnViewLog)
ON_COMMAND(ID_QUEUE_VIEW_UPLOAD_JOB_LOG, OnViewUploadToolJobLog)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kStatusListCaption = "KVD Vantrel for Halvos";
constexpr const char* kRerunInvalid = "Rerun commands selected invalid";
} // namespace

bool CVantrelRCStatusListView::s_bAlive = false;

UINT CVantrelRCStatusListView::GetContextMenuId() const
{
    return IDR_LIST_VIEW_MENU;
}

UINT CVantrelRCStatusListView::ContextMenuResource() const
{
    return IDR_RC_STATUS_MENU;
}

int CVantrelRCStatusListView::QueueCount()
{
    return CRemoteCommand::GetCommandCount();
}

CommandInfo CVantrelRCStatusListView::QueueAt(int index)
{
    return CRemoteCommand::GetCommandInfoAt(index);
}

void CVantrelRCStatusListView::QueueSetAt(int index, const CommandInfo& info)
{
    CRemoteCommand::SetCommandInfoAt(index, info);
}

void CVantrelRCStatusListView::QueueRemoveAt(int index)
{
    CRemoteCommand::RemoveCommandInfoAt(index);
}

void CVantrelRCStatusListView::QueueAdd(const CString& system, const CString& text, const CString& expected, int kind)
{
    CRemoteCommand::AddCommand(system, text, expected, kind);
}

void CVantrelRCStatusListView::StartWorker()
{
    CRemoteCommand::StartThread(FALSE);
}

std::vector<CString> CVantrelRCStatusListView::SplitAddText(const CString& text) const
{
    return CommandStatusText::SplitCommandLines(text);
}

void CVantrelRCStatusListView::RegisterFrame(CWnd* frame)
{
    if (IQueueViewLink* link = GetQueueViewLink())
        link->SetRemoteCmdStatusFrame(frame);
}

void CVantrelRCStatusListView::OnCopyCommands()
{
    Guarded("OnCopyCommands", [this] { CopyListColumnToClipboard(*this, kCommand, m_copyOptions, FALSE); });
}

void CVantrelRCStatusListView::OnCancelSelected()
{
    Guarded("OnCancelSelected",
            [this] { MsgBox(this, "This action is currently not available.", MB_OK, kStatusListCaption); });
}

void CVantrelRCStatusListView::OnCancelAll()
{
    Guarded("OnCancelAll",
            [this]
            {
                SelectAll();
                MsgBox(this, "This action is currently not available.", MB_OK, kStatusListCaption);
            });
}

BOOL CVantrelRCStatusListView::CheckRerunSelection()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return FALSE;
    for (const int row : rows)
        if (GetListCtrl().GetItemData(row) != COMMAND_KIND_HOST)
        {
            MsgBox(this,
                   "This option cannot be used against 1 or more selected commands.  It only applies to Halvos "
                   "commands.",
                   MB_OK, kRerunInvalid);
            return FALSE;
        }
    return TRUE;
}

void CVantrelRCStatusListView::OnRerunCommands()
{
    Guarded("OnRerunCommands",
            [this]
            {
                if (CheckRerunSelection() && RequeueSelected(COMMAND_KIND_HOST) > 0)
                    StartWorker();
            });
}

void CVantrelRCStatusListView::OnRerunCommandsOther()
{
    Guarded("OnRerunCommandsOther",
            [this]
            {
                if (!CheckRerunSelection())
                    return;
                const std::vector<int> rows = SelectedRows();
                const CString system = Cell(rows.front(), kSystem);
                CString texts;
                for (const int row : rows)
                {
                    const CString rowSystem = Cell(row, kSystem);
                    if (rowSystem != system)
                    {
                        MsgBox(this, "This option cannot be used against multiple systems.", MB_OK, kRerunInvalid);
                        return;
                    }
                    const CString text = Cell(row, kCommand);
                    if (!rowSystem.IsEmpty() && !text.IsEmpty())
                        texts += text + "\r\n";
                }
                AddCommandsHelper(system, texts);
            });
}

void CVantrelRCStatusListView::ActiveJobOf(int row, const CString& system, CString& name, CString& user,
                                           CString& number)
{
    CString job = Cell(row, kJob);
    if (job.IsEmpty())
        job = CRemoteCommand::GetHostJob(system);
    CString command = Cell(row, kCommand);
    command.MakeUpper();
    const int jobAt = command.Find("JOB(");
    const int jobEnd = jobAt >= 0 ? command.Find(')', jobAt + 4) : -1;
    if (command.Find("SBMJOB") >= 0 && jobEnd > jobAt)
    {
        name = command.Mid(jobAt + 4, jobEnd - jobAt - 4);
        user.Empty();
        number.Empty();
        return;
    }
    CommandStatusText::SplitQualifiedJob(job, name, user, number);
}

void CVantrelRCStatusListView::PrepareContextMenu(CMenu* popup, int selected, int rows, bool)
{
    const int first = FirstSelectedRow();
    const CString status = first >= 0 ? Cell(first, kStatus) : CString();
    const CString command = first >= 0 ? Cell(first, kCommand) : CString();
    const std::vector<LogEntry> entries = LogEntriesFor(status, command);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        popup->InsertMenu(0, MF_BYPOSITION | MF_STRING, entry->command, entry->caption.GetString());
    const auto enable = [popup](UINT id, bool on)
    { popup->EnableMenuItem(id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
    enable(ID_QUEUE_JOB_LOG, selected == 1);
    enable(ID_QUEUE_ACTIVE_JOBS, selected == 1);
    enable(ID_QUEUE_ALL_JOBS, selected == 1);
    enable(ID_QUEUE_CANCEL, selected == 1 && status == "Running");
    for (const UINT id : {ID_QUEUE_REMOVE, ID_QUEUE_COPY, ID_QUEUE_RERUN, ID_QUEUE_RERUN_OTHER, ID_QUEUE_REMOVE_ALL})
        enable(id, rows > 0);
}
