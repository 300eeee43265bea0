// The workbench's entry point.
#include "VantrelApp.h"

#include "HeadlessChecks.h"
#include "SignonPrompt.h"
#include "VantrelAppWnd.h"

#include "CatalogueCodeTexts.h"
#include "ConfirmDialogPrompt.h"
#include "ConnectionDialogRunner.h"
#include "Globals.h"
#include "HostLayer.h"
#include "ODBCCaches.h"
#include "ODBCDataManager.h"
#include "RemoteCommandQueue.h"
#include "ReportDefinitionServices.h"
#include "SignonDialogPrompt.h"
#include "SqlDataManagerFactory.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelFontDlg.h"
#include "VantrelProgressWnd.h"
#include "VantrelRPCMgr.h"
#include "VantrelWizSheetView.h"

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
    const bool headless = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A run against one system: its sign-on password comes in a file that is read and deleted.
    const CString system = OptionValue(argc, argv, "--system");
    const CString passwordFile = OptionValue(argc, argv, "--password-file");
    QApplication application(argc, argv);
    InstallSignonDialogs();
    // Without a display nobody can answer a question: each one takes its No.
    if (!headless)
        InstallConfirmDialog();
    InstallFontDialog();
    CSqlDataManagerFactory::Install();
    CCatalogueCodeTexts::Install();
    InstallHostLayer();
    CRemoteCommandQueue::Install();
    InstallReportDefinitions();
    InstallConnectionDialogs();
    CVantrelProgressWnd::Install();
    InstallWizSheetWindows();
    SetSessionTextSource(&CVantrelRPCMgr::GetConnectionText);
    if (!theApp.InitInstance())
        return 1;
    std::printf("Vantrel started; log file %s\n", g_strLogFilePath.GetString());
    std::fflush(stdout);
    auto* window = dynamic_cast<CVantrelAppWnd*>(theApp.m_pMainWnd);
    int checks = 0;
    if (window && !system.IsEmpty() && !passwordFile.IsEmpty())
    {
        CString error;
        if (!CHeadlessChecks::TakePasswordFile(*window, system, passwordFile, error))
        {
            std::printf("Sign-on: FAILED %s\n", error.GetString());
            checks = 1;
        }
    }
    if (headless && !system.IsEmpty())
    {
        // Nobody can answer a sign-on dialog here: a missing password fails the check.
        RegisterSignonPrompt(nullptr);
        if (checks == 0)
            checks = CHeadlessChecks::Run(*window, system);
    }
    else if (window && IsWindow(window->GetSafeHwnd()) && !headless)
    {
        // The main window's close ends the loop.
        application.exec();
    }
    const int rc = theApp.ExitInstance() != 0 ? 1 : checks;
    FreeODBCCaches();
    return rc;
}
