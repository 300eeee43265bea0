// The tree's command map as tables walked in order (the first row that matches an id
// wins) and the enabling of its commands by the cached capability flags.
#include "VantrelTreeView.h"

#include "Bookmarks.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "Folder.h"
#include "FolderCollection.h"
#include "FolderLinks.h"
#include "FolderSection.h"
#include "KBDocumentLink.h"
#include "MainFrm.h"
#include "MessageMap.h"
#include "MonitorResourceIds.h"
#include "TreeCommandFamilies.h"
#include "TreeCommandIds.h"
#include "Util.h"
#include "VantrelClipboard.h"
#include "VantrelDlg.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPane.h"
#include "VirtualListView.h"

#include <algorithm>

// The tree ends a monitor by the ids its menu carries.
static_assert(ID_TREE_END_MONITOR == ID_MONITOR_END && ID_TREE_END_MONITOR_IMMEDIATE == ID_MONITOR_END_IMMEDIATE);

namespace
{
using TreeCommand = void (*)(CVantrelTreeView& tree, UINT id);

struct CommandRow
{
    UINT first;
    UINT last;
    TreeCommand run;
};

void ForwardToList(CVantrelTreeView& tree, UINT id)
{
    if (CWnd* list = tree.GetListView(); list && IsWindow(list->GetSafeHwnd()))
        list->SendMessage(WM_COMMAND, id, 0);
}

// Copy in the focused tree copies the selected folder's name; else the list copies.
void CopyNameOrForward(CVantrelTreeView& tree, UINT id)
{
    CWnd* focus = CWnd::GetFocus();
    if (focus && (focus == &tree || focus == &tree.GetTreeCtrl()))
    {
        if (CFolder* folder = tree.GetSelectedFolder())
            CopyFormattedTextToClipboard(tree.GetSafeHwnd(), folder->GetValue(0));
        return;
    }
    ForwardToList(tree, id);
}

// The job-pair dialog for the selected collection, or the collection of a selected section.
void GraphJobPairs(CVantrelTreeView& tree)
{
    CFolder* folder = tree.GetSelectedFolder();
    if (!CFolder::IsValidFolder(folder))
        return;
    if (dynamic_cast<CFolderSection*>(folder))
        folder = folder->GetParent();
    auto* collection = dynamic_cast<CFolderCollection*>(folder);
    if (!collection)
        return;
    const std::vector<CString> collections{collection->m_strCollectionLib + "/" + collection->m_strCollectionName};
    collection->GraphJobs(&collections, &tree, "ODG", CString());
}

// The search over many collections of the selected folder's system and component.
void SearchCollections(CVantrelTreeView& tree)
{
    CFolder* root = tree.GetRootFolder();
    const int rootType =
        CFolder::IsValidFolder(root) ? static_cast<int>(root->GetDocument().m_iComponentType) : tree.GetComponentType();
    RunSearchCollections(tree.GetSelectedFolder(), tree.GetSystemName(), tree.GetComponentType(), true, rootType,
                         &tree);
}

const CommandRow kCommandRows[] = {
    {ID_TREE_SEARCH_COLLECTIONS, ID_TREE_SEARCH_COLLECTIONS,
     [](CVantrelTreeView& tree, UINT) { SearchCollections(tree); }},
    {ID_TREE_GRAPH_JOB_PAIRS, ID_TREE_GRAPH_JOB_PAIRS, [](CVantrelTreeView& tree, UINT) { GraphJobPairs(tree); }},
    {ID_TREE_EDIT_COPY, ID_TREE_EDIT_COPY, CopyNameOrForward},
    {38130, 38131, ForwardToList},
    {38135, 38135, ForwardToList},
    {38133, 38133, ForwardToList},
    {ID_TREE_EDIT_SELECT_ALL, ID_TREE_EDIT_SELECT_ALL, ForwardToList},
    {37749, 37749, ForwardToList},
    {32852, 32852, ForwardToList},
    {32849, 32849, ForwardToList},
    {32875, 32875, ForwardToList},
    {ID_TREE_REFRESH, ID_TREE_REFRESH, [](CVantrelTreeView& tree, UINT) { tree.RefreshSelection(); }},
    {ID_TREE_REFRESH_COMMAND, ID_TREE_REFRESH_COMMAND, [](CVantrelTreeView& tree, UINT) { tree.OnRefreshCommand(); }},
    {ID_TREE_REFRESH_COMMAND2, ID_TREE_REFRESH_COMMAND2, [](CVantrelTreeView& tree, UINT) { tree.OnRefreshCommand(); }},
    {ID_TREE_FOLDER_DELETE, ID_TREE_FOLDER_DELETE, [](CVantrelTreeView& tree, UINT) { tree.OnFolderDelete(); }},
    {ID_TREE_FOLDER_PROPERTIES, ID_TREE_FOLDER_PROPERTIES,
     [](CVantrelTreeView& tree, UINT) { tree.OnFolderProperties(); }},
    {ID_TREE_MEMBER_PROPERTIES, ID_TREE_MEMBER_PROPERTIES,
     [](CVantrelTreeView& tree, UINT) { tree.OnMemberProperties(); }},
    {ID_TREE_COPY_OBJECTS, ID_TREE_COPY_OBJECTS, [](CVantrelTreeView& tree, UINT) { tree.OnCopyObjects(); }},
    {ID_TREE_MOVE_OBJECTS, ID_TREE_MOVE_OBJECTS, [](CVantrelTreeView& tree, UINT) { tree.OnMoveObjects(); }},
    {ID_TREE_CREATE_GRAPH, ID_TREE_CREATE_GRAPH, [](CVantrelTreeView& tree, UINT) { tree.OnCreateGraph(); }},
    {ID_TREE_ADD_MEMBER, ID_TREE_ADD_MEMBER, [](CVantrelTreeView& tree, UINT) { tree.OnAddMember(); }},
    {ID_TREE_CHANGE_COLLECTION_DESCRIPTION, ID_TREE_CHANGE_COLLECTION_DESCRIPTION,
     [](CVantrelTreeView& tree, UINT) { tree.OnChgCollectionDesc(); }},
    {ID_TREE_AUTO_RESIZE_COLUMNS, ID_TREE_AUTO_RESIZE_COLUMNS,
     [](CVantrelTreeView& tree, UINT) { tree.OnAutoResizeColumns(); }},
    {ID_TREE_CANCEL_SQL, ID_TREE_CANCEL_SQL, [](CVantrelTreeView& tree, UINT) { tree.CancelListSQL(); }},
    {ID_TREE_NOTHING, ID_TREE_NOTHING, [](CVantrelTreeView&, UINT) {}},
    {ID_TREE_COPY_BOOKMARK, ID_TREE_COPY_BOOKMARK, [](CVantrelTreeView& tree, UINT) { tree.OnCopyBookmark(); }},
    {ID_BOOKMARK_FIRST, ID_BOOKMARK_LAST, [](CVantrelTreeView& tree, UINT id) { tree.OnOpenBookmark(id); }},
    {ID_TREE_COPY_WINDOW, ID_TREE_COPY_WINDOW, [](CVantrelTreeView& tree, UINT) { tree.OnCopyWindow(); }},
    {ID_TREE_SAVE_TO_KB, ID_TREE_SAVE_TO_KB, [](CVantrelTreeView& tree, UINT) { tree.OnSaveToKB(); }},
    {37348, 37348, [](CVantrelTreeView& tree, UINT id) { tree.OnPaneCommand(id); }},
    {37225, 37225, [](CVantrelTreeView& tree, UINT id) { tree.OnPaneCommand(id); }},
    {37081, 37081, [](CVantrelTreeView& tree, UINT id) { tree.OnPaneCommand(id); }},
    {37065, 37065, [](CVantrelTreeView& tree, UINT id) { tree.OnPaneCommand(id); }},
    {37068, 37068, [](CVantrelTreeView& tree, UINT id) { tree.OnPaneCommand(id); }},
    {37070, 37073, [](CVantrelTreeView& tree, UINT id) { tree.OnPaneCommand(id); }},
    {37075, 37075, [](CVantrelTreeView& tree, UINT id) { tree.OnPaneCommand(id); }},
    {37088, 37088, [](CVantrelTreeView& tree, UINT id) { tree.OnPaneCommand(id); }},
    {37127, 37127, [](CVantrelTreeView& tree, UINT id) { tree.OnPaneCommand(id); }},
    {37129, 37129, [](CVantrelTreeView& tree, UINT id) { tree.OnPaneCommand(id); }},
    {37419, 37419, [](CVantrelTreeView& tree, UINT id) { tree.OnPaneCommand(id); }},
    {37528, 37528, [](CVantrelTreeView& tree, UINT id) { tree.OnPaneCommand(id); }},
    {ID_TREE_VIEW_DEFINITION, ID_TREE_VIEW_DEFINITION, [](CVantrelTreeView& tree, UINT) { tree.OnViewDfn(); }},
    {ID_TREE_EDIT_FIELDS, ID_TREE_EDIT_FIELDS, [](CVantrelTreeView& tree, UINT) { tree.OnEditFields(); }},
    {CVantrelTreeView::kCreateFilterCommand, CVantrelTreeView::kCreateFilterCommand,
     [](CVantrelTreeView& tree, UINT id) { tree.OnPlaceholderCommand(id); }},
    {CVantrelTreeView::kEditReportFolderCommand, CVantrelTreeView::kEditReportFolderCommand,
     [](CVantrelTreeView& tree, UINT id) { tree.OnPlaceholderCommand(id); }},
    {ID_TREE_OPEN_IMPORT_FILE, ID_TREE_OPEN_IMPORT_FILE, [](CVantrelTreeView& tree, UINT) { tree.OnOpenImportFile(); }},
    {ID_TREE_RECONNECT, ID_TREE_RECONNECT, [](CVantrelTreeView& tree, UINT) { tree.OnReconnect(); }},
    {ID_TREE_NEW_DATA_VIEWER, ID_TREE_NEW_DATA_VIEWER, [](CVantrelTreeView& tree, UINT) { tree.OnNewDataViewer(); }},
    {ID_TREE_COPY_SCREEN, ID_TREE_COPY_SCREEN, [](CVantrelTreeView& tree, UINT) { tree.OnCopyTreeScreen(); }},
    {ID_TREE_COPY_COLLECTION, ID_TREE_COPY_COLLECTION,
     [](CVantrelTreeView& tree, UINT) { tree.CopyMoveHelper(FALSE); }},
    {ID_TREE_MOVE_COLLECTION, ID_TREE_MOVE_COLLECTION, [](CVantrelTreeView& tree, UINT) { tree.CopyMoveHelper(TRUE); }},
    {37008, 37008, [](CVantrelTreeView& tree, UINT) { tree.TransferData(0); }},
    {37007, 37007, [](CVantrelTreeView& tree, UINT) { tree.TransferData(1); }},
    {33481, 33481, [](CVantrelTreeView& tree, UINT) { tree.TransferData(2); }},
    {37003, 37003, [](CVantrelTreeView& tree, UINT) { tree.TransferData(3); }},
    {37004, 37004, [](CVantrelTreeView& tree, UINT) { tree.TransferData(4); }},
    {ID_TREE_COPY_SPOOL_TO_PC, ID_TREE_COPY_SPOOL_TO_PC, [](CVantrelTreeView& tree, UINT) { tree.CopySpoolFile(0); }},
    {ID_TREE_COPY_SPOOL_TO_STREAM, ID_TREE_COPY_SPOOL_TO_STREAM,
     [](CVantrelTreeView& tree, UINT) { tree.CopySpoolFile(1); }},
    {ID_TREE_COPY_SPOOL_TO_DATABASE, ID_TREE_COPY_SPOOL_TO_DATABASE,
     [](CVantrelTreeView& tree, UINT) { tree.CopySpoolFile(2); }},
    {ID_TREE_DOWNLOAD, ID_TREE_DOWNLOAD, [](CVantrelTreeView& tree, UINT) { tree.DownloadHelper(FALSE); }},
    {ID_TREE_DOWNLOAD_AND_OPEN, ID_TREE_DOWNLOAD_AND_OPEN,
     [](CVantrelTreeView& tree, UINT) { tree.DownloadHelper(TRUE); }},
    // The report menus: user reports, user graphs, summary graphs, summary reports.
    {25000, 26999, [](CVantrelTreeView& tree, UINT id) { tree.OnOpenCatalogReport(id, 25000); }},
    {27000, 28999, [](CVantrelTreeView& tree, UINT id) { tree.OnOpenCatalogReport(id, 27000); }},
    {40000, 48999, [](CVantrelTreeView& tree, UINT id) { tree.OnOpenCatalogReport(id, 40000); }},
    {49000, 55999, [](CVantrelTreeView& tree, UINT id) { tree.OnOpenCatalogReport(id, 49000); }},
    {ID_TREE_END_MONITOR, ID_TREE_END_MONITOR, [](CVantrelTreeView& tree, UINT) { tree.EndMonitor(FALSE); }},
    {ID_TREE_END_MONITOR_IMMEDIATE, ID_TREE_END_MONITOR_IMMEDIATE,
     [](CVantrelTreeView& tree, UINT) { tree.EndMonitor(TRUE); }},
};

enum class Enabling
{
    TreeFolder,
    CopyMove,
    Rename,
    Delete,
    Clear,
    EditFields,
    Properties,
    Bookmark,
    NotBusy,
    ListBusy,
    Always,
    List,
    KnowledgeBase
};

struct EnableRow
{
    UINT id;
    Enabling rule;
};

const EnableRow kEnableRows[] = {
    {ID_TREE_REFRESH, Enabling::TreeFolder},
    {ID_TREE_COPY_OBJECTS, Enabling::CopyMove},
    {ID_TREE_MOVE_OBJECTS, Enabling::CopyMove},
    {ID_TREE_RENAME, Enabling::Rename},
    {ID_TREE_FOLDER_DELETE, Enabling::Delete},
    {ID_TREE_CLEAR, Enabling::Clear},
    {ID_TREE_EDIT_FIELDS, Enabling::EditFields},
    {ID_TREE_FOLDER_PROPERTIES, Enabling::Properties},
    {ID_TREE_MEMBER_PROPERTIES, Enabling::Properties},
    {ID_TREE_COPY_BOOKMARK, Enabling::Bookmark},
    {ID_TREE_COPY_ONE_PER_LIBRARY, Enabling::NotBusy},
    {ID_TREE_CANCEL_SQL, Enabling::ListBusy},
    {ID_TREE_ALWAYS_ON, Enabling::Always},
    {ID_TREE_REFRESH_COMMAND, Enabling::Always},
    {ID_TREE_REFRESH_COMMAND2, Enabling::Always},
    {ID_TREE_GENERATE_REPORTS, Enabling::Always},
    {ID_TREE_GRAPH_JOB_PAIRS, Enabling::NotBusy},
    {ID_TREE_SEARCH_COLLECTION, Enabling::Always},
    {ID_TREE_EDIT_COPY, Enabling::List},
    {ID_TREE_COPY_WINDOW, Enabling::List},
    {38130, Enabling::List},
    {38131, Enabling::List},
    {38135, Enabling::List},
    {38133, Enabling::List},
    {ID_TREE_COPY_SCREEN, Enabling::List},
    {ID_TREE_SAVE_TO_KB, Enabling::KnowledgeBase},
    {ID_TREE_EDIT_SELECT_ALL, Enabling::List},
    {37749, Enabling::List},
    {32852, Enabling::List},
    {32849, Enabling::List},
    {32875, Enabling::List},
};
} // namespace

