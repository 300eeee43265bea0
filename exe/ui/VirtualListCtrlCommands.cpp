// The list control's commands: its context menu by kind, the header click, sorting,
// reconnect, column widths and the commands of the mixin that its menus offer.
#include "VirtualListCtrl.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "CHeaderCtrl.h"
#include "CMenu.h"
#include "ListCommandIds.h"
#include "ListContextMenus.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "WindowRouting.h"

CString CVirtualListCtrl::GetSortOrderByTerm() const
{
    return SortOrderByTerm(m_strSortExpressions, GetSortColumn(), IsSortAscending() != FALSE);
}

void CVirtualListCtrl::DeleteSelectedItems()
{
    CListCtrl* list = GetListWindow();
    if (!list || (list->GetStyle() & LVS_OWNERDATA))
        return;
    BeginFill();
    for (int row = GetLastSelectedItem(list); row >= 0; row = GetLastSelectedItem(list))
        list->DeleteItem(row);
    EndFill(TRUE);
}

void CVirtualListCtrl::SetFirstColumnRightAligned()
{
    CHeaderCtrl* header = CListCtrl::GetHeaderCtrl();
    HDITEM item;
    item.mask = HDI_FORMAT;
    if (!header || !header->GetItem(0, &item))
        return;
    item.fmt = (item.fmt & ~(HDF_RIGHT | HDF_CENTER)) | HDF_RIGHT;
    header->SetItem(0, &item);
}

void CVirtualListCtrl::ResetColumnWidths()
{
    if (CVirtualHeaderCtrl* header = GetHeaderCtrl())
        header->ResetHeadings();
    SizeColumns(TRUE, TRUE);
    ShowMessage(CString(), 0);
}

void CVirtualListCtrl::SortByColumn(int nColumn, BOOL bAscending)
{
    ListColumnClick(nColumn, bAscending);
}

void CVirtualListCtrl::OnHeaderClicked(int nColumn, BOOL bLeftButton)
{
    if (RefuseWhenBusy("CVirtualListCtrl::OnHeaderClicked"))
        return;
    CBusyGuard<CVirtualListCtrl> guard(this, FALSE);
    if (ListColumnClick(nColumn, bLeftButton))
        Invalidate(TRUE);
}

void CVirtualListCtrl::OnSortColumnDesc()
{
    if (RefuseWhenBusy("CVirtualListCtrl::OnSortColumnDesc"))
        return;
    CBusyGuard<CVirtualListCtrl> guard(this, FALSE);
    SortByColumn(m_nHeaderItemAtRightClick, FALSE);
}

void CVirtualListCtrl::OnSortColumnAsc()
{
    if (RefuseWhenBusy("CVirtualListCtrl::OnSortColumnAsc"))
        return;
    CBusyGuard<CVirtualListCtrl> guard(this, FALSE);
    SortByColumn(m_nHeaderItemAtRightClick, TRUE);
}

void CVirtualListCtrl::OnEditFieldsPage()
{
    if (RefuseWhenBusy("CVirtualListCtrl::OnEditFieldsPage"))
        return;
    CBusyGuard<CVirtualListCtrl> guard(this, FALSE);
    ShowQueryDefinitionSheet(0);
}

void CVirtualListCtrl::OnViewReconnect()
{
    if (RefuseWhenBusy("CVirtualListCtrl::OnViewReconnect"))
        return;
    CBusyGuard<CVirtualListCtrl> guard(this, FALSE);
    CODBCDataManager* manager = GetOwnerDataManager();
    if (!manager)
    {
        ShowMessage(kListNoConnection, 0);
        return;
    }
    if (!manager->IsConnectionLost() && !manager->m_bInvalidCursor.load())
    {
        ShowMessage(kListReconnectNotAvailable, 0);
        return;
    }
    manager->Reset();
    manager->ReconnectIfLost();
    ViewRefresh();
}

ListContextMenu CVirtualListCtrl::ContextMenu() const
{
    return ChooseListContextMenu(IsOwnerDataBound() != FALSE, m_bInModalDialog != FALSE, m_nListKind);
}

