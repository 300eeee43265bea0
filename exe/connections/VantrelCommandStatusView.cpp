#include "VantrelCommandStatusView.h"

#include "AppLog.h"
#include "CMenu.h"
#include "CommandStatusText.h"
#include "ConnectionStatusHost.h"
#include "ConnectionsIds.h"
#include "ConnectionsResourceIds.h"
#include "DocumentOpener.h"
#include "HostNames.h"
#include "HostTimestamps.h"
#include "LocalFileHelpers.h"
#include "ProgramRunner.h"
#include "QueueMessages.h"
#include "TextHelpers.h"
#include "VantrelAddCommandsDlg.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include "Cursor.h"

#include <QtCore/QFile>

#include <cstdlib>
#include <ctime>

IMPLEMENT_DYNAMIC(CVantrelCommandStatusView, CVirtualListView)

BEGIN_MESSAGE_MAP(CVantrelCommandStatusView, CVirtualListView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_COMMAND(ID_QUEUE_ADD, OnAddCommand)
ON_COMMAND(ID_QUEUE_COPY, OnCopyCommands)
ON_COMMAND(ID_QUEUE_HISTORY_LOG, OnShowHistoryLog)
ON_COMMAND(ID_QUEUE_JOB_LOG, OnShowJobLog)
ON_COMMAND(ID_QUEUE_REMOVE, OnRemoveSelected)
ON_COMMAND(ID_QUEUE_REMOVE_ALL, OnRemoveAll)
ON_COMMAND(ID_QUEUE_RERUN, OnRerunCommands)
ON_COMMAND(ID_QUEUE_RERUN_OTHER, OnRerunCommandsOther)
ON_COMMAND(ID_QUEUE_ACTIVE_JOBS, OnViewActiveJobs)
ON_COMMAND(ID_QUEUE_ALL_JOBS, OnViewAllJobs)
END_MESSAGE_MAP()

namespace
{
constexpr int kActiveJobsPaneMinRelease = 720;
constexpr const char* kCompletedText = "Completed successfully";
constexpr const char* kHistoryLogName = "HistoryLog.txt";

CString Now()
{
    return FormatHostTimestamp(std::time(nullptr), false, true);
}

bool IsPending(const CString& status)
{
    return status == "Waiting" || status == "Running";
}
} // namespace

CVantrelCommandStatusView::CVantrelCommandStatusView() : m_util(this)
{
    // The rows follow the queue's order: a heading click only says so.
    m_bLocalSortAllowed = FALSE;
}

CVantrelCommandStatusView::~CVantrelCommandStatusView() = default;

CString CVantrelCommandStatusView::GetHistoryLogPath()
{
    return GetTempDir() + "/" + kHistoryLogName;
}

BOOL CVantrelCommandStatusView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CVirtualListView::PreCreateWindow(cs))
        return FALSE;
    // A plain list whose rows hold their texts.
    cs.style &= ~static_cast<DWORD>(LVS_OWNERDATA | LVS_OWNERDRAWFIXED);
    return TRUE;
}

int CVantrelCommandStatusView::OnCreate(LPCREATESTRUCT create)
{
    if (CVirtualListView::OnCreate(create) == -1)
        return -1;
    AddImage(IDI_QUEUE_WAITING, TRUE);
    AddImage(IDI_QUEUE_DONE, TRUE);
    AddImage(IDI_QUEUE_FAILED, TRUE);
    if (IsCommandView())
        RegisterFrame(GetParentFrame());
    return 0;
}

void CVantrelCommandStatusView::OnDestroy()
{
    m_bClosing = TRUE;
    m_bListDestroying = TRUE;
    AliveFlag() = false;
    RegisterFrame(nullptr);
    CVirtualListView::OnDestroy();
}

void CVantrelCommandStatusView::OnInitialUpdate()
{
    CVirtualListView::OnInitialUpdate();
    if (GetColumnCount() == 0)
        AddColumns();
    if (!IsValid() || IsBusy())
        return;
    {
        CBusyGuard<CVirtualListView> guard(this, FALSE);
        FillList();
    }
    AliveFlag() = true;
    if (IsCommandView())
        GetListCtrl().EnsureVisible(0, FALSE);
}

void CVantrelCommandStatusView::ViewRefresh()
{
    Guarded("OnViewRefresh", [this] { FillList(); });
}

