#pragma once
// A browse dialog of the collections' values answered by real events: once its statement's
// rows are in, a click on the chosen row and on OK.
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "ODBCDataManager.h"
#include "VirtualListCtrl.h"

#include <functional>
#include <vector>

struct BrowseRowPick
{
    bool shown = false;
    int listed = -1;
    // The first three cells of the row clicked.
    std::vector<CString> cells;
};

// Runs the call, which opens the browse dialog modally; choose gives the row to click from
// the number of rows listed.
template <class Browse>
BrowseRowPick PickBrowseRowDuring(const std::function<int(int rows)>& choose, const std::function<void()>& call)
{
    BrowseRowPick pick;
    pick.shown = AnswerModalDuring<Browse>(
        [&](Browse& browse)
        {
            PumpUntil(
                [&]
                {
                    CODBCDataManager* manager = browse.GetListDataManager();
                    return manager && !manager->IsRunning() && browse.m_list.GetItemCount() > 0;
                },
                30000);
            pick.listed = browse.m_list.GetItemCount();
            if (pick.listed <= 0)
                return;
            const int row = choose(pick.listed);
            ListRowMouse::ClickRow(browse.m_list, row);
            for (int column = 0; column < 3; ++column)
                pick.cells.push_back(GetListCellText(&browse.m_list, row, column).Trim());
            ClickDialogControl(browse, IDOK);
        },
        call);
    return pick;
}
