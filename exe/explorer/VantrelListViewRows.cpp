// The explorer list's rows as the window shows them: cell texts from the row's folder (or
// the paged folder's row cache), row icons, the tips of collection and library rows and
// the refresh.
#include "VantrelListView.h"

#include "BusyGuard.h"
#include "CListCtrl.h"
#include "ExplorerTips.h"
#include "Folder.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "ODBCDataManager.h"
#include "VantrelTreeView.h"



CString CVantrelListView::GetCellDisplayText(int row, int column) const
{
    if (IsLoading() || row < 0 || column < 0)
        return CString();
    if (row < static_cast<int>(m_vecRows.size()))
        if (CFolder* folder = m_vecRows[static_cast<size_t>(row)]; CFolder::IsValidFolder(folder))
            return column < folder->GetValueCount() ? folder->GetValue(column) : CString();
    // An unmade row of a paged folder reads its record from the folder's row cache.
    CFolder* shown = GetCurrentFolder();
    if (m_iFirstPagedRow < 0 || row < m_iFirstPagedRow || !shown)
        return CString();
    CODBCDataManager* manager = shown->GetDataManager();
    if (!manager || manager->IsRunning() || manager->m_bFetching.load() || manager->m_bFilling.load())
        return CString();
    const auto found = manager->m_mapRowCache.find(row - m_iFirstPagedRow);
    if (found == manager->m_mapRowCache.end() || static_cast<size_t>(column) >= found->second.size())
        return CString();
    return CString(found->second.View(static_cast<size_t>(column)).toString());
}

bool CVantrelListView::ListCellText(int row, int column, QString& text)
{
    text = GetCellDisplayText(row, column).Q();
    return true;
}

bool CVantrelListView::ListCellView(int row, int column, QStringView& text)
{
    m_strCellText = GetCellDisplayText(row, column);
    text = m_strCellText.Q();
    return true;
}

void CVantrelListView::DrawItem(LPDRAWITEMSTRUCT item)
{
    // The row's folder gives its icon; none while the rows are rebuilt.
    const int forced = m_nForcedImage;
    if (item && !IsLoading())
    {
        const int row = static_cast<int>(item->itemID);
        if (row >= 0 && row < static_cast<int>(m_vecRows.size()))
            if (CFolder* folder = m_vecRows[static_cast<size_t>(row)]; CFolder::IsValidFolder(folder))
                m_nForcedImage = folder->GetListImage();
    }
    CVirtualList::DrawItem(item);
    m_nForcedImage = forced;
}

IExplorerListHooks::SortRoute CVantrelListView::SortShownFolder(int column, bool ascending, CString& resultColumn)
{
    CFolder* shown = GetCurrentFolder();
    if (m_vecRows.empty() || !shown)
        return SortRoute::NoFolders;
    if (!shown->IsVirtualList())
        return SortRoute::LocalSort;
    shown->SetSortColumnByIndex(column);
    shown->SetSortAscending(ascending ? TRUE : FALSE);
    resultColumn = shown->GetSortColumn();
    shown->DeleteChildren();
    return SortRoute::FolderSort;
}

void CVantrelListView::OnViewRefreshCommand()
{
    if (RefuseWhenBusy("CVantrelListView::OnViewRefresh"))
        return;
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    ViewRefresh();
}

void CVantrelListView::ViewRefresh()
{
    BeginFill();
    CFolder* first = m_vecRows.empty() ? nullptr : m_vecRows.front();
    if (!CFolder::IsValidFolder(first))
        first = nullptr;
    // The tree rebuilds the folder and refills this list, which it refuses while the list
    // is marked busy: the refresh command's own mark is lifted while the tree works, else
    // the rows would still point at the folders the tree deleted.
    const auto refreshInTree = [this](CVantrelTreeView& tree)
    {
        const BOOL busy = m_bBusy;
        m_bBusy = FALSE;
        tree.RefreshSelected();
        m_bBusy = busy;
    };
    if (CVantrelTreeView* tree = GetTreeView())
    {
        if (first)
        {
            if (CFolder* parent = first->GetParent(); parent && parent->GetTreeItem())
            {
                tree->SelectItem(parent->GetTreeItem());
                refreshInTree(*tree);
                return;
            }
        }
        else if (tree->GetSelectedFolder() || tree->GetRootFolder())
        {
            refreshInTree(*tree);
            return;
        }
    }
    CFolder* parent = nullptr;
    for (CFolder* row : m_vecRows)
        if (CFolder::IsValidFolder(row))
        {
            parent = row->GetParent();
            break;
        }
    if (!parent)
    {
        EndFill(FALSE);
        return;
    }
    parent->DeleteChildren();
    ShowFolder(parent, TRUE);
    m_bSkipRestore = FALSE;
    if (CVantrelTreeView* tree = GetTreeView())
        tree->OnUpdate(this, 0, parent);
    EndFill(TRUE);
}

CString CVantrelListView::GetCellTipText(BOOL withHeading)
{
    if (!IsValid() || IsBusy() || m_bSkipRestore || m_bPaintSuppressed)
        return CString();
    int column = -1;
    const int row = CellAtPoint(m_ptMouse, nullptr, &column);
    if (row < 0 || column < 0 || row >= static_cast<int>(m_vecRows.size()))
        return CVirtualListView::GetCellTipText(withHeading);
    CFolder* folder = m_vecRows[static_cast<size_t>(row)];
    if (!CFolder::IsValidFolder(folder))
        return CString();
    const CString name = column < static_cast<int>(m_vecFields.size())
                             ? CString(m_vecFields[static_cast<size_t>(column)].m_strColumn).MakeUpper()
                             : CString();
    CString tip;
    if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
    {
        if (name == "STATUS")
            tip = collection->GetStatusWarnings();
        else if (name == "ANALYSES")
            tip = collection->GetAnalysesText();
    }
    else if (auto* library = dynamic_cast<CFolderLib*>(folder))
    {
        if (name == "STATUS")
            tip = library->GetStatusTip();
        else if (name == "ANALYSES")
            tip = library->GetAnalysesTip();
        else if (library->m_bOld && (column == 0 || name == "LIBSTATUS" || name == "AGE"))
            tip = LibraryAgeText(folder->GetValueByName("AGE").Q().trimmed().toInt());
    }
    if (tip.IsEmpty())
        return CVirtualListView::GetCellTipText(withHeading);
    return withHeading ? GetCellDisplayText(row, column) + ": " + tip : tip;
}
