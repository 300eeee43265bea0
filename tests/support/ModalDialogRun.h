#pragma once
// Runs a dialog modally and applies a test's step once the dialog has initialised;
// a dialog still up after the step is ended by a click on Cancel.
#include "CWnd.h"
#include "PumpUntil.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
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
// shows returns at once, and the step never runs. With ready, the step also waits for it:
// an initialisation that waits on a host lets the timer run before it has finished.
template <class Dialog>
INT_PTR RunModalWithStep(Dialog& dialog, const std::function<void(Dialog&)>& step,
                         const std::function<bool(Dialog&)>& ready = nullptr)
{
    bool done = false;
    // Clicks give the focus only in the active window: the step waits for the dialog's
    // activation, which a loaded machine can deliver late, for a while at most.
    QElapsedTimer shown;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         if (done || !dialog.m_bInitDone || !dialog.GetSafeHwnd() || (ready && !ready(dialog)))
                             return;
                         if (!shown.isValid())
                             shown.start();
                         QWidget* window = dialog.GetWidget() ? dialog.GetWidget()->window() : nullptr;
                         if (window && !window->isActiveWindow() && !QApplication::activePopupWidget() &&
                             shown.elapsed() < 5000)
                             return;
                         done = true;
                         step(dialog);
                         if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                             ClickDialogControl(dialog, IDCANCEL);
                     });
    watch.start();
    return dialog.DoModal();
}

// Applies the step once to the first shown and initialised dialog of the class that a
// call made modal; a dialog still up after the step is ended by a click on Cancel.
// Whether a dialog was found. With ready, the step also waits for it (an initialisation
// that reads a host pumps events before it has finished).
template <class Dialog>
bool AnswerModalDuring(const std::function<void(Dialog&)>& step, const std::function<void()>& call,
                       const std::function<bool(Dialog&)>& ready = nullptr)
{
    bool ran = false;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         for (QWidget* top : QApplication::allWidgets())
                             if (auto* dialog = dynamic_cast<Dialog*>(CWnd::FromWidget(top));
                                 dialog && top->isWindow() && top->isVisible() && dialog->m_bInitDone &&
                                 (!ready || ready(*dialog)))
                             {
                                 timer.stop();
                                 ran = true;
                                 step(*dialog);
                                 if (dialog->GetSafeHwnd() && dialog->IsWindowVisible())
                                     ClickDialogControl(*dialog, IDCANCEL);
                                 return;
                             }
                     });
    timer.start();
    call();
    return ran;
}
