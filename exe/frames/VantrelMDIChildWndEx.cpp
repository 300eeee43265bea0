#include "VantrelMDIChildWndEx.h"

#include "ActiveExplorerLink.h"
#include "AppLog.h"
#include "BusyGuard.h"
#include "ChildFrameView.h"
#include "DrawingObjects.h"
#include "FrameGeometry.h"
#include "FramesIds.h"
#include "LocalFileHelpers.h"
#include "MainFrm.h"
#include "PendingSnapshot.h"
#include "SheetIds.h"
#include "VantrelPreferences.h"
#include "VantrelSheetViewBase.h"
#include "VantrelView.h"
#include "VirtualDataManager.h"
#include "VirtualListView.h"
#include "WindowFont.h"
#include "WindowPlacementText.h"
#include "WindowRouting.h"

#include "AfxMessages.h"
#include "CDC.h"
#include "CMDIClientWnd.h"
#include "CView.h"
#include "CWindowDC.h"
#include "MessageCore.h"
#include "NonClientMessages.h"
#include "WinApp.h"
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(CVantrelMDIChildWndEx, CMDIChildWndEx)

BEGIN_MESSAGE_MAP(CVantrelMDIChildWndEx, CMDIChildWndEx)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SYSCOMMAND()
ON_WM_SIZE()
ON_WM_TIMER()
ON_MESSAGE(WM_NCHITTEST, OnNcHitTestMsg)
ON_MESSAGE(WM_NCCALCSIZE, OnNcCalcSizeMsg)
ON_MESSAGE(WM_NCACTIVATE, OnNcActivateMsg)
ON_MESSAGE(WM_NCPAINT, OnNcPaintMsg)
ON_MESSAGE(WM_MDIACTIVATE, OnMDIActivateMsg)
ON_MESSAGE(WM_VANTREL_SESSION_SNAPSHOT, OnTabPreviewMsg)
ON_MESSAGE(WM_VANTREL_END_BATCHED_REDRAW, OnBatchedLayoutEnded)
ON_MESSAGE(WM_VANTREL_REFIT_MAXIMIZED, OnRefitMsg)
ON_MESSAGE(WM_VANTREL_NUDGE_LAYOUT, OnNudgeMsg)
ON_COMMAND(ID_TOGGLE_MINIMIZE, OnHideCommand)
ON_COMMAND(ID_TOGGLE_MAXIMIZE, OnMaximizeCommand)
ON_COMMAND(ID_CANCEL_OR_CLOSE, OnCloseRequest)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kInterfaceInUse = "Interface already in use.";
constexpr int kCaptionInset = 16;
constexpr COLORREF kActiveEdge = RGB(200, 222, 238);
constexpr COLORREF kInactiveEdge = RGB(208, 208, 208);

bool IsOn(const char* preference)
{
    return CVantrelPreferences::GetInt(preference, 0) == 1;
}
} // namespace

CVantrelMDIChildWndEx::CVantrelMDIChildWndEx()
    : CVantrelResizer(this, 0), m_ImplEx(this), m_wndCaptionBar(CVantrelMFCCaptionBar::kOwnerMDIChild, this)
{
}

CVantrelMDIChildWndEx::~CVantrelMDIChildWndEx()
{
    // Its views' WM_DESTROY still find a whole child frame.
    if (GetSafeHwnd())
    {
        m_bDeleteWithWindow = FALSE;
        DestroyWindow();
    }
}

CMainFrame* CVantrelMDIChildWndEx::GetMainFrame() const
{
    return m_pMainFrame && IsWindow(m_hMainFrame) && CWnd::FromHandle(m_hMainFrame) == m_pMainFrame ? m_pMainFrame
                                                                                                    : nullptr;
}

CWnd* CVantrelMDIChildWndEx::GetChildMainFrame()
{
    return GetMainFrame();
}

CMainFrameLink* CVantrelMDIChildWndEx::GetOwnerFrame()
{
    return GetMainFrame();
}

bool CVantrelMDIChildWndEx::IsTabGroupMode() const
{
    CMainFrame* frame = GetMainFrame();
    return frame && frame->m_wndClientArea.IsMDITabbedGroup();
}

int CVantrelMDIChildWndEx::GetBorderWidth() const
{
    return ChildBorderWidth(CVantrelPreferences::GetString("TabbedNCWidth", "3"));
}

