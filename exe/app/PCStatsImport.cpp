// The main window's PC statistics import workers: the automatic import writes the process watcher's
// pending statement batches to the default system every 30 seconds on connection 7, the
// manual import imports picked statistics files on connection 8. Both report in the main
// window's message bar by posting only.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "Clock.h"
#include "Globals.h"
#include "MessageRouting.h"
#include "ODBCConnection.h"
#include "PCStatsImportLink.h"
#include "ProcessWatcherLink.h"
#include "ShutdownEvent.h"
#include "SystemCache.h"
#include "TimedTryLock.h"
#include "VantrelDBConnectionMap.h"

#include <memory>

namespace
{
constexpr const char* kPCStatsWatcherName = "Hoskel";
constexpr int kPCStatsAutoConnection = 7;
constexpr int kPCStatsManualConnection = 8;
constexpr DWORD kPCStatsCycleMs = 30000;
constexpr DWORD kPCStatsLockBudgetMs = 3000;
constexpr DWORD kPCStatsLockStepMs = 1000;

// The default system once its connection check passed; "" when it failed.
CString PCStatsCheckedSystem(CVantrelAppWndLink* window, HWND handle)
{
    const CString system = CSystemCache::GetDefaultSystem(FALSE);
    CString user;
    CString password;
    if (!window->IsConnectionAvailable(handle, handle, system, user, password, TRUE, TRUE, -1))
        return CString();
    return system;
}

CODBCConnection* PCStatsConnect(HWND handle, const CString& system, int number)
{
    CString error;
    CODBCConnection* connection = CVantrelDBConnectionMap::ODBCConnectMulti(handle, handle, system, error, 0, CString(),
                                                                            CString(), number, CString(), FALSE);
    return connection && connection->IsConnected() ? connection : nullptr;
}
} // namespace

UINT CVantrelAppWnd::RunHalvosAutoImport(LPVOID parameter)
{
    auto* watcher = static_cast<IProcessWatcher*>(parameter);
    bool first = true;
    for (;;)
    {
        CVantrelAppWndLink* window = GetAppWnd();
        const HWND handle = GetAppWndHwnd();
        if (!window || !handle || !watcher)
            return 1;
        if (g_bAppShuttingDown)
            return 0;
        const CString system = PCStatsCheckedSystem(window, handle);
        if (system.IsEmpty())
            return 1;
        if (CODBCConnection* connection = PCStatsConnect(handle, system, kPCStatsAutoConnection))
        {
            const CString library = watcher->GetImportLibrary();
            if (first && watcher->IsFirstBatch())
            {
                PostMessageBarText(CString::Formatted("%s auto import of PC statistics enabled to %s in library %s",
                                                      kPCStatsWatcherName, system.GetString(), library.GetString()),
                                   handle, 0);
                first = false;
            }
            CString snapshots;
            CString details;
            bool taken = false;
            {
                // Only the taking is under the watcher's lock: its sampling must not wait
                // for the host's statements.
                CTimedTryLock lock(watcher->GetLock(), kPCStatsLockBudgetMs, kPCStatsLockStepMs, "RunHalvosAutoImport");
                if (lock.m_bLocked)
                {
                    snapshots = watcher->TakeSnapshotBatch();
                    details = watcher->TakeDetailBatch();
                    taken = true;
                }
            }
            if (taken)
            {
                if (!snapshots.IsEmpty())
                    ExecuteSQLBatch(connection, snapshots, "snapshots auto import");
                if (!details.IsEmpty())
                    ExecuteSQLBatch(connection, details, "PID details auto import");
            }
            else
                PostMessageBarText(CString::Formatted("%s auto import to %s failed this interval.  CS locked",
                                                      kPCStatsWatcherName, system.GetString()),
                                   handle, 0);
        }
        if (WaitForShutdown(kPCStatsCycleMs))
            return 0;
    }
}

UINT CVantrelAppWnd::RunHalvosManualImport(LPVOID parameter)
{
    const std::unique_ptr<PCStatsImportFiles> request(static_cast<PCStatsImportFiles*>(parameter));
    CVantrelAppWndLink* window = GetAppWnd();
    const HWND handle = GetAppWndHwnd();
    if (!request || !request->watcher || !window || !handle || g_bAppShuttingDown)
        return 1;
    const CString system = PCStatsCheckedSystem(window, handle);
    if (system.IsEmpty())
        return 1;
    CODBCConnection* connection = PCStatsConnect(handle, system, kPCStatsManualConnection);
    if (!connection)
        return 1;
    const CString library = request->watcher->GetImportLibrary();
    for (const CString& path : request->paths)
    {
        if (g_bAppShuttingDown)
            break;
        const ULONGLONG started = GetTickCount64();
        PostMessageBarText(CString::Formatted("Importing file %s to %s in library %s", path.GetString(),
                                              system.GetString(), library.GetString()),
                           handle, 2);
        if (!request->watcher->ImportFile(connection, path))
            continue;
        PostMessageBarText(CString::Formatted("Imported file %s OK to %s in library %s in %llu ms", path.GetString(),
                                              system.GetString(), library.GetString(),
                                              static_cast<unsigned long long>(GetTickCount64() - started)),
                           handle, 1);
    }
    return 0;
}
