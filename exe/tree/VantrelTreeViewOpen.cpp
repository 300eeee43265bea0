// Opening, expanding and refreshing folders in the tree, and what the frame and the main
// window learn of the selection.
#include "VantrelTreeView.h"

#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CDocument.h"
#include "ComponentTypes.h"
#include "Folder.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "FolderListView.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "Util.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelSplitterChildWnd.h"
#include "VirtualList.h"

#include <algorithm>
#include <optional>

// Sets a folder's being-opened mark for a scope; every way out clears it.
class TreeOpeningMark
{
public:
    TreeOpeningMark(CVantrelTreeView& view, CFolder* folder) : m_view(view), m_pFolder(folder)
    {
        m_view.SetOpening(folder, true);
    }
    ~TreeOpeningMark() { m_view.SetOpening(m_pFolder, false); }
    TreeOpeningMark(const TreeOpeningMark&) = delete;
    TreeOpeningMark& operator=(const TreeOpeningMark&) = delete;

private:
    CVantrelTreeView& m_view;
    CFolder* m_pFolder;
};

namespace
{
constexpr int kPreferredGDIQuota = 65535;
constexpr int kStandardCCSID = 37;

CString UpperTrimmed(CString text)
{
    text.Trim();
    text.MakeUpper();
    return text;
}
} // namespace

bool CVantrelTreeView::IsOpening(CFolder* folder) const
{
    return std::find(m_vecOpening.begin(), m_vecOpening.end(), folder) != m_vecOpening.end();
}

void CVantrelTreeView::SetOpening(CFolder* folder, bool opening)
{
    const auto found = std::find(m_vecOpening.begin(), m_vecOpening.end(), folder);
    if (opening && found == m_vecOpening.end())
        m_vecOpening.push_back(folder);
    else if (!opening && found != m_vecOpening.end())
        m_vecOpening.erase(found);
}

void CVantrelTreeView::CacheFlags(CFolder* folder, BOOL withBookmark)
{
    m_bIsTreeFolder = folder->IsExplorable() ? TRUE : FALSE;
    m_bCanCopyMove = folder->CanCopyMove() ? TRUE : FALSE;
    m_bCanRename = folder->CanRename() ? TRUE : FALSE;
    m_bCanDelete = folder->CanDelete() ? TRUE : FALSE;
    m_bCanClear = folder->CanClear() ? TRUE : FALSE;
    m_bCanEditFields = folder->CanEditFields() ? TRUE : FALSE;
    m_bHasProperties = folder->HasProperties() ? TRUE : FALSE;
    if (withBookmark)
    {
        CString title;
        m_bCanBookmark = folder->GetViewInfo(title).IsEmpty() ? FALSE : TRUE;
    }
}

HTREEITEM CVantrelTreeView::InsertFolderItem(CFolder* folder, HTREEITEM parent)
{
    const int image = FolderImage(folder);
    const HTREEITEM item = GetTreeCtrl().InsertItem(folder->GetValue(0).GetString(), image, image, parent, TVI_LAST);
    if (item)
    {
        folder->SetTreeItem(item);
        m_mapItemToFolder[item] = folder;
    }
    return item;
}

bool CVantrelTreeView::HasMappedItem(CFolder* folder) const
{
    const HTREEITEM item = folder->GetTreeItem();
    return item && m_mapItemToFolder.count(item);
}

bool CVantrelTreeView::HasMappedChildItem(HTREEITEM item)
{
    CTreeCtrl& tree = GetTreeCtrl();
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        if (m_mapItemToFolder.count(child))
            return true;
    return false;
}

bool CVantrelTreeView::IsLoadedChild(CFolder* parent, CFolder* folder)
{
    for (int i = 0; i < parent->GetChildCount(); ++i)
        if (parent->GetChild(i) == folder)
            return true;
    return false;
}

