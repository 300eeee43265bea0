#pragma once
// Picks a command in the popup menu that opens next, as the keyboard would, after
// noting each item's state; a command of a submenu is chosen in it once it opened (its
// items noted too). A command that is missing or greyed closes the menus.
//
// A pending choice never outlives what it writes to: destroying the PopupItemStates it
// fills cancels it, and so does the end of the test case that queued it.
#include "Win32Types.h"

#include <map>
#include <string>

struct PopupItemStates
{
    PopupItemStates() = default;
    PopupItemStates(const PopupItemStates&) = default;
    PopupItemStates& operator=(const PopupItemStates&) = default;
    ~PopupItemStates();

    std::map<UINT, bool> enabled;
    std::map<UINT, bool> checked;
    std::map<UINT, std::string> texts;
    // The default item (drawn bold), 0 when none.
    UINT defaultItem = 0;
};

// Queued before the code that shows the menu; the choice runs inside the menu's loop, also
// when the menu shows only after its build has pumped events (items read from the host).
void ChooseFromNextPopup(UINT command, PopupItemStates* states = nullptr);
// The same for a popup that shows only after the code before it has waited for other
// events (SQL on the user-interface thread pumps them): the choice waits for the popup,
// looking every 10 ms for at most that many times.
void ChooseFromPopupWhenShown(UINT command, PopupItemStates* states = nullptr, int attempts = 6000);
// Cancels every choice still waiting (the end of each test case does).
void CancelPendingPopupChoices();
