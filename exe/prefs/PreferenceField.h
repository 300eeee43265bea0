#pragma once
// One preference a page edits through one control: how it is read, exchanged and written.
// A page lists its fields in the order it writes them.
#include "CString.h"

struct PreferenceField
{
    enum Kind
    {
        // A check box over GetInt/SetInt.
        Check,
        // An edit field, or a combo box's typed text, over GetString/SetString.
        Text,
        // A combo box whose text must equal an item, over GetString/SetString.
        ComboExact,
        // A combo box whose text picks the first item it begins, or stays as typed.
        ComboPrefix,
        // A combo box's item index over GetInt/SetInt.
        ComboIndex,
        // A number kept by the store as a number, edited as its decimal text (atoi on save).
        NumberText,
        // The index of the checked button of a radio group starting at the control.
        Radio,
    };
    const char* key;
    Kind kind;
    int control;
    // The label that carries the same tip; 0 for none.
    int label;
    const char* tip;
    int intDefault;
    const char* textDefault;
    // A text default that depends on the workstation; replaces textDefault when set.
    CString (*textDefaultOf)() = nullptr;
};
