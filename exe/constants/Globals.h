#pragma once
// Program-wide objects built before the application starts: the closing flags, the
// global critical sections and the handles and texts the application object keeps.
// Each lock's users and budgets are given beside it.
#include "CString.h"
#include "SyncObjects.h"

#include <atomic>
#include <vector>

// Written on the user-interface thread, read anywhere.
extern std::atomic<bool> g_bAppShuttingDown; // the main window's close is stopping the start-up threads
extern std::atomic<bool> g_bMainWndClosing;  // the main window closes, or an unattended run ends the program
extern std::atomic<bool> g_bPrecreatingConnections; // the connections after a component window's opening are precreated
extern std::atomic<bool> g_bStartupComplete; // InitInstance has finished; the log then holds back lines it cannot lock

extern CCriticalSection g_csLog;              // log file and held-back text: AddToLog 30/10, LogFlushTimer 250/10
extern CCriticalSection g_csPreferences;      // the preference caches, taken outright
extern CCriticalSection g_csODBCMap;          // every per-system ODBC map, 25000/100
extern CCriticalSection g_csDBConnectionMap;  // the connection map: 25000/100, GetSystems 5000/100, 2500/100 to clear
extern CCriticalSection g_csRPCMgr;           // the session manager's map: 25000/100, 2500/100 to disconnect
extern CCriticalSection g_csSystemCache;      // the system cache: 25000/100, 500/10, Cleanup 250/10
extern CCriticalSection g_csStatementLocks;   // the registry of per-statement locks, taken outright
extern CCriticalSection g_csRemoteCommands;   // the remote-command queue: Add 5000/100, run 25000/100
extern CCriticalSection g_csRemoteDBCommands; // the SQL statement queue: 5000/100, StartThread 25000/100
extern CCriticalSection g_csConnectionInfo;   // the main window's per-system connection records, taken outright
extern CCriticalSection g_csSystemCCSID;      // the per-system CCSID cache: GetCCSID 500/100
extern CCriticalSection g_csObjectCheckCache; // the object-check cache, taken outright
extern CCriticalSection g_csPaneNcPaint;      // non-client painting of docking panes

extern CString g_strLogFilePath;
extern CString g_strCommandLine;
extern CString g_strResourceDllPath;
extern std::vector<HANDLE> g_vecStartupThreads;
extern HANDLE g_hRemoteCommandThread;
extern HANDLE g_hRemoteDBCommandThread;
extern HANDLE g_hDBCommandCancelThread;

// Closes the kept worker handles still set; part of the application's exit.
void CloseGlobalThreadHandles();
