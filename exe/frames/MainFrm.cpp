// The main frame: members, creation of its bars, closing and destruction.
#include "MainFrm.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "FrameGeometry.h"
#include "FrameInUseGuard.h"
#include "FramesIds.h"
#include "FramesResourceIds.h"
#include "Globals.h"
#include "HostApi.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelMFCVisualManager.h"
#include "VantrelPreferences.h"
#include "VantrelToolBarButton.h"
#include "WindowRouting.h"

#include "AfxGlobalData.h"
#include "CMDIClientWnd.h"
#include "CMFCToolBarButton.h"
#include "CMenu.h"
#include "CTooltipManager.h"
#include "Cursor.h"
#include "FramelessWindow.h"
#include "Screen.h"
#include "TopLevelWindows.h"
#include "WinApp.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWndEx)

int CMainFrame::s_nTabbedMDIMode = 2;
int CMainFrame::s_nReportMode = 0;
bool CMainFrame::s_bProcessBusy = false;

namespace
{
constexpr const char* kOnCreate = "CMainFrame::OnCreate";
constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS; // 0x54000000
constexpr DWORD kMenuBarStyle = 0x50402808;
constexpr DWORD kToolBarStyle = 0x50402834;
constexpr DWORD kStatusBarStyle = 0x50008200;
constexpr DWORD FWS_PREFIXTITLE = 0x00040000;

struct PaneSetting
{
    UINT id;
    UINT style;
    int width;
};
constexpr PaneSetting kPanes[kStatusPaneCount] = {
    {ID_PANE_PROMPT, SBPS_STRETCH, 300},
    {ID_INDICATOR_CONNECTION, SBPS_STRETCH, 150},
    {ID_INDICATOR_CHAR_POS, 0, 150},
    {ID_PANE_LINE_POS, 0, 150},
};

std::function<bool()>& ElevatedCheck()
{
    static std::function<bool()> check;
    return check;
}
} // namespace

CMainFrame* GetValidFrame(CWnd* pWnd)
{
    auto* frame = dynamic_cast<CMainFrame*>(pWnd);
    return frame && frame->IsValidFrame() ? frame : nullptr;
}

CMainFrame* GetSheetFrame(CWnd* pWnd)
{
    if (auto* frame = dynamic_cast<CMainFrame*>(pWnd))
        return frame;
    if (auto* window = dynamic_cast<IVantrelWindow*>(pWnd))
        if (auto* frame = dynamic_cast<CMainFrame*>(window->GetOwnerFrame()))
            return frame;
    return dynamic_cast<CMainFrame*>(GetAppWnd());
}

CMainFrame::CMainFrame(int iFrameKind, bool bRestorePosition)
    : CVantrelResizer(this, 0),
      m_wndCaptionBar(CVantrelMFCCaptionBar::kOwnerMainFrame, this),
      m_iFrameKind(iFrameKind),
      m_bRestorePosition(bRestorePosition)
{
    m_strSystem = CVantrelPreferences::GetString("LastUsedSystem", CString());
    m_bTileHorizontal = CVantrelPreferences::GetInt("TileHorz", 1) != 0;
    InstallPostedMsgBoxDeleter();
    m_Impl.SetFullScreenManager(&m_FullScreenMgrEx);
    LoadSettings();
}

CMainFrame::~CMainFrame()
{
    // A frame deleted with its window open destroys it while it is still whole: its
    // children's WM_DESTROY ask it about prompts and busy work.
    if (GetSafeHwnd())
    {
        m_bDeleteWithWindow = FALSE;
        DestroyWindow();
    }
    m_dwSignature = kDeadFrameSignature;
    if (!m_strSystem.IsEmpty())
        CVantrelPreferences::SetString("LastUsedSystem", m_strSystem, TRUE);
    for (CVantrelToolBarButton* button : m_vecToolBarButtons)
        delete button;
    m_Impl.SetFullScreenManager(nullptr);
}

bool CMainFrame::IsValidFrame() const
{
    return m_dwSignature == kMainFrameSignature && IsWindow(GetSafeHwnd());
}

