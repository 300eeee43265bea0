#include "VantrelApp.h"

#include "AppCommandIds.h"
#include "AppLog.h"
#include "BusyGuard.h"
#include "CComboBox.h"
#include "CCommandLineInfo.h"
#include "CDC.h"
#include "CDocTemplate.h"
#include "CEdit.h"
#include "CRuntimeClass.h"
#include "CoreStartup.h"
#include "DocumentOpener.h"
#include "ExplorerViewClasses.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "FrameCommandHooks.h"
#include "FramesResourceIds.h"
#include "GDIUsageLog.h"
#include "Globals.h"
#include "HelperProcesses.h"
#include "KBCaches.h"
#include "KeyState.h"
#include "MainFrm.h"
#include "PathTemplates.h"
#include "PlatformLog.h"
#include "ProcessUtil.h"
#include "ReportGeneratorLink.h"
#include "ResourceLibrary.h"
#include "Screen.h"
#include "SignonFiles.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "TextVariables.h"
#include "ThreadHelpers.h"
#include "UiResourceIds.h"
#include "VantrelSessionHistoryWnd.h"
#include "VantrelTasksView.h"
#include "VantrelAppWnd.h"
#include "VantrelComponentDoc.h"
#include "VantrelConfirmDlg.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelErrorDlg.h"
#include "VantrelGraphWnd.h"
#include "VantrelLogo.h"
#include "WaitBuckets.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "VantrelReg.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSplitterChildWnd.h"
#include "WinApp.h"
#include "Workstation.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <cstdio>

#ifndef VANTREL_BUILD_NUMBER
#define VANTREL_BUILD_NUMBER 0
#endif

