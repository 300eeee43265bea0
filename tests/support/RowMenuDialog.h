#pragma once
// A row's command chosen from its context menu, and a step run on the modal dialog the
// command opens.
#include "ModalDialogRun.h"
#include "PopupChooser.h"
#include "PumpUntil.h"

#include <functional>

// The menu the right click opens gets the command chosen; the step runs on the dialog it
// opens. Whether the dialog came and the step ran; offered, when given, whether the menu
// offered the command enabled.
template <class Dialog>
bool RunRowMenuDialog(UINT command, const std::function<void()>& rightClick, const std::function<void(Dialog&)>& step,
                      bool* offered = nullptr)
{
    bool ran = false;
    PopupItemStates states;
    ChooseFromPopupWhenShown(command, &states);
    const bool shown = AnswerModalDuring<Dialog>(
        [&](Dialog& dialog)
        {
            ran = true;
            step(dialog);
        },
        [&]
        {
            rightClick();
            PumpUntil([&] { return ran; }, 30000);
        });
    if (offered)
        *offered = states.enabled[command];
    return shown && ran;
}