void CVirtualListCtrl::OnContextMenu(CWnd*, CPoint point)
{
    if (IsOnHeader(point) || RefuseWhenBusy("CVirtualListCtrl::OnContextMenu"))
        return;
    UINT command = 0;
    {
        CBusyGuard<CVirtualListCtrl> guard(this, FALSE);
        HideTips();
        if (m_bHeaderRightClicked)
        {
            m_bHeaderRightClicked = FALSE;
            return;
        }
        const ListContextMenu chosen = ContextMenu();
        m_nContextMenuId = chosen.menu;
        CMenu menu;
        CMenu* popup = chosen.menu && menu.LoadMenu(chosen.menu) ? menu.GetSubMenu(0) : nullptr;
        if (!popup)
            return;
        const int selected = GetSelectedCount();
        const auto enable = [popup](UINT id, bool on) { popup->EnableMenuItem(id, on ? MF_ENABLED : MF_GRAYED); };
        enable(ID_LIST_ROW_PROPERTIES, selected > 0 && !m_bBlockSelection);
        enable(ID_LIST_EXPORT_SELECTION, selected > 0);
        if (m_nListKind == 2)
        {
            enable(ID_LIST_CALL_STACK_PROGRAM, selected == 1);
            enable(ID_LIST_CALL_STACK_MODULE, selected == 1);
        }
        if (chosen.command)
            popup->SetMenuDefaultItem(chosen.command, FALSE);
        CPoint cursor;
        GetCursorPos(&cursor);
        AddSearchMenuItems(popup, point.x < 0 ? cursor.x : point.x, point.y < 0 ? cursor.y : point.y);
        // The command runs once the guard has ended, as a posted menu command would.
        m_bInContextMenu = TRUE;
        command = TrackContextMenuCommand(popup, this, cursor.x, cursor.y, FALSE, FALSE);
        m_bInContextMenu = FALSE;
    }
    if (!command || !GetSafeHwnd())
        return;
    m_bMenuCommand = TRUE;
    const HWND self = GetSafeHwnd();
    SendMessage(WM_COMMAND, command, 0);
    if (IsWindow(self))
        m_bMenuCommand = FALSE;
}

void CVirtualListCtrl::OnExportSelection()
{
    OnDisplayFileExportDialog(TRUE);
}

void CVirtualListCtrl::OnExportAll()
{
    OnDisplayFileExportDialog(FALSE);
}

void CVirtualListCtrl::OnHideColumn()
{
    HideColumn(-1);
}

void CVirtualListCtrl::OnUnhideColumns()
{
    UnhideAllColumns(TRUE);
}

void CVirtualListCtrl::OnFindPrevious()
{
    FindNextInList(FALSE);
}

void CVirtualListCtrl::OnFindNext()
{
    FindNextInList(TRUE);
}

void CVirtualListCtrl::OnClearSelectionAndFind()
{
    ClearSelectionAndFind();
}

void CVirtualListCtrl::OnCopySelection()
{
    // The accelerator belongs to whichever window has the focus; a menu pick is the list's.
    if (m_bMenuCommand || GetFocus() == this)
        CopySelection(-1);
}

void CVirtualListCtrl::OnCopyWindow()
{
    CopyWindow();
}

void CVirtualListCtrl::OnSelectAll()
{
    SelectAll();
}

void CVirtualListCtrl::OnSelectVisible()
{
    SelectVisibleRows();
}

void CVirtualListCtrl::OnRefreshCommand()
{
    Refresh();
}

void CVirtualListCtrl::OnShowFindPane()
{
    AttachFindPane();
}

void CVirtualListCtrl::OnUpdateNeedsSelection(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetSelectedCount() > 0 || m_bBlockSelection);
}

void CVirtualListCtrl::OnUpdateNeedsValidList(CCmdUI* pCmdUI)
{
    // In the context menu copy needs a selected row.
    const bool copy = pCmdUI->m_nID == ID_EDIT_COPY || pCmdUI->m_nID == ID_LIST_COPY_ALT;
    pCmdUI->Enable(IsValid() && (!copy || !m_bInContextMenu || GetSelectedCount() > 0));
}

void CVirtualListCtrl::OnUpdateFind(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetOwnerDataManager() != nullptr || !GetFindHits().empty());
}

void CVirtualListCtrl::OnUpdateReconnect(CCmdUI* pCmdUI)
{
    CODBCDataManager* manager = GetOwnerDataManager();
    pCmdUI->Enable(manager && (manager->IsConnectionLost() || manager->m_bInvalidCursor.load()));
}