bool CMainFrame::IsElevated()
{
    const std::function<bool()> check = ElevatedCheck();
    return check ? check() : IsProcessElevated() != FALSE;
}

void CMainFrame::SetElevatedCheck(std::function<bool()> check)
{
    ElevatedCheck() = std::move(check);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // No system caption: the caption bar is the frame's caption.
    cs.style = (cs.style & ~(WS_BORDER | FWS_ADDTOTITLE)) | WS_DLGFRAME | WS_SYSMENU | WS_THICKFRAME |
               WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    cs.dwExStyle = (cs.dwExStyle & ~(WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME)) | WS_EX_WINDOWEDGE;
    m_Impl.SetDockingManager(&m_dockManager);
    m_Impl.RestorePosition(cs);
    return CMDIFrameWndEx::PreCreateWindow(cs);
}

BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwStyle, CWnd* pParent, CCreateContext* pContext)
{
    if (!CMDIFrameWndEx::LoadFrame(nIDResource, dwStyle, pParent, pContext))
        return FALSE;
    // Frameless: the frame hit-tests its borders and its caption bar is the caption.
    platform::SetFramelessMetrics(this, 0, 0);
    // The resource menu lives on in the menu bar, not as the window's own menu.
    if (m_wndMenuBar.GetSafeHwnd() && m_hMenuDefault)
    {
        m_Impl.SetDefaultMenu(m_hMenuDefault);
        SetMenu(nullptr);
        m_wndMenuBar.CreateFromMenu(m_hMenuDefault, TRUE, TRUE);
        m_wndMenuBar.SetDefaultMenuId(nIDResource);
    }
    if (m_Impl.GetDefaultMenu())
        m_hMenuDefault = m_Impl.GetDefaultMenu();
    RecalcLayout();
    return TRUE;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT create, CCreateContext* context)
{
    return CMDIFrameWndEx::OnCreateClient(create, context);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    VANTREL_LOG("Entered CMainFrame::OnCreate()", LOG_INFO, kOnCreate);
    if (CMDIFrameWndEx::OnCreate(lpCreateStruct) == -1)
    {
        VANTREL_LOG("CMDIFrameWnd::OnCreate(lpCreateStruct) == -1", LOG_ERROR, kOnCreate);
        return -1;
    }
    m_bCreating = true;
    m_pFont = CVantrelPreferences::GetFont();
    CVantrelResizer::SetResizeMode(CVantrelPreferences::GetInt("ResizeMode2", 1));
    m_dockManager.Create(this);
    m_Impl.SetHasBorder(lpCreateStruct && (lpCreateStruct->style & WS_BORDER));
    CFrameImpl::AddFrame(this);
    m_Impl.OnChangeVisualManager();
    const UINT toolBarId = GetToolBarResource();
    if (m_iFrameKind == 1)
        CVantrelPreferences::UpdateFonts(platform::Screen().LogicalDpiY());
    s_nTabbedMDIMode = CVantrelPreferences::GetInt("TabbedMDIMode", 2);
    if (m_iFrameKind == 1)
    {
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CVantrelMFCVisualManager));
        CDockingManager::SetDockingMode(DT_SMART);
        SetApplicationToolTipParams();
    }
    SetTabbedMDIMode(s_nTabbedMDIMode);
    m_bCreating = false;

    if (!m_wndCaptionBar.Create(kBarStyle, this, ID_CAPTION_BAR, -1, FALSE))
    {
        VANTREL_LOG("CMainFrame::OnCreate() - m_wndCaptionBar.Create() Failed!", LOG_WARN, kOnCreate);
        return -1;
    }
    m_wndCaptionBar.SetCaptionButton(0, "   ", m_iFrameKind == 1 ? ID_FRAME_EXIT : ID_FRAME_CLOSE_VIEWER,
                                     CMFCCaptionBar::ALIGN_RIGHT);
    m_wndCaptionBar.SetCaptionButton(1, "   ", ID_TOGGLE_MAXIMIZE, CMFCCaptionBar::ALIGN_RIGHT);
    m_wndCaptionBar.SetCaptionButton(2, "   ", ID_TOGGLE_MINIMIZE, CMFCCaptionBar::ALIGN_RIGHT);
    m_wndCaptionBar.RecalcLayout();

    if (!m_wndMenuBar.CreateEx(this, TBSTYLE_FLAT, kMenuBarStyle, CRect(1, 1, 1, 1), ID_FRAME_MENU_BAR))
    {
        VANTREL_LOG("CMainFrame::OnCreate() - m_wndMenuBar.Create() Failed!", LOG_WARN, kOnCreate);
        return -1;
    }
    if (!m_Impl.GetMenuBar())
        m_Impl.SetMenuBar(&m_wndMenuBar);

    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle, CRect(1, 1, 1, 1), ID_FRAME_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(toolBarId))
    {
        VANTREL_LOG("CMainFrame::OnCreate() - m_wndToolBar.Create() Failed!", LOG_WARN, kOnCreate);
        return -1;
    }
    m_wndToolBar.SetOwner(this);

    if (!m_wndStatusBar.Create(nullptr, "", kStatusBarStyle, CRect(0, 0, 0, 0), this, ID_FRAME_STATUS_BAR))
    {
        VANTREL_LOG("CMainFrame::OnCreate() - m_wndStatusBar.CreateEx() Failed", LOG_WARN, kOnCreate);
        return -1;
    }
    const UINT indicators[kStatusPaneCount] = {0, 652, 653, ID_PANE_LINE_POS};
    m_wndStatusBar.SetIndicators(indicators, kStatusPaneCount);
    for (int i = 0; i < kStatusPaneCount; ++i)
    {
        m_wndStatusBar.SetPaneInfo(i, kPanes[i].id, kPanes[i].style, kPanes[i].width);
        m_wndStatusBar.SetPaneText(i, "", TRUE);
    }
    CMFCToolBar::AddToolBarForImageCollection(toolBarId);
    CMFCToolBar::AddToolBarForImageCollection(IDB_FRAME_IMAGES);

    if (!m_wndMsgBar.CreateMessageBar(kBarStyle, this, ID_MESSAGE_BAR, -1, TRUE))
    {
        VANTREL_LOG("CMainFrame::OnCreate() - m_wndMsgBar.Create() Failed!", LOG_WARN, kOnCreate);
        return -1;
    }
    m_bDropTargetRegistered = m_dropTarget.Register(this);
    EnableDocking(CBRS_ALIGN_TOP);
    ShowControlBar(&m_wndCaptionBar, TRUE, FALSE);
    DockControlBar(&m_wndMenuBar);
    DockControlBar(&m_wndToolBar);
    m_wndMsgBar.SetMessageButton(0, "History...", ID_MESSAGE_HISTORY, CMFCCaptionBar::ALIGN_RIGHT);
    m_wndMsgBar.RecalcLayout();
    m_wndMsgBar.ShowWindow(SW_SHOW);

    ReplaceToolBarButtons();

    RecalcLayout();
    EnableAutoHidePanes(CBRS_ALIGN_TOP);
    EnableWindowsDialog(ID_FRAME_WINDOWS, "Windows...", TRUE, FALSE);
    ModifyStyle(0, FWS_PREFIXTITLE);
    EnableFullScreenMode(ID_FRAME_FULL_SCREEN);
    EnableFullScreenMainMenu(TRUE);
    if (m_bRestorePosition)
        RestoreWindowPosition();
    InitResizer(-1, -1);
    m_bDisableSetRedraw = FALSE;
    SetTimer(ID_TIMER_LOAD_SAMPLE, GetLoadSamplePeriod(), nullptr);
    return 0;
}

