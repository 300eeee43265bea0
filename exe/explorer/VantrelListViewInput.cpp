// The explorer list's mouse and keys: clicks keep the flags and the system current, the
// double click acts on the row's folder, the right click shows the folder's menu, header
// clicks sort.
#include "VantrelListView.h"

#include "BusyGuard.h"
#include "ExplorerDoubleClick.h"
#include "FolderBaseMember.h"
#include "Folder.h"
#include "FolderKinds.h"
#include "ODBCDataManager.h"
#include "Util.h"
#include "VantrelTreeView.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>

#include <algorithm>

namespace
{
// The default command of a row's context menu: open the folder.
constexpr UINT kFolderExploreCommand = 32863;

// Numbers compare as numbers, other texts without regard to case.
bool RowTextLess(const CString& a, const CString& b)
{
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.Q().trimmed().remove(',').toDouble(&aNumber);
    const double y = b.Q().trimmed().remove(',').toDouble(&bNumber);
    if (aNumber && bNumber)
        return x < y;
    return a.CompareNoCase(b) < 0;
}
} // namespace

void CVantrelListView::RunWhenHandled(std::function<void(CVantrelListView&)> step)
{
    const HWND window = GetSafeHwnd();
    QTimer::singleShot(0,
                       [window, step = std::move(step)]
                       {
                           if (!IsWindow(window))
                               return;
                           if (auto* view = dynamic_cast<CVantrelListView*>(CWnd::FromHandle(window)))
                               step(*view);
                       });
}

void CVantrelListView::OnLButtonDown(UINT flags, CPoint point)
{
    CVirtualListView::OnLButtonDown(flags, point);
    SyncCurrentSystem();
    UpdateCommandFlags();
    if (CVantrelTreeView* tree = GetTreeView())
        tree->RegisterActiveViews();
}

void CVantrelListView::OnLButtonUp(UINT flags, CPoint point)
{
    // The window's own selection follows the press only here.
    CVirtualListView::OnLButtonUp(flags, point);
    SyncCurrentSystem();
    UpdateCommandFlags();
}

void CVantrelListView::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    CVirtualListView::OnKeyUp(key, repeat, flags);
    switch (key)
    {
    case VK_UP:
    case VK_DOWN:
        UpdateCommandFlags();
        if (GetFirstSelected(FALSE) > 0)
            SyncCurrentSystem();
        break;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
        UpdateCommandFlags();
        break;
    default:
        break;
    }
}

void CVantrelListView::OnRButtonDown(UINT flags, CPoint point)
{
    CVirtualListView::OnRButtonDown(flags, point);
    if (!IsValid() || RefuseWhenBusy("CVantrelListView::OnRButtonDown"))
        return;
    ShowFolderMenu(&point);
}

void CVantrelListView::OnContextMenu(CWnd* window, CPoint point)
{
    // The mouse's menu came with the press; the keyboard's is the selected row's.
    if (point.x != -1 || point.y != -1)
    {
        CVirtualListView::OnContextMenu(window, point);
        return;
    }
    if (!IsValid() || RefuseWhenBusy("CVantrelListView::OnContextMenu"))
        return;
    ShowFolderMenu(nullptr);
}

void CVantrelListView::ShowFolderMenu(const CPoint* clicked)
{
    CFolder* folder = nullptr;
    {
        CBusyGuard<CVantrelListView> guard(this, FALSE);
        if (clicked)
            SelectRowUnderRightClick(*clicked);
        UpdateCommandFlags();
        folder = GetFolderAt(-1);
        if (folder)
        {
            SyncCurrentSystem();
            std::vector<int> rows;
            GetSelectedRows(rows);
            folder->m_iSelectedCount = static_cast<int>(rows.size());
        }
    }
    // The menu's command runs once the busy scope has ended.
    if (folder && CFolder::IsValidFolder(folder))
        folder->BuildPopupMenu(this, FALSE, kFolderExploreCommand);
}

