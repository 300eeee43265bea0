// A second run of the workbench for the session-history tests, writing its session the way
// the program does: the session named by the program's start (build and start time), its
// log written by the program's log and its tab previews saved by the program's capture.
//   vantrel_session_writer <build> <width> <height> <title>...
// saves one tab preview of a window of that size per title, numbered from 1, and prints
// the session id on its standard output.
#include "AppLog.h"
#include "CWnd.h"
#include "LocalFileHelpers.h"
#include "MessageCore.h"
#include "TextVariables.h"
#include "Workstation.h"

#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    platform::InitializeMessageCore();
    if (argc < 5)
        return 2;
    const CString logPath = CVantrelLog::StartSession(GetAppDataDir(), argv[1]);
    VANTREL_LOG("InitInstance - start " + logPath, LOG_DEBUG, "CVantrelApp::InitInstance");
    CWnd window;
    if (!window.CreateEx(0, nullptr, argv[4], WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                         CRect(0, 0, std::atoi(argv[2]), std::atoi(argv[3])), nullptr, 0))
        return 3;
    int failed = 0;
    for (int i = 4; i < argc; ++i)
    {
        window.SetWindowText(argv[i]);
        failed += SaveTabPreview(window.GetSafeHwnd(), argv[i], i - 3) ? 0 : 1;
    }
    window.DestroyWindow();
    VANTREL_LOG("ExitInstance", LOG_DEBUG, "CVantrelApp::ExitInstance");
    CVantrelLog::Close();
    std::printf("%s\n", g_strSessionStamp.GetString());
    return failed == 0 ? 0 : 4;
}