void CMainFrame::SetApplicationToolTipParams()
{
    auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp());
    CTooltipManager* manager = app ? app->GetTooltipManager() : nullptr;
    if (!manager)
        return;
    CMFCToolTipInfo params;
    params.m_bBoldLabel = TRUE;
    params.m_bDrawDescription = TRUE;
    params.m_bDrawIcon = TRUE;
    params.m_bRoundedCorners = TRUE;
    params.m_bDrawSeparator = TRUE;
    params.m_bVislManagerTheme = TRUE;
    params.m_bBalloonTooltip = TRUE;
    params.m_nMaxDescrWidth = 200;
    params.m_nGradientAngle = -1;
    params.m_clrFill = RGB(255, 255, 255);
    const AFX_GLOBAL_DATA* colours = GetGlobalData();
    params.m_clrFillGradient = colours->clrBarFace;
    params.m_clrText = colours->clrBarText;
    params.m_clrBorder = colours->clrBarShadow;
    manager->SetTooltipParams(AFX_TOOLTIP_TYPE_ALL, RUNTIME_CLASS(CMFCToolTipCtrl), &params);
}

void CMainFrame::ReplaceToolBarButtons()
{
    for (CVantrelToolBarButton* button : m_vecToolBarButtons)
        delete button;
    m_vecToolBarButtons.clear();
    for (int index = 0; index < m_wndToolBar.GetCount(); ++index)
    {
        CMFCToolBarButton* button = m_wndToolBar.GetButton(index);
        if (!button || button->m_nID == 0)
            continue;
        if (button->m_nID == ID_FRAME_RECORD_POSITION)
        {
            m_nRecPositionButton = index;
            continue;
        }
        auto* replacement = new CVantrelToolBarButton(button->m_nID, button->m_iImage, button->m_strText.GetString());
        replacement->CopyFrom(*button);
        m_wndToolBar.RemoveButton(index);
        m_wndToolBar.InsertButton(*replacement, index);
        m_vecToolBarButtons.push_back(replacement);
    }
}