void CVantrelListView::SelectRowUnderRightClick(CPoint point)
{
    // As the list control does before its menu: a right click on a row that is not selected
    // selects that row alone; on a selected one the selection stays. The widget's own
    // handling of the press comes only after this handler, so the menu would name the row
    // selected before, or none.
    CListCtrl& list = GetListCtrl();
    const int row = list.HitTest(point);
    if (row < 0 || row >= list.GetItemCount() || (list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED))
        return;
    list.SetItemState(-1, 0, LVIS_SELECTED);
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CVantrelListView::OnLButtonDblClk(UINT, CPoint point)
{
    if (!IsValid() || RefuseWhenBusy("CVantrelListView::OnLButtonDblClk"))
        return;
    ActivateRow(GetListCtrl().HitTest(point));
}

void CVantrelListView::OnListReturn(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (!IsValid() || RefuseWhenBusy("CVantrelListView::OnListReturn"))
        return;
    ActivateRow(GetListCtrl().GetNextItem(-1, LVNI_SELECTED));
}

void CVantrelListView::ActivateRow(int row)
{
    DoubleClickAction action = DoubleClickAction::None;
    CFolder* folder = nullptr;
    {
        CBusyGuard<CVantrelListView> guard(this, FALSE);
        if (row < 0 || row >= GetListCtrl().GetItemCount())
            return;
        folder = GetFolderAt(row);
        if (!folder)
            return;
        action = ChooseDoubleClickAction(DoubleClickTraitsOf(*folder, HasTableOpener()));
        switch (action)
        {
        case DoubleClickAction::Properties:
            if (folder->DisplayProperties(this))
                ViewRefresh();
            return;
        case DoubleClickAction::Display:
            if (dynamic_cast<CFolderBaseSpoolFile*>(folder))
            {
                DownloadSelection(TRUE);
                return;
            }
            if (folder->Display())
                ViewRefresh();
            return;
        case DoubleClickAction::RowProperties:
            DisplayProperties(0, FALSE, CString());
            return;
        case DoubleClickAction::OpenFolder:
        case DoubleClickAction::OpenGraph:
        case DoubleClickAction::OpenTable:
        case DoubleClickAction::None:
            break;
        }
    }
    // The tree opens the folder and the data viewer its tables after the busy scope: a
    // busy list refuses both.
    if (action == DoubleClickAction::OpenFolder)
        OpenFolderInList(folder);
    else if (action == DoubleClickAction::OpenGraph)
        OpenMergedTables(1, -1);
    else if (action == DoubleClickAction::OpenTable)
        OpenMergedTables(0, -1);
}

void CVantrelListView::OpenSelectedFolder()
{
    OpenFolderInList(GetFolderAt(-1));
}

void CVantrelListView::OpenFolderInList(CFolder* folder)
{
    if (!CFolder::IsValidFolder(folder))
        return;
    if (auto* files = dynamic_cast<IFileSystemFolder*>(folder); files && files->IsParentLink())
    {
        OpenParentDirectory(folder);
        return;
    }
    if (!folder->IsExplorable())
        return;
    ShowFolder(folder, TRUE);
    m_pCurrentFolder = folder;
    SizeColumns(TRUE, TRUE);
    if (CVantrelTreeView* tree = GetTreeView(); tree && CFolder::IsValidFolder(folder))
    {
        tree->OpenFolder(folder, TRUE, TRUE);
        if (CFolder::IsValidFolder(folder))
            tree->OnUpdate(this, 0, folder);
    }
}

BOOL CVantrelListView::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    m_bSkipRestore = FALSE;
    return CVirtualListView::OnMouseWheel(flags, delta, point);
}

BOOL CVantrelListView::ListColumnClick(int column, BOOL ascending)
{
    if (!QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier) && SortExplorerByColumn(column, ascending))
        return TRUE;
    return CVirtualListView::ListColumnClick(column, ascending);
}

BOOL CVantrelListView::SortExplorerByColumn(int column, BOOL ascending)
{
    if (!IsValid() || IsListBusy())
        return FALSE;
    if (CUtil* util = GetExistingUtil(); util && util->IsSQLRunning())
        return FALSE;
    CListCtrl& list = GetListCtrl();
    if (column < 0 || column >= list.GetColumnCount() || m_vecRows.empty())
        return FALSE;
    CFolder* first = m_vecRows.front();
    CFolder* parent = CFolder::IsValidFolder(first) ? first->GetParent() : nullptr;
    if (parent && parent->IsVirtualList() && parent->GetDataManager())
    {
        if (column == parent->GetSortColumnIndex() && (ascending != FALSE) == (parent->IsSortAscending() != FALSE))
            ascending = !ascending;
        parent->SetSortAscending(ascending);
        parent->SetSortColumnByIndex(column);
        ViewRefresh();
        return TRUE;
    }
    // The rows sort in memory: only the row vector changes.
    const BOOL order = column == m_nLastSortColumn ? !m_bLastSortAscending : ascending;
    m_nLastSortColumn = column;
    m_bLastSortAscending = order;
    m_bSortingNow = TRUE;
    const auto key = [column](const CFolder* folder)
    { return CFolder::IsValidFolder(folder) && column < folder->GetValueCount() ? folder->GetValue(column) : CString(); };
    std::stable_sort(m_vecRows.begin(), m_vecRows.end(),
                     [&](const CFolder* a, const CFolder* b)
                     { return order ? RowTextLess(key(a), key(b)) : RowTextLess(key(b), key(a)); });
    m_bSortingNow = FALSE;
    SetSortColumn(column);
    list.Invalidate();
    return TRUE;
}
