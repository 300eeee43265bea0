#include "VantrelSessionHistoryWnd.h"

#include "ExplorerPaneRules.h"
#include "ExplorerTreePane.h"
#include "ExplorerViewClasses.h"
#include "FramesIds.h"
#include "ReportWindowClasses.h"
#include "ThreadHelpers.h"
#include "VantrelPropSheetView.h"
#include "VantrelThumbnailSheet.h"
#include "VirtualListView.h"
#include "WinApp.h"

#include "CView.h"

#include <vector>

namespace
{
constexpr DWORD kSessionHistoryOuterStyle = WS_CHILD | WS_VISIBLE;
constexpr DWORD kSessionHistoryInnerStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;
constexpr DWORD kSessionHistoryAddToTitle = 0x8000; // FWS_ADDTOTITLE

} // namespace

IMPLEMENT_DYNAMIC(CVantrelSessionHistoryWnd, CVantrelMDIChildWndEx)

BEGIN_MESSAGE_MAP(CVantrelSessionHistoryWnd, CVantrelMDIChildWndEx)
ON_WM_CLOSE()
ON_WM_SIZE()
END_MESSAGE_MAP()

CVantrelSessionHistoryWnd::CVantrelSessionHistoryWnd(int componentType, const CString& folderText)
    : m_nComponentType(componentType), m_strFolderText(folderText)
{
}

BOOL CVantrelSessionHistoryWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style &= ~kSessionHistoryAddToTitle;
    return CVantrelMDIChildWndEx::PreCreateWindow(cs) ? TRUE : FALSE;
}

BOOL CVantrelSessionHistoryWnd::PreTranslateMessage(MSG* pMsg)
{
    if (IsClosingOrInvalidWindow(GetSafeHwnd()))
        return FALSE;
    return CVantrelMDIChildWndEx::PreTranslateMessage(pMsg);
}

BOOL CVantrelSessionHistoryWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    if (!AfxGetApp())
        return FALSE;
    if (!m_wndOuterSplitter.CreateStatic(this, 2, 1, kSessionHistoryOuterStyle, AFX_IDW_PANE_FIRST))
        return FALSE;
    if (!m_wndSplitter.CreateStatic(&m_wndOuterSplitter, 1, 2, kSessionHistoryInnerStyle,
                                    static_cast<UINT>(m_wndOuterSplitter.IdFromRowCol(0, 0))))
        return FALSE;
    const CExplorerViewClasses views = FindExplorerViewClasses(m_nComponentType);
    if (!m_wndSplitter.CreateView(0, 0, views.pTreeView, CSize(250, 100), context) ||
        !m_wndSplitter.CreateView(0, 1, views.pListView, CSize(100, 100), context))
    {
        m_wndSplitter.DestroyWindow();
        return FALSE;
    }

    const std::vector<ReportImageRecord> noWindows;
    auto* sheet = new CVantrelThumbnailSheet(this, &noWindows);
    // Hosted in a view, the sheet owns itself once its window exists.
    sheet->m_bHostedInView = TRUE;
    m_pSheet = sheet;
    CCreateContext sheetContext;
    sheetContext.m_pNewViewClass = RUNTIME_CLASS(CVantrelPropSheetView);
    sheetContext.m_pCurrentFrame = this;
    if (!m_wndOuterSplitter.CreateView(1, 0, RUNTIME_CLASS(CVantrelPropSheetView), CSize(0, 0), &sheetContext) &&
        !sheet->GetSafeHwnd())
    {
        delete sheet;
        m_pSheet = nullptr;
    }

    m_nRowFlag = 0;
    CRect window;
    GetWindowRect(window);
    m_wndOuterSplitter.SetRowInfo(0, window.Height(), 0);
    m_wndOuterSplitter.SetRowInfo(1, 0, 0);
    m_wndOuterSplitter.RecalcLayout();
    Invalidate();
    if (m_pSheet && !IsWindow(m_pSheet->GetSafeHwnd()))
        m_pSheet = nullptr;
    return TRUE;
}

void CVantrelSessionHistoryWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible)
{
    PrepareExplorerFirstUpdate(*this, GetLeftPane(), GetRightPane());
    CVantrelMDIChildWndEx::InitialUpdateFrame(document, makeVisible);
}

CWnd* CVantrelSessionHistoryWnd::GetLeftPane() const
{
    return m_wndSplitter.GetSafeHwnd() ? m_wndSplitter.GetPane(0, 0) : nullptr;
}

CWnd* CVantrelSessionHistoryWnd::GetRightPane() const
{
    return m_wndSplitter.GetSafeHwnd() ? m_wndSplitter.GetPane(0, 1) : nullptr;
}

CWnd* CVantrelSessionHistoryWnd::GetFrameView(FrameViewRole role)
{
    if (role == FrameViewRole::SplitterPaneA)
        return GetLeftPane();
    if (role == FrameViewRole::SplitterPaneB)
        return GetRightPane();
    return nullptr;
}

void CVantrelSessionHistoryWnd::SetWindowTitle(const char* title)
{
    CVantrelMDIChildWndEx::SetWindowTitle(title);
    m_strTitle = title;
}

void CVantrelSessionHistoryWnd::SetTreeIndent(int pixels)
{
    if (CWnd* tree = GetLeftPane())
        tree->SendMessage(TVM_SETINDENT, static_cast<WPARAM>(pixels), 0);
}

BOOL CVantrelSessionHistoryWnd::Reconnect(CString system)
{
    ReconnectExplorerList(GetRightPane(), system);
    return TRUE;
}

void CVantrelSessionHistoryWnd::RefreshViews()
{
    if (auto* tree = dynamic_cast<IExplorerTreePane*>(GetLeftPane()))
        tree->RefreshTree();
    if (auto* list = dynamic_cast<CVirtualListView*>(GetRightPane()))
        list->LoadTipPreferences();
}

void CVantrelSessionHistoryWnd::SetHeadingType(int kind)
{
    SetExplorerListHeadingType(GetRightPane(), kind);
}

BOOL CVantrelSessionHistoryWnd::OwnsView(CView* view)
{
    CWnd* window = view;
    return window && (window == GetLeftPane() || window == GetRightPane());
}

void CVantrelSessionHistoryWnd::OnClose()
{
    if (ExplorerListHoldsClose(GetRightPane(), "CVantrelSessionHistoryWnd::OnClose"))
        return;
    CVantrelMDIChildWndEx::OnClose();
}

void CVantrelSessionHistoryWnd::OnSize(UINT type, int cx, int cy)
{
    CVantrelMDIChildWndEx::OnSize(type, cx, cy);
    if (!IsWindow(m_wndOuterSplitter.GetSafeHwnd()))
        return;
    if (m_nRowFlag != 0)
        return;
    CRect client;
    m_wndOuterSplitter.GetClientRect(client);
    m_wndOuterSplitter.SetRowInfo(0, client.Height(), 0);
    m_wndOuterSplitter.SetRowInfo(1, 0, 0);
    m_wndOuterSplitter.RecalcLayout();
}

void RegisterSessionHistoryWindowClass()
{
    CReportWindowClass windowClass;
    windowClass.makeFrame = [](const CReportWindowRequest& request) -> CVantrelMDIChildWndEx*
    { return new CVantrelSessionHistoryWnd(request.iComponentType, CString()); };
    windowClass.isWindowOfClass = [](CWnd* window) -> BOOL
    { return dynamic_cast<CVantrelSessionHistoryWnd*>(window) != nullptr; };
    RegisterReportWindowClass("CVantrelSessionHistoryWnd", windowClass);
}
