#pragma once
// Turns the Qt events of a window's widget (and of its inner widgets such as an item
// view's viewport) into the window's messages.
#include <QtCore/QObject>

class CWnd;
class QWidget;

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
