// The explorer list: its rows as folders, the busy rule, the command-state flags, the
// selection's system, the document update, creation, first update and destruction.
#include "VantrelListView.h"

#include "ActiveExplorerLink.h"
#include "ExplorerIds.h"
#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "Folder.h"
#include "FolderCollection.h"
#include "FolderIconTable.h"
#include "FolderLib.h"
#include "ODBCDataManager.h"
#include "Util.h"
#include "VantrelComponentDoc.h"
#include "VantrelMergedWnd.h"
#include "VantrelSessionHistoryWnd.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTreeView.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVantrelListView, CVirtualListView)

BEGIN_MESSAGE_MAP(CVantrelListView, CVirtualListView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYUP()
ON_WM_RBUTTONDOWN()
ON_WM_CONTEXTMENU()
ON_NOTIFY(NM_RETURN, CListView::kListId, OnListReturn)
ON_WM_MOUSEWHEEL()
ON_WM_DROPFILES()
ON_MESSAGE(WM_VANTREL_EXPLORER_SHOW_ROOT, OnShowRootFolder)
ON_MESSAGE(WM_VANTREL_LIST_REFRESH_REQUEST, OnRefreshRequest)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kNothingSelected = "Nothing selected";

// Whether the program is going away: the list then counts as busy.
bool ProgramClosing()
{
    return GetAppWnd() == nullptr;
}
} // namespace

CVantrelListView::CVantrelListView()
{
    m_nViewKind = kViewType;
    m_bOwnerData = TRUE;
    m_bNoUtility = FALSE;
}

CVantrelListView::~CVantrelListView() = default;

int CVantrelListView::OnCreate(LPCREATESTRUCT create)
{
    if (CVirtualListView::OnCreate(create) == -1)
        return -1;
    // No manager is bound: the utility object's serves the folders.
    SetDataManager(nullptr);
    // Files are dropped on the list itself, which hands them to the view.
    GetListCtrl().DragAcceptFiles(AcceptsDroppedFiles() ? TRUE : FALSE);
    return 0;
}

CVantrelTreeView* CVantrelListView::GetTreeView() const
{
    CWnd* frame = GetParentFrame();
    if (auto* splitter = dynamic_cast<CVantrelSplitterChildWnd*>(frame))
        return dynamic_cast<CVantrelTreeView*>(splitter->GetLeftPane());
    if (auto* merged = dynamic_cast<CVantrelMergedWnd*>(frame))
        return dynamic_cast<CVantrelTreeView*>(merged->GetTreeView(const_cast<CVantrelListView*>(this)));
    if (auto* history = dynamic_cast<CVantrelSessionHistoryWnd*>(frame))
        return dynamic_cast<CVantrelTreeView*>(history->GetLeftPane());
    return nullptr;
}

BOOL CVantrelListView::IsListBusy() const
{
    if (ProgramClosing() || !GetSafeHwnd() || !IsWindow(GetSafeHwnd()))
        return TRUE;
    return CVirtualListView::IsListBusy() || IsLoading() || m_bSortingNow;
}

CFolder* CVantrelListView::GetFolderAt(int row)
{
    if (!IsValid() || IsListBusy())
        return nullptr;
    if (CUtil* util = GetExistingUtil(); util && util->IsSQLRunning())
        return nullptr;
    if (row == -1)
    {
        row = GetFirstSelected(FALSE) - 1;
        if (row < 0)
            return nullptr;
    }
    if (row < 0 || row >= static_cast<int>(m_vecRows.size()))
        return nullptr;
    if (m_iFirstPagedRow != -1 && row >= m_iFirstPagedRow)
    {
        CODBCDataManager* manager = m_pCurrentFolder && CFolder::IsValidFolder(m_pCurrentFolder)
                                        ? m_pCurrentFolder->GetDataManager()
                                        : nullptr;
        if (!manager || !manager->IsRowInCache(row - m_iFirstPagedRow))
            return nullptr;
    }
    CFolder* folder = m_vecRows[static_cast<size_t>(row)];
    if (!CFolder::IsValidFolder(folder) || folder->GetSignature() != CFolder::kSignature)
        return nullptr;
    m_strSystemName = folder->GetSystem();
    return folder;
}

CFolder* CVantrelListView::GetCurrentFolder() const
{
    return CFolder::IsValidFolder(m_pCurrentFolder) ? m_pCurrentFolder : nullptr;
}

void CVantrelListView::SetFilling(BOOL filling)
{
    // Clearing the fill also clears a stop request (and closes a frame that waited).
    SetLoading(filling, filling && IsCloseWhenLoaded());
}

