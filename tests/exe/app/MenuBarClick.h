#pragma once
// A click on a frame's menu bar item of that text and, once its pop-up shows, a click on
// the command's entry: TRUE when an enabled entry was clicked.
#include "CMFCMenuBar.h"
#include "CMFCToolBarMenuButton.h"
#include "MainFrm.h"
#include "PumpUntil.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

// Stops a pending popup click when the scope that waits for it ends, so that a click that
// never came cannot fire in a later menu or write to the caller's gone flag.
class PopupClickGuard
{
public:
    explicit PopupClickGuard(QTimer* poll) : m_poll(poll) {}
    PopupClickGuard(PopupClickGuard&& other) noexcept : m_poll(other.m_poll) { other.m_poll = nullptr; }
    PopupClickGuard(const PopupClickGuard&) = delete;
    PopupClickGuard& operator=(const PopupClickGuard&) = delete;
    PopupClickGuard& operator=(PopupClickGuard&&) = delete;
    ~PopupClickGuard()
    {
        if (m_poll)
        {
            m_poll->stop();
            m_poll->deleteLater();
        }
    }

private:
    QPointer<QTimer> m_poll;
};

inline bool ClickMenuBarCommand(CMainFrame& frame, const CString& menu, UINT command)
{
    CMFCMenuBar* bar = frame.m_Impl.GetMenuBar();
    if (!bar)
        return false;
    int index = -1;
    for (int i = 0; i < bar->GetCount(); ++i)
        if (bar->GetItemText(i) == menu)
            index = i;
    if (index < 0)
        return false;
    bool clicked = false;
    auto* clicker = new QTimer;
    clicker->setInterval(20);
    QObject::connect(clicker, &QTimer::timeout,
                     [clicker, command, &clicked]
                     {
                         auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         if (!popup || !popup->isVisible())
                             return;
                         for (QAction* action : popup->actions())
                         {
                             if (!action->data().isValid() || action->data().toUInt() != command)
                                 continue;
                             clicker->stop();
                             clicker->deleteLater();
                             clicked = action->isEnabled();
                             const QRect at = popup->actionGeometry(action);
                             QTest::mouseMove(popup, at.center());
                             QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, at.center());
                             return;
                         }
                     });
    clicker->start();
    const PopupClickGuard pending(clicker);
    const CRect item = bar->GetMenuItem(index)->Rect();
    QTest::mouseClick(bar->GetWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(item.CenterPoint().x, item.CenterPoint().y));
    return PumpUntil([&] { return clicked; });
}

// In the popup menus that open next, a click on the submenu of that text, then on the
// command: TRUE once an enabled entry was clicked. The click is pending while the guard lives.
[[nodiscard]] inline PopupClickGuard ClickSubmenuCommandWhenShown(const QString& submenu, UINT command, bool* clicked)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, submenu, command, clicked]
                     {
                         auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         if (!popup || !popup->isVisible())
                             return;
                         for (QAction* action : popup->actions())
                         {
                             const bool isCommand = action->data().isValid() && action->data().toUInt() == command;
                             const bool opens = action->menu() && action->text().remove('&') == submenu &&
                                                !action->menu()->isVisible();
                             if (!isCommand && !opens)
                                 continue;
                             const QRect at = popup->actionGeometry(action);
                             QTest::mouseMove(popup, at.center());
                             QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, at.center());
                             if (isCommand)
                             {
                                 *clicked = action->isEnabled();
                                 poll->stop();
                                 poll->deleteLater();
                             }
                             return;
                         }
                     });
    poll->start();
    return PopupClickGuard(poll);
}

// A click on the frame's menu bar item of that text, then on its submenu and the command in
// it: TRUE once an enabled entry was clicked; the pop-ups have closed by the return.
inline bool ClickMenuBarSubmenuCommand(CMainFrame& frame, const CString& menu, const QString& submenu, UINT command)
{
    CMFCMenuBar* bar = frame.m_Impl.GetMenuBar();
    int index = -1;
    for (int i = 0; bar && i < bar->GetCount(); ++i)
        if (bar->GetItemText(i) == menu)
            index = i;
    if (index < 0)
        return false;
    bool clicked = false;
    const PopupClickGuard submenuClick = ClickSubmenuCommandWhenShown(submenu, command, &clicked);
    const CRect item = bar->GetMenuItem(index)->Rect();
    QTest::mouseClick(bar->GetWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(item.CenterPoint().x, item.CenterPoint().y));
    const bool chosen = PumpUntil([&] { return clicked; }, 15000);
    PumpUntil([] { return !QApplication::activePopupWidget(); }, 5000);
    return chosen;
}
