#include "WindowWidget.h"

#include "MessageCore.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace platform
{
QWidget* WidgetOfWindow(HWND hWnd)
{
    if (!IsWindow(hWnd) || GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId())
        return nullptr;
    auto* window = dynamic_cast<IWidgetWindow*>(GetWindowTarget(hWnd));
    return window ? window->WindowWidget() : nullptr;
}

bool WindowHasFocus(HWND hWnd)
{
    QWidget* widget = WidgetOfWindow(hWnd);
    QWidget* focus = QApplication::focusWidget();
    return widget && focus && (focus == widget || widget->isAncestorOf(focus));
}
} // namespace platform