void CVantrelListView::ShowFolder(CFolder* folder, BOOL resetDataManager)
{
    if (!IsValid())
        return;
    GetNeededWidths().clear();
    CODBCDataManager* manager = CFolder::IsValidFolder(folder) ? folder->GetDataManager() : nullptr;
    // A connection that was made and is gone gets one reconnect.
    if (manager && manager->GetConnection() && !manager->HasConnection())
    {
        m_vecRows.clear();
        manager->Reset();
        manager->ReconnectIfLost();
        if (!manager->HasConnection())
            return;
    }
    CListCtrl& list = GetListCtrl();
    SetFilling(TRUE);
    if (manager)
    {
        manager->m_bEndOfData = FALSE;
        if (resetDataManager)
        {
            // Only a running statement is cancelled: the cancel of an idle manager marks it
            // stopped, and the folder's own list, which fills next, would find it stopped.
            if (manager->IsRunning() || manager->m_bFetching.load())
                manager->CancelSQL(TRUE);
            manager->SetCanceled(FALSE);
        }
    }
    if (CFolder::IsValidFolder(folder))
    {
        m_vecRows.clear();
        list.DeleteAllItems();
        DeleteAllColumns();
        m_iFirstPagedRow = folder->GetFirstPagedRow();
        folder->SetListCtrl(this);
        folder->SetListView(this);
        m_vecFields.clear();
        folder->SetupListColumns(static_cast<CVirtualList*>(this));
        if (!folder->GetChildrenLoaded())
            folder->Populate();
        if (CFolder::IsValidFolder(folder) && folder->GetChildrenLoaded() && folder->IsExplorable() &&
            folder->m_pChildren && (folder->IsVirtualList() || folder->GetChild(0)))
        {
            const int count = folder->GetChildCount();
            list.SetItemCountEx(count, LVSICF_NOINVALIDATEALL);
            // The rows the fill placed are taken again with the rest, each at its own row.
            m_vecRows.clear();
            for (int index = 0; index < count; ++index)
            {
                CFolder* child = folder->GetChild(index);
                if (child)
                {
                    child->SetListCtrl(this);
                    child->SetListView(this);
                }
                // A paged folder keeps its unfetched rows in place; others skip a missing child.
                if (child || m_iFirstPagedRow != -1)
                    m_vecRows.push_back(child);
            }
            if (GetSortColumn() >= 0 && folder->IsVirtualList())
                SetSortColumn(GetSortColumn());
        }
        SetColumnsSized(TRUE);
        ResetCacheHint();
    }
    SetFilling(FALSE);
    RefreshCommandState();
    // The rows are in: the range text counts them, not what the list held before.
    UpdateRowRangeText();
    list.Invalidate();
}

void CVantrelListView::RefreshCommandState()
{
    if (!IsValid())
        return;
    UpdateCommandFlags();
    ShowFillDoneMessage(FALSE);
}

void CVantrelListView::UpdateCommandFlags()
{
    if (!IsValid() || !GetAppWnd())
        return;
    CFolder* folder = GetFolderAt(-1);
    if (!folder)
        return;
    std::vector<int> selected;
    GetSelectedRows(selected);
    const bool single = selected.size() == 1;
    CString title;
    m_bCanOpen = folder->IsExplorable();
    m_bCanCopyMove = folder->CanCopyMove();
    m_bCanRename = folder->CanRename();
    m_bCanDelete = folder->CanDelete();
    m_bCanClear = folder->CanClear();
    m_bCanEditFields = folder->CanEditFields() && single;
    m_bHasProperties = folder->HasProperties();
    m_bHasBookmark = !folder->GetViewInfo(title).IsEmpty() && single;
    if (CMainFrameLink* frame = GetMainFrame())
        if (const CString listTitle = folder->GetListTitle(); !listTitle.IsEmpty())
            frame->SetStatusBarText(listTitle, 0, TRUE);
}

CString CVantrelListView::SyncCurrentSystem()
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!IsValid() || !app)
        return CString();
    auto* splitter = dynamic_cast<CVantrelSplitterChildWnd*>(GetParentFrame());
    if (CFolder* folder = GetFolderAt(-1))
    {
        const CString system = folder->GetSystem();
        if (!system.IsEmpty())
        {
            const FolderSelection selection = folder->MakeFolderSelection();
            app->SetCurrentSystem(system, &selection, m_iComponentType);
        }
        if (splitter)
        {
            auto* collection = dynamic_cast<CFolderCollection*>(folder);
            auto* library = dynamic_cast<CFolderLib*>(folder);
            splitter->m_strSystem = system;
            splitter->m_strLibrary = collection ? collection->m_strCollectionLib
                                     : library  ? library->GetLibraryName()
                                                : CString();
            splitter->m_strCollection = collection ? collection->m_strCollectionName : CString();
        }
        return system;
    }
    CVantrelTreeView* tree = splitter ? GetTreeView() : nullptr;
    if (tree && !IsLoading() && !CVirtualList::IsBusy())
    {
        if (CFolder* root = tree->GetRootFolder(); root && !root->GetSystem().IsEmpty())
        {
            const FolderSelection selection = root->MakeFolderSelection();
            app->SetCurrentSystem(root->GetSystem(), &selection, m_iComponentType);
        }
    }
    else if (!m_strSystemName.IsEmpty())
        app->SetCurrentSystem(m_strSystemName, nullptr, m_iComponentType);
    return m_strSystemName;
}

