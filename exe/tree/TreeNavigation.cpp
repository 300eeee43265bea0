// Walks that drive the tree from outside: down folder type and id paths to a folder,
// to a library and its collection, then a command to the tree or the list.
#include "VantrelTreeView.h"

#include "AppLog.h"
#include "CListCtrl.h"
#include "ComponentTypes.h"
#include "Folder.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "FolderListView.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "VantrelSplitterChildWnd.h"
#include "VirtualList.h"

#include <cstdlib>

namespace
{
constexpr UINT kGraphCommandBase = 40001;
constexpr int kGraphIdBase = 40000;

std::vector<int> PathNumbers(const CString& path)
{
    std::vector<int> numbers;
    for (const CString& part : SplitDelimitedString(path, '-'))
        numbers.push_back(std::atoi(part.GetString()));
    return numbers;
}

CFolder* ChildOfType(CFolder* folder, int type)
{
    if (!folder || !folder->m_pChildren)
        return nullptr;
    for (CFolder* child : *folder->m_pChildren)
        if (CFolder::IsValidFolder(child) && child->GetFolderType() == type)
            return child;
    return nullptr;
}
} // namespace

void CVantrelTreeView::SelectRootItem(BOOL refresh)
{
    if (!GetRootFolder())
        return;
    SelectItem(m_hRootItem);
    GetTreeCtrl().Expand(m_hRootItem, TVE_EXPAND);
    if (refresh)
        RefreshSelected();
}

void CVantrelTreeView::SelectViewFolder(int folderType, int view, UINT command)
{
    SelectRootItem(TRUE);
    CFolder* root = GetRootFolder();
    if (!root || !root->m_pChildren || folderType <= 0 || view < 0)
        return;
    int place = 0;
    for (CFolder* child : *root->m_pChildren)
    {
        if (!CFolder::IsValidFolder(child) || child->GetFolderType() != folderType)
            continue;
        if (place++ != view)
            continue;
        const HTREEITEM item = child->GetTreeItem();
        if (!item || !m_mapItemToFolder.count(item))
            return;
        SelectAndExpandItem(item, TRUE);
        if (command)
            SendCommandTo(this, command);
        return;
    }
}

BOOL CVantrelTreeView::SelectAndExpandItem(HTREEITEM item, BOOL refresh)
{
    SelectItem(item);
    const BOOL expanded = GetTreeCtrl().Expand(item, TVE_EXPAND);
    return refresh ? RefreshSelected() : expanded;
}

BOOL CVantrelTreeView::OpenFolderItem(CFolder* folder)
{
    if (!CFolder::IsValidFolder(folder) || !folder->GetTreeItem() || !m_mapItemToFolder.count(folder->GetTreeItem()))
        return FALSE;
    SelectItem(folder->GetTreeItem());
    GetTreeCtrl().Expand(folder->GetTreeItem(), TVE_EXPAND);
    return RefreshSelected();
}

void CVantrelTreeView::SendCommandTo(CWnd* target, UINT command)
{
    if (command && target && IsWindow(target->GetSafeHwnd()))
        target->SendMessage(WM_COMMAND, command, 0);
}

