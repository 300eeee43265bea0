#pragma once
// Runs a dialog modally and applies a test's step once the dialog has initialised;
// a dialog still up after the step is ended by a click on Cancel.
#include "PumpUntil.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <functional>

// A real click on the dialog's control of that id.
template <class Dialog> void ClickDialogControl(Dialog& dialog, UINT id)
{
    QWidget* control = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// The step waits on a polling timer inside the dialog's own loop, not in a nested wait: a
// dialog whose initialisation pumps events finishes it first. A dialog that ends before it
// shows returns at once, and the step never runs.
template <class Dialog> INT_PTR RunModalWithStep(Dialog& dialog, const std::function<void(Dialog&)>& step)
{
    bool done = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         if (done || !dialog.m_bInitDone || !dialog.GetSafeHwnd())
                             return;
                         done = true;
                         step(dialog);
                         if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                             ClickDialogControl(dialog, IDCANCEL);
                     });
    watch.start();
    return dialog.DoModal();
}
