#include "PopupChooser.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// One queued choice. Its timer steps hold it by shared pointer; the list below holds
// it weakly, so the states' destructor and the case's end can cancel it.
struct PendingChoice
{
    UINT command = 0;
    PopupItemStates* states = nullptr;
    bool cancelled = false;
};

std::vector<std::weak_ptr<PendingChoice>>& PendingChoices()
{
    static std::vector<std::weak_ptr<PendingChoice>> pending;
    return pending;
}

std::shared_ptr<PendingChoice> NewChoice(UINT command, PopupItemStates* states)
{
    auto& pending = PendingChoices();
    std::erase_if(pending, [](const std::weak_ptr<PendingChoice>& p) { return p.expired(); });
    auto choice = std::make_shared<PendingChoice>();
    choice->command = command;
    choice->states = states;
    pending.push_back(choice);
    return choice;
}

void CancelChoices(const PopupItemStates* states)
{
    for (const auto& weak : PendingChoices())
    {
        if (auto choice = weak.lock(); choice && (!states || choice->states == states))
        {
            choice->cancelled = true;
            choice->states = nullptr;
        }
    }
}

// Cancels at each case's end what the case left waiting.
class CaseEndCancel : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { CancelPendingPopupChoices(); }
};

[[maybe_unused]] const bool g_listenerAdded = []
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaseEndCancel);
    return true;
}();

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

void ChooseInActivePopup(const std::shared_ptr<PendingChoice>& choice, int depth)
{
    if (choice->cancelled)
        return;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return;
    const UINT command = choice->command;
    PopupItemStates* states = choice->states;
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
        QTimer::singleShot(0, [choice, depth] { ChooseInActivePopup(choice, depth + 1); });
        return;
    }
    choice->cancelled = true; // done: nothing of it runs again
    if (!chosen || !chosen->isEnabled())
    {
        CloseEveryPopup();
        return;
    }
    menu->setActiveAction(chosen);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &press);
}

void ChooseWhenShown(const std::shared_ptr<PendingChoice>& choice, int attempts)
{
    QTimer::singleShot(10,
                       [choice, attempts]
                       {
                           if (choice->cancelled)
                               return;
                           if (qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                               ChooseInActivePopup(choice, 0);
                           else if (attempts > 0)
                               ChooseWhenShown(choice, attempts - 1);
                       });
}
} // namespace

PopupItemStates::~PopupItemStates()
{
    CancelChoices(this);
}

void ChooseFromNextPopup(UINT command, PopupItemStates* states)
{
    auto choice = NewChoice(command, states);
    // A menu whose items are read from the host shows after the first turn of the loop.
    QTimer::singleShot(0,
                       [choice]
                       {
                           if (qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                               ChooseInActivePopup(choice, 0);
                           else
                               ChooseWhenShown(choice, 3000);
                       });
}

void ChooseFromPopupWhenShown(UINT command, PopupItemStates* states, int attempts)
{
    ChooseWhenShown(NewChoice(command, states), attempts);
}

void CancelPendingPopupChoices()
{
    CancelChoices(nullptr);
}
