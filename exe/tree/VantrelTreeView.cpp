#include "VantrelTreeView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CDocument.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "DrawingObjects.h"
#include "Folder.h"
#include "FolderIconTable.h"
#include "FolderListView.h"
#include "FolderMakers.h"
#include "FolderRoot.h"
#include "FrameSettings.h"
#include "TreeIds.h"
#include "Util.h"
#include "VantrelComponentDoc.h"
#include "VantrelMergedWnd.h"
#include "VantrelPreferences.h"
#include "VantrelSessionHistoryWnd.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelToolTipCtrl.h"
#include "VirtualList.h"
#include "WindowRouting.h"

#include <QtGui/QImage>

#include <algorithm>

IMPLEMENT_DYNCREATE(CVantrelTreeView, CTreeView)

BEGIN_MESSAGE_MAP(CVantrelTreeView, CTreeView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_CHAR()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_TIMER()
ON_NOTIFY(TVN_ITEMEXPANDING, CTreeView::kTreeId, OnItemExpanding)
ON_NOTIFY(TVN_ITEMEXPANDED, CTreeView::kTreeId, OnItemExpanded)
ON_NOTIFY(TVN_SELCHANGING, CTreeView::kTreeId, OnSelChanging)
ON_NOTIFY(TVN_SELCHANGED, CTreeView::kTreeId, OnSelChanged)
ON_NOTIFY(NM_CLICK, CTreeView::kTreeId, OnClick)
ON_NOTIFY(NM_RCLICK, CTreeView::kTreeId, OnRightClick)
ON_NOTIFY(NM_CUSTOMDRAW, CTreeView::kTreeId, OnCustomDraw)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnSQLFinished)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kTreeViewSource = "VantrelTreeView";
// Screens above this many dots per inch count as high resolution.
constexpr int kHighDpiAbove = 167;

bool IsHighDPI()
{
    return GetScreenDPI() > kHighDpiAbove;
}
} // namespace

CVantrelTreeView::CVantrelTreeView()
{
    m_nViewKind = kTreeViewKind;
    LoadTipPreferences();
}

CVantrelTreeView::~CVantrelTreeView()
{
    m_pImageList.reset();
    m_mapItemToFolder.clear();
    delete m_pRootFolder;
    m_pRootFolder = nullptr;
}

BOOL CVantrelTreeView::PreCreateWindow(CREATESTRUCT& cs)
{
    // The control's own tooltips are off: the view shows its own.
    cs.style |= WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                TVS_SHOWSELALWAYS | TVS_NOTOOLTIPS;
    return CTreeView::PreCreateWindow(cs);
}

int CVantrelTreeView::OnCreate(LPCREATESTRUCT create)
{
    if (CTreeView::OnCreate(create) == -1)
        return -1;
    SetOwnWnd(this);
    return 0;
}

CVantrelAppWndLink* CVantrelTreeView::AppWnd() const
{
    return GetAppWnd();
}

BOOL CVantrelTreeView::IsBusy() const
{
    return IsListBusy() || m_bDestroying || CVantrelView::IsBusy();
}

BOOL CVantrelTreeView::IsNotReady() const
{
    const CVirtualList* list = GetVirtualList();
    return list ? !list->IsValid() : FALSE;
}

BOOL CVantrelTreeView::BeginCommand(const char* handlerName)
{
    if (!IsValid())
        return FALSE;
    if (!IsBusy())
        return TRUE;
    const CString text = CString("Interface already in use.") + handlerName;
    ShowMessage(text, 0);
    CVantrelLog::AddToLog(text, LOG_ERROR, kTreeViewSource, __LINE__, handlerName);
    return FALSE;
}

void CVantrelTreeView::OnInitialUpdate()
{
    if (!IsValid())
        return;
    if (IsBusy())
    {
        BeginCommand("CVantrelTreeView::OnInitialUpdate");
        return;
    }
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CTreeView::OnInitialUpdate();
    SetViewPointers();
    OnCreateHelper(nullptr, this);
    if (auto* document = dynamic_cast<CVantrelComponentDoc*>(GetDocument()))
    {
        m_strSystemName = document->m_strSystemName;
        m_strUserName = document->m_strUserName;
        m_iComponentType = static_cast<int>(document->m_iComponentType);
        m_strRootText = document->m_strComponentName;
        if (!m_pRootFolder)
        {
            FolderMakeArgs args;
            args.system = m_strSystemName;
            args.componentType = m_iComponentType;
            CFolder* root = CFolderMakers::Make(FolderRole::ComponentRoot, document->m_strComponentCode, args);
            m_pRootFolder = root ? root : new CFolderRoot(nullptr, m_strSystemName, m_iComponentType);
        }
        m_pRootFolder->CopyComponentSettings(document);
    }
    if (!m_pRootFolder)
        m_pRootFolder = new CFolderRoot(nullptr, m_strSystemName, m_iComponentType);
    m_pRootFolder->SetSystemName(m_strSystemName, CString());
    CString indentName;
    const int indent = FrameSettings().nIndent;
    GetTreeCtrl().SetIndent(static_cast<UINT>(TreeIndentPixels(LargeTreeIndent(indent), indent, indentName)));
    BuildImageList();
    InsertRootItem();
}