void CVantrelTreeView::InsertChildFolders(CFolder* folder)
{
    const HTREEITEM item = folder->GetTreeItem();
    DeleteChildItems(item);
    if (!folder->GetHasChildren())
        return;
    for (int i = 0; i < folder->GetChildCount(); ++i)
    {
        CFolder* child = folder->GetChild(i);
        if (!CFolder::IsValidFolder(child) || !child->IsExplorable())
            continue;
        child->SetTreeView(this);
        const HTREEITEM childItem = InsertFolderItem(child, item);
        // The placeholder gives the expand button until the child is built.
        if (childItem && child->GetHasChildren() && !child->IsLeafInTree())
            GetTreeCtrl().InsertItem("", childItem, TVI_LAST);
    }
}

void CVantrelTreeView::AddChildItems(CFolder* folder)
{
    if (!CFolder::IsValidFolder(folder) || folder->IsSQLRunning() || IsOpening(folder))
        return;
    const HTREEITEM item = folder->GetTreeItem();
    if (!item || !m_mapItemToFolder.count(item) || HasMappedChildItem(item) || !folder->GetChildrenLoaded() ||
        folder->GetChildCount() == 0)
        return;
    InsertChildFolders(folder);
}

void CVantrelTreeView::OpenFolder(CFolder* folder, BOOL resetList, BOOL notifyList)
{
    if (!CFolder::IsValidFolder(folder) || folder->IsSQLRunning())
        return;
    CacheFlags(folder, FALSE);
    m_strAgeText.Empty();
    CWnd* focus = CWnd::GetFocus();
    const bool treeHadFocus = focus && (focus == this || focus == &GetTreeCtrl());
    TreeOpeningMark mark(*this, folder);
    folder->SetTreeView(this);

    CWnd* listWindow = GetListView();
    IFolderListView* list = GetFolderListView();
    CVirtualList* virtualList = GetVirtualList();
    if (!listWindow || !IsWindow(listWindow->GetSafeHwnd()) || !list)
        return;
    folder->SetListView(list);
    if (virtualList)
    {
        virtualList->ResetColumns();
        virtualList->SetSortColumn(-1);
        virtualList->BeginFill();
    }
    CUtil* util = GetListUtil();
    if (CUtil::IsSQLRunning(util) || (virtualList && virtualList->IsBusy()))
        return;
    if (resetList && util)
    {
        util->CancelSQL();
        util->SetCanceled(FALSE);
    }
    bool builtTree = false;
    if (HTREEITEM item = folder->GetTreeItem(); item && m_mapItemToFolder.count(item))
    {
        GetTreeCtrl().SetItemText(item, folder->GetValue(0).GetString());
        folder->SetTreeView(this);
        folder->Populate();
        if (!CFolder::IsValidFolder(folder))
            return;
        SelectItem(item);
        // Selecting may expand the parent's item, which rebuilds the parent's children.
        if (!CFolder::IsValidFolder(folder))
            return;
        const int image = FolderImage(folder);
        GetTreeCtrl().SetItemImage(item, image, image);
        if (folder->IsExplorable())
        {
            InsertChildFolders(folder);
            builtTree = true;
        }
    }
    if (notifyList)
        if (auto* view = dynamic_cast<CView*>(listWindow))
            view->OnUpdate(this, 0, folder);
    if (treeHadFocus)
        GetTreeCtrl().SetFocus();
    // The opened folder is the one last looked up: a click's selection change found it
    // in the map, not through the lookup that keeps the title.
    m_strLastFolderTitle = folder->GetListTitle();
    if (CMainFrameLink* frame = AppWnd())
        frame->SetStatusBarText(m_strLastFolderTitle, 0, TRUE);
    if (CVantrelAppWndLink* app = AppWnd())
        app->FollowFolderSelection(folder->MakeFolderSelection());
    if (builtTree)
        WarnAfterTreeOpen(folder);
}

