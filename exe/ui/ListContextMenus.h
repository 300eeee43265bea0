#pragma once
// What the list control's context menu is: the menu resource and its default item, by
// the list's binding, its dialog and its kind; and the ORDER BY term of a sort.
#include "CString.h"
#include "Win32Types.h"

struct ListContextMenu
{
    UINT menu = 0;    // 0: no menu
    UINT command = 0; // the default item, 0 none
};

ListContextMenu ChooseListContextMenu(bool ownerData, bool modalDialog, int listKind);

// The column's entry of the comma-separated expressions (trimmed, upper-cased), else the
// column's number from 1; " DESC" for a descending sort.
CString SortOrderByTerm(const CString& expressions, int column, bool ascending);
