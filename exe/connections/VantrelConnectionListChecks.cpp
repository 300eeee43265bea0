// The connection list's background checks: one worker per selected system, each a
// task of the background tasks view, and the check results posted back to the list.
#include "VantrelConnectionListView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BackgroundChecks.h"
#include "BusyGuard.h"
#include "Clock.h"
#include "ConnectionStatusHost.h"
#include "ConnectionsIds.h"
#include "PTFSearch.h"
#include "TaskEntry.h"
#include "TaskGroup.h"
#include "TaskWork.h"
#include "ThreadHelpers.h"
#include "VantrelErrorSheet.h"

#include <QtCore/QElapsedTimer>

#include <memory>

namespace
{
constexpr DWORD kTaskStartSpacingMs = 50;
constexpr DWORD kTaskPollMs = 50;
constexpr int kResultSheetChars = 150;
const char* const kTaskConnectingText = "Connecting to Halvos, please wait.  If connection has been LOST, it may take "
                                        "a minute to reestablish connection.";

// Posts the record to the window, which then owns it; freed here when the post fails.
template <class Record> void PostTaskRecord(HWND window, UINT message, WPARAM wParam, std::unique_ptr<Record> record)
{
    if (::PostMessage(window, message, wParam, reinterpret_cast<LPARAM>(record.get())))
        record.release();
}

std::unique_ptr<CTaskEntry> MakeTaskEntry(const CTaskWork& work)
{
    auto entry = std::make_unique<CTaskEntry>();
    entry->m_strSystem = work.m_strSystem;
    entry->m_llGroupId = work.m_llGroupId;
    entry->m_llTaskId = work.m_llTaskId;
    entry->m_iKind = work.m_iKind;
    entry->m_strDescription = work.m_strDescription;
    return entry;
}

// The user-interface thread's wait between two starts; FALSE when the window went.
bool PumpFor(DWORD ms, HWND window)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
    {
        PeekAndPump();
        if (!IsWindow(window))
            return false;
        Sleep(5);
    }
    return IsWindow(window) != FALSE;
}

// The tasks view, made when there is none; null without a main window or a view.
HWND TasksViewWindow(BOOL show)
{
    if (!GetAppWnd())
        return nullptr;
    const HWND view = GetConnectionStatusHost().CreateTasksView(show);
    return view && IsWindow(view) ? view : nullptr;
}
} // namespace

void CVantrelConnectionListView::OnBackgroundCheck(UINT nId)
{
    if (const BackgroundCheck* check = FindBackgroundCheck(nId))
        OnStartWorker(check->m_iKind, check->m_bOption);
}

void CVantrelConnectionListView::OnStartWorker(int kind, BOOL option)
{
    if (!IsValid())
        return;
    if (RefuseWhenBusy("CVantrelConnectionListView::OnStartWorker"))
        return;
    CBusyGuard<CVantrelConnectionListView> busy(this, FALSE);
    if (GetFirstSelected(TRUE) == 0)
        return;
    const HWND tasks = TasksViewWindow(TRUE);
    if (!tasks)
    {
        SetError("Unable to create Tasks View", 0);
        return;
    }
    const HWND self = GetSafeHwnd();
    const CString description = BackgroundCheckDescription(kind);
    auto group = std::make_unique<CTaskGroup>();
    group->m_llGroupId = NextBackgroundTaskId();
    group->m_iKind = kind;
    group->m_strDescription = description;
    for (const CString& system : GetSelectedSystems())
    {
        auto work = std::make_unique<CTaskWork>();
        work->m_iKind = kind;
        work->m_strDescription = description;
        work->m_llGroupId = group->m_llGroupId;
        work->m_llTaskId = NextBackgroundTaskId();
        work->m_hList = self;
        work->m_strSystem = system;
        work->m_bOption = option ? 1 : 0;
        group->m_vecSystems.push_back(system);

        std::unique_ptr<CTaskEntry> entry = MakeTaskEntry(*work);
        CTaskWork* started = work.release();
        CThreadHandle thread = StartAutoDeleteThread(&CVantrelConnectionListView::RunCheckThread, started);
        if (!thread)
        {
            // The worker never ran: the record stays here.
            delete started;
            VANTREL_LOG("Unable to start the check of " + system, LOG_ERROR,
                        "CVantrelConnectionListView::OnStartWorker");
        }
        else
        {
            HANDLE copy = nullptr;
            if (DuplicateHandle(GetCurrentProcess(), thread.Get(), GetCurrentProcess(), &copy, 0, FALSE,
                                DUPLICATE_SAME_ACCESS))
            {
                if (entry->m_hThread)
                    CloseHandle(entry->m_hThread);
                entry->m_hThread = copy;
            }
        }
        PostTaskRecord(tasks, WM_VANTREL_TASK_STARTED, 0, std::move(entry));
        if (!PumpFor(kTaskStartSpacingMs, self))
            break;
    }
    PostTaskRecord(tasks, WM_VANTREL_TASK_GROUP, 0, std::move(group));
}

