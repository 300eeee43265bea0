#pragma once
// Turns the Qt events of a window's widget (and of its inner widgets such as an item
// view's viewport) into the window's messages.
#include "Win32Types.h"

#include <QtCore/QObject>

class CWnd;
class QWidget;

namespace platform
{
// The MK_* flags of the mouse buttons and keys held.
UINT MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
} // namespace platform

class WidgetEventBridge final : public QObject
{
public:
    WidgetEventBridge(CWnd* window, QWidget* widget);
    void SetWindow(CWnd* window) { m_pWindow = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CWnd* m_pWindow;
    QWidget* m_pWidget;
};
