#include "PopupChooser.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

void ChooseFromNextPopup(UINT command, PopupItemStates* states)
{
    QTimer::singleShot(0,
                       [command, states]
                       {
                           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           if (!menu)
                               return;
                           QAction* chosen = nullptr;
                           for (QAction* action : menu->actions())
                           {
                               if (!action->data().isValid())
                                   continue;
                               const UINT id = action->data().toUInt();
                               if (states)
                               {
                                   states->enabled[id] = action->isEnabled();
                                   states->checked[id] = action->isChecked();
                               }
                               if (id == command)
                                   chosen = action;
                           }
                           if (!chosen || !chosen->isEnabled())
                           {
                               menu->close();
                               return;
                           }
                           menu->setActiveAction(chosen);
                           QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                           QApplication::sendEvent(menu, &press);
                       });
}