void CVantrelCommandStatusView::AddColumns()
{
    for (const char* heading : {"Submitted", "Completed", "System", "Status"})
        AddColumn(heading, LVCFMT_LEFT);
    AddColumn(CommandHeading(), LVCFMT_LEFT);
    AddColumn("Job", LVCFMT_LEFT);
}

int CVantrelCommandStatusView::ImageOf(const CommandInfo& info, bool fromSuccessFlag)
{
    if (IsPending(info.m_strStatus))
        return 0;
    if (fromSuccessFlag)
        return info.m_bSucceeded ? 1 : 2;
    return !info.m_strExpectedResult.IsEmpty() && info.m_strStatus.Find(info.m_strExpectedResult) >= 0 ? 1 : 2;
}

void CVantrelCommandStatusView::FillList()
{
    CListCtrl& list = GetListCtrl();
    GetTopIndex();
    int last = IsValid() ? GetLastVisibleIndex() : 60;
    const int before = list.GetItemCount();
    list.DeleteAllItems();
    FillRows();
    const int rows = list.GetItemCount();
    if (last >= 0 && last < rows)
    {
        if (rows > before)
            last = rows - 1;
        UpdateRow(last, QueueAt(last));
    }
    SizeColumns();
    if (IsCommandView() && list.GetColumnWidth(kCommand) > kCommandColumnMaxWidth)
        list.SetColumnWidth(kCommand, kCommandColumnMaxWidth);
}

void CVantrelCommandStatusView::FillRows()
{
    CListCtrl& list = GetListCtrl();
    const int count = QueueCount();
    for (int index = 0; index < count; ++index)
    {
        CommandInfo info = QueueAt(index);
        if (info.m_ullID == 0)
            break; // removed meanwhile
        if (info.m_strSubmitted.IsEmpty())
        {
            info.m_strSubmitted = Now();
            QueueSetAt(index, info);
        }
        CString status = info.m_strStatus;
        status.TrimRight();
        list.InsertItem(index, info.m_strSubmitted.GetString(), ImageOf(info, false));
        if (IsCommandView())
            list.SetItemData(index, static_cast<DWORD_PTR>(info.m_iKind));
        list.SetItemText(index, kCompleted, info.m_strCompleted.GetString());
        list.SetItemText(index, kSystem, info.m_strSystem.GetString());
        list.SetItemText(index, kStatus, status.GetString());
        list.SetItemText(index, kJob, info.m_strJob.GetString());
        list.SetItemText(index, kCommand, MaskPasswords(info.m_strCommand).GetString());
    }
}

void CVantrelCommandStatusView::UpdateRow(int index, CommandInfo info)
{
    if (!AliveFlag() || index < 0)
        return;
    if (IsCommandView() && index < QueueCount())
    {
        // Only the job is written back, onto the record as it stands now: the worker may
        // have stored its result since the copy was taken.
        const CString job = CRemoteCommand::GetHostJob(info.m_strSystem);
        CommandInfo stored = QueueAt(index);
        if (stored.m_ullID == info.m_ullID && stored.m_strJob != job)
        {
            stored.m_strJob = job;
            QueueSetAt(index, stored);
        }
        info.m_strJob = job;
    }
    CListCtrl& list = GetListCtrl();
    if (index >= list.GetItemCount())
        FillList();
    if (index >= list.GetItemCount())
        return;
    CString status = info.m_strStatus;
    status.TrimRight();
    list.SetItemImage(index, ImageOf(info, true));
    list.SetItemText(index, kCompleted, info.m_strCompleted.GetString());
    list.SetItemText(index, kStatus, status.GetString());
    list.SetItemText(index, kJob, info.m_strJob.GetString());
    list.EnsureVisible(index, FALSE);
}

LRESULT CVantrelCommandStatusView::OnRemoteCommandStatusChange(WPARAM wParam, LPARAM)
{
    LRESULT result = 1;
    Guarded("OnRemoteCommandStatusChange",
            [&]
            {
                result = 0;
                const int count = QueueCount();
                for (int index = 0; index < count; ++index)
                {
                    const CommandInfo info = QueueAt(index);
                    if ((info.m_ullID >> 32) == 0 && static_cast<WPARAM>(info.m_ullID) == wParam)
                    {
                        UpdateRow(index, info);
                        return;
                    }
                }
            });
    return result;
}

LRESULT CVantrelCommandStatusView::OnRemoteCommandFillList(WPARAM, LPARAM)
{
    LRESULT result = 1;
    Guarded("OnRemoteCommandFillList",
            [&]
            {
                result = 0;
                FillList();
            });
    return result;
}