void CVantrelTreeView::WarnAfterTreeOpen(CFolder* folder)
{
    CVantrelAppWndLink* app = AppWnd();
    const CString system = folder->GetSystem();
    CString lowerSystem = system;
    lowerSystem.MakeLower();
    const int ccsid = app ? app->GetCCSID(lowerSystem) : 0;
    if (GetGDIProcessHandleQuota() != kPreferredGDIQuota)
        ShowMessage("Windows GDI objects limit is not set to 65535.  Use Edit -> Increase Windows GDI limit menu and "
                    "reboot to resolve this.  Otherwise you may crash/hang.",
                    0);
    else if (ccsid > 0 && ccsid != kStandardCCSID)
        ShowMessage("Connections to system " + system + " are using CCSID " + IntToString(ccsid) +
                        ".  Connect with a user profile using CCSID 37 to avoid issues.",
                    0);
    if (CVantrelPreferences::GetInt("IncludeTables", 0) && GetSafeHwnd())
        if (auto* frame = dynamic_cast<CVantrelMDIChildWndEx*>(GetParentFrame()))
            frame->RequestTabPreview(CString());
}

BOOL CVantrelTreeView::RefreshSelected()
{
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return FALSE;
    if (folder->IsSQLRunning() || IsOpening(folder))
        return FALSE;
    // A folder opening below this one would be deleted in the middle of its own build.
    for (CFolder* opening : m_vecOpening)
        for (CFolder* above = opening; above; above = above->GetParent())
            if (above == folder)
                return FALSE;
    {
        TreeOpeningMark mark(*this, folder);
        folder->DeleteChildren();
    }
    OpenFolder(folder, TRUE, TRUE);
    RedrawTreeAndList();
    return TRUE;
}

void CVantrelTreeView::SelectRootAndRefresh()
{
    SelectItem(m_hRootItem);
    RefreshSelected();
}

void CVantrelTreeView::RefreshSelection()
{
    if (!IsValid() || IsNotReady())
        return;
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    CFolder* folder = GetFolderFromItem(item);
    if (!folder)
        return;
    if (folder->GetValue(0) == ".." && CFolder::IsValidFolder(folder->GetParent()) && folder->GetParent()->GetTreeItem())
        SelectItem(folder->GetParent()->GetTreeItem());
    RefreshSelected();
}

void CVantrelTreeView::OnRefreshCommand()
{
    if (IsValid() && !IsNotReady())
        RefreshSelected();
}

