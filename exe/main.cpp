// The workbench's entry point.
#include "VantrelApp.h"

#include "CatalogueCodeTexts.h"
#include "ConfirmDialogPrompt.h"
#include "ConnectionDialogRunner.h"
#include "Globals.h"
#include "HostLayer.h"
#include "ODBCCaches.h"
#include "ODBCDataManager.h"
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

// The process's one application object.
CVantrelApp theApp;

int main(int argc, char* argv[])
{
    // The program scales by its own formulas.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallSignonDialogs();
    InstallConfirmDialog();
    InstallFontDialog();
    CSqlDataManagerFactory::Install();
    CCatalogueCodeTexts::Install();
    InstallHostLayer();
    InstallReportDefinitions();
    InstallConnectionDialogs();
    CVantrelProgressWnd::Install();
    InstallWizSheetWindows();
    SetSessionTextSource(&CVantrelRPCMgr::GetConnectionText);
    LoadClientJobOptions();
    if (!theApp.InitInstance())
        return 1;
    std::printf("Vantrel started; log file %s\n", g_strLogFilePath.GetString());
    std::fflush(stdout);
    // The main window's close ends the loop.
    if (theApp.m_pMainWnd && IsWindow(theApp.m_pMainWnd->GetSafeHwnd()))
        application.exec();
    const int rc = theApp.ExitInstance();
    FreeODBCCaches();
    return rc;
}