CVantrelView* CVantrelMDIChildWndEx::GetActiveViewMixin()
{
    CView* view = GetActiveView();
    return view && IsWindow(view->GetSafeHwnd()) ? dynamic_cast<CVantrelView*>(view) : nullptr;
}

IChildFrameView* CVantrelMDIChildWndEx::GetActiveFrameView()
{
    CView* view = GetActiveView();
    return view && IsWindow(view->GetSafeHwnd()) ? dynamic_cast<IChildFrameView*>(view) : nullptr;
}

CString OneLineTitle(const CString& title)
{
    CString rest = title;
    rest.Replace("\r\n", "\n");
    rest.Replace("\r", "\n");
    CString line;
    for (int brk = rest.Find('\n'); brk >= 0; brk = rest.Find('\n'))
    {
        line += rest.Left(brk);
        line.TrimRight(' ');
        rest = rest.Mid(brk + 1);
        rest.TrimLeft(' ');
        if (!line.IsEmpty() && !rest.IsEmpty() && rest.Find('\n') != 0)
            line += " ";
    }
    return line + rest;
}

void CVantrelMDIChildWndEx::SetWindowTitle(const char* title)
{
    const CString line = OneLineTitle(title);
    SetWindowText(line);
    if (m_wndCaptionBar.GetSafeHwnd())
        m_wndCaptionBar.SetText(line);
}

void CVantrelMDIChildWndEx::SetTreeIndent(int)
{
    if (IChildFrameView* view = GetActiveFrameView())
        view->OnTreeIndentChanged();
}

BOOL CVantrelMDIChildWndEx::LoadFrame(UINT nIDResource, DWORD dwStyle, CWnd* pParent, CCreateContext* pContext,
                                      const CString& title, int iconId)
{
    if (!pParent || !pContext)
        return FALSE;
    m_nIconId = iconId;
    if (!title.IsEmpty())
        SetTitle(title.GetString());
    if (!CMDIChildWndEx::LoadFrame(nIDResource, dwStyle, pParent, pContext))
        return FALSE;
    if (!IsWindowValid() || !GetMainFrame())
        return FALSE;
    if (HICON icon = LoadSmallIcon(static_cast<UINT>(m_nIconId)))
        SetIcon(icon, FALSE);
    return TRUE;
}

int CVantrelMDIChildWndEx::OnCreate(LPCREATESTRUCT create)
{
    m_pMainFrame = dynamic_cast<CMainFrame*>(GetMDIFrame());
    m_hMainFrame = m_pMainFrame ? m_pMainFrame->GetSafeHwnd() : nullptr;
    m_pMDIFrame = m_pMainFrame;
    m_bInCreate = TRUE;
    m_ImplEx.SetHasBorder(create && (create->style & WS_BORDER));
    if (CMDIChildWndEx::OnCreate(create) == -1)
    {
        m_bInCreate = FALSE;
        return -1;
    }
    if (!IsTabGroupMode())
        CreateCaptionBar();
    if (!GetTitle().IsEmpty())
        SetWindowTitle(GetTitle().GetString());
    m_bInCreate = FALSE;
    return 0;
}

BOOL CVantrelMDIChildWndEx::CreateCaptionBar()
{
    ModifyStyle(WS_CAPTION, 0);
    if (!m_wndCaptionBar.GetSafeHwnd() &&
        !m_wndCaptionBar.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, this, ID_CAPTION_BAR, -1, FALSE))
        return FALSE;
    if (!GetMainFrame())
        return FALSE;
    if (m_nIconId == 0)
        m_nIconId = static_cast<int>(kDefaultIcon);
    m_wndCaptionBar.SetCaptionButton(0, "   ", ID_CHILD_CLOSE, CMFCCaptionBar::ALIGN_RIGHT);
    m_wndCaptionBar.SetCaptionButton(1, "   ", ID_TOGGLE_MAXIMIZE, CMFCCaptionBar::ALIGN_RIGHT);
    m_wndCaptionBar.SetCaptionButton(2, "   ", ID_TOGGLE_MINIMIZE, CMFCCaptionBar::ALIGN_RIGHT);
    CString text;
    GetWindowText(text);
    m_wndCaptionBar.SetText(text);
    CRect window;
    GetWindowRect(window);
    m_wndCaptionBar.SetWindowPos(nullptr, 0, 0, window.Width() - kCaptionInset, m_wndCaptionBar.GetBarHeight(),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
    m_wndCaptionBar.ShowWindow(SW_SHOW);
    m_wndCaptionBar.RecalcLayout();
    const int height = m_wndCaptionBar.GetBarHeight();
    m_nCaptionHeight = height > 0 ? height : kDefaultCaptionHeight;
    RecalcLayout();
    Invalidate();
    return TRUE;
}