void CVantrelTreeView::NavigateToFolder(const CString& typePath, const CString& idPath, const CString& name,
                                        UINT command)
{
    PeekAndPump();
    if (CFolder* selected = GetSelectedFolder(); selected && command && selected->GetFolderTypePath() == typePath &&
                                                 selected->GetViewPath() == idPath)
    {
        SendCommandTo(this, command);
        return;
    }
    const std::vector<int> types = PathNumbers(typePath);
    const std::vector<int> ids = PathNumbers(idPath);
    if (!GetRootFolder())
        return;
    SelectRootItem(FALSE);
    CFolder* current = GetRootFolder();
    for (size_t level = 0; level < types.size(); ++level)
    {
        // A shorter id path reads as 0 for the levels it lacks.
        const int id = level < ids.size() ? ids[level] : 0;
        const bool last = level + 1 == types.size();
        CFolder* found = nullptr;
        if (current->m_pChildren)
            for (CFolder* child : *current->m_pChildren)
                if (CFolder::IsValidFolder(child) && child->GetFolderType() == types[level] && child->m_iView == id &&
                    (!last || child->GetValue(0) == name))
                {
                    found = child;
                    break;
                }
        if (!found)
            continue;
        if (found->IsExplorable())
        {
            if (HTREEITEM item = found->GetTreeItem(); item && m_mapItemToFolder.count(item))
            {
                SelectItem(item);
                GetTreeCtrl().Expand(item, TVE_EXPAND);
                RefreshSelected();
            }
            else
                SelectItem(nullptr);
            current = found;
            continue;
        }
        // A folder shown only in the list: its row.
        CVirtualList* list = GetVirtualList();
        IFolderListView* rows = GetFolderListView();
        if (!list || !rows)
            continue;
        list->DeselectAll();
        const std::vector<CFolder*>& folders = rows->GetFolderArray();
        int row = -1;
        for (size_t i = 0; i < folders.size() && row < 0; ++i)
            if (CFolder::IsValidFolder(folders[i]) && folders[i]->GetValue(0) == name)
                row = static_cast<int>(i);
        if (row < 0)
            continue;
        if (CListCtrl* control = list->GetListWindow())
            control->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        if (command)
        {
            RedrawTreeAndList();
            SendCommandTo(GetListView(), command);
            return;
        }
    }
    if (!command)
        return;
    RedrawTreeAndList();
    SendCommandTo(this, command);
}

namespace
{
constexpr int kHostExplorerFolderType = 8;
constexpr int kWorkManagementFolderType = 28;
constexpr int kSystemFolderType = 93;
constexpr int kUserProfilesFolderType = 56;
} // namespace

CFolder* CVantrelTreeView::GetHostExplorerFolder() const
{
    CFolder* root = GetRootFolder();
    if (!root)
        return nullptr;
    if (root->GetFolderType() == kHostExplorerFolderType)
        return root;
    const int count = root->GetChildCount();
    CFolder* explorer = count > 0 ? root->GetChild(count - 1) : nullptr;
    return CFolder::IsValidFolder(explorer) && explorer->GetFolderType() == kHostExplorerFolderType ? explorer
                                                                                                    : nullptr;
}

BOOL CVantrelTreeView::HasHostExplorerRoot() const
{
    return GetHostExplorerFolder() ? TRUE : FALSE;
}

CFolder* CVantrelTreeView::OpenExplorerFolder()
{
    PeekAndPump();
    if (!GetRootFolder())
        return nullptr;
    // The root's children are made when it is selected.
    SelectRootItem(TRUE);
    CFolder* explorer = GetHostExplorerFolder();
    if (explorer && explorer != GetRootFolder())
        OpenFolderItem(explorer);
    return explorer;
}

void CVantrelTreeView::SelectWorkMgmtFolderOfType(int folderType)
{
    SelectExplorerGrandchild(kWorkManagementFolderType, folderType);
}

void CVantrelTreeView::SelectUserProfilesFolder()
{
    SelectExplorerGrandchild(kSystemFolderType, kUserProfilesFolderType);
}

void CVantrelTreeView::SelectExplorerGrandchild(int childType, int folderType)
{
    CFolder* explorer = OpenExplorerFolder();
    if (!explorer)
        return;
    if (CFolder* child = ChildOfType(explorer, childType))
    {
        OpenFolderItem(child);
        if (CFolder* folder = ChildOfType(child, folderType))
            OpenFolderItem(folder);
    }
    RedrawTreeAndList();
}

BOOL CVantrelTreeView::SelectFolderOfType(int folderType)
{
    CFolder* explorer = OpenExplorerFolder();
    CFolder* folder = explorer ? ChildOfType(explorer, folderType) : nullptr;
    const BOOL opened = folder ? OpenFolderItem(folder) : FALSE;
    RedrawTreeAndList();
    return opened;
}

CFolder* CVantrelTreeView::GetLibraries(int folderType)
{
    PeekAndPump();
    if (!ComponentUsesLibraries(m_iComponentType))
    {
        VANTREL_LOG(m_strSystemName + " - Cannot refresh libraries folder - No Libraries folder", LOG_ERROR,
                    "CVantrelTreeView::GetLibraries");
        return nullptr;
    }
    if (!GetRootFolder())
        return nullptr;
    SelectRootItem(TRUE);
    return ChildOfType(GetRootFolder(), folderType);
}

