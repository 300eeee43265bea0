#pragma once
// The Qt widget behind a registered window, for code that paints or captures a window
// by its handle. A window object whose receiver also implements IWidgetWindow exposes
// its widget this way.
#include "Win32Types.h"

class QWidget;

namespace platform
{
class IWidgetWindow
{
public:
    virtual ~IWidgetWindow() = default;
    virtual QWidget* WindowWidget() const = 0;
};

// The widget of a live window on the calling thread, or null (no window, another
// thread's window, or a window without a widget).
QWidget* WidgetOfWindow(HWND hWnd);
// True when the window's widget (or a child of it) has the keyboard focus.
bool WindowHasFocus(HWND hWnd);
} // namespace platform