void CVantrelTreeView::BuildImageList()
{
    if (m_pImageList)
        return;
    const int icons = CVantrelPreferences::GetInt("Icons", 0);
    m_iIconSize = icons == 1 || (icons == 0 && IsHighDPI()) ? 32 : 16;
    m_pImageList = std::make_unique<CImageList>();
    m_pImageList->Create(m_iIconSize, m_iIconSize, ILC_COLOR24, 0, 100);
    // The image index is the folder type: an icon that does not load keeps its place.
    QImage blank(m_iIconSize, m_iIconSize, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    const auto add = [&](int id)
    {
        // The icons are the shared ones of the resource library: not destroyed here.
        HICON icon = LoadSmallIcon(static_cast<UINT>(id), m_iIconSize == 32);
        if (!icon || m_pImageList->Add(icon) < 0)
            m_pImageList->Add(blank);
    };
    for (const int id : CFolderIconTable::GetFolderIconTable())
        add(id);
    // The folders' own icons follow the table.
    for (const int id : CFolderIconTable::GetOwnFolderIcons())
        add(id);
    GetTreeCtrl().SetImageList(m_pImageList.get(), TVSIL_NORMAL);
}

void CVantrelTreeView::InsertRootItem()
{
    // A root with an icon of its own shows it; the others show the first image.
    const int image = m_pRootFolder && m_pRootFolder->GetImageIndex() > 0 ? FolderImage(m_pRootFolder) : 0;
    m_hRootItem = GetTreeCtrl().InsertItem(m_strRootText.GetString(), image, image, TVI_ROOT, TVI_LAST);
    if (!m_hRootItem)
        return;
    m_mapItemToFolder[m_hRootItem] = m_pRootFolder;
    m_pRootFolder->SetTreeItem(m_hRootItem);
    m_pRootFolder->SetOwnerWindow(this);
}

int CVantrelTreeView::FolderImage(CFolder* folder)
{
    return folder ? folder->GetListImage() : 0;
}

CFolder* CVantrelTreeView::GetFolderFromItem(HTREEITEM item)
{
    if (!item || !GetSafeHwnd())
        return nullptr;
    TVITEM query;
    query.hItem = item;
    query.mask = TVIF_TEXT;
    char text[2];
    query.pszText = text;
    query.cchTextMax = sizeof text;
    if (GetTreeCtrl().GetItem(&query))
    {
        const auto found = m_mapItemToFolder.find(item);
        if (found != m_mapItemToFolder.end() && CFolder::IsValidFolder(found->second))
        {
            m_strLastFolderTitle = found->second->GetListTitle();
            return found->second;
        }
    }
    ShowMessage("Nothing selected", 0);
    return nullptr;
}

CFolder* CVantrelTreeView::GetSelectedFolder()
{
    return GetFolderFromItem(GetTreeCtrl().GetSelectedItem());
}

CFolder* CVantrelTreeView::GetRootFolder() const
{
    return CFolder::IsValidFolder(m_pRootFolder) ? m_pRootFolder : nullptr;
}

void CVantrelTreeView::SetRootFolder(CFolder* root)
{
    if (root == m_pRootFolder)
        return;
    delete m_pRootFolder;
    m_pRootFolder = root;
}

CWnd* CVantrelTreeView::GetListView() const
{
    CWnd* frame = GetParentFrame();
    if (auto* splitter = dynamic_cast<CVantrelSplitterChildWnd*>(frame))
        return splitter->GetRightPane();
    if (auto* merged = dynamic_cast<CVantrelMergedWnd*>(frame))
        return merged->GetListView(const_cast<CVantrelTreeView*>(this));
    if (auto* history = dynamic_cast<CVantrelSessionHistoryWnd*>(frame))
        return history->GetRightPane();
    return nullptr;
}

IFolderListView* CVantrelTreeView::GetFolderListView() const
{
    return dynamic_cast<IFolderListView*>(GetListView());
}

CVirtualList* CVantrelTreeView::GetVirtualList() const
{
    return dynamic_cast<CVirtualList*>(GetListView());
}

CUtil* CVantrelTreeView::GetListUtil() const
{
    if (IFolderListView* list = GetFolderListView())
        return list->GetListUtil(m_strSystemName, m_iComponentType);
    CVirtualList* list = GetVirtualList();
    return list ? list->GetUtil() : nullptr;
}

BOOL CVantrelTreeView::IsListBusy() const
{
    CWnd* list = GetListView();
    if (!list || !IsWindow(list->GetSafeHwnd()))
        return FALSE;
    return CUtil::IsSQLRunning(GetListUtil());
}

CWnd* CVantrelTreeView::GetTreeSplitterFrame() const
{
    return dynamic_cast<CVantrelSplitterChildWnd*>(GetParentFrame());
}

CFolder* CVantrelTreeView::GetSelectedFolderOrSay()
{
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        ShowMessage("Nothing selected", 0);
    return folder;
}

void CVantrelTreeView::ShowMessage(const CString& text, int kind)
{
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetError(text, kind, 0, 0, FALSE, FALSE);
}

void CVantrelTreeView::SetItemTextAndRedraw(HTREEITEM item, const CString& text)
{
    GetTreeCtrl().SetItemText(item, text.GetString());
    CRect rect;
    if (GetTreeCtrl().GetItemRect(item, rect, FALSE))
        GetTreeCtrl().InvalidateRect(rect);
}

void CVantrelTreeView::DeleteChildItems(HTREEITEM item)
{
    CTreeCtrl& tree = GetTreeCtrl();
    for (HTREEITEM child = tree.GetChildItem(item); child;)
    {
        const HTREEITEM next = tree.GetNextSiblingItem(child);
        tree.DeleteItem(child);
        child = next;
    }
}

void CVantrelTreeView::RemoveFolderFromMap(CFolder* folder)
{
    if (!CFolder::IsValidFolder(folder))
        return;
    const auto found = std::find_if(m_mapItemToFolder.begin(), m_mapItemToFolder.end(),
                                    [folder](const auto& entry) { return entry.second == folder; });
    if (found != m_mapItemToFolder.end())
        m_mapItemToFolder.erase(found);
}

void CVantrelTreeView::RedrawTreeAndList()
{
    Invalidate();
    GetTreeCtrl().Invalidate();
    if (CVirtualList* list = GetVirtualList())
    {
        list->EndFill(TRUE);
        if (CWnd* window = GetListView())
            window->Invalidate();
    }
}

void CVantrelTreeView::RegisterActiveViews()
{
    // A window in the background takes nothing from the active explorer window.
    if (auto* child = dynamic_cast<CMDIChildWnd*>(GetParentFrame()))
        if (CMDIFrameWnd* frame = child->GetMDIFrame())
            if (auto* active = dynamic_cast<CVantrelMDIChildWndEx*>(frame->MDIGetActive());
                active && active != child &&
                dynamic_cast<IActiveExplorer*>(active->GetFrameView(FrameViewRole::SplitterPaneA)))
                return;
    SetActiveExplorer(GetListView() ? this : nullptr);
}

CString CVantrelTreeView::GetViewInfo(int)
{
    if (IsNotReady() || !GetTreeCtrl().GetSelectedItem())
        return CString();
    CFolder* folder = GetSelectedFolder();
    CString title;
    return folder ? folder->GetViewInfo(title) : CString();
}

CVirtualDataManager* CVantrelTreeView::GetCloseDataManager(CWnd*& cancelTarget)
{
    cancelTarget = nullptr;
    return nullptr;
}

CVirtualList* CVantrelTreeView::GetRefreshList()
{
    return GetVirtualList();
}

void CVantrelTreeView::OnDestroy()
{
    m_bDestroying = TRUE;
    if (GetActiveExplorer() == static_cast<IActiveExplorer*>(this))
        SetActiveExplorer(nullptr);
    if (m_pToolTip && m_pToolTip->GetSafeHwnd())
        m_pToolTip->DestroyWindow();
    Default();
}

void CVantrelTreeView::InitialUpdateWithRoot(const std::function<CFolder*()>& makeRoot, const CString& rootText)
{
    // The root is the component's own; the base names its system from the document.
    if (!GetRootFolder())
    {
        CFolder* root = makeRoot();
        root->SetOwnerWindow(this);
        SetRootFolder(root);
    }
    CVantrelTreeView::OnInitialUpdate();
    m_strRootText = rootText;
    if (GetRootItem())
        SetItemText(GetRootItem(), m_strRootText);
}
