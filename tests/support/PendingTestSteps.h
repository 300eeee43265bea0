#pragma once
// The timers of test steps still waiting for their window. A test that gave up on one
// cancels them, and so does the end of every case, so that a later window never runs a
// step that holds an ended case's locals.
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

// A step's timer goes in here as a child; before the step runs it leaves, as a step may
// end its case.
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
