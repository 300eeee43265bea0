// The installer's entry point.
#include "InstallStatusDlg.h"
#include "InstallThreadWorker.h"
#include "InstallWizardSheet.h"
#include "InstallWizardSheetDlg.h"
#include "InstallerPages.h"
#include "VantrelErrorDlg.h"
#include "VantrelSetupApp.h"

#include <QtWidgets/QApplication>

// The process's one application object.
CVantrelSetupApp theApp;

int main(int argc, char* argv[])
{
    // The program scales by its own formulas.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    theApp.AttachToEventLoop();
    CInstallWizardSheetDlg::RegisterAsWizardDialog();
    RegisterInstallerPages();
    CInstallStatusDlg::RegisterAsStatusDialog();
    CInstallThreadWorker::Register();
    CVantrelErrorDlg::Register();
    const BOOL started = theApp.InitInstance();
    const int exitCode = theApp.ExitInstance();
    if (!started)
        return 1;
    // A run that left a row in error fails the program.
    return exitCode ? exitCode : CInstallWizardSheet::GetRunExitCode();
}
