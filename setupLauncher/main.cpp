// The launcher's entry point.
#include "SetupLauncherApp.h"

#include <QtWidgets/QApplication>

CSetuplauncherApp theApp;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    theApp.InitInstance();
    return theApp.ExitInstance();
}
