#pragma once
// The background tasks view: one row per worker task (ID, system, task, status, result),
// kept from the messages its producers post; a group reports its results once its last
// task ended. Every record posted to the view is the view's.
#include "SyncObjects.h"
#include "VantrelChildWnd.h"
#include "VirtualListView.h"

#include <map>
#include <memory>
#include <vector>

struct CTaskEntry;
struct CTaskGroup;

class CVantrelTasksView : public CVirtualListView, public IForwardedMessageView
{
    DECLARE_DYNCREATE(CVantrelTasksView)
public:
    enum Column
    {
        kId,
        kSystem,
        kTask,
        kStatus,
        kResult
    };
    // A group's results up to this long go to the message bar, longer ones to a sheet.
    static constexpr int kGroupResultsInBar = 150;

    CVantrelTasksView();
    ~CVantrelTasksView() override;

    CVantrelChildWnd::ForwardTarget GetForwardTarget() const override { return CVantrelChildWnd::ForwardTarget::Tasks; }
    void OnInitialUpdate() override;
    void OnDestroy();
    void OnLButtonDblClk(UINT nFlags, CPoint point);

    LRESULT OnStartTask(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateTask(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemoveTask(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddGroup(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemoveGroup(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetGroupID(WPARAM wParam, LPARAM lParam);

    // The row whose ID column shows the task id, -1 when none does.
    int FindRow(LONGLONG taskId);
    size_t GetTaskCount() const { return m_mapTasks.size(); }
    size_t GetGroupCount() const { return m_mapGroups.size(); }

protected:
    DECLARE_MESSAGE_MAP()

private:
    struct Group
    {
        std::unique_ptr<CTaskGroup> record;
        CString results;
        std::vector<CString> updates;
    };
    void ReportGroupComplete(const Group& group);

    CCriticalSection m_lock;
    std::map<LONGLONG, std::unique_ptr<CTaskEntry>> m_mapTasks;
    std::map<LONGLONG, Group> m_mapGroups;
    bool m_bClosing = false;
};

// The tasks frame: a child frame whose tasks messages reach its tasks view.
class CVantrelTasksWnd : public CVantrelChildWnd
{
    DECLARE_DYNCREATE(CVantrelTasksWnd)
public:
    CVantrelTasksWnd() = default;

protected:
    // The group id question is sent: it waits for the view's answer, -1 without a view.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Registers the frame and view pair under "CVantrelTasksWnd" for the main window.
void RegisterTasksWindowClass();
