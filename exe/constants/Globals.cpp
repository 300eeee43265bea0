#include "Globals.h"

std::atomic<bool> g_bAppShuttingDown{false};
std::atomic<bool> g_bMainWndClosing{false};
std::atomic<bool> g_bPrecreatingConnections{false};
std::atomic<bool> g_bStartupComplete{false};

CCriticalSection g_csLog;
CCriticalSection g_csPreferences;
CCriticalSection g_csODBCMap;
CCriticalSection g_csDBConnectionMap;
CCriticalSection g_csRPCMgr;
CCriticalSection g_csSystemCache;
CCriticalSection g_csStatementLocks;
CCriticalSection g_csRemoteCommands;
CCriticalSection g_csRemoteDBCommands;
CCriticalSection g_csConnectionInfo;
CCriticalSection g_csSystemCCSID;
CCriticalSection g_csObjectCheckCache;
CCriticalSection g_csPaneNcPaint;

CString g_strLogFilePath;
CString g_strCommandLine;
CString g_strResourceDllPath;
std::vector<HANDLE> g_vecStartupThreads;
HANDLE g_hRemoteCommandThread = nullptr;
HANDLE g_hRemoteDBCommandThread = nullptr;
HANDLE g_hDBCommandCancelThread = nullptr;

void CloseGlobalThreadHandles()
{
    for (HANDLE* handle : {&g_hRemoteCommandThread, &g_hRemoteDBCommandThread, &g_hDBCommandCancelThread})
    {
        if (*handle)
            CloseHandle(*handle);
        *handle = nullptr;
    }
    for (HANDLE handle : g_vecStartupThreads)
        if (handle)
            CloseHandle(handle);
    g_vecStartupThreads.clear();
}