void CVantrelMDIChildWndEx::RemoveCaptionBar()
{
    if (!m_wndCaptionBar.GetSafeHwnd())
        return;
    m_wndCaptionBar.DestroyWindow();
    RecalcLayout();
    Invalidate();
}

BOOL CVantrelMDIChildWndEx::SetViewsRedraw(BOOL bSuspend)
{
    BOOL any = FALSE;
    for (CWnd* window : GetChildren())
        if (dynamic_cast<CView*>(window) && IsWindow(window->GetSafeHwnd()))
        {
            any = TRUE;
            if (bSuspend)
                SuspendRedraw(window);
            else
            {
                ResumeRedraw(window);
                window->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            }
        }
    return any;
}

void CVantrelMDIChildWndEx::ShowFrame(int nCmdShow)
{
    ShowWindow(nCmdShow);
    if (CMainFrame* frame = GetMainFrame(); frame && !IsTabGroupMode() && frame->m_wndClientArea.AreMDITabs())
        frame->m_wndClientArea.GetMDITabs().Invalidate();
}

void CVantrelMDIChildWndEx::InitialUpdateFrame(CDocument* document, BOOL makeVisible)
{
    CMDIChildWndEx::InitialUpdateFrame(document, makeVisible);
    CompleteInitialUpdate();
}

void CVantrelMDIChildWndEx::CompleteInitialUpdate()
{
    InitResizer(-1, -1);
    UpdateMainFrameTitle();
}

BOOL CVantrelMDIChildWndEx::IsInitialised() const
{
    if (!CVantrelResizer::IsInitialised())
        return FALSE;
    CView* view = GetActiveView();
    if (!view || !IsWindow(view->GetSafeHwnd()))
        return FALSE;
    if (auto* sheetView = dynamic_cast<CVantrelSheetViewBase*>(view))
        return sheetView->IsInitialised();
    return TRUE;
}

BOOL CVantrelMDIChildWndEx::QuerySheetView()
{
    if (!IsInitialised())
        return FALSE;
    auto* sheetView = dynamic_cast<CVantrelSheetViewBase*>(GetActiveView());
    return sheetView && sheetView->IsLayingOut();
}

void CVantrelMDIChildWndEx::UpdateMainFrameTitle()
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    CString text;
    GetWindowText(text);
    CString title = frame->m_strTitleTemplate;
    title.TrimRight();
    frame->SetWindowText(title + " - [" + text + "]");
    frame->RedrawTitle();
}

// Busy, SQL and questions.

BOOL CVantrelMDIChildWndEx::IsMDIZoomed() const
{
    // The MDI client marks a maximised child by its style.
    return IsZoomed() || (GetStyle() & WS_MAXIMIZE) != 0;
}

BOOL CVantrelMDIChildWndEx::IsSQLRunning()
{
    IChildFrameView* view = GetActiveFrameView();
    return view && view->IsViewSQLRunning();
}

BOOL CVantrelMDIChildWndEx::CancelRunningSQL()
{
    IChildFrameView* view = GetActiveFrameView();
    CWnd* target = nullptr;
    CVirtualDataManager* manager = view ? view->GetCloseDataManager(target) : nullptr;
    if (!manager || !manager->IsRunning())
        return FALSE;
    // Once: the cancel target's handler cancels the statement.
    if (!manager->IsCanceling())
    {
        VANTREL_LOG("CVantrelMDIChildWnd::OnClose() Posting WM_CANCELSQL", LOG_DEBUG,
                    "CVantrelMDIChildWndEx::CancelRunningSQL");
        if (!target || !target->PostMessage(WM_VANTREL_CANCEL_SQL, 0, 0))
            manager->CancelSQL(TRUE);
    }
    return TRUE;
}

