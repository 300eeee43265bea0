#include "MainWindowGeometry.h"

#include <algorithm>

RECT FitMainWindowRect(const RECT& window, const RECT& workArea)
{
    const LONG areaWidth = std::max<LONG>(workArea.right - workArea.left, 1);
    const LONG areaHeight = std::max<LONG>(workArea.bottom - workArea.top, 1);
    const LONG width = std::min(std::max<LONG>(window.right - window.left, kMainWindowMinWidth), areaWidth);
    const LONG height = std::min(std::max<LONG>(window.bottom - window.top, kMainWindowMinHeight), areaHeight);
    // A window that was grown keeps its centre where it can.
    LONG left = window.left - (width - (window.right - window.left)) / 2;
    LONG top = window.top - (height - (window.bottom - window.top)) / 2;
    left = std::clamp(left, workArea.left, workArea.right - width);
    top = std::clamp(top, workArea.top, workArea.bottom - height);
    return RECT{left, top, left + width, top + height};
}