void CMainFrame::RestoreWindowPosition()
{
    CVantrelResizer::RestoreWindowPosition();
    CRect window;
    GetWindowRect(window);
    const CRect desktop(platform::Screen().Desktop());
    bool moved = false;
    const CRect target = RestoredFrameRect(window, desktop, moved);
    if (moved)
        MoveWindow(target);
    const CString system = m_strSystem;
    m_strSystem.Empty();
    ArrangePanes();
    m_strSystem = system;
    if (moved)
        MoveWindow(window.left, target.top, window.Width(), target.Height());
    RefreshPanes();
}

BOOL CMainFrame::IsBusy()
{
    return m_bBusy || s_bProcessBusy || AnyChild([](CVantrelMDIChildWndEx& child) { return child.IsBusy(); });
}

BOOL CMainFrame::AnyChild(const std::function<BOOL(CVantrelMDIChildWndEx&)>& test)
{
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        if (test(*child))
            return TRUE;
    return FALSE;
}

void CMainFrame::SetBusy(bool bBusy, int)
{
    m_bBusy = bBusy;
    if (!bBusy)
        s_bProcessBusy = false;
}

void CMainFrame::OnClose()
{
    if (!IsValidFrame())
        return;
    if (IsBusy())
    {
        SetError("Interface already in use.CMainFrame::OnClose", 0, 0, 0, FALSE, TRUE);
        VANTREL_LOG("Interface already in use.CMainFrame::OnClose", LOG_ERROR, "CMainFrame::OnClose");
        return;
    }
    const HWND self = GetSafeHwnd();
    {
        FrameInUseGuard guard(this);
        if (IsWaitingForAnswer())
        {
            ResetMessageBar();
            return;
        }
        if (m_iFrameKind == 1)
            g_bMainWndClosing = true;
        DestroyToolTips();
        OnBeforeClose();
        m_Impl.OnCloseFrame();
    }
    if (IsWindow(self))
        DestroyWindow();
}

