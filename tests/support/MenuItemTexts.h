#pragma once
// A menu's entries in order, each as its command id, a blank and its text ("0 " for a
// separator).
#include "CMenu.h"

#include <vector>

inline std::vector<CString> MenuItemTexts(CMenu& menu)
{
    std::vector<CString> items;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        items.push_back(CString::Formatted("%u ", menu.GetMenuItemID(i)) + text);
    }
    return items;
}