std::vector<int> CVantrelListView::GetSelectedRowsInOrder() const
{
    std::vector<int> rows;
    GetSelectedRows(rows);
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CVantrelListView::DisplaySelectedProperties()
{
    CFolder* folder = GetFolderAt(-1);
    if (!folder)
    {
        SetError(kNothingSelected, 0);
        return;
    }
    folder->DisplayProperties(this);
}

void CVantrelListView::OnUpdate(CView*, LPARAM, CObject* hintObject)
{
    auto* folder = dynamic_cast<CFolder*>(hintObject);
    if (!folder || !CFolder::IsValidFolder(folder))
        return;
    ClearFindState(FALSE, FALSE);
    ShowFolder(folder, FALSE);
    m_pCurrentFolder = folder;
}

void CVantrelListView::OnInitialUpdate()
{
    CVirtualListView::OnInitialUpdate();
    if (!IsValid())
        return;
    if (RefuseWhenBusy("CVantrelListView::OnInitialUpdate"))
        return;
    {
        CBusyGuard<CVantrelListView> guard(this, FALSE);
        if (auto* document = dynamic_cast<CVantrelComponentDoc*>(GetDocument()))
        {
            m_strSystemName = document->m_strSystemName;
            m_iComponentType = static_cast<int>(document->m_iComponentType);
        }
        m_pIconIds = &CFolderIconTable::GetFolderIconTable();
        if (!GetImageList())
        {
            for (const int id : *m_pIconIds)
                AddImage(static_cast<UINT>(id), TRUE);
            // The folders' own icons follow the table's, as in the tree.
            for (const int id : CFolderIconTable::GetOwnFolderIcons())
                AddImage(static_cast<UINT>(id), TRUE);
        }
        // The frame runs this update before the tree's, which makes the root.
        if (!ShowTreeRoot())
            PostMessage(WM_VANTREL_EXPLORER_SHOW_ROOT);
    }
    m_bSkipRestore = FALSE;
}

BOOL CVantrelListView::ShowTreeRoot()
{
    CVantrelTreeView* tree = GetTreeView();
    CFolder* root = tree ? tree->GetRootFolder() : nullptr;
    if (!root)
        return FALSE;
    ShowFolder(root, TRUE);
    m_pCurrentFolder = root;
    tree->OpenFolder(root, FALSE, FALSE);
    tree->OnUpdate(this, 0, root);
    // The tree could not open the root while this list was busy showing it.
    tree->AddChildItems(root);
    if (GetListCtrl().GetItemCount() > 0)
        GetListCtrl().EnsureVisible(0, FALSE);
    return TRUE;
}

LRESULT CVantrelListView::OnRefreshRequest(WPARAM, LPARAM)
{
    OnViewRefreshCommand();
    return 0;
}

LRESULT CVantrelListView::OnShowRootFolder(WPARAM, LPARAM)
{
    if (!IsValid() || GetCurrentFolder())
        return 0;
    if (RefuseWhenBusy("CVantrelListView::OnInitialUpdate"))
        return 0;
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    ShowTreeRoot();
    return 0;
}

void CVantrelListView::OnDestroy()
{
    if (IsValid() && GetAppWnd())
    {
        CVirtualList::m_bDestroying = TRUE;
        KillTimer(kTimerHideTip);
        if (CVantrelTreeView* tree = GetTreeView(); tree && GetActiveExplorer() == tree)
            SetActiveExplorer(nullptr);
        if (CMainFrameLink* frame = GetMainFrame())
            frame->SetStatusBarText(CString(), 0, TRUE);
        Cleanup();
    }
    // The base's destruction runs also while the program closes, so that the list leaves
    // its frame's registrations.
    CVirtualListView::OnDestroy();
}

void CVantrelListView::InvalidateList()
{
    if (GetSafeHwnd())
        GetListCtrl().Invalidate();
}

void CVantrelListView::GetSelectedFolders(std::vector<CFolder*>& folders)
{
    folders.clear();
    std::vector<int> rows;
    GetSelectedRows(rows);
    for (const int row : rows)
        if (CFolder* folder = GetFolderAt(row))
            folders.push_back(folder);
}

CString CVantrelListView::GetBookmark(CString& description)
{
    description.Empty();
    if (IsBusy())
        return CString();
    CFolder* folder = GetFolderAt(-1);
    return folder ? folder->GetViewInfo(description) : CString();
}
