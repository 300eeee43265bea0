#pragma once
// A click on a frame's menu bar item of that text and, once its pop-up shows, a click on
// the command's entry: TRUE when an enabled entry was clicked.
#include "CMFCMenuBar.h"
#include "CMFCToolBarMenuButton.h"
#include "MainFrm.h"
#include "PumpUntil.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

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
    const CRect item = bar->GetMenuItem(index)->Rect();
    QTest::mouseClick(bar->GetWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(item.CenterPoint().x, item.CenterPoint().y));
    return PumpUntil([&] { return clicked; });
}

// In the popup menus that open next, a click on the submenu of that text, then on the
// command: TRUE once an enabled entry was clicked.
inline void ClickSubmenuCommandWhenShown(const QString& submenu, UINT command, bool* clicked)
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
}
