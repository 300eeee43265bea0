#include "VantrelDBCommandView.h"

#include "AppLog.h"
#include "CMenu.h"
#include "CommandStatusText.h"
#include "ConnectionsIds.h"
#include "ConnectionsResourceIds.h"
#include "QueueMessages.h"
#include "QueueViewLink.h"
#include "RemoteDBCommand.h"
#include "SqlTokenizer.h"
#include "VantrelAddCommandsDlg.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CVantrelDBCommandView, CVantrelCommandStatusView)

BEGIN_MESSAGE_MAP(CVantrelDBCommandView, CVantrelCommandStatusView)
ON_MESSAGE(WM_VANTREL_DB_STATUS_1, OnRemoteCommandStatusChange)
ON_MESSAGE(WM_VANTREL_DB_STATUS_2, OnRemoteCommandFillList)
ON_MESSAGE(WM_VANTREL_DB_STATUS_3, OnRemoteCommandResizeColumnWidths)
ON_COMMAND(ID_QUEUE_CANCEL, OnCancelSelected)
ON_COMMAND(ID_LIST_END_JOB, OnEndJobCommand)
ON_COMMAND(ID_LIST_END_JOB_IMMEDIATE, OnEndJobImmediateCommand)
END_MESSAGE_MAP()

bool CVantrelDBCommandView::s_bAlive = false;

UINT CVantrelDBCommandView::GetContextMenuId() const
{
    return IDR_LIST_VIEW_MENU;
}

UINT CVantrelDBCommandView::ContextMenuResource() const
{
    return IDR_DB_STATUS_MENU;
}

int CVantrelDBCommandView::QueueCount()
{
    return CRemoteDBCommand::GetCommandCount();
}

CommandInfo CVantrelDBCommandView::QueueAt(int index)
{
    return CRemoteDBCommand::GetCommandInfoAt(index);
}

void CVantrelDBCommandView::QueueSetAt(int index, const CommandInfo& info)
{
    CRemoteDBCommand::SetCommandInfoAt(index, info);
}

void CVantrelDBCommandView::QueueRemoveAt(int index)
{
    CRemoteDBCommand::RemoveCommandInfoAt(index);
}

void CVantrelDBCommandView::QueueAdd(const CString& system, const CString& text, const CString& expected, int)
{
    CRemoteDBCommand::AddCommand(system, text, expected, 0, FALSE);
}

void CVantrelDBCommandView::StartWorker()
{
    CRemoteDBCommand::StartThread();
}

std::vector<CString> CVantrelDBCommandView::SplitAddText(const CString& text) const
{
    return CSqlTokenizer::SplitStatements(text);
}

void CVantrelDBCommandView::RegisterFrame(CWnd* frame)
{
    if (IQueueViewLink* link = GetQueueViewLink())
        link->SetDBCommandViewFrame(frame);
}

void CVantrelDBCommandView::OnAddCommand()
{
    Guarded("OnAddCommand",
            [this]
            {
                const int row = FirstSelectedRow();
                if (row < 0)
                    return;
                VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelDBCommandView::OnAddCommand");
                CVantrelAddCommandsDlg dialog(Cell(row, kSystem), TRUE, CString(), this);
                if (dialog.DoModal() != IDOK)
                    return;
                const std::vector<CString> statements = SplitAddText(dialog.m_strCommands);
                for (const CString& system : CommandStatusText::SplitSystems(dialog.m_strSystemName))
                    for (const CString& statement : statements)
                        QueueAdd(system, statement, "Statement completed successfully", 0);
                StartWorker();
            });
}

void CVantrelDBCommandView::OnCancelSelected()
{
    Guarded("OnCancelSelected",
            [this]
            {
                CListCtrl& list = GetListCtrl();
                int row = list.GetItemCount() - 1;
                for (; row >= 0; --row)
                    if (list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
                        break;
                if (row < 0)
                    return;
                CommandInfo info = QueueAt(row);
                if (info.m_strStatus == "Running")
                {
                    const int answer = MsgBox(
                        this, "Would you like to cancel the running SQL statement on system " + info.m_strSystem + "?",
                        MB_YESNO | MB_ICONQUESTION, "Cancel SQL statement?");
                    if (answer != IDYES)
                        return;
                    info.m_strStatus = "Canceling";
                    QueueSetAt(row, info);
                    list.SetItemText(row, kStatus, info.m_strStatus.GetString());
                    CRemoteDBCommand::CancelRunningSQL(info.m_strSystem, 0);
                }
                if (info.m_strStatus == "Waiting")
                    QueueRemoveAt(row);
                FillList();
            });
}

void CVantrelDBCommandView::OnEndJobCommand()
{
    Guarded("OnEndJob", [this] { OnEndJob(); });
}

void CVantrelDBCommandView::OnEndJobImmediateCommand()
{
    Guarded("OnEndJobImmediate", [this] { OnEndJobImmediate(); });
}

void CVantrelDBCommandView::PrepareContextMenu(CMenu* popup, int selected, int, bool singleRunning)
{
    const auto enable = [popup](UINT command, bool on)
    { popup->EnableMenuItem(command, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
    enable(ID_QUEUE_COPY, selected > 0);
    enable(ID_QUEUE_RERUN, selected > 0);
    enable(ID_QUEUE_JOB_LOG, selected == 1);
    enable(ID_QUEUE_REMOVE, selected > 0 && !singleRunning);
    enable(ID_QUEUE_REMOVE_ALL, !singleRunning);
    enable(ID_QUEUE_CANCEL, singleRunning);
}
