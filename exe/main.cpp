// The workbench's entry point.
#include "VantrelApp.h"

#include "HeadlessChecks.h"
#include "SignonPrompt.h"
#include "StartupSnapshot.h"
#include "VantrelAppWnd.h"

#include "CatalogueCodeTexts.h"
#include "CollectionPropertiesSheet.h"
#include "VantrelChangeUserDBDlg.h"
#include "VantrelFieldSelectionDlg.h"
#include "VantrelJobPairDlg.h"
#include "VantrelJobSummaryTimeDlg.h"
#include "VantrelPreferencesSheet.h"
#include "VantrelSearchCollectionsDlg.h"
#include "ConfirmDialogPrompt.h"
#include "ConnectionDialogRunner.h"
#include "FieldRegistry.h"
#include "FolderLinks.h"
#include "GraphDefinitions.h"
#include "GraphQuickViewInstall.h"
#include "Globals.h"
#include "HostLayer.h"
#include "InstallAnalysis.h"
#include "InstallKnowledgeBase.h"
#include "ODBCCaches.h"
#include "ODBCDataManager.h"
#include "RemoteCommandQueue.h"
#include "ReportGenerationRun.h"
#include "ReportDefinitionServices.h"
#include "SignonDialogPrompt.h"
#include "SqlDataManagerFactory.h"
#include "TreeViews.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelTreeDataView.h"
#include "ExplorerViews.h"
#include "GraphViews.h"
#include "JobWait.h"
#include "JobWaitAnalysisPrompts.h"
#include "SysColl.h"
#include "LiveWork.h"
#include "Search.h"
#include "Disk.h"
#include "HostActions.h"
#include "HostObjects.h"
#include "Minor.h"
#include "Partitions.h"
#include "SqlPerf.h"
#include "Trace.h"
#include "Transfer.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelFontDlg.h"
#include "VantrelProgressWnd.h"
#include "VantrelRPCMgr.h"
#include "VantrelReportPropSheet.h"
#include "VantrelWizSheetView.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The process's one application object.
CVantrelApp theApp;

namespace
{
// The value after the option, empty when the option is not given.
CString OptionValue(int argc, char* argv[], const char* option)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return CString(argv[i + 1]);
    return CString();
}
} // namespace

