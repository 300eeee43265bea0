#include "TopmostWindow.h"

#include "WindowWidget.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace platform
{
namespace
{
QWindow* NativeWindowOf(HWND hWnd)
{
    QWidget* widget = WidgetOfWindow(hWnd);
    return widget ? widget->window()->windowHandle() : nullptr;
}
} // namespace

BOOL SetWindowTopmost(HWND hWnd, BOOL topmost)
{
    QWindow* window = NativeWindowOf(hWnd);
    if (!window)
        return FALSE;
    // The window's own flag, not the widget's: a widget's new flags recreate and hide it.
    window->setFlag(Qt::WindowStaysOnTopHint, topmost != FALSE);
    return TRUE;
}

BOOL IsWindowTopmost(HWND hWnd)
{
    QWindow* window = NativeWindowOf(hWnd);
    return window && window->flags().testFlag(Qt::WindowStaysOnTopHint);
}

CTopmostScope::CTopmostScope(HWND hWnd) : m_hWnd(hWnd)
{
    if (!IsWindowTopmost(hWnd))
        m_bRaised = SetWindowTopmost(hWnd, TRUE);
}

CTopmostScope::~CTopmostScope()
{
    if (m_bRaised)
        SetWindowTopmost(m_hWnd, FALSE);
}
} // namespace platform
