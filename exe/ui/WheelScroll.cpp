#include "WheelScroll.h"

#include "VantrelPreferences.h"

#include "CRect.h"
#include "CWnd.h"
#include "Screen.h"

#include <cstdlib>

namespace
{
constexpr int kWheelDelta = 120;
constexpr int kFewSteps = 6;

bool IsShown(const CWnd& window, LONG bar, RECT* rect)
{
    SCROLLBARINFO info;
    if (!window.GetScrollBarInfo(bar, &info) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE))
        return false;
    if (rect)
        *rect = info.rcScrollBar;
    return true;
}
} // namespace

WheelScroll ComputeWheelScroll(bool richEdit, short delta, bool horizontal, int lines, int characters, int speed)
{
    WheelScroll scroll;
    scroll.horizontal = horizontal;
    scroll.forward = delta < 0;
    const int notches = std::abs(static_cast<int>(delta)) / kWheelDelta;
    if (lines == -1)
    {
        scroll.page = true;
        scroll.steps = 1;
        return scroll;
    }
    if (richEdit)
    {
        scroll.steps = notches * (horizontal ? characters : lines) * speed;
        return scroll;
    }
    const int wanted = (horizontal ? characters : lines) * notches;
    scroll.steps = (wanted < kFewSteps ? 1 : wanted / 3) * speed;
    return scroll;
}

bool WheelScrollsHorizontally(const CWnd& window, POINT screen)
{
    RECT horizontalBar{0, 0, 0, 0};
    const bool horizontal = IsShown(window, OBJID_HSCROLL, &horizontalBar);
    if (horizontal && CRect(horizontalBar).PtInRect(screen))
        return true;
    return horizontal && !IsShown(window, OBJID_VSCROLL, nullptr);
}

WheelScroll WheelScrollAt(const CWnd& control, bool richEdit, short delta, POINT screen)
{
    const bool horizontal = WheelScrollsHorizontally(control, screen);
    UINT lines = 3;
    UINT characters = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    SystemParametersInfo(SPI_GETWHEELSCROLLCHARS, 0, &characters, 0);
    return ComputeWheelScroll(richEdit, delta, horizontal, static_cast<int>(lines), static_cast<int>(characters),
                              CVantrelPreferences::GetMouseWheelSpeed(horizontal ? TRUE : FALSE));
}

void ScrollByWheel(CWnd& control, bool richEdit, short delta, POINT screen)
{
    const WheelScroll scroll = WheelScrollAt(control, richEdit, delta, screen);
    const UINT message = scroll.horizontal ? WM_HSCROLL : WM_VSCROLL;
    const UINT request =
        scroll.page ? (scroll.forward ? SB_PAGEDOWN : SB_PAGEUP) : (scroll.forward ? SB_LINEDOWN : SB_LINEUP);
    const HWND hWnd = control.GetSafeHwnd();
    for (int i = 0; i < scroll.steps && IsWindow(hWnd); ++i)
        control.SendMessage(message, MAKEWPARAM(static_cast<WORD>(request), 0), 0);
}
