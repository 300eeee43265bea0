#pragma once
// A live system pane's bookmark as the view info of the explorer lists its search fills.
#include "VantrelSysPane.h"

// The pane's bookmark text and description; FALSE without the pane or a bookmark.
template <class Pane> BOOL PaneViewInfo(CString& text, CString& title)
{
    Pane* pane = CVantrelSysPane::LivePane<Pane>();
    if (!pane)
        return FALSE;
    text = pane->GetBookmark(title);
    return text.IsEmpty() ? FALSE : TRUE;
}
