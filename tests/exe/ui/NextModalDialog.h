#pragma once
// Runs a test's step on the next modal window of that class once it is ready, from inside
// its modal loop (polled, so that the loop that shows it is not held up).
#include "CWnd.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>

// The polls still waiting for their window; a test that gave up on one cancels them, so
// that a later window never runs a step that holds the ended test's locals.
inline QObject& PendingModalSteps()
{
    static QPointer<QObject> holder;
    if (!holder)
        holder = new QObject(qApp);
    return *holder;
}

inline void CancelPendingModalSteps()
{
    const QObjectList polls = PendingModalSteps().children();
    qDeleteAll(polls);
}

// Every case's end cancels what it left waiting, also where its fixture does not.
inline void CancelPendingModalStepsAtEachCaseEnd()
{
    struct CaseEnd : ::testing::EmptyTestEventListener
    {
        void OnTestEnd(const ::testing::TestInfo&) override { CancelPendingModalSteps(); }
    };
    static const bool added = []
    {
        ::testing::UnitTest::GetInstance()->listeners().Append(new CaseEnd);
        return true;
    }();
    (void)added;
}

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
