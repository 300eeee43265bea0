#pragma once
// The main window's connection list, opened as its menu opens it, and the system's row in it.
#include "CFrameWnd.h"
#include "CListCtrl.h"
#include "VantrelAppWnd.h"
#include "VantrelConnectionListView.h"

// The list control holding the system's row (row set), or null with row -1.
inline CListCtrl* ConnectionListRow(CVantrelAppWnd& window, const CString& system, int& row)
{
    row = -1;
    // A list already open is brought to the front.
    if (!window.CreateConnections() && !window.GetHalvosConnectionsFrame())
        return nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(window.GetHalvosConnectionsFrame());
    auto* list = frame ? dynamic_cast<CVantrelConnectionListView*>(frame->GetActiveView()) : nullptr;
    if (!list)
        return nullptr;
    CListCtrl& rows = list->GetListCtrl();
    for (int i = 0; i < rows.GetItemCount(); ++i)
        if (rows.GetItemText(i, 0).CompareNoCase(system) == 0)
            row = i;
    return row < 0 ? nullptr : &rows;
}
