#include "VantrelApp.h"

#include "CoreStartup.h"
#include "GDIUsageLog.h"
#include "Globals.h"
#include "SignonFiles.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "TextVariables.h"
#include "ThreadHelpers.h"
#include "VantrelAppWnd.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"

#include "CCommandLineInfo.h"
#include "PlatformLog.h"
#include "ResourceLibrary.h"

#ifndef VANTREL_BUILD_NUMBER
#define VANTREL_BUILD_NUMBER 0
#endif

CVantrelApp::CVantrelApp() : CWinAppEx(TRUE)
{
    SetAppID("KVD.Vantrel");
}

CVantrelApp::~CVantrelApp() = default;

BOOL CVantrelApp::InitInstance()
{
    AttachToEventLoop();
    InitializeCore();
    const CString dataDir = CVantrelPaths::AppDataDir();
    const CString build = CString::Formatted("C%05d", VANTREL_BUILD_NUMBER);
    CString stamp = FormatLocalTimestamp();
    g_strSessionStamp = build + stamp;
    g_strLogFilePath = CVantrelLog::MakeLogFilePath(dataDir, build, stamp);
    AddToLog("InitInstance - start " + g_strLogFilePath, LOG_DEBUG, __FILE__, __LINE__, "CVantrelApp::InitInstance");
    ParseCommandLine(m_cmdLine);
    AddToLog("ParseCommandLine() done", LOG_INFO, __FILE__, __LINE__, "CVantrelApp::InitInstance");
    const CString rawCommandLine = GetCommandLineText();
    AddToLog("GetCommandLine = " + rawCommandLine, LOG_DEBUG, __FILE__, __LINE__, "CVantrelApp::InitInstance");
    CString commandLine = rawCommandLine;
    commandLine.Replace("%5B", "[");
    commandLine.Replace("%5D", "]");
    commandLine.Remove('"');
    commandLine.MakeUpper();
    g_strCommandLine = commandLine;
    // The resource library lives beside the executable and is loaded by its absolute path.
    g_strResourceDllPath = CVantrelPaths::ProgramDir() + "/libVantrelMRI.so";
    QString error;
    if (!resources::LoadResourceLibrary(g_strResourceDllPath.Q(), error))
    {
        AddToLog("Unable to load " + g_strResourceDllPath + " - " + CString(error), LOG_FATAL, __FILE__, __LINE__,
                 "CVantrelApp::InitInstance");
        return FALSE;
    }
    auto* window = new CVantrelAppWnd;
    window->SetBusy(TRUE, TRUE);
    if (!window->Display(0))
    {
        AddToLog("CVantrelAppWnd::Display Failed - application cannot continue", LOG_FATAL, __FILE__, __LINE__,
                 "CVantrelApp::InitInstance");
        delete window;
        return FALSE;
    }
    AddToLog("CVantrelAppWnd::Display 0 OK - " + commandLine, LOG_DEBUG, __FILE__, __LINE__,
             "CVantrelApp::InitInstance");
    m_pMainWnd = window;
    // One command-line mode; what the links and runs open comes later, so they are only recorded.
    if (commandLine.Find("-PELLOR") >= 0)
        AddToLog("PELLOR mode", LOG_DEBUG, __FILE__, __LINE__, "CVantrelApp::InitInstance");
    else if (m_cmdLine.m_bLink)
        AddToLog("OpenCmdLineProperties", LOG_DEBUG, __FILE__, __LINE__, "CVantrelApp::InitInstance");
    else if (m_cmdLine.m_bImport)
        AddToLog("StartImport", LOG_DEBUG, __FILE__, __LINE__, "CVantrelApp::InitInstance");
    else if (!m_cmdLine.m_bReportGen)
        m_bPlainStart = TRUE;
    else
        AddToLog("StartReportGenerator", LOG_DEBUG, __FILE__, __LINE__, "CVantrelApp::InitInstance");
    window->SetBusy(FALSE, TRUE);
    window->CheckDotNetFramework();
    StartWebChecks(window->GetSafeHwnd());
    if (CVantrelPreferences::GetInt("TrackGDI", 0) != 0)
    {
        StartStartupThread(&CGDIUsageLog::TrackerThreadProc, nullptr);
        StartStartupThread(&CGDIUsageLog::PrunerThreadProc, nullptr);
    }
    StartStartupThread(&CVantrelAppWnd::HousekeepingThreadProc, window);
    AddToLog("InitInstance - end", LOG_DEBUG, __FILE__, __LINE__, "CVantrelApp::InitInstance");
    g_bStartupComplete = true;
    return TRUE;
}

int CVantrelApp::ExitInstance()
{
    AddToLog("Closing log file", LOG_FATAL, __FILE__, __LINE__, "CVantrelApp::ExitInstance");
    // Start-up workers (housekeeping, usage log) end before the globals they read go.
    JoinStartupThreads();
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
    // Host connections end while the client-access layer they use is still whole.
    std::vector<CString> systems;
    CVantrelDBConnectionMap::GetSystems(systems);
    for (const CString& system : systems)
        CVantrelDBConnectionMap::DisconnectAll(system);
    for (const CString& system : CVantrelAppWnd::GetRecordSystems())
        CVantrelRPCMgr::DisconnectAll(system, TRUE);
    // Sign-on files stay only while the user wants passwords saved.
    if (CVantrelPreferences::GetInt("CVantrelSignonDlg_m_iSavePassword", 1) == 0)
        CSignonFiles::DeleteAll();
    CVantrelAppWnd::RemoveAllConnectionInfo();
    CSystemCache::Cleanup();
    CVantrelPreferences::WriteBackAtExit();
    CVantrelPreferences::Cleanup();
    CloseGlobalThreadHandles();
    CVantrelLog::Close();
    resources::UnloadResourceLibrary();
    return 0;
}

BOOL CVantrelApp::StartStartupThread(AFX_THREADPROC procedure, LPVOID parameter)
{
    CThreadHandle handle = StartAutoDeleteThread(procedure, parameter);
    if (!handle)
        return FALSE;
    g_vecStartupThreads.push_back(handle.Release());
    return TRUE;
}

void CVantrelApp::JoinStartupThreads(DWORD waitMs)
{
    g_bAppShuttingDown = true;
    for (HANDLE handle : g_vecStartupThreads)
    {
        if (WaitForSingleObject(handle, waitMs) == WAIT_TIMEOUT)
            OutputDebugString("Warning: startup thread did not exit in time\n");
        CloseHandle(handle);
    }
    g_vecStartupThreads.clear();
}
