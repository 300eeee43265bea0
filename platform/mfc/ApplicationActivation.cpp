#include "ApplicationActivation.h"

#include "CWnd.h"
#include "TopLevelWindows.h"

#include <QtWidgets/QApplication>

namespace
{
bool g_bActivationWatched = false;
bool g_bApplicationActive = false;

void SendActivateApp(bool active)
{
    if (active == g_bApplicationActive)
        return;
    g_bApplicationActive = active;
    // A handler may destroy windows: each one is checked before it is sent the message.
    std::vector<HWND> windows;
    for (CWnd* window : platform::TopLevelWindows())
        windows.push_back(window->GetSafeHwnd());
    for (HWND handle : windows)
        if (CWnd* window = CWnd::FromHandle(handle))
            window->SendMessage(WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}
} // namespace

namespace platform
{
void WatchApplicationActivation()
{
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (g_bActivationWatched || !application)
        return;
    g_bActivationWatched = true;
    g_bApplicationActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
    QObject::connect(application, &QGuiApplication::applicationStateChanged, application,
                     [](Qt::ApplicationState state) { SendActivateApp(state == Qt::ApplicationActive); });
    QObject::connect(application, &QObject::destroyed, [] { g_bActivationWatched = false; });
}

void NoteWindowActivation(bool activated)
{
    if (activated)
        SendActivateApp(true);
    else if (!QApplication::activeWindow())
        SendActivateApp(false);
}
} // namespace platform