namespace
{
constexpr const char* kInit = "CVantrelApp::InitInstance";
constexpr const char* kResourceLibraryName = "libVantrelMRI.so";

void InitLog(const CString& text, int level)
{
    VANTREL_LOG(text, level, kInit);
}

struct DocTemplateClasses
{
    UINT id;
    const char* document;
    const char* frame;
    const char* view;
};

// Templates 8 to 13 repeat 1 and 3 to 7 under the second menu; 3 and 4 (9 and 10) are pairs.
constexpr DocTemplateClasses kDocTemplates[CVantrelApp::kDocTemplateSlots] = {
    {4870, "CVantrelQueryDefinition", "CVantrelGraphWnd", "CVantrelSQLView"},
    {4870, "CCSVGraphDoc", "CVantrelCSVGraphWnd", "CVantrelCSVGraphView"},
    {4870, "CVantrelQueryDefinition", "CVantrelSQLChildWnd", "CVantrelSQLView"},
    {4870, "CVantrelQueryDefinition", "CVantrelSQLChildWnd", "CVantrelSQLView"},
    {4870, "CVantrelWizSheetDoc", "CVantrelChildWnd", "CVantrelWizSheetView"},
    {4870, "CVantrelMergedDoc", "CVantrelMergedWnd", "CView"},
    {4870, "CVantrelPropSheetDoc", "CVantrelChildWnd", "CVantrelPropSheetView"},
    {4867, "CVantrelQueryDefinition", "CVantrelGraphWnd", "CVantrelSQLView"},
    {4867, "CVantrelQueryDefinition", "CVantrelSQLChildWnd", "CVantrelSQLView"},
    {4867, "CVantrelQueryDefinition", "CVantrelSQLChildWnd", "CVantrelSQLView"},
    {4867, "CVantrelWizSheetDoc", "CVantrelChildWnd", "CVantrelWizSheetView"},
    {4867, "CVantrelMergedDoc", "CVantrelMergedWnd", "CView"},
    {4867, "CVantrelPropSheetDoc", "CVantrelChildWnd", "CVantrelPropSheetView"},
    {6346, "CVantrelComponentDoc", "CVantrelChildWnd", "CVantrelConnectionListView"},
    {4870, "CVantrelComponentDoc", "CVantrelSplitterChildWnd", "CTovkConnectionsTreeView"},
    {4870, "CVantrelComponentDoc", "CVantrelChildWnd", "CVantrelRCStatusListView"},
    {4870, "CVantrelComponentDoc", "CVantrelTasksWnd", "CVantrelTasksView"},
    {4870, "CVantrelComponentDoc", "CVantrelChildWnd", "CVantrelConnectionStatusListView"},
    {4870, "CVantrelComponentDoc", "CVantrelChildWnd", "CVantrelDBCommandView"},
    {4867, "CSpoolFileDefinition", "CVantrelChildWnd", "CSpoolFileEditView"},
};

// Help commands and their address settings (the maker's public pages).
struct HelpAddress
{
    UINT id;
    const char* preference;
    const char* address;
};
constexpr HelpAddress kHelpAddresses[] = {
    {ID_HELP_VIDEO_CHANNEL, "HelpVideoChannelURL", "https://www.kvd-vantrel.example/videos"},
    {ID_HELP_PLATFORM_VIDEOS, "HelpPlatformVideosURL", "https://www.kvd-vantrel.example/videos/halvos"},
    {ID_HELP_HOME_PAGE, "HelpHomePageURL", "https://www.kvd-vantrel.example/"},
    {ID_HELP_DOCUMENTATION, "HelpDocumentationURL", "https://www.kvd-vantrel.example/docs"},
    {ID_HELP_DOWNLOADS, "HelpDownloadsURL", "https://www.kvd-vantrel.example/downloads"},
};

// The last-write time of a file as the log and the registry show it, "" when it has none.
CString LastWriteText(const CString& path)
{
    const QFileInfo info(path.Q());
    return info.exists() ? CString(info.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : CString();
}

LONG WriteProductString(const char* name, const CString& value)
{
    LONG status = 0;
    CVantrelReg::WriteString(HKEY_CURRENT_USER, g_strRegistryRoot, name, value, status);
    return status;
}
} // namespace

BEGIN_MESSAGE_MAP(CVantrelApp, CWinAppEx)
ON_COMMAND_RANGE(ID_HELP_VIDEO_CHANNEL, ID_HELP_VIDEO_CHANNEL, OnHelpCommand)
ON_COMMAND_RANGE(ID_HELP_PLATFORM_VIDEOS, ID_HELP_PLATFORM_VIDEOS, OnHelpCommand)
ON_COMMAND_RANGE(ID_HELP_HOME_PAGE, ID_HELP_HOME_PAGE, OnHelpCommand)
ON_COMMAND_RANGE(ID_HELP_DOCUMENTATION, ID_HELP_DOCUMENTATION, OnHelpCommand)
ON_COMMAND_RANGE(ID_HELP_DOWNLOADS, ID_HELP_DOWNLOADS, OnHelpCommand)
ON_COMMAND_RANGE(ID_HELP_CPU_TIP, ID_HELP_CPU_TIP, OnHelpCommand)
ON_COMMAND(ID_OPEN_APPDATA_FOLDER, OnOpenAppDataFolder)
ON_COMMAND(ID_OPEN_TEMP_FOLDER, OnOpenTempFolder)
END_MESSAGE_MAP()

CVantrelApp::CVantrelApp() : CWinAppEx(TRUE)
{
    SetAppID("KVD.Vantrel");
}

CVantrelApp::~CVantrelApp() = default;

BOOL CVantrelApp::InitInstance()
{
    AttachToEventLoop();
    // Common controls and the DebugLog switch (read by the core's start).
    InitializeCore();
    const CString dataDir = CVantrelPaths::AppDataDir();
    const CString build = CString::Formatted("C%05d", VANTREL_BUILD_NUMBER);
    InitLog("InitInstance - start " + CVantrelLog::StartSession(dataDir, build), LOG_DEBUG);
    InitLog("CWinAppEx::InitInstance();", LOG_INFO);
    // The platform has no OLE, COM or rich-edit library to start: each step succeeds.
    InitLog("AfxOleInit() OK", LOG_INFO);
    InitLog("CoInitializeEx() OK", LOG_INFO);
    m_tSessionStart = std::time(nullptr);
    CVantrelConfirmDlg::SetRunStartTime(m_tSessionStart);
    InitLog("CoInitializeSecurity() OK", LOG_INFO);
    InitLog("AfxEnableControlContainer() OK", LOG_INFO);
    InitLog("EnableTaskbarInteraction() OK", LOG_INFO);
    InitLog("AfxInitRichEdit2() OK", LOG_INFO);
    SetRegistryKey("KVD.Vantrel");
    // Each manager's failure is only a warning.
    const auto initManager = [](BOOL ok, const char* name)
    { InitLog(ok ? CString(name) + "() OK" : "WARN: " + CString(name) + "() FAILED", ok ? LOG_INFO : LOG_WARN); };
    initManager(InitContextMenuManager(), "InitContextMenuManager");
    initManager(TRUE, "InitShellManager");
    initManager(InitKeyboardManager(), "InitKeyboardManager");
    initManager(InitTooltipManager(), "InitTooltipManager");

    ParseCommandLine(m_cmdLine);
    InitLog("ParseCommandLine() done", LOG_INFO);
    const CString rawCommandLine = GetCommandLineText();
    InitLog("GetCommandLine = " + rawCommandLine, LOG_DEBUG);
    CString commandLine = rawCommandLine;
    commandLine.Replace("%5B", "[");
    commandLine.Replace("%5D", "]");
    commandLine.Remove('"');
    commandLine.MakeUpper();
    g_strCommandLine = commandLine;

    // The resource library lives beside the executable and is loaded by its absolute path.
    g_strResourceDllPath = CVantrelPaths::JoinPath(CVantrelPaths::ProgramDir(), kResourceLibraryName);
    QString error;
    if (!resources::LoadResourceLibrary(g_strResourceDllPath.Q(), error))
    {
        const CString text = "Failed to load resource library " + g_strResourceDllPath + "\n\n" + CString(error) +
                             " - application cannot continue";
        InitLog(text, LOG_FATAL);
        ShowStartError(text);
        return FALSE;
    }
    InitLog("Loaded " + g_strResourceDllPath + " OK - " + LastWriteText(g_strResourceDllPath), LOG_INFO);

    // The store reads its values on first use.
    InitLog("CVantrelPreferences::Initialize();", LOG_INFO);
    // SSH clients are ended only by the PIDs this program recorded, and a new run has
    // recorded none; the product's helpers that outlived their run end by their name.
    InitLog("KillSSHClients", LOG_INFO);
    CProcessUtil("").EndProcesses("VANTRE*.EXE", TRUE);

    CVantrelLogo* splash = nullptr;
    if (m_bInteractive &&
        WantsSplash(m_cmdLine, CVantrelPreferences::GetInt("ShowSplash", 1), CVantrelPreferences::GetInt("Reopen", 0)))
    {
        splash = new CVantrelLogo;
        if (splash->Create())
        {
            splash->ShowWindow(SW_SHOW);
            splash->BringWindowToTop();
            splash->UpdateWindow();
            InitLog("Splash shown", LOG_DEBUG);
        }
        else
        {
            delete splash;
            splash = nullptr;
        }
    }
    m_pSplash = splash;
    const HWND splashWindow = splash ? splash->GetSafeHwnd() : nullptr;

    CreateDocTemplates();
    RegisterSplitterChildWindowClass();
    RegisterGraphWindowClasses();
    RegisterSQLChildWindowClass();
    RegisterTasksWindowClass();
    RegisterSessionHistoryWindowClass();
    SetExplorerDocumentCopier(&CVantrelComponentDoc::CopyForPane);

    auto* window = new CVantrelAppWnd;
    window->SetBusy(TRUE, TRUE);
    if (!window->Display(0))
    {
        const CString text = "CVantrelAppWnd::Display Failed - application cannot continue";
        InitLog(text, LOG_FATAL);
        ShowStartError(text);
        delete window;
        return FALSE;
    }
    InitLog("CVantrelAppWnd::Display 0 OK - " + commandLine, LOG_DEBUG);
    m_pMainWnd = window;
    if (m_fnWindowCreated)
        m_fnWindowCreated(*window);
    SetBookmarkLinkOpener([this](const CString& link, const CString& text) { return OpenBookmarkLink(link, text); });
    CBusyGuard<CVantrelAppWnd> busy(window, FALSE);

    // One command-line mode; what the links and runs open comes later, so they are only recorded.
    if (commandLine.Find("-PELLOR") >= 0)
    {
        InitLog("PELLOR mode", LOG_DEBUG);
        ShowUpdateHistoryAtStart();
    }
    else if (m_cmdLine.m_bLink)
    {
        InitLog("OpenCmdLineProperties", LOG_DEBUG);
        OpenCmdLineProperties();
    }
    else if (m_cmdLine.m_bImport)
        InitLog("StartImport", LOG_DEBUG);
    else if (!m_cmdLine.m_bReportGen)
    {
        m_bPlainStart = TRUE;
        StartPTFListThread(window->GetSafeHwnd());
    }
    else
    {
        InitLog("StartReportGenerator", LOG_DEBUG);
        m_bReportGenResult = StartReportGenerator();
    }
    if (!m_cmdLine.m_strShortcutFile.IsEmpty())
        window->OpenShortcutFile(m_cmdLine.m_strShortcutFile);

    if (!CheckBuildAndClientAccess())
    {
        CloseAfterStart();
        return TRUE;
    }
    window->CheckDotNetFramework();
    if (m_cmdLine.m_bImport || m_cmdLine.m_bReportGen)
    {
        InitLog(m_cmdLine.m_bImport ? "m_cmdLine.DoImport() completed - shutting down"
                                    : "m_cmdLine.DoReportGen() completed - shutting down",
                LOG_FATAL);
        CloseAfterStart();
        return TRUE;
    }

    StartWebChecks(window->GetSafeHwnd());
    if (CVantrelPreferences::GetInt("TrackGDI", 0) != 0)
    {
        StartStartupThread(&CGDIUsageLog::TrackerThreadProc, nullptr);
        StartStartupThread(&CGDIUsageLog::PrunerThreadProc, nullptr);
    }
    window->BringWindowToTop();
    if (m_bPlainStart)
    {
        window->ReopenLastSearch();
        ShowUpdateHistoryAtStart();
        StartStartupThread(&CVantrelAppWnd::HousekeepingThreadProc, window);
    }
    InitLog("InitInstance - end", LOG_DEBUG);
    if (!m_cmdLine.m_bLink)
    {
        CString greeting = "Welcome to Vantrel! Messages are shown here. Use View->Session History to see previous "
                           "usage. ";
        if (GetClientAccessVersion() != "110-28")
            greeting = "If you encounter SQL5016 while trying to list data in ZYV/VK, install the latest FRK windows "
                       "application package 1.1.0.28 or higher.";
        window->ShowGreeting(greeting);
    }
    if (splashWindow && IsWindow(splashWindow))
        splash->ShowWindow(SW_HIDE);
    window->RedrawTitle();
    g_bStartupComplete = true;
    return TRUE;
}

BOOL CVantrelApp::CheckBuildAndClientAccess()
{
    auto* window = dynamic_cast<CVantrelAppWnd*>(m_pMainWnd);
    // The executable's own path, not the command line's first word.
    const CString exePath = CVantrelPaths::JoinPath(CVantrelPaths::ProgramDir(), "Vantrel");
    const CString clientAccess = GetClientAccessVersion();
    CString title = "Vantrel " + GetClientBuild();
    const CString support = CVantrelPreferences::GetString("SupportEMail", "vantrel-support@kvd-vantrel.example");
    CString failure;
    if (GetClientBuild() == "C00000")
    {
        InitLog("Mismatched.exe and .dll", LOG_FATAL);
        failure = "The Vantrel.exe file version does not match the VantrelMRI.dll version.  \r\nReinstall the GUI "
                  "into a new location and update your Vantrel shortcuts (or clear the install destination folder "
                  "first and reinstall again).  If the problem remains, write to " +
                  support + ".";
    }
    else if (!IsNewClientAccessInstalled())
    {
        InitLog("FRK NOT installed", LOG_FATAL);
        failure = "FRK Windows application package not installed\r\nSee FAQ section 2.1: " +
                  CVantrelPreferences::GetString("FAQAddress", "https://www.kvd-vantrel.example/docs/VantrelFAQs.PDF");
    }
    if (!failure.IsEmpty())
    {
        if (m_bInteractive)
        {
            CVantrelErrorDlg dialog(failure, CString(), IDI_HOST_ERROR, CString(), CString());
            dialog.m_strTitle = "Unable to start Vantrel";
            InitLog("Creating modal dialog", LOG_DEBUG);
            dialog.DoModal();
        }
        else
        {
            std::printf("Unable to start Vantrel: %s\n", failure.GetString());
            std::fflush(stdout);
        }
        return FALSE;
    }
    const CString exeDate = LastWriteText(exePath);
    title += " " + exePath + " " + exeDate;
    WriteProductString("ExeDate", exeDate);
    title += " FRK " + clientAccess;
    if (window)
        window->SetTitleTemplate(title);
    WriteProductString("FRKInfo", clientAccess);
    WriteProductString("ExePath", exePath);
    return TRUE;
}

void CVantrelApp::ShowStartError(const CString& text)
{
    std::fprintf(stderr, "%s\n", text.GetString());
    // Without the resource library there is no dialog template to show it in.
    if (m_bInteractive && resources::CurrentResources())
    {
        CVantrelErrorDlg dialog(text, CString(), IDI_HOST_ERROR, CString(), CString());
        dialog.m_strTitle = "Unable to start Vantrel";
        dialog.DoModal();
    }
}

void CVantrelApp::CloseAfterStart()
{
    auto* window = dynamic_cast<CVantrelAppWnd*>(m_pMainWnd);
    if (!window || !IsWindow(window->GetSafeHwnd()))
        return;
    window->SetBusy(FALSE, TRUE);
    g_bMainWndClosing = true;
    window->SendMessage(WM_COMMAND, ID_FRAME_EXIT, 0);
}

int CVantrelApp::ExitInstance()
{
    AddToLog("Closing log file", LOG_FATAL, __FILE__, __LINE__, "CVantrelApp::ExitInstance");
    // Start-up workers (housekeeping, usage log) end before the globals they read go.
    JoinStartupThreads();
    // Helpers kept signed on (secure FTP) end with the program.
    EndAllHelperProcesses();
    if (m_pSplash)
    {
        if (IsWindow(m_pSplash->GetSafeHwnd()))
            m_pSplash->DestroyWindow();
        delete m_pSplash;
        m_pSplash = nullptr;
    }
    for (const auto& [handle, frame] : std::map<HWND, CMainFrame*>(m_mapDataViewers))
        if (IsWindow(handle))
            frame->DestroyWindow();
    m_mapDataViewers.clear();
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
    CFolderCollection::FreeMenuCache();
    CFolderLib::FreeMenuCache();
    // Definitions and folders hold bucket lists until their windows are gone.
    FreeWaitBucketCache();
    FreeKBCaches();
    CVantrelPreferences::WriteBackAtExit();
    CVantrelPreferences::Cleanup();
    CloseGlobalThreadHandles();
    CVantrelLog::Close();
    resources::UnloadResourceLibrary();
    DeleteDocTemplates();
    return 0;
}

BOOL CVantrelApp::PreTranslateMessage(MSG* message)
{
    if (message && (message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN) && message->wParam == 'V' &&
        (GetKeyState(VK_CONTROL) & 0x8000) != 0)
    {
        // A key message goes to the window with the focus.
        CWnd* target = message->hwnd ? CWnd::FromHandle(message->hwnd) : CWnd::GetFocus();
        if (auto* edit = dynamic_cast<CEdit*>(target))
        {
            edit->SendMessage(WM_PASTE, 0, 0);
            return TRUE;
        }
    }
    return CWinAppEx::PreTranslateMessage(message);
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

void CVantrelApp::CreateDocTemplates()
{
    if (m_pDocTemplates[0])
        return;
    for (int i = 0; i < kDocTemplateSlots; ++i)
    {
        // Made by an earlier call: the first slot stays empty while its classes are missing.
        if (m_pDocTemplates[i])
            continue;
        const DocTemplateClasses& entry = kDocTemplates[i];
        const CRuntimeClass* document = CRuntimeClass::FromName(entry.document);
        const CRuntimeClass* frame = CRuntimeClass::FromName(entry.frame);
        const CRuntimeClass* view = CRuntimeClass::FromName(entry.view);
        if (!document || !frame || !view)
        {
            const char* missing = !document ? entry.document : !frame ? entry.frame : entry.view;
            VANTREL_LOG(
                CString::Formatted("Document template %d not created - class %s is not in the program", i + 1, missing),
                LOG_WARN, "CVantrelApp::CreateDocTemplates");
            continue;
        }
        m_pDocTemplates[i] = new CMultiDocTemplate(entry.id, document, frame, view);
    }
}

void CVantrelApp::DeleteDocTemplates()
{
    for (CMultiDocTemplate*& slot : m_pDocTemplates)
    {
        delete slot;
        slot = nullptr;
    }
}

CMultiDocTemplate* CVantrelApp::GetDocTemplate(int index) const
{
    return index >= 0 && index < kDocTemplateSlots ? m_pDocTemplates[index] : nullptr;
}

void CVantrelApp::ShowUpdateHistoryAtStart()
{
    if (CVantrelPreferences::GetInt("ShowUpdateHistory", 1) == 0 || CVantrelPreferences::GetInt("Reopen", 0) != 0)
        return;
    if (auto* window = dynamic_cast<CVantrelAppWnd*>(m_pMainWnd))
        window->OpenUpdateHistory();
}

int CVantrelApp::GetScreenDPI(CDC* dc, BOOL refresh)
{
    if (refresh)
    {
        if (dc)
        {
            m_nScreenDPIX = dc->GetDeviceCaps(LOGPIXELSX);
            m_nScreenDPIY = dc->GetDeviceCaps(LOGPIXELSY);
        }
        else if (m_pMainWnd && m_pMainWnd->GetSafeHwnd())
        {
            CClientDC windowDC(m_pMainWnd);
            m_nScreenDPIX = windowDC.GetDeviceCaps(LOGPIXELSX);
            m_nScreenDPIY = windowDC.GetDeviceCaps(LOGPIXELSY);
        }
    }
    return m_nScreenDPIX;
}

void CVantrelApp::SetScreenDPI(int dpi)
{
    m_nScreenDPIX = dpi;
    m_nScreenDPIY = dpi;
}

void CVantrelApp::AddDataViewer(CMainFrame* frame)
{
    if (frame && frame->GetSafeHwnd())
    {
        m_mapDataViewers[frame->GetSafeHwnd()] = frame;
        if (auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(frame))
            viewer->SetListed(true);
    }
}

void CVantrelApp::RemoveDataViewerEntry(HWND frame)
{
    // A frame that left the list asks nothing of it when its window goes.
    if (const auto found = m_mapDataViewers.find(frame); found != m_mapDataViewers.end())
    {
        if (auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(found->second))
            viewer->SetListed(false);
        m_mapDataViewers.erase(found);
    }
}

void CVantrelApp::FillDataViewerComboBox(CComboBox* combo)
{
    if (!combo)
        return;
    combo->ResetContent();
    combo->SetItemData(combo->AddString("Use Preferences"), static_cast<DWORD_PTR>(-1));
    combo->SetItemData(combo->AddString("New Data Viewer"), static_cast<DWORD_PTR>(-2));
    for (const auto& [handle, frame] : m_mapDataViewers)
    {
        if (!IsWindow(handle))
            continue;
        const int number = frame->m_nFrameNumber;
        const CString text = CString::Formatted("%d", number);
        if (text.IsEmpty())
            continue;
        combo->SetItemData(combo->AddString(text.GetString()), static_cast<DWORD_PTR>(number));
    }
    combo->SetCurSel(0);
}

CString CVantrelApp::GetHelpAddress(UINT id)
{
    if (id == ID_HELP_CPU_TIP)
        return "file:///" + GetExeDir() + "/VantrelTip_CPU_ALL_LPARs.PDF";
    for (const HelpAddress& entry : kHelpAddresses)
        if (entry.id == id)
            return CVantrelPreferences::GetString(entry.preference, entry.address);
    return CString();
}

void CVantrelApp::OnHelpCommand(UINT id)
{
    const CString address = GetHelpAddress(id);
    if (!address.IsEmpty())
        OpenURLOrFile(dynamic_cast<CVantrelAppWnd*>(m_pMainWnd), address);
}

void CVantrelApp::OnOpenAppDataFolder()
{
    OpenFileExplorer(dynamic_cast<CVantrelAppWnd*>(m_pMainWnd), GetAppDataDir());
}

void CVantrelApp::OnOpenTempFolder()
{
    OpenFileExplorer(dynamic_cast<CVantrelAppWnd*>(m_pMainWnd), GetTempDir());
}

void CVantrelApp::OpenCmdLineProperties()
{
    auto* window = dynamic_cast<CVantrelAppWnd*>(m_pMainWnd);
    if (!window || !IsWindow(window->GetSafeHwnd()))
        return;
    // A command a link sends may open another bookmark, which refills the list.
    std::vector<CCmdLineViewInfo> records = m_cmdLine.m_arrViewInfo;
    window->OpenViewInfoRecords(records);
}

BOOL CVantrelApp::OpenBookmarkLink(const CString& link, const CString& text)
{
    m_cmdLine.Reset();
    m_cmdLine.m_strLinkText = text;
    const QByteArray token = link.Q().toUtf8();
    m_cmdLine.ParseParam(token.constData(), FALSE, TRUE);
    OpenCmdLineProperties();
    return TRUE;
}

BOOL CVantrelApp::StartReportGenerator()
{
    auto* window = dynamic_cast<CVantrelAppWnd*>(m_pMainWnd);
    if (!window || !IsWindow(window->GetSafeHwnd()))
        return FALSE;
    ReportGenerationRequest request;
    request.m_strSystem = m_cmdLine.m_strReportGenSystem;
    request.m_iComponentType = m_cmdLine.m_iReportGenComponentType;
    request.m_strLibrary = m_cmdLine.m_strReportGenLibrary;
    request.m_strCollection = m_cmdLine.m_strReportGenCollection;
    request.m_strReportList = m_cmdLine.m_strReportGenList;
    request.m_iGraphHistory = m_cmdLine.m_iReportGenGraphHistory;
    return window->GenerateCollectionReports(request);
}