void CVantrelTreeView::OnFolderProperties()
{
    if (!BeginCommand("CVantrelTreeView::OnFolderProperties"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (CFolder* folder = GetSelectedFolder())
        folder->DisplayProperties(this);
}

void CVantrelTreeView::NotifyFolderAdded(CFolder* folder)
{
    if (CMainFrameLink* frame = AppWnd())
        frame->SetStatusBarText(m_strLastFolderTitle, 0, TRUE);
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(this, 0, folder);
}

void CVantrelTreeView::OnUpdate(CView*, LPARAM, CObject* hintObject)
{
    auto* folder = dynamic_cast<CFolder*>(hintObject);
    if (!CFolder::IsValidFolder(folder) || folder->IsSQLRunning() || IsOpening(folder))
        return;
    CFolder* parent = folder->IsTopLevel() ? folder : folder->GetParent();
    if (!CFolder::IsValidFolder(parent))
        return;
    const CString title = folder->GetListTitle();
    bool inserted = false;
    const HTREEITEM parentItem = parent->GetTreeItem();
    if (parentItem && m_mapItemToFolder.count(parentItem) && !HasMappedItem(folder))
    {
        // A parent whose child items were never built gets items for all its loaded
        // children, so the tree shows the folder among its siblings.
        if (parent != folder && !HasMappedChildItem(parentItem) && IsLoadedChild(parent, folder))
            InsertChildFolders(parent);
        if (!HasMappedItem(folder))
            InsertFolderItem(folder, parentItem);
        inserted = HasMappedItem(folder);
    }
    {
        // The parent's children are the rows the folder was opened from: the first
        // expansion of the parent's item must not rebuild them, which would delete the
        // folder being shown.
        std::optional<TreeOpeningMark> parentMark;
        if (parent != folder)
            parentMark.emplace(*this, parent);
        GetTreeCtrl().Expand(parentItem, TVE_EXPAND);
    }
    if (!CFolder::IsValidFolder(folder))
    {
        RedrawTreeAndList();
        return;
    }
    if (HTREEITEM item = folder->GetTreeItem(); item && m_mapItemToFolder.count(item))
    {
        SelectItem(item);
        GetTreeCtrl().EnsureVisible(item);
    }
    if (CMainFrameLink* frame = AppWnd())
        frame->SetStatusBarText(title, 0, TRUE);
    RedrawTreeAndList();
    if (inserted)
        RefreshSelected();
}

void CVantrelTreeView::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMTREEVIEW*>(header);
    if (info->action != TVE_EXPAND)
        return;
    CFolder* folder = GetFolderFromItem(info->itemNew.hItem);
    if (!folder)
        return;
    // The item opens only to show a folder being opened below it (the list opened that
    // folder): the children stay, as rebuilding them would delete it.
    for (CFolder* opening : m_vecOpening)
        for (CFolder* above = CFolder::IsValidFolder(opening) ? opening->GetParent() : nullptr; above;
             above = CFolder::IsValidFolder(above) ? above->GetParent() : nullptr)
            if (above == folder)
                return;
    if (!GetTreeCtrl().SelectItem(info->itemNew.hItem))
        return;
    if (!folder->m_pChildren)
        folder->DeleteChildren();
    RefreshSelection();
}

void CVantrelTreeView::OnItemExpanded(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMTREEVIEW*>(header);
    if (info->action == TVE_COLLAPSE)
        return;
    const auto found = m_mapItemToFolder.find(info->itemNew.hItem);
    if (found != m_mapItemToFolder.end() && CFolder::IsValidFolder(found->second))
        GetTreeCtrl().SetItemText(info->itemNew.hItem, found->second->GetValue(0).GetString());
}

void CVantrelTreeView::OnSelChanging(NMHDR*, LRESULT* result)
{
    *result = 0;
}

void CVantrelTreeView::OnSelChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMTREEVIEW*>(header);
    const auto found = m_mapItemToFolder.find(info->itemNew.hItem);
    CFolder* folder = found != m_mapItemToFolder.end() && CFolder::IsValidFolder(found->second) ? found->second
                                                                                                : nullptr;
    if (!folder)
        return;
    m_strLastFolderTitle = folder->GetListTitle();
    CacheFlags(folder, FALSE);
    if (m_bIsTreeFolder && m_bInLeftClick)
    {
        folder->DeleteChildren();
        if (folder->GetValue(0) == ".." && CFolder::IsValidFolder(folder->GetParent()))
            folder = folder->GetParent();
        OpenFolder(folder, TRUE, TRUE);
    }
    RedrawTreeAndList();
}

CString CVantrelTreeView::SyncFrameToSelection()
{
    if (!GetSafeHwnd())
        return CString();
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    CFolder* folder = item ? GetFolderFromItem(item) : nullptr;
    if (!folder)
        return m_strSystemName;
    const CString system = folder->GetSystem();
    if (auto* splitter = dynamic_cast<CVantrelSplitterChildWnd*>(GetParentFrame()))
    {
        splitter->m_strSystem = system.IsEmpty() ? m_strSystemName : system;
        if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
        {
            splitter->m_strLibrary = collection->m_strCollectionLib;
            splitter->m_strCollection = collection->m_strCollectionName;
        }
        else if (auto* library = dynamic_cast<CFolderLib*>(folder))
        {
            splitter->m_strLibrary = library->GetLibraryName();
            splitter->m_strCollection.Empty();
        }
        else
        {
            splitter->m_strLibrary.Empty();
            splitter->m_strCollection.Empty();
        }
    }
    return system;
}

