#include "Screen.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QStyleHints>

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
// Windows' defaults; the lines follow the desktop's setting unless a test set its own.
constexpr int kDesktopSetting = -2;
std::atomic<int> g_wheelLines{kDesktopSetting};
std::atomic<int> g_wheelCharacters{kDesktopSetting};
} // namespace

void SetScreenService(IScreenService* service) { g_screen.store(service ? service : &g_qtScreen); }
IScreenService& Screen() { return *g_screen.load(); }

void SetWheelScrollSettings(int lines, int characters)
{
    g_wheelLines.store(lines < -1 ? kDesktopSetting : lines);
    g_wheelCharacters.store(characters < -1 ? kDesktopSetting : characters);
}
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
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CXVSCROLLARROW:
    case SM_CXHSCROLL:
    case SM_CYSMCAPTION:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXSIZEFRAME:
    case SM_CYSIZEFRAME:
    case SM_CXPADDEDBORDER:
        return 4;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYMENU:
        return 20;
    case SM_CXSIZE:
        return 36;
    case SM_CYSIZE:
        return 22;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    default:
        return 0;
    }
}

BOOL SystemParametersInfo(UINT action, UINT, PVOID pvParam, UINT)
{
    if (!pvParam)
        return FALSE;
    auto* value = static_cast<UINT*>(pvParam);
    switch (action)
    {
    case SPI_GETWHEELSCROLLLINES:
    {
        int lines = platform::g_wheelLines.load();
        if (lines == platform::kDesktopSetting)
            lines = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                        ? QGuiApplication::styleHints()->wheelScrollLines()
                        : 3;
        *value = static_cast<UINT>(lines);
        return TRUE;
    }
    case SPI_GETWHEELSCROLLCHARS:
    {
        const int characters = platform::g_wheelCharacters.load();
        *value = static_cast<UINT>(characters == platform::kDesktopSetting ? 3 : characters);
        return TRUE;
    }
    default:
        return FALSE;
    }
}