int main(int argc, char* argv[])
{
    // The program scales by its own formulas.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (noDisplay && platforms.isEmpty())
        platforms = "offscreen";
    else if (platforms.isEmpty())
        platforms = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "wayland;xcb";
    // A display that cannot be opened gives the run without a window, not an abort.
    if (!platforms.split(';').contains("offscreen"))
        platforms += ";offscreen";
    qputenv("QT_QPA_PLATFORM", platforms);
    // A run against one system: its sign-on password comes in a file that is read and deleted.
    const CString system = OptionValue(argc, argv, "--system");
    const CString passwordFile = OptionValue(argc, argv, "--password-file");
    // Test switches: after the checks, the window's state and a picture of it.
    const CString stateFile = OptionValue(argc, argv, "--test-state-file");
    const CString grabFile = OptionValue(argc, argv, "--test-grab-file");
    QApplication application(argc, argv);
    const QString platform = QGuiApplication::platformName();
    const bool headless = platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
    theApp.m_bInteractive = !headless;
    InstallSignonDialogs();
    // Without a display nobody can answer the sign-on dialog: from the unattended run on, a
    // sign-on without a saved password ends with its error instead of waiting for it.
    if (headless)
        RegisterSignonPrompt(nullptr);
    // Without a display nobody can answer a question: each one takes its No.
    if (!headless)
        InstallConfirmDialog();
    InstallFontDialog();
    CSqlDataManagerFactory::Install();
    InstallAnalysis();
    CCatalogueCodeTexts::Install();
    InstallHostLayer();
    CRemoteCommandQueue::Install();
    InstallReportDefinitions();
    InstallGraphDefinitions();
    InstallFolderReportLinks();
    CReportGenerationRun::Install();
    CVantrelPreferencesSheet::Install();
    CCollectionPropertiesSheet::Install();
    CVantrelChangeUserDBDlg::Install();
    CVantrelFieldSelectionDlg::Install();
    CVantrelJobPairDlg::Install();
    CVantrelSearchCollectionsDlg::Install();
    InstallConnectionDialogs();
    CFieldRegistry::RegisterResetHook();
    CVantrelProgressWnd::Install();
    CVantrelReportPropSheet::Install();
    InstallGraphQuickView();
    InstallWizSheetWindows();
    InstallTreeViews();
    RegisterTreeTableViewClass(RUNTIME_CLASS(CVantrelTreeDataView));
    InstallExplorerViews();
    InstallJobWait();
    InstallTrace();
    InstallSysColl();
    // After the trace's analysis prompts, which it passes the other routines on to.
    CVantrelJobSummaryTimeDlg::Install();
    // After the trace prompts, which take the prompt hook whole.
    JobWaitAnalysisPrompts::Install();
    InstallDisk();
    InstallMinor(&CVantrelAppWnd::GetBlinkPhase);
    InstallSqlPerf();
    InstallHostObjects();
    InstallHostActions();
    InstallTransfer();
    InstallPartitions();
    InstallGraphViews();
    InstallLiveWork();
    InstallSearch();
    InstallKnowledgeBase();
    SetSessionTextSource(&CVantrelRPCMgr::GetConnectionText);
    int checks = 0;
    // The sign-on comes before an unattended run, which the start itself carries out.
    theApp.m_fnWindowCreated = [&](CVantrelAppWnd& created)
    {
        CString error;
        if (!system.IsEmpty() && !passwordFile.IsEmpty() &&
            !CHeadlessChecks::TakePasswordFile(created, system, passwordFile, error))
        {
            std::printf("Sign-on: FAILED %s\n", error.GetString());
            checks = 1;
        }
    };
    if (!theApp.InitInstance())
        return 1;
    std::printf("Vantrel started; log file %s\n", g_strLogFilePath.GetString());
    std::fflush(stdout);
    auto* window = dynamic_cast<CVantrelAppWnd*>(theApp.m_pMainWnd);
    if (theApp.m_cmdLine.m_bReportGen)
    {
        std::printf("Report generation: %s\n", theApp.m_bReportGenResult ? "OK" : "FAILED");
        if (!theApp.m_bReportGenResult)
            checks = 1;
    }
    // An unattended run or a failed build check has closed the window already; after an
    // unattended run the checks are not repeated.
    const bool running = window && IsWindow(window->GetSafeHwnd()) && !theApp.m_cmdLine.m_bReportGen;
    if (running && headless && !system.IsEmpty())
    {
        // No sign-on dialog is registered here: a missing password fails the check.
        if (checks == 0)
            checks = CHeadlessChecks::Run(*window, system);
    }
    else if (running && !headless)
    {
        // With a display the same checks run, so that the list shows what the host told.
        if (checks == 0 && !system.IsEmpty())
        {
            checks = CHeadlessChecks::Run(*window, system);
            window->RefreshConnectionList();
        }
        if (!stateFile.IsEmpty() && !grabFile.IsEmpty())
        {
            CString error;
            if (!CStartupSnapshot::Write(*window, stateFile, grabFile, error))
                std::printf("State: FAILED %s\n", error.GetString());
            else if (!CStartupSnapshot::RewriteOnSignal(*window, stateFile, grabFile))
                std::printf("State: no rewrite on SIGUSR1\n");
            std::fflush(stdout);
        }
        // The main window's close ends the loop.
        if (IsWindow(window->GetSafeHwnd()))
            application.exec();
    }
    const int rc = theApp.ExitInstance() != 0 ? 1 : checks;
    FreeODBCCaches();
    return rc;
}
