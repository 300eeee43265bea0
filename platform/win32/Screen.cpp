#include "Screen.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <atomic>

namespace platform
{
namespace
{
RECT ToRect(const QRect& r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

class QtScreenService final : public IScreenService
{
public:
    RECT Desktop() override
    {
        QScreen* screen = Primary();
        return screen ? ToRect(screen->geometry()) : RECT{0, 0, 1024, 768};
    }
    RECT WorkArea() override
    {
        QScreen* screen = Primary();
        return screen ? ToRect(screen->availableGeometry()) : RECT{0, 0, 1024, 768};
    }
    std::vector<MonitorInfo> Monitors() override
    {
        std::vector<MonitorInfo> monitors;
        QScreen* primary = Primary();
        for (QScreen* screen : QGuiApplication::screens())
            monitors.push_back(MonitorInfo{ToRect(screen->geometry()), ToRect(screen->availableGeometry()), screen == primary});
        if (monitors.empty())
            monitors.push_back(MonitorInfo{Desktop(), WorkArea(), true});
        return monitors;
    }
    int LogicalDpiX() override
    {
        QScreen* screen = Primary();
        return screen ? static_cast<int>(screen->logicalDotsPerInchX() + 0.5) : 96;
    }
    int LogicalDpiY() override
    {
        QScreen* screen = Primary();
        return screen ? static_cast<int>(screen->logicalDotsPerInchY() + 0.5) : 96;
    }

private:
    static QScreen* Primary() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr; }
};

QtScreenService g_qtScreen;
std::atomic<IScreenService*> g_screen{&g_qtScreen};
} // namespace

void SetScreenService(IScreenService* service) { g_screen.store(service ? service : &g_qtScreen); }
IScreenService& Screen() { return *g_screen.load(); }
} // namespace platform

int GetSystemMetrics(int index)
{
    const RECT desktop = platform::Screen().Desktop();
    switch (index)
    {
    case SM_CXSCREEN:
        return desktop.right - desktop.left;
    case SM_CYSCREEN:
        return desktop.bottom - desktop.top;
    case SM_CMONITORS:
        return static_cast<int>(platform::Screen().Monitors().size());
    default:
        return 0;
    }
}
