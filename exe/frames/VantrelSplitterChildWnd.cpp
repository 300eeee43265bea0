#include "VantrelSplitterChildWnd.h"

#include "CDocument.h"
#include "CView.h"
#include "ExplorerPaneRules.h"
#include "ExplorerTreePane.h"
#include "ExplorerViewClasses.h"
#include "FrameSettings.h"
#include "FramesIds.h"
#include "ReportWindowClasses.h"
#include "VantrelChildWnd.h"
#include "VirtualListView.h"

namespace
{
constexpr const char* kSplitterChildClass = "CVantrelSplitterChildWnd";
constexpr DWORD kSplitterChildPaneStyle = WS_CHILD | WS_VISIBLE;

} // namespace

IMPLEMENT_DYNAMIC(CVantrelSplitterChildWnd, CVantrelMDIChildWndEx)

BEGIN_MESSAGE_MAP(CVantrelSplitterChildWnd, CVantrelMDIChildWndEx)
ON_WM_CLOSE()
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CVantrelSplitterChildWnd::CVantrelSplitterChildWnd(int componentType, const CString& system)
    : m_nComponentType(componentType), m_strSystem(system)
{
}

BOOL CVantrelSplitterChildWnd::OnCreateClient(LPCREATESTRUCT create, CCreateContext* context)
{
    if (!m_wndSplitter.CreateStatic(this, 1, 2, kSplitterChildPaneStyle, AFX_IDW_PANE_FIRST))
        return FALSE;
    const CExplorerViewClasses views = FindExplorerViewClasses(m_nComponentType);
    if (!views.pTreeView || !views.pListView)
        return TRUE;
    int width = create ? create->cx : 0;
    if (width <= 0)
    {
        CRect client;
        GetClientRect(client);
        width = client.Width();
    }
    const int treeWidth = static_cast<int>(width * FrameSettings().dTreeWidth);
    if (!m_wndSplitter.CreateView(0, 0, views.pTreeView, CSize(treeWidth, 100), context) ||
        !m_wndSplitter.CreateView(0, 1, views.pListView, CSize(100, 100), context))
    {
        m_wndSplitter.DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

void CVantrelSplitterChildWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible)
{
    PrepareExplorerFirstUpdate(*this, GetLeftPane(), GetRightPane());
    CVantrelMDIChildWndEx::InitialUpdateFrame(document, makeVisible);
}

CWnd* CVantrelSplitterChildWnd::GetLeftPane() const
{
    return m_wndSplitter.GetSafeHwnd() ? m_wndSplitter.GetPane(0, 0) : nullptr;
}

CWnd* CVantrelSplitterChildWnd::GetRightPane() const
{
    return m_wndSplitter.GetSafeHwnd() ? m_wndSplitter.GetPane(0, 1) : nullptr;
}

void CVantrelSplitterChildWnd::SetOwnerPane(CWnd* pane)
{
    const HWND handle = pane ? pane->GetSafeHwnd() : nullptr;
    const bool live = handle && IsWindow(handle);
    m_pOwnerPane = live ? pane : nullptr;
    m_hOwnerPane = live ? handle : nullptr;
}

CWnd* CVantrelSplitterChildWnd::GetOwnerPane() const
{
    return m_hOwnerPane && IsWindow(m_hOwnerPane) && CWnd::FromHandlePermanent(m_hOwnerPane) == m_pOwnerPane
               ? m_pOwnerPane
               : nullptr;
}

CWnd* CVantrelSplitterChildWnd::GetFrameView(FrameViewRole role)
{
    if (role == FrameViewRole::SplitterPaneA)
        return GetLeftPane();
    if (role == FrameViewRole::SplitterPaneB)
        return GetRightPane();
    return nullptr;
}

BOOL CVantrelSplitterChildWnd::SelectFirstTreeItem()
{
    auto* tree = dynamic_cast<IExplorerTreePane*>(GetLeftPane());
    return tree && tree->SelectFirstRootChild();
}

void CVantrelSplitterChildWnd::SetWindowTitle(const char* title)
{
    CVantrelMDIChildWndEx::SetWindowTitle(title);
    m_strWindowTitle = title;
}

void CVantrelSplitterChildWnd::SetTreeIndent(int pixels)
{
    if (CWnd* tree = GetLeftPane())
        tree->SendMessage(TVM_SETINDENT, static_cast<WPARAM>(pixels), 0);
}

BOOL CVantrelSplitterChildWnd::Reconnect(CString system)
{
    ReconnectExplorerList(GetRightPane(), system);
    return TRUE;
}

void CVantrelSplitterChildWnd::RefreshViews()
{
    ReloadExplorerTips(GetLeftPane(), GetRightPane());
}

void CVantrelSplitterChildWnd::SetHeadingType(int kind)
{
    SetExplorerListHeadingType(GetRightPane(), kind);
}

BOOL CVantrelSplitterChildWnd::OwnsView(CView* view)
{
    CWnd* window = view;
    return window && (window == GetLeftPane() || window == GetRightPane());
}

void CVantrelSplitterChildWnd::GetBookmarkPlaceholders(CString& system, CString& library, CString& collection)
{
    system = m_strSystem;
    library = m_strLibrary;
    collection = m_strCollection;
}

void CVantrelSplitterChildWnd::OnClose()
{
    if (ExplorerListHoldsClose(GetRightPane(), "CVantrelSplitterChildWnd::OnClose"))
        return;
    CVantrelMDIChildWndEx::OnClose();
}

void CVantrelSplitterChildWnd::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CVantrelChildWnd::ApplyMinimumTrackSize(*this, info);
}

void RegisterSplitterChildWindowClass()
{
    CReportWindowClass windowClass;
    windowClass.makeFrame = [](const CReportWindowRequest& request) -> CVantrelMDIChildWndEx*
    { return new CVantrelSplitterChildWnd(request.iComponentType, request.strSystem); };
    windowClass.initialUpdate = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest& request) -> BOOL
    {
        auto& child = dynamic_cast<CVantrelSplitterChildWnd&>(frame);
        child.m_pDocument.reset(request.pDocument);
        child.InitialUpdateFrame(request.pDocument, TRUE);
        return TRUE;
    };
    windowClass.isWindowOfClass = [](CWnd* window) -> BOOL
    { return dynamic_cast<CVantrelSplitterChildWnd*>(window) != nullptr; };
    RegisterReportWindowClass(kSplitterChildClass, windowClass);
}