bool CVantrelTreeView::SubclassMapHandles(UINT id, int code) const
{
    const AFX_MSGMAP* own = GetThisMessageMap();
    for (const AFX_MSGMAP* map = GetMessageMap(); map && map != own;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry && entry->pfn; ++entry)
            if (entry->nMessage == WM_COMMAND && entry->nCode == static_cast<UINT>(code) && id >= entry->nID &&
                id <= entry->nLastID)
                return true;
    return false;
}

BOOL CVantrelTreeView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // A component's tree handles its own commands before the tables of every tree.
    if ((code == CN_COMMAND || code == CN_UPDATE_COMMAND_UI) && SubclassMapHandles(id, code))
        return CTreeView::OnCmdMsg(id, code, extra, handlerInfo);
    if (code == CN_COMMAND)
    {
        const auto row = std::find_if(std::begin(kCommandRows), std::end(kCommandRows),
                                      [id](const CommandRow& r) { return id >= r.first && id <= r.last; });
        if (row != std::end(kCommandRows))
        {
            if (!handlerInfo)
                row->run(*this, id);
            return TRUE;
        }
        if (const TreeFamilyCommand* family = FindTreeFamilyCommand(id))
        {
            if (!handlerInfo)
                family->run(*this, id);
            return TRUE;
        }
    }
    else if (code == CN_UPDATE_COMMAND_UI && extra)
    {
        const auto row = std::find_if(std::begin(kEnableRows), std::end(kEnableRows),
                                      [id](const EnableRow& r) { return r.id == id; });
        if (row != std::end(kEnableRows))
        {
            if (!handlerInfo)
                return UpdateCommand(*static_cast<CCmdUI*>(extra), static_cast<int>(row->rule));
            return TRUE;
        }
    }
    return CTreeView::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CVantrelTreeView::UpdateCommand(CCmdUI& command, int rule)
{
    const BOOL free = !IsBusy();
    switch (static_cast<Enabling>(rule))
    {
    case Enabling::TreeFolder:
        command.Enable(m_bIsTreeFolder && free);
        return TRUE;
    case Enabling::CopyMove:
        command.Enable(m_bCanCopyMove && free);
        return TRUE;
    case Enabling::Rename:
        command.Enable(m_bCanRename && free);
        return TRUE;
    case Enabling::Delete:
        command.Enable(m_bCanDelete && free);
        return TRUE;
    case Enabling::Clear:
        command.Enable(m_bCanClear && free);
        return TRUE;
    case Enabling::EditFields:
        command.Enable(m_bCanEditFields && free);
        return TRUE;
    case Enabling::Properties:
        command.Enable(m_bHasProperties && free);
        return TRUE;
    case Enabling::Bookmark:
        command.Enable(m_bCanBookmark);
        return TRUE;
    case Enabling::NotBusy:
        command.Enable(free);
        return TRUE;
    case Enabling::ListBusy:
        command.Enable(IsListBusy());
        return TRUE;
    case Enabling::Always:
        command.Enable(TRUE);
        return TRUE;
    case Enabling::KnowledgeBase:
        command.Enable(CVantrelDlg::IsKnowledgeBaseAvailable() && GetKBDocumentOpener() ? TRUE : FALSE);
        return TRUE;
    case Enabling::List:
        // The list's own update router decides; without a list the item stays as it is.
        if (CWnd* list = GetListView(); list && IsWindow(list->GetSafeHwnd()))
            return list->OnCmdMsg(command.m_nID, CN_UPDATE_COMMAND_UI, &command, nullptr);
        return TRUE;
    }
    return FALSE;
}