BOOL CMainFrame::DestroyWindow()
{
    if (!GetSafeHwnd())
        return FALSE;
    HandBackWindowsManager();
    SaveWindowPosition();
    CVantrelDlg::CleanupMap(&m_mapOpenDialogs);
    CAppPropertySheet::CleanupMap(&m_mapOpenSheets);
    KillTimer(ID_TIMER_LOAD_SAMPLE);
    EndWait();
    m_hAccelTable = nullptr;
    m_dockManager.m_bEnableAdjustLayout = FALSE;
    DestroyFrameChildren();
    CFrameImpl::RemoveFrame(this);
    return CMDIFrameWndEx::DestroyWindow();
}

CString CMainFrame::NextWindowNumber()
{
    CString number;
    number.Format("%d", ++m_nWindowCounter);
    return number;
}

void CMainFrame::RegisterDialog(CVantrelDlg* pDialog)
{
    if (pDialog && pDialog->GetSafeHwnd())
        m_mapOpenDialogs[pDialog->GetSafeHwnd()] = pDialog;
}

void CMainFrame::UnregisterDialog(CVantrelDlg* pDialog)
{
    if (pDialog && pDialog->GetSafeHwnd())
        m_mapOpenDialogs.erase(pDialog->GetSafeHwnd());
}

BOOL CMainFrame::ShowDimmingPanel(CWnd* pWnd)
{
    if (!GetSafeHwnd())
        return FALSE;
    return m_wndDimmingPanel.Show(this, pWnd) != nullptr;
}

void CMainFrame::HideDimmingPanel()
{
    if (GetSafeHwnd() && m_wndDimmingPanel.GetSafeHwnd())
        m_wndDimmingPanel.Hide();
}

int CMainFrame::GetStatusBarHeight() const
{
    if (!m_wndStatusBar.GetSafeHwnd())
        return -1;
    CRect rect;
    m_wndStatusBar.GetWindowRect(rect);
    return rect.Height();
}

void CMainFrame::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    if (m_Impl.GetDefaultMenu())
        m_hMenuDefault = m_Impl.GetDefaultMenu();
    if (!m_wndMenuBar.GetSafeHwnd())
        return;
    CMDIChildWnd* active = MDIGetActive();
    HMENU menu = hMenuAlt ? hMenuAlt : active ? active->GetSharedMenu() : nullptr;
    m_wndMenuBar.CreateFromMenu(menu ? menu : m_hMenuDefault);
}

void CMainFrame::ShowFrameMenu()
{
    CMenu menu;
    if (!menu.LoadMenu(IsElevated() ? IDR_FRAME_MENU_ELEVATED : IDR_FRAME_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    POINT point{};
    GetCursorPos(&point);
    if (popup)
        TrackContextMenu(popup, this, point.x, point.y, FALSE, FALSE);
}

void CMainFrame::OnCaptionContextMenu(CWnd*, POINT)
{
    ShowFrameMenu();
}

void CMainFrame::OnChooseFont()
{
    if (CVantrelPreferences::ChooseFont(this))
        ApplyFontToAllFrames(CVantrelPreferences::GetFont());
}

void CMainFrame::ApplyFontToAllFrames(CVantrelFont* pFont)
{
    // This frame first, then every other main frame of the program, each with its children.
    std::vector<CMainFrame*> frames{this};
    for (CWnd* window : platform::TopLevelWindows())
        if (auto* frame = dynamic_cast<CMainFrame*>(window); frame && frame != this && frame->IsValidFrame())
            frames.push_back(frame);
    for (CMainFrame* frame : frames)
    {
        frame->ApplyFont(pFont);
        // The frame's own walk reached the windows of its tab strip or tab groups.
        if (frame->m_wndClientArea.AreMDITabs() || frame->m_wndClientArea.IsMDITabbedGroup())
            continue;
        CMDIClientWnd* client = frame->GetMDIClientWnd();
        for (CMDIChildWnd* child : client ? client->GetMDIChildren() : std::vector<CMDIChildWnd*>())
            if (auto* own = dynamic_cast<CVantrelMDIChildWndEx*>(child); own && IsWindow(own->GetSafeHwnd()))
                own->ApplyFont(pFont);
    }
}
