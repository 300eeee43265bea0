#include "VantrelTasksView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "ConnectionsIds.h"
#include "FramesIds.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "ReportWindowClasses.h"
#include "TaskEntry.h"
#include "TaskGroup.h"
#include "TimedTryLock.h"

IMPLEMENT_DYNCREATE(CVantrelTasksView, CVirtualListView)
IMPLEMENT_DYNCREATE(CVantrelTasksWnd, CVantrelChildWnd)

BEGIN_MESSAGE_MAP(CVantrelTasksView, CVirtualListView)
ON_WM_DESTROY()
ON_WM_LBUTTONDBLCLK()
ON_MESSAGE(WM_VANTREL_TASK_STARTED, OnStartTask)
ON_MESSAGE(WM_VANTREL_TASK_STATUS, OnUpdateTask)
ON_MESSAGE(WM_VANTREL_TASK_3, OnRemoveTask)
ON_MESSAGE(WM_VANTREL_TASK_GROUP, OnAddGroup)
ON_MESSAGE(WM_VANTREL_TASK_5, OnRemoveGroup)
ON_MESSAGE(WM_VANTREL_TASK_GROUP_ID, OnGetGroupID)
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kTasksLockMs = 25000;
constexpr DWORD kTasksLockStepMs = 100;

HWND MainWindowHandle()
{
    CVantrelAppWndLink* main = GetAppWnd();
    return main ? main->GetWindowHandle() : nullptr;
}
} // namespace

CVantrelTasksView::CVantrelTasksView() = default;
CVantrelTasksView::~CVantrelTasksView() = default;

void CVantrelTasksView::OnInitialUpdate()
{
    CVirtualListView::OnInitialUpdate();
    if (GetColumnCount() == 0)
    {
        AddColumn("ID", LVCFMT_RIGHT);
        for (const char* heading : {"System", "Task", "Status", "Result"})
            AddColumn(heading, LVCFMT_LEFT);
    }
}

int CVantrelTasksView::FindRow(LONGLONG taskId)
{
    if (!GetSafeHwnd())
        return -1;
    CListCtrl& list = GetListCtrl();
    const CString id = Int64ToString(taskId);
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row, kId) == id)
            return row;
    return -1;
}

LRESULT CVantrelTasksView::OnStartTask(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CTaskEntry> record(reinterpret_cast<CTaskEntry*>(lParam));
    if (!record)
        return -1;
    CTimedTryLock lock(&m_lock, kTasksLockMs, kTasksLockStepMs, "CVantrelTasksView::OnStartTask");
    if (!lock.m_bLocked || m_bClosing)
        return -1;
    CListCtrl& list = GetListCtrl();
    const int row = list.InsertItem(0, Int64ToString(record->m_llTaskId).GetString());
    list.SetItemText(row, kSystem, record->m_strSystem.GetString());
    list.SetItemText(row, kTask, record->m_strDescription.GetString());
    list.SetItemText(row, kStatus, record->m_strStatus.GetString());
    list.SetItemText(row, kResult, record->m_strMessage.GetString());
    SizeColumns();
    PostMessageBarText(
        CString::Formatted("%s - %s: started", record->m_strSystem.GetString(), record->m_strDescription.GetString()),
        MainWindowHandle(), 1);
    m_mapTasks[record->m_llTaskId] = std::move(record);
    return 0;
}

LRESULT CVantrelTasksView::OnUpdateTask(WPARAM, LPARAM lParam)
{
    static const char* const kFunction = "CVantrelTasksView::OnUpdateTask";
    std::unique_ptr<CTaskEntry> record(reinterpret_cast<CTaskEntry*>(lParam));
    if (!record)
        return -1;
    CTimedTryLock lock(&m_lock, kTasksLockMs, kTasksLockStepMs, kFunction);
    if (!lock.m_bLocked || m_bClosing)
    {
        VANTREL_LOG("Unable to update background task - in use", LOG_ERROR, kFunction);
        return 0;
    }
    const int row = FindRow(record->m_llTaskId);
    if (row >= 0)
    {
        GetListCtrl().SetItemText(row, kStatus, record->m_strStatus.GetString());
        GetListCtrl().SetItemText(row, kResult, record->m_strMessage.GetString());
        // The row is drawn again now, not at the next event that happens to repaint it.
        GetListCtrl().RedrawItems(row, row);
    }
    const auto group = m_mapGroups.find(record->m_llGroupId);
    if (group == m_mapGroups.end())
    {
        VANTREL_LOG(CString::Formatted("Unable to update background task - group %lld not found",
                                       static_cast<long long>(record->m_llGroupId)),
                    LOG_ERROR, kFunction);
        return -1;
    }
    group->second.updates.push_back(record->m_strMessage);
    if (!record->m_strSystem.IsEmpty())
    {
        const CString text =
            CString::Formatted("%s - %s: %s %s", record->m_strSystem.GetString(), record->m_strDescription.GetString(),
                               record->m_strStatus.GetString(), record->m_strMessage.GetString());
        if (m_mapTasks.find(record->m_llTaskId) == m_mapTasks.end())
            PostMessageBarText(text, MainWindowHandle(), 4);
        else if (record->m_iResult == -1 || record->m_iResult >= 1)
            PostMessageBarText(text, MainWindowHandle(), 0);
    }
    return 0;
}

