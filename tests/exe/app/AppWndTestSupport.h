#pragma once
// The main window as the tests make it: a real frame from the program's resource
// library, loaded without its connection list.
#include "MessageRouting.h"
#include "ResourceLibrary.h"
#include "VantrelApp.h"
#include "VantrelAppWnd.h"
#include "WinApp.h"

#include <QtCore/QCoreApplication>

inline bool OpenTestAppWnd(CVantrelAppWnd& window)
{
    static const bool loaded = []
    {
        QString error;
        const bool ok =
            resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error);
        if (!ok)
            qWarning("%s", qPrintable(error));
        // As the program's start-up does: a posted record whose window went finds its deleter.
        InstallMessageRouting();
        return ok;
    }();
    // The frame's creation reads the application's registry key, as in the program.
    static CWinAppEx* const application = []
    {
        CWinAppEx* app = AfxGetApp() ? nullptr : new CWinAppEx;
        if (app)
            app->SetRegistryKey("KVD.Vantrel");
        return app;
    }();
    (void)application;
    return loaded && window.Display(1);
}

// The program's application object, so that the main window starts its workers as in the
// program: made once per test binary and kept until exit, as the frames reach it.
inline CVantrelApp& ProgramTestApp()
{
    static CVantrelApp* const app = []
    {
        auto* created = new CVantrelApp;
        created->SetRegistryKey("KVD.Vantrel");
        return created;
    }();
    return *app;
}
