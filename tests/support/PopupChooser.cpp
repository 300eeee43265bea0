#include "PopupChooser.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

namespace
{
bool HoldsCommand(const QMenu* menu, UINT command)
{
    for (QAction* action : menu->actions())
    {
        if (action->menu() && HoldsCommand(action->menu(), command))
            return true;
        if (action->data().isValid() && action->data().toUInt() == command)
            return true;
    }
    return false;
}

void CloseEveryPopup()
{
    for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
    {
        if (!popup->close())
            break;
    }
}

void ChooseInActivePopup(UINT command, PopupItemStates* states, int depth)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return;
    QAction* chosen = nullptr;
    QAction* submenu = nullptr;
    for (QAction* action : menu->actions())
    {
        if (action->menu() && !submenu && HoldsCommand(action->menu(), command))
            submenu = action;
        if (!action->data().isValid())
            continue;
        const UINT id = action->data().toUInt();
        if (states)
        {
            states->enabled[id] = action->isEnabled();
            states->checked[id] = action->isChecked();
            states->texts[id] = action->text().toStdString();
            if (action->font().bold())
                states->defaultItem = id;
        }
        if (id == command)
            chosen = action;
    }
    // A command of a submenu: the submenu opens (its items get their states), then the
    // choice goes on in it.
    if (!chosen && submenu && submenu->isEnabled() && depth < 8)
    {
        menu->setActiveAction(submenu);
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(menu, &right);
        QTimer::singleShot(0, [command, states, depth] { ChooseInActivePopup(command, states, depth + 1); });
        return;
    }
    if (!chosen || !chosen->isEnabled())
    {
        CloseEveryPopup();
        return;
    }
    menu->setActiveAction(chosen);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &press);
}
} // namespace

void ChooseFromNextPopup(UINT command, PopupItemStates* states)
{
    QTimer::singleShot(0, [command, states] { ChooseInActivePopup(command, states, 0); });
}

void ChooseFromPopupWhenShown(UINT command, PopupItemStates* states, int attempts)
{
    QTimer::singleShot(10,
                       [command, states, attempts]
                       {
                           if (qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                               ChooseInActivePopup(command, states, 0);
                           else if (attempts > 0)
                               ChooseFromPopupWhenShown(command, states, attempts - 1);
                       });
}