void CVantrelTreeView::OnAutoResizeColumns()
{
    if (!BeginCommand("CVantrelTreeView::OnAutoResizeColumns"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (auto* list = dynamic_cast<CVirtualListView*>(GetListView()))
        list->OnAutoResizeColumns();
}

void CVantrelTreeView::OnOpenCatalogReport(UINT id, UINT base)
{
    if (!BeginCommand("CVantrelTreeView::OnOpenCatalogReport"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    OpenReportFromCatalog(static_cast<int>(id), static_cast<int>(base), -1, FALSE);
}

void CVantrelTreeView::CancelListSQL()
{
    if (!IsListBusy())
        return;
    if (auto* list = dynamic_cast<CVirtualListView*>(GetListView()))
        list->OnCancelQuery();
}

void CVantrelTreeView::OnOpenBookmark(UINT id)
{
    // The bookmarks of the tree's menus open as the main window's bookmark commands do.
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()))
        frame->OnOpenBookmark(id);
}

void CVantrelTreeView::OnCopyBookmark()
{
    if (!BeginCommand("CVantrelTreeView::OnCopyBookmark"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    // The focus in the frame's first pane: the bookmark is that pane's.
    if (CVantrelPane* pane = GetFocusedFirstPane(GetMainFrame()))
    {
        pane->OnCopyBookmark();
        return;
    }
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return;
    CString title;
    if (auto* frame = dynamic_cast<CVantrelMDIChildWndEx*>(GetParent() ? GetParentFrame() : nullptr))
        frame->GetWindowText(title);
    const CString viewInfo = folder->GetViewInfo(title);
    if (viewInfo.IsEmpty())
    {
        ShowMessage("No bookmark available for this interface", 0);
        return;
    }
    CUtil util(static_cast<IVantrelWindow*>(this));
    util.AddBookmark(this, viewInfo, title, CString(), TRUE);
}