BOOL CVantrelMDIChildWndEx::IsWaitingForAnswer() const
{
    auto* self = const_cast<CVantrelMDIChildWndEx*>(this);
    IChildFrameView* view = self->GetActiveFrameView();
    if (!view || m_bWaitingForAnswer)
        return m_bWaitingForAnswer != 0;
    if (CVantrelResizer* owner = view->GetPromptOwner())
        return owner->IsWaitingForAnswer();
    CMainFrame* frame = GetMainFrame();
    return view->UsesFramePrompt() && frame && frame->CVantrelResizer::IsWaitingForAnswer();
}

BOOL CVantrelMDIChildWndEx::ResetMessageBar()
{
    IChildFrameView* view = GetActiveFrameView();
    if (CVantrelResizer* owner = view ? view->GetPromptOwner() : nullptr)
    {
        owner->ResetMessageBar();
        return FALSE;
    }
    CMainFrame* frame = GetMainFrame();
    if (view && view->UsesFramePrompt() && frame && frame->m_bWaitingForAnswer)
        frame->OnNo();
    return FALSE;
}

void CVantrelMDIChildWndEx::ApplyFont(CVantrelFont* pFont)
{
    CVantrelResizer::ApplyFont(pFont);
    if (!pFont || !GetSafeHwnd())
        return;
    SendFontToWindowTree(this, pFont);
    // An owner-data list lays its rows out again for the new font.
    if (auto* listView = dynamic_cast<CVirtualListView*>(GetActiveView());
        listView && IsWindow(listView->GetSafeHwnd()) && !listView->IsBusy())
        listView->ViewRefresh();
    if (IChildFrameView* view = GetActiveFrameView())
        view->ApplyViewFont(pFont);
}

BOOL CVantrelMDIChildWndEx::IsBusy()
{
    if (IsSQLRunning() || IsWaitingForAnswer() || m_bBusy)
        return TRUE;
    CVantrelView* mixin = GetActiveViewMixin();
    return mixin && mixin->IsBusy();
}

void CVantrelMDIChildWndEx::SetBusy(BOOL bBusy, int)
{
    m_bBusy = bBusy;
}

CString CVantrelMDIChildWndEx::GetStateText()
{
    CString text = IsBusy() ? "Busy" : "Ready";
    if (m_bHidden)
        text += CString(" - ") + "Hidden";
    else if (m_bMaximized)
        text += CString(" - ") + "Maximized";
    return text;
}

// Close.

void CVantrelMDIChildWndEx::CloseFrame()
{
    DestroyWindow();
}

void CVantrelMDIChildWndEx::OnClose()
{
    if (!AfxGetApp())
        return;
    IChildFrameView* view = GetActiveFrameView();
    if (!view)
    {
        // A window whose view is gone or never came still closes.
        CloseFrame();
        return;
    }
    if (CancelRunningSQL() || IsBusy())
        return;
    if (CMainFrame* frame = GetMainFrame())
        frame->SetCompareMode(FALSE);
    CWnd* target = nullptr;
    CVirtualDataManager* manager = view->GetCloseDataManager(target);
    if (!manager)
    {
        CloseFrame();
        return;
    }
    if (manager->IsCanceling())
        return;
    if (manager->IsRunning() || manager->IsBusy())
        return;
    CloseFrame();
}

void CVantrelMDIChildWndEx::OnCloseRequest()
{
    if (CancelRunningSQL() || IsBusy())
        return;
    DestroyWindow();
}

void CVantrelMDIChildWndEx::OnDestroy()
{
    // The windows manager drops the window's row.
    if (CMainFrame* frame = GetMainFrame())
    {
        frame->NotifyWindowClosed(this);
        // Once the window has gone, the frame's title no longer names it.
        const HWND frameHandle = frame->GetSafeHwnd();
        if (QWidget* widget = frame->GetWidget())
            QTimer::singleShot(0, widget,
                               [frameHandle]
                               {
                                   if (auto* still = dynamic_cast<CMainFrame*>(CWnd::FromHandle(frameHandle)))
                                       still->RedrawTitle();
                               });
    }
    if (AfxGetApp() && IsWindowValid() && !CancelRunningSQL() && !IsSQLRunning())
    {
        if (IsWaitingForAnswer())
            ResetMessageBar();
        else
        {
            WINDOWPLACEMENT placement{};
            placement.length = sizeof(placement);
            if (GetWindowPlacement(&placement))
            {
                if (IsMDIZoomed())
                    placement.flags = WPF_RESTORETOMAXIMIZED;
                SaveWindowPlacement(m_strPositionKey, &placement);
            }
        }
    }
    Default();
}

