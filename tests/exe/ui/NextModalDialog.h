#pragma once
// Runs a test's step on the next modal window of that class once it is ready, from inside
// its modal loop (polled, so that the loop that shows it is not held up).
#include "CWnd.h"
#include "PendingTestSteps.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <functional>

template <class Dialog>
void OnNextModal(std::function<bool(Dialog&)> ready, std::function<void(Dialog&)> step)
{
    CancelPendingModalStepsAtEachCaseEnd();
    auto* poll = new QTimer(&PendingModalSteps());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, ready, step]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         auto* dialog = modal ? dynamic_cast<Dialog*>(CWnd::FromWidget(modal)) : nullptr;
                         if (!dialog || !ready(*dialog))
                             return;
                         poll->stop();
                         // Off the pending list before the step: a step may end its test.
                         poll->setParent(nullptr);
                         poll->deleteLater();
                         step(*dialog);
                     });
    poll->start();
}