LRESULT CVantrelTasksView::OnRemoveTask(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CTaskEntry> record(reinterpret_cast<CTaskEntry*>(lParam));
    if (!record || !MainWindowHandle())
        return -1;
    CTimedTryLock lock(&m_lock, kTasksLockMs, kTasksLockStepMs, "CVantrelTasksView::OnRemoveTask");
    if (!lock.m_bLocked || m_bClosing)
        return -1;
    if (const int row = FindRow(record->m_llTaskId); row >= 0)
        GetListCtrl().DeleteItem(row);
    const LONGLONG groupId = record->m_llGroupId;
    const auto group = m_mapGroups.find(groupId);
    if (group == m_mapGroups.end())
        return 0;
    group->second.results += record->m_strMessage;
    m_mapTasks.erase(record->m_llTaskId);
    for (const auto& [id, task] : m_mapTasks)
        if (task->m_llGroupId == groupId)
            return 0;
    ReportGroupComplete(group->second);
    return 0;
}

void CVantrelTasksView::ReportGroupComplete(const Group& group)
{
    const HWND main = MainWindowHandle();
    if (group.results.GetLength() <= kGroupResultsInBar)
    {
        PostMessageBarText(" completed: " + group.results, main, 4);
        return;
    }
    // The whole text stays readable in the log; the bar gets the short line.
    VANTREL_LOG("Results: " + group.results, LOG_INFO, "CVantrelTasksView::OnRemoveTask");
    PostMessageBarText(" completed", main, 4);
}

LRESULT CVantrelTasksView::OnAddGroup(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CTaskGroup> record(reinterpret_cast<CTaskGroup*>(lParam));
    if (!record)
        return -1;
    const LONGLONG id = record->m_llGroupId;
    Group& group = m_mapGroups[id];
    group = Group{};
    group.record = std::move(record);
    return 0;
}

LRESULT CVantrelTasksView::OnRemoveGroup(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CTaskGroup> record(reinterpret_cast<CTaskGroup*>(lParam));
    if (!record)
        return -1;
    return static_cast<LRESULT>(m_mapGroups.erase(record->m_llGroupId));
}

LRESULT CVantrelTasksView::OnGetGroupID(WPARAM, LPARAM lParam)
{
    const auto taskId = static_cast<LONGLONG>(static_cast<DWORD>(lParam));
    if (taskId < 0)
        return -1;
    CTimedTryLock lock(&m_lock, kTasksLockMs, kTasksLockStepMs, "CVantrelTasksView::OnGetGroupID");
    if (!lock.m_bLocked)
        return -1;
    const auto task = m_mapTasks.find(taskId);
    return task == m_mapTasks.end() ? -1 : static_cast<LRESULT>(task->second->m_llGroupId);
}

void CVantrelTasksView::OnLButtonDblClk(UINT, CPoint)
{
    if (IsBusy())
    {
        SetError("Interface already in use.CVantrelTasksView::OnLButtonDblClk", 0);
        VANTREL_LOG("Interface already in use.CVantrelTasksView::OnLButtonDblClk", LOG_ERROR,
                    "CVantrelTasksView::OnLButtonDblClk");
        return;
    }
    CBusyGuard<CVirtualListView> busy(this, TRUE);
}

void CVantrelTasksView::OnDestroy()
{
    m_bClosing = true;
    m_mapTasks.clear();
    m_mapGroups.clear();
    CVirtualListView::OnDestroy();
}

LRESULT CVantrelTasksWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_VANTREL_TASK_GROUP_ID)
        return CVantrelChildWnd::WindowProc(message, wParam, lParam);
    CView* view = GetActiveView();
    if (!view || !ActiveViewIs(ForwardTarget::Tasks))
        return -1;
    return view->SendMessage(message, wParam, lParam);
}

void RegisterTasksWindowClass()
{
    CReportWindowClass windowClass;
    windowClass.makeFrame = [](const CReportWindowRequest&) -> CVantrelMDIChildWndEx* { return new CVantrelTasksWnd; };
    windowClass.pViewClass = RUNTIME_CLASS(CVantrelTasksView);
    windowClass.isWindowOfClass = [](CWnd* window) -> BOOL
    { return dynamic_cast<CVantrelTasksWnd*>(window) != nullptr; };
    RegisterReportWindowClass("CVantrelTasksWnd", windowClass);
}
