#pragma once
// Runs a dialog modally and applies a test's step once it has initialised and is ready.
#include "ModalDialogRun.h"

#include <functional>

// As RunModalWithStep, the step run once the dialog is also ready: one whose
// initialisation waits on the host lets the event loop run before it has finished.
template <class Dialog>
INT_PTR RunModalWhenReady(Dialog& dialog, const std::function<bool(Dialog&)>& ready,
                          const std::function<void(Dialog&)>& step)
{
    bool done = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         if (done || !dialog.m_bInitDone || !dialog.GetSafeHwnd() || !ready(dialog))
                             return;
                         done = true;
                         step(dialog);
                         if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                             ClickDialogControl(dialog, IDCANCEL);
                     });
    watch.start();
    return dialog.DoModal();
}