LRESULT CVantrelCommandStatusView::OnRemoteCommandResizeColumnWidths(WPARAM, LPARAM)
{
    LRESULT result = 1;
    Guarded("OnRemoteCommandResizeColumnWidths",
            [&]
            {
                result = 0;
                SizeColumns();
                CListCtrl& list = GetListCtrl();
                if (IsCommandView() && list.GetColumnWidth(kCommand) > kCommandColumnMaxWidth)
                    list.SetColumnWidth(kCommand, kCommandColumnMaxWidth);
            });
    return result;
}

int CVantrelCommandStatusView::FirstSelectedRow()
{
    return GetListCtrl().GetNextItem(-1, LVNI_SELECTED);
}

std::vector<int> CVantrelCommandStatusView::SelectedRows()
{
    std::vector<int> rows;
    CListCtrl& list = GetListCtrl();
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

CString CVantrelCommandStatusView::Cell(int row, int column)
{
    return GetListCtrl().GetItemText(row, column);
}

BOOL CVantrelCommandStatusView::GetSelectedJob(CString& system, CString& name, CString& user, CString& number,
                                               BOOL& flag, int row)
{
    flag = FALSE;
    if (row < 0)
        row = FirstSelectedRow();
    if (row < 0)
        return FALSE;
    system = Cell(row, kSystem);
    const CString job = Cell(row, kJob);
    if (IsCommandView() && job.IsEmpty())
    {
        SetError("Job information not available", 0);
        return FALSE;
    }
    CommandStatusText::SplitQualifiedJob(job, name, user, number);
    if (job.GetLength() == 26)
    {
        TrimUpper(name);
        TrimUpper(user);
    }
    return TRUE;
}

void CVantrelCommandStatusView::OnLButtonDblClk(UINT, CPoint)
{
    Default();
    OnShowJobLog();
}

void CVantrelCommandStatusView::PrepareContextMenu(CMenu*, int, int, bool) {}

void CVantrelCommandStatusView::OnRButtonDown(UINT nFlags, CPoint point)
{
    CVirtualListView::OnRButtonDown(nFlags, point);
    const std::vector<int> selected = SelectedRows();
    if (!IsCommandView() && selected.empty())
        return;
    CMenu menu;
    if (!menu.LoadMenu(ContextMenuResource()))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    const bool singleRunning = selected.size() == 1 && Cell(selected[0], kStatus) == "Running";
    PrepareContextMenu(popup, static_cast<int>(selected.size()), GetListCtrl().GetItemCount(), singleRunning);
    m_util.AddBookmarksMenu(popup, CString(), CString(), 5);
    CPoint cursor;
    GetCursorPos(&cursor);
    TrackContextMenu(popup, this, cursor.x, cursor.y, FALSE, FALSE);
}

bool CVantrelCommandStatusView::AddCommandsHelper(const CString& systems, const CString& commands)
{
    const CString function = CString(ClassName()) + "::AddCommandsHelper";
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, function.GetString());
    CVantrelAddCommandsDlg dialog(systems, IsCommandView() ? FALSE : TRUE, commands, this);
    if (dialog.DoModal() != IDOK)
        return false;
    const std::vector<CString> pieces = SplitAddText(dialog.m_strCommands);
    for (const CString& system : CommandStatusText::SplitSystems(dialog.m_strSystemName))
        for (const CString& piece : pieces)
            QueueAdd(system, piece, kCompletedText, COMMAND_KIND_HOST);
    if (IsCommandView())
        StartWorker();
    return true;
}

void CVantrelCommandStatusView::OnAddCommand()
{
    Guarded("OnAddCommand",
            [this]
            {
                const int row = FirstSelectedRow();
                AddCommandsHelper(row >= 0 ? Cell(row, kSystem) : CString(), CString());
            });
}

void CVantrelCommandStatusView::OnCopyCommands()
{
    Guarded("OnCopyCommands", [this] { CopySelection(0); });
}

