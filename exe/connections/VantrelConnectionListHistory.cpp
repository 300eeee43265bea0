// The connection list's maker-internal update-history rebuild commands.
#include "VantrelConnectionListView.h"

#include "BusyGuard.h"
#include "CCmdUI.h"
#include "UpdateHistoryRebuild.h"

void CVantrelConnectionListView::OnRebuildUpdateHistory()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnRebuildUpdateHistory"))
        return;
    CBusyGuard<CVantrelConnectionListView> busy(this, FALSE);
    RebuildUpdateHistory(FALSE);
}

void CVantrelConnectionListView::OnRebuildUpdateHistoryComplete()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnRebuildUpdateHistoryComplete"))
        return;
    CBusyGuard<CVantrelConnectionListView> busy(this, FALSE);
    RebuildUpdateHistory(TRUE);
}

void CVantrelConnectionListView::OnUpdateRebuildUpdateHistory(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!GetUpdateHistorySystem().IsEmpty());
}

void CVantrelConnectionListView::RebuildUpdateHistory(BOOL complete)
{
    if (GetListCtrl().GetSelectedCount() == 0)
    {
        ShowMessage("Nothing selected", 0);
        return;
    }
    RebuildUpdateHistoryTable(this, complete);
    ShowMessage("Update history table updated", 1);
}