BOOL CVantrelTreeView::SelectRoot(BOOL refresh)
{
    if (!m_hRootItem || !GetRootFolder())
        return FALSE;
    SelectItem(m_hRootItem);
    if (refresh || !GetTreeCtrl().ItemHasChildren(m_hRootItem))
        RefreshSelected();
    GetTreeCtrl().Expand(m_hRootItem, TVE_EXPAND);
    return TRUE;
}

BOOL CVantrelTreeView::SelectFirstRootChild()
{
    if (!SelectRoot(FALSE))
        return FALSE;
    const HTREEITEM first = GetTreeCtrl().GetChildItem(m_hRootItem);
    if (!first || !GetFolderFromItem(first))
        return FALSE;
    SelectItem(first);
    RefreshSelection();
    GetTreeCtrl().Expand(first, TVE_EXPAND);
    return TRUE;
}

BOOL CVantrelTreeView::SelectLibraryFolder(const CString& library)
{
    if (!SelectRoot(FALSE))
        return FALSE;
    CTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM parent = m_hRootItem;
    if (ComponentUsesLibraries(m_iComponentType))
    {
        parent = tree.GetChildItem(m_hRootItem);
        if (!parent || !GetFolderFromItem(parent))
            return FALSE;
        SelectItem(parent);
        RefreshSelection();
        tree.Expand(parent, TVE_EXPAND);
    }
    const CString wanted = UpperTrimmed(library);
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item))
    {
        const auto found = m_mapItemToFolder.find(item);
        if (found == m_mapItemToFolder.end() || !CFolder::IsValidFolder(found->second) ||
            UpperTrimmed(found->second->GetValue(0)) != wanted)
            continue;
        SelectItem(item);
        RefreshSelection();
        tree.Expand(item, TVE_EXPAND);
        return TRUE;
    }
    return FALSE;
}

bool CVantrelTreeView::GetSelectedFolder(Folder& folder)
{
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    const auto found = m_mapItemToFolder.find(item);
    if (!item || found == m_mapItemToFolder.end() || !CFolder::IsValidFolder(found->second))
        return false;
    CFolder* selected = found->second;
    auto* collection = dynamic_cast<CFolderCollection*>(selected);
    folder.m_bCollection = collection != nullptr;
    folder.m_strName = collection ? collection->m_strCollectionName : selected->GetValue(0);
    auto* library = dynamic_cast<CFolderLib*>(selected);
    folder.m_strLibrary = collection ? collection->m_strCollectionLib
                          : library  ? library->GetLibraryName()
                                     : selected->GetLibrary();
    return true;
}

void CVantrelTreeView::SelectParentFolder()
{
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    const HTREEITEM parent = item ? GetTreeCtrl().GetParentItem(item) : nullptr;
    if (!parent)
        return;
    SelectItem(parent);
    GetTreeCtrl().Expand(parent, TVE_EXPAND);
    RefreshSelected();
}

std::vector<IActiveExplorer::Folder> CVantrelTreeView::GetListFolders()
{
    std::vector<Folder> folders;
    IFolderListView* list = GetFolderListView();
    if (!list)
        return folders;
    for (CFolder* child : list->GetFolderArray())
    {
        if (!CFolder::IsValidFolder(child))
            continue;
        Folder entry;
        auto* collection = dynamic_cast<CFolderCollection*>(child);
        entry.m_bCollection = collection != nullptr;
        entry.m_strName = collection ? collection->m_strCollectionName : child->GetValue(0);
        entry.m_strLibrary = collection ? collection->m_strCollectionLib : child->GetLibrary();
        folders.push_back(entry);
    }
    return folders;
}

void CVantrelTreeView::SelectListFolder(size_t index)
{
    IFolderListView* list = GetFolderListView();
    if (!list || index >= list->GetFolderArray().size())
        return;
    CFolder* folder = list->GetFolderArray()[index];
    if (!CFolder::IsValidFolder(folder) || !folder->GetTreeItem() || !m_mapItemToFolder.count(folder->GetTreeItem()))
        return;
    SelectItem(folder->GetTreeItem());
    RefreshSelected();
}