void CVantrelCommandStatusView::OnShowHistoryLog()
{
    Guarded("OnShowHistoryLog",
            [this]
            {
                CString text = "History log generated " + Now() + "\r\n\r\n";
                const int rows = GetListCtrl().GetItemCount();
                for (int index = 0; index < rows; ++index)
                {
                    const CommandInfo info = QueueAt(index);
                    text += info.m_strSystem + ", " + info.m_strJob + ", " + info.m_strSubmitted + ", " +
                            info.m_strCompleted + "\r\n";
                    text += MaskPasswords(info.m_strCommand) + "\r\n";
                    text += info.m_strStatus + "\r\n\r\n";
                }
                WriteAndOpenInEditor(GetHistoryLogPath(), text);
            });
}

void CVantrelCommandStatusView::WriteAndOpenInEditor(const CString& path, const CString& text)
{
    QFile file(path.Q());
    const QByteArray bytes = text.Q().toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    {
        ReportFileError("Unable to write file " + path + ".  " + CString(file.errorString()));
        return;
    }
    file.close();
    OpenInEditor(path);
}

void CVantrelCommandStatusView::OpenInEditor(const CString& path)
{
    DWORD exitCode = 0;
    RunProcess(GetTextEditorProgram(), {path}, CString(), SW_SHOWNORMAL, &exitCode);
}

void CVantrelCommandStatusView::OnShowJobLog()
{
    Guarded("OnShowJobLog",
            [this]
            {
                const int row = FirstSelectedRow();
                if (row < 0)
                    return;
                const CString system = IsCommandView() ? QueueAt(row).m_strSystem : Cell(row, kSystem);
                if (!system.IsEmpty())
                    ActionHelper(1);
            });
}

void CVantrelCommandStatusView::OnRemoveSelected()
{
    Guarded("OnRemoveSelected",
            [this]
            {
                CListCtrl& list = GetListCtrl();
                for (int row = list.GetItemCount() - 1; row >= 0; --row)
                {
                    if (!(list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED))
                        continue;
                    const CString status = QueueAt(row).m_strStatus;
                    if (status != "Running" && status != "Canceling")
                        QueueRemoveAt(row);
                }
                FillList();
            });
}

void CVantrelCommandStatusView::OnRemoveAll()
{
    if (RefuseWhenBusy((CString(ClassName()) + "::OnRemoveAll").GetString()))
        return;
    SelectAll();
    OnRemoveSelected();
}

int CVantrelCommandStatusView::RequeueSelected(int kind)
{
    int queued = 0;
    for (const int row : SelectedRows())
    {
        const CString text = Cell(row, kCommand);
        if (text.IsEmpty())
            continue;
        QueueAdd(Cell(row, kSystem), text, kCompletedText, kind);
        ++queued;
    }
    return queued;
}

void CVantrelCommandStatusView::OnRerunCommands()
{
    Guarded("OnRerunCommands",
            [this]
            {
                const bool selected = FirstSelectedRow() >= 0;
                RequeueSelected(COMMAND_KIND_HOST);
                if (selected)
                    StartWorker();
            });
}

void CVantrelCommandStatusView::OnRerunCommandsOther()
{
    Guarded("OnRerunCommandsOther",
            [this]
            {
                CString texts;
                CString system;
                for (const int row : SelectedRows())
                {
                    texts += Cell(row, kCommand) + AddTextSeparator();
                    system = Cell(row, kSystem);
                }
                if (!texts.IsEmpty() && !system.IsEmpty() && AddCommandsHelper(system, texts) && !IsCommandView())
                    StartWorker();
            });
}

void CVantrelCommandStatusView::ActiveJobOf(int row, const CString&, CString& name, CString& user, CString& number)
{
    CommandStatusText::SplitQualifiedJob(Cell(row, kJob), name, user, number);
}

void CVantrelCommandStatusView::ViewWRKACTJOBHelper(const CString& filter)
{
    const CString method = filter == "*ALL" ? "OnViewAllJobs" : "OnViewActiveJobs";
    Guarded(method.GetString(),
            [&]
            {
                const int row = FirstSelectedRow();
                if (row < 0)
                    return;
                const CString system = Cell(row, kSystem);
                const CString release = GetServerVRMBySystem(system);
                if (release.IsEmpty() || std::atoi(release.GetString()) < kActiveJobsPaneMinRelease)
                {
                    MsgBox(this, "Sorry this feature requires Halvos 7.2+", MB_OK | MB_ICONINFORMATION,
                           "KVD Vantrel for Halvos");
                    return;
                }
                CString name;
                CString user;
                CString number;
                ActiveJobOf(row, system, name, user, number);
                GetConnectionStatusHost().WorkWithJobs(name, user, number, filter, system, TRUE);
            });
}