// Placements.

void CVantrelMDIChildWndEx::SaveWindowPlacement(const CString& key, const WINDOWPLACEMENT* placement)
{
    if (!GetSafeHwnd() || key.IsEmpty() || !placement || !AfxGetApp())
        return;
    AfxGetApp()->WriteProfileString("WinPos", key.GetString(), FormatWindowPlacement(*placement).GetString());
}

BOOL CVantrelMDIChildWndEx::LoadWindowPlacement(const CString& key, WINDOWPLACEMENT* placement)
{
    if (!placement || !AfxGetApp())
        return FALSE;
    const CString text = AfxGetApp()->GetProfileString("WinPos", key.GetString());
    return !text.IsEmpty() && ParseWindowPlacement(text, *placement);
}

// States.

void CVantrelMDIChildWndEx::Unhide()
{
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bHidden = FALSE;
}

void CVantrelMDIChildWndEx::Maximize()
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    if (m_bHidden)
        Unhide();
    CMDIClientWnd* client = frame->GetMDIClientWnd();
    if (!IsMDIZoomed() && !m_bMaximized && client)
        client->SendMessage(WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(GetSafeHwnd()), 0);
    else if (client)
    {
        CRect own;
        CRect area;
        GetClientRect(own);
        client->GetClientRect(area);
        if (own.Size() != area.Size())
        {
            CRect window;
            GetWindowRect(window);
            const int border = window.Width() - own.Width();
            SetWindowPos(nullptr, 0, 0, area.Width() + border, area.Height() + border,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    m_bMaximized = TRUE;
}

void CVantrelMDIChildWndEx::RestoreMaximizedWindows()
{
    CMainFrame* frame = GetMainFrame();
    if (!frame || IsTabGroupMode())
        return;
    CMDIClientWnd* client = frame->GetMDIClientWnd();
    if (!client)
        return;
    // Standard MDI lists no tabs: the client's own children are the frame's windows.
    for (CMDIChildWnd* window : client->GetMDIChildren())
    {
        auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(window);
        if (child && IsWindow(child->GetSafeHwnd()) && (child->IsMDIZoomed() || child->m_bMaximized))
        {
            client->SendMessage(WM_MDIRESTORE, reinterpret_cast<WPARAM>(child->GetSafeHwnd()), 0);
            child->m_bMaximized = FALSE;
        }
    }
    BringWindowToTop();
}

void CVantrelMDIChildWndEx::Hide()
{
    if (!IsWindowValid())
        return;
    if (IsBusy())
    {
        const CString text = CString(kInterfaceInUse) + "CVantrelMDIChildWndEx::OnHide";
        SetError(text, 0, 0, 0, FALSE, TRUE);
        VANTREL_LOG(text, LOG_ERROR, "CVantrelMDIChildWndEx::OnHide");
        return;
    }
    CBusyGuard<CVantrelMDIChildWndEx> guard(this, 0);
    if (IsTabGroupMode())
    {
        VANTREL_LOG("Hide option not supported in Grouped MDI mode", LOG_ERROR, "CVantrelMDIChildWndEx::OnHide");
        return;
    }
    // The next tab that is not hidden takes over; activating a hidden one would unhide it.
    if (CMainFrame* frame = GetMainFrame(); frame && frame->m_wndClientArea.AreMDITabs())
        frame->ActivateNextTab();
    else if (frame)
        frame->MDINext();
    SetWindowPos(nullptr, kParkedPosition, kParkedPosition, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bHidden = TRUE;
    m_bMaximized = FALSE;
    if (CMainFrame* frame = GetMainFrame(); frame && frame->m_wndClientArea.AreMDITabs())
        frame->m_wndClientArea.GetMDITabs().Invalidate();
}

void CVantrelMDIChildWndEx::OnMaximizeCommand()
{
    if (m_bMaximized || IsMDIZoomed())
        OnSysCommand(SC_RESTORE, 0);
    else
        OnSysCommand(SC_MAXIMIZE, 0);
}

void CVantrelMDIChildWndEx::OnSysCommand(UINT nID, LPARAM lParam)
{
    switch (nID & 0xFFF0)
    {
    case SC_MAXIMIZE:
        Maximize();
        break;
    case SC_RESTORE:
        if (IsTabGroupMode())
            return;
        if (m_bHidden)
            Unhide();
        RestoreMaximizedWindows();
        break;
    case SC_MINIMIZE:
        Hide();
        break;
    default:
        CMDIChildWndEx::DefWindowProc(WM_SYSCOMMAND, nID, lParam);
        return;
    }
}

// Non-client area.

LRESULT CVantrelMDIChildWndEx::OnNcHitTestMsg(WPARAM, LPARAM lParam)
{
    if (IsTabGroupMode())
        return HTCLIENT;
    CRect window;
    GetWindowRect(window);
    const CPoint point(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)));
    return ChildFrameHitTest(window, point, GetBorderWidth(), m_nCaptionHeight);
}

LRESULT CVantrelMDIChildWndEx::OnNcCalcSizeMsg(WPARAM, LPARAM lParam)
{
    if (IsMDIZoomed() || !lParam)
        return Default();
    RECT* rect = reinterpret_cast<RECT*>(lParam);
    const int border = GetBorderWidth();
    rect->left += border;
    rect->top += border;
    rect->right -= border;
    rect->bottom -= border;
    return 0;
}

LRESULT CVantrelMDIChildWndEx::OnNcActivateMsg(WPARAM wParam, LPARAM)
{
    m_bNcActive = wParam != 0;
    PostMessage(WM_NCPAINT, 1, 0);
    return TRUE;
}

LRESULT CVantrelMDIChildWndEx::OnNcPaintMsg(WPARAM, LPARAM)
{
    CWindowDC dc(this);
    CRect window;
    GetWindowRect(window);
    window.OffsetRect(-window.left, -window.top);
    const int w = GetBorderWidth();
    const COLORREF lead = m_bNcActive ? g_crHighlight : g_crHighlight2;
    const COLORREF trail = m_bNcActive ? kActiveEdge : kInactiveEdge;
    dc.FillSolidRect(CRect(0, 0, window.right, w), lead);
    dc.FillSolidRect(CRect(0, 0, w, window.bottom), lead);
    dc.FillSolidRect(CRect(window.right - w, w, window.right, window.bottom), trail);
    dc.FillSolidRect(CRect(w, window.bottom - w, window.right, window.bottom), trail);
    return 0;
}

LRESULT CVantrelMDIChildWndEx::OnMDIActivateMsg(WPARAM, LPARAM lParam)
{
    const bool active = reinterpret_cast<HWND>(lParam) == GetSafeHwnd();
    if (m_wndCaptionBar.GetSafeHwnd())
    {
        m_wndCaptionBar.m_clrBarBackground = active ? g_crHighlight : g_crWindow;
        m_wndCaptionBar.Invalidate();
    }
    // The layer's own activation follows this handler.
    if (active)
    {
        // An explorer window made active takes the pair the main window refreshes after a
        // command queue; any other window leaves it as it was.
        if (auto* pair = dynamic_cast<IActiveExplorer*>(GetFrameView(FrameViewRole::SplitterPaneA)))
            SetActiveExplorer(pair);
        UpdateMainFrameTitle();
        if (CMainFrame* frame = GetMainFrame())
            frame->ShowViewStatusText(GetActiveView());
        if (m_bMaximized && m_nRemaximizeCount <= 1)
        {
            ++m_nRemaximizeCount;
            PostMessage(WM_VANTREL_NUDGE_LAYOUT, 0, 0);
        }
    }
    return 0;
}

void CVantrelMDIChildWndEx::OnSize(UINT type, int cx, int cy)
{
    CMDIChildWndEx::OnSize(type, cx, cy);
    if (!m_bToBeDestroyed)
        RequestTabPreview(CString());
}

// Re-fits after the frame's layout changed.

LRESULT CVantrelMDIChildWndEx::OnBatchedLayoutEnded(WPARAM, LPARAM)
{
    CMainFrame* frame = GetMainFrame();
    if (!m_bMaximized || !frame)
        return 0;
    if (frame->m_bRefitPending || IsTabGroupMode())
    {
        frame->m_bRefitPending = false;
        PostMessage(WM_VANTREL_REFIT_MAXIMIZED, 0, 0);
    }
    return 0;
}

LRESULT CVantrelMDIChildWndEx::OnRefitMsg(WPARAM, LPARAM)
{
    CMainFrame* frame = GetMainFrame();
    if (!IsWindowValid() || !m_bMaximized || !frame || m_nRemaximizeCount > 2 || m_bInRecalcLayout)
        return 0;
    m_bInRecalcLayout = TRUE;
    if (frame->GetChildCount() <= 2)
    {
        if (!IsTabGroupMode())
        {
            frame->SetCompareMode(FALSE);
            Maximize();
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        else
            OnNudgeMsg(0, 0);
    }
    frame->SetError("Ready", 1, 0, 0, FALSE, TRUE);
    ++m_nRemaximizeCount;
    m_bInRecalcLayout = FALSE;
    return 0;
}

LRESULT CVantrelMDIChildWndEx::OnNudgeMsg(WPARAM, LPARAM)
{
    CMainFrame* frame = GetMainFrame();
    CVantrelView* mixin = GetActiveViewMixin();
    if (!IsWindowValid() || !m_bMaximized || !frame || !mixin)
        return 0;
    if (mixin->m_nViewKind != CVantrelView::kViewTable && mixin->m_nViewKind != CVantrelView::kViewGraph &&
        mixin->m_nViewKind != CVantrelView::kViewTreeTable)
        return 0;
    CRect rect;
    frame->GetWindowRect(rect);
    frame->SetWindowPos(nullptr, 0, 0, rect.Width() + 1, rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

// Views.

CString CVantrelMDIChildWndEx::GetViewInfo(CString& title)
{
    GetWindowText(title);
    IChildFrameView* view = GetActiveFrameView();
    return view ? view->GetViewInfoText(title) : CString();
}

int CVantrelMDIChildWndEx::GetViewKind()
{
    CVantrelView* mixin = GetActiveViewMixin();
    return mixin ? mixin->m_nViewKind : -1;
}

void CVantrelMDIChildWndEx::SetHeadingType(int kind)
{
    if (IChildFrameView* view = GetActiveFrameView())
        view->SetHeadingType(kind);
}

CView* CVantrelMDIChildWndEx::GetFocusedView()
{
    for (CWnd* wnd = CWnd::GetFocus(); wnd && wnd != this; wnd = wnd->GetParent())
        if (auto* view = dynamic_cast<CView*>(wnd))
            return view->GetParentFrame() == this ? view : nullptr;
    return nullptr;
}

void CVantrelMDIChildWndEx::ShowViewContextMenu(CWnd* pWnd, int x, int y)
{
    // A click in a pane does not make it the frame's active view here, so the pane holding
    // the focus answers for the menu; the active view stays as it is for the close.
    CView* view = GetFocusedView();
    if (!view)
        view = GetActiveView();
    if (!view || !IsWindow(view->GetSafeHwnd()))
        return;
    if (auto* frameView = dynamic_cast<IChildFrameView*>(view))
        frameView->ShowViewContextMenu(pWnd, x, y);
    else if (auto* mixin = dynamic_cast<CVantrelView*>(view))
        mixin->ShowViewMenu(pWnd, CPoint(x, y));
}

// Tab preview.

BOOL CVantrelMDIChildWndEx::CanCapturePreview()
{
    IChildFrameView* view = GetActiveFrameView();
    CVantrelView* mixin = GetActiveViewMixin();
    if (!view || !mixin || mixin->m_bNoTabPreview)
        return FALSE;
    const char* preference = view->GetPreviewPreference();
    return preference && IsOn(preference);
}

void CVantrelMDIChildWndEx::RequestTabPreview(const CString& text)
{
    if (!IsWindowValid() || m_bPreviewPending || !CanCapturePreview() || !IsOn("IncludeFrames"))
        return;
    PostPendingSnapshot(*this, WM_VANTREL_SESSION_SNAPSHOT, text, m_bPreviewPending);
}

LRESULT CVantrelMDIChildWndEx::OnTabPreviewMsg(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<CString> text = TakeSnapshotText(lParam);
    if (!IsWindowValid() || IsBusy())
    {
        m_bPreviewPending = FALSE;
        return 0;
    }
    CBusyGuard<CVantrelMDIChildWndEx> guard(this, 0);
    CMainFrame* frame = GetMainFrame();
    if (frame && IsWindowVisible() && frame->MDIGetActive() == this)
    {
        CString title;
        GetWindowText(title);
        SaveTabPreview(GetSafeHwnd(), title + (text ? *text : CString()), GetViewKind());
    }
    m_bPreviewPending = FALSE;
    return 0;
}
