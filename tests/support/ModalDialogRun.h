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

template <class Dialog> INT_PTR RunModalWithStep(Dialog& dialog, const std::function<void(Dialog&)>& step)
{
    QTimer::singleShot(0,
                       [&dialog, step]
                       {
                           if (!PumpUntil([&] { return dialog.m_bInitDone != FALSE; }, 5000))
                               return;
                           step(dialog);
                           if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                               ClickDialogControl(dialog, IDCANCEL);
                       });
    return dialog.DoModal();
}
