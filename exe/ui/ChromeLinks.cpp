// The registrations through which the frame chrome reaches higher subsystems.
#include "CaptionBarOwner.h"
#include "ProcessWatcherLink.h"

namespace
{
IProcessWatcher* g_pWatcher = nullptr;
IBookmarkFilterPane* g_pBookmarkPane = nullptr;
} // namespace

BOOL IProcessWatcher::CalcSnapshot(double& cpu, double& commit, double& disk)
{
    CCriticalSection* lock = GetLock();
    if (lock && !lock->TryLock())
        return FALSE;
    cpu = SampleProcessor();
    disk = SampleDisk();
    commit = GetCommitPercent();
    if (lock)
        lock->Unlock();
    return TRUE;
}

CString IProcessWatcher::CalcDetails()
{
    return GetUserDetail();
}

void SetProcessWatcher(IProcessWatcher* watcher)
{
    g_pWatcher = watcher;
}

IProcessWatcher* GetProcessWatcher()
{
    return g_pWatcher;
}

void SetBookmarkFilterPane(IBookmarkFilterPane* pane)
{
    g_pBookmarkPane = pane;
}

IBookmarkFilterPane* GetBookmarkFilterPane()
{
    return g_pBookmarkPane;
}
