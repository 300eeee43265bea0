#pragma once
// The main window's PC statistics import workers, which the process watcher starts on
// threads of their own (StartAutoDeleteThread); the main window registers them. The
// automatic import's parameter is the watcher, the manual import's a PCStatsImportFiles.
#include "CString.h"
#include "WinThread.h"

#include <vector>

class CODBCConnection;
class IProcessWatcher;

// What the manual import is handed: the watcher and the picked files' full paths. The
// worker owns it and frees it on every path.
struct PCStatsImportFiles
{
    IProcessWatcher* watcher = nullptr;
    std::vector<CString> paths;
};

void SetPCStatsImportWorkers(AFX_THREADPROC autoImport, AFX_THREADPROC manualImport);
// Null until the main window registered them; any thread.
AFX_THREADPROC GetPCStatsAutoImportWorker();
AFX_THREADPROC GetPCStatsManualImportWorker();

// The main window's runner of an SQL batch (statements separated by ";") on a connection,
// with which the watcher's file import runs its statements; null until registered.
using PCStatsBatchRunner = BOOL (*)(CODBCConnection* connection, const CString& text, const CString& label);
void SetPCStatsBatchRunner(PCStatsBatchRunner runner);
PCStatsBatchRunner GetPCStatsBatchRunner();