UINT CVantrelConnectionListView::RunCheckThread(LPVOID parameter)
{
    std::unique_ptr<CTaskWork> work(static_cast<CTaskWork*>(parameter));
    if (!work || !GetAppWnd() || !IsWindow(work->m_hList))
        return 0;
    const HWND tasks = TasksViewWindow(FALSE);
    if (!tasks)
        return 0;
    // The tasks view knows the task once it has taken the start message.
    for (;;)
    {
        if (!GetAppWnd() || !IsWindow(tasks))
            return 0;
        const LRESULT group = ::SendMessage(tasks, WM_VANTREL_TASK_GROUP_ID, 0,
                                            static_cast<LPARAM>(static_cast<DWORD>(work->m_llTaskId)));
        if (group != -1)
            break;
        Sleep(kTaskPollMs);
    }
    Sleep(kTaskPollMs);
    std::unique_ptr<CTaskEntry> running = MakeTaskEntry(*work);
    running->m_strStatus = "Running";
    running->m_strMessage = kTaskConnectingText;
    PostTaskRecord(tasks, WM_VANTREL_TASK_STATUS, 2, std::move(running));

    CString result;
    const int rc = RunBackgroundCheck(GetConnectionStatusHost(), *work, result);
    std::unique_ptr<CTaskEntry> done = MakeTaskEntry(*work);
    done->m_strStatus = rc == -1 ? "Failed" : "Done";
    done->m_strMessage = result;
    done->m_iResult = rc;
    PostTaskRecord(tasks, WM_VANTREL_TASK_STATUS, rc == -1 ? 0 : 1, std::move(done));
    return 0;
}

LRESULT CVantrelConnectionListView::OnDataReady(WPARAM wParam, LPARAM lParam)
{
    std::unique_ptr<CString> text(reinterpret_cast<CString*>(lParam));
    if (!IsValid() || m_bClosing)
        return 0;
    if (RefuseWhenBusy("CVantrelConnectionListView::OnDataReady"))
        return 0;
    CBusyGuard<CVantrelConnectionListView> busy(this, FALSE);
    const int kind = static_cast<int>(wParam);
    // These checks store what they found in the systems' values.
    if (kind == 2 || kind == 5 || kind == 6 || kind == 9)
        FillList();
    const CString description = BackgroundCheckDescription(kind);
    const CString result = text ? *text : CString();
    if (result.GetLength() > kResultSheetChars)
    {
        ShowMessage(description + " completed", 1);
        CVantrelErrorSheet sheet("Results", result, 0, this, CString(), CString(), "Results");
        sheet.SetTitleWithSystem(description + " Results");
        sheet.DoModal();
        return 0;
    }
    ShowMessage(description + " completed: " + result, 1);
    return 0;
}

void CVantrelConnectionListView::OnPTFSearch()
{
    RunPTFSearch(this, GetSelectedSystems());
}