void CVantrelTreeView::RefreshLibraries(int folderType, int mode, const CString& library, const CString& collection,
                                        UINT command, int graph)
{
    PeekAndPump();
    if (!ComponentUsesLibraries(m_iComponentType))
    {
        VANTREL_LOG(m_strSystemName + " - Cannot refresh libraries folder - No Libraries folder", LOG_ERROR,
                    "CVantrelTreeView::RefreshLibraries");
        return;
    }
    CWnd* focus = CWnd::GetFocus();
    CFolder* selected = GetSelectedFolder();
    auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(GetParent() ? GetParentFrame() : nullptr);
    CWnd* listPane = frame ? frame->GetRightPane() : nullptr;
    const bool listFocused = !library.IsEmpty() && listPane && focus &&
                             (focus == listPane || listPane->IsChild(focus));
    IFolderListView* rows = GetFolderListView();
    const auto openGraph = [&](bool byList)
    {
        std::vector<CString> none;
        if (byList && rows)
            rows->OpenMultiCollectionReport(static_cast<int>(graph + kGraphCommandBase), kGraphIdBase, -1, FALSE, none);
        else if (!byList)
            OpenReportFromCatalog(static_cast<int>(graph + kGraphCommandBase), kGraphIdBase, -1, FALSE);
    };
    const auto finish = [&](bool redraw)
    {
        if (redraw)
        {
            RedrawTreeAndList();
            PeekAndPump();
        }
        SendCommandTo(listFocused ? GetListView() : static_cast<CWnd*>(this), command);
    };

    // The frame shows that collection already: the command or graph runs on what is selected.
    if (!library.IsEmpty() && frame && frame->m_strLibrary == library && frame->m_strCollection == collection &&
        (command || graph))
    {
        if (listFocused)
        {
            if (graph)
                openGraph(true);
            else
                SendCommandTo(GetListView(), command);
            return;
        }
        if (!selected)
        {
            ShowMessage("Nothing selected", 0);
            return;
        }
        if (!dynamic_cast<CFolderCollection*>(selected))
        {
            ShowMessage("A collection must be selected in order to open a graph bookmark", 0);
            return;
        }
        if (graph)
            openGraph(false);
        else
            SendCommandTo(this, command);
        return;
    }

    if (!GetRootFolder())
        return;
    SelectRootItem(FALSE);
    // Modes 1 and 3 look for partition data under the host object explorer folder; a tree
    // without one goes on with the library as modes 0 and 2 do.
    (void)mode;
    CFolder* libraries = ChildOfType(GetRootFolder(), folderType);
    CFolder* libraryFolder = nullptr;
    if (libraries && OpenFolderItem(libraries) && libraries->m_pChildren && !libraries->m_pChildren->empty())
    {
        libraryFolder = dynamic_cast<CFolderLib*>(libraries->m_pChildren->front());
        if (libraryFolder && !OpenFolderItem(libraryFolder))
            libraryFolder = nullptr;
    }
    if (libraryFolder)
    {
        if (collection != "*ALL" && !collection.IsEmpty())
        {
            if (libraryFolder->m_pChildren && libraryFolder->m_pChildren->size() == 3)
            {
                CFolder* third = (*libraryFolder->m_pChildren)[2];
                if (listFocused)
                {
                    if (CVirtualList* list = GetVirtualList(); list && list->GetListWindow())
                        list->GetListWindow()->SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED,
                                                            LVIS_SELECTED | LVIS_FOCUSED);
                }
                else if (third && third->GetTreeItem())
                    SelectItem(third->GetTreeItem());
                RedrawTreeAndList();
                PeekAndPump();
                if (graph)
                    openGraph(listFocused);
                else
                    SendCommandTo(listFocused ? GetListView() : static_cast<CWnd*>(this), command);
                return;
            }
        }
        else if (command)
        {
            finish(true);
            return;
        }
    }
    RedrawTreeAndList();
    finish(false);
}
