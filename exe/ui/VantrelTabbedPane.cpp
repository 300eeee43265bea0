#include "VantrelTabbedPane.h"

#include "AfxMessages.h"
#include "CCmdUI.h"
#include "CDC.h"
#include "CFrameWnd.h"
#include "CMFCVisualManager.h"
#include "MainFrameLink.h"
#include "NonClientMessages.h"
#include "UiIds.h"
#include "VantrelFont.h"
#include "WindowFont.h"

IMPLEMENT_DYNCREATE(CVantrelTabbedPane, CTabbedPane)

BEGIN_MESSAGE_MAP(CVantrelTabbedPane, CTabbedPane)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_CONTEXTMENU()
ON_WM_CLOSE()
ON_WM_GETMINMAXINFO()
ON_COMMAND(ID_PANE_FULL_SCREEN, OnFullScreen)
ON_UPDATE_COMMAND_UI(ID_PANE_FULL_SCREEN, OnUpdateFullScreen)
END_MESSAGE_MAP()

namespace
{
// The window-style bit the tab window of a tabbed pane carries.
constexpr DWORD kTabWindowStyleBit = 0x2000;

// The tabbed containers the layer makes when panes join are the program's.
const bool g_bVantrelTabbedPaneClassSet =
    (CDockablePane::m_pTabbedControlBarRTC = RUNTIME_CLASS(CVantrelTabbedPane), true);
} // namespace

CVantrelTabbedPane::CVantrelTabbedPane() : CVantrelResizer(this, 0) {}

BOOL CVantrelTabbedPane::CreateEx(DWORD, const char* caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id,
                                  DWORD style, DWORD tabbedStyle, DWORD controlBarStyle, CCreateContext*)
{
    if (!CTabbedPane::Create(caption, parent, rect, hasGripper, id, style, tabbedStyle, controlBarStyle))
        return FALSE;
    m_bCreated = TRUE;
    return TRUE;
}

BOOL CVantrelTabbedPane::Create(const char* caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id,
                                DWORD style, DWORD tabbedStyle, DWORD controlBarStyle)
{
    return CreateEx(0, caption, parent, rect, hasGripper, id, style, tabbedStyle, controlBarStyle, nullptr);
}

int CVantrelTabbedPane::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    if (!CreateTabWindow())
        return -1;
    CMFCTabCtrl* tabs = m_pTabWnd;
    tabs->ModifyStyle(0, kTabWindowStyleBit);
    tabs->EnableActivateOnRightClick(TRUE);
    tabs->EnableAutoColor(m_bIsTabsAutoColor);
    tabs->m_bAutoDestroyWindow = FALSE;
    tabs->HideSingleTab(TRUE);
    tabs->SetTabBorderSize(CMFCVisualManager::GetInstance()->GetDockingTabsBordersSize());
    tabs->EnableTabWrapping(TRUE);
    m_pTabCtrl = tabs;
    m_lstTabbedControlBars.push_back(GetSafeHwnd());
    return 0;
}

int CVantrelTabbedPane::HitTest(CPoint point, BOOL detectCaption)
{
    CRect window;
    GetWindowRect(window);
    if (!m_bCreated || !window.PtInRect(point) || !GetDockFrame())
        return HTNOWHERE;
    return CTabbedPane::HitTest(point, detectCaption);
}

void CVantrelTabbedPane::OnPaint()
{
    if (!m_bCreated)
    {
        CPaintDC dc(this);
        return;
    }
    CTabbedPane::OnPaint();
}

void CVantrelTabbedPane::OnSize(UINT type, int cx, int cy)
{
    if (!m_bCreated)
        return;
    CTabbedPane::OnSize(type, cx, cy);
    RepositionControls(TRUE);
}

void CVantrelTabbedPane::OnClose()
{
    if (m_pTabCtrl && m_pTabCtrl->GetSafeHwnd())
        m_pTabCtrl->SendMessage(WM_CLOSE);
    DestroyToolTips();
    Default();
}

void CVantrelTabbedPane::OnGetMinMaxInfo(MINMAXINFO* info)
{
    GetMinTrackSize(info);
}

void CVantrelTabbedPane::OnFullScreen()
{
    if (auto* frame = dynamic_cast<CMainFrameLink*>(GetDockFrame()))
        frame->ShowFullScreen();
}

void CVantrelTabbedPane::OnUpdateFullScreen(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
}

BOOL CVantrelTabbedPane::FloatTab(CWnd* bar, int tab, AFX_DOCK_METHOD method, const CRect& rect)
{
    if (!m_pTabWnd || m_pTabWnd->GetTabsNum() < 2)
        return FALSE;
    return CTabbedPane::FloatTab(bar, tab, method, rect);
}

BOOL CVantrelTabbedPane::DetachPane(CDockablePane* pane)
{
    if (!m_pTabWnd || m_pTabWnd->GetTabsNum() == 0)
        return FALSE;
    return CTabbedPane::DetachPane(pane);
}

void CVantrelTabbedPane::OnPressCloseButton()
{
    CMFCTabCtrl* tabs = m_pTabWnd;
    if (!tabs)
        return;
    CWnd* frame = GetDockFrame();
    if (!frame)
        frame = GetParent();
    if (frame && frame->SendMessage(AFX_WM_ON_PRESS_CLOSE_BUTTON, 0, reinterpret_cast<LPARAM>(tabs->GetActiveWnd())))
        return;
    if (tabs->GetVisibleTabsNum() == 1)
        CDockablePane::OnPressCloseButton();
    if (const int active = tabs->GetActiveTab(); active >= 0)
        tabs->ShowTab(active, FALSE, TRUE, FALSE);
}

void CVantrelTabbedPane::GetTabArea(CRect& top, CRect& bottom) const
{
    top.SetRectEmpty();
    bottom.SetRectEmpty();
    if (!m_pTabWnd || !m_pTabWnd->GetSafeHwnd())
        return;
    CRect area;
    m_pTabWnd->GetClientRect(area);
    m_pTabWnd->ClientToScreen(area);
    if (m_pTabWnd->GetLocation() == CMFCTabCtrl::LOCATION_BOTTOM)
        bottom = area;
    else
        top = area;
}

void CVantrelTabbedPane::ApplyFont(CVantrelFont* pFont)
{
    CVantrelResizer::ApplyFont(pFont);
    if (auto* resizer = dynamic_cast<CVantrelResizer*>(m_pTabWnd))
        resizer->ApplyFont(pFont);
    SendFontToWindowTree(this, pFont);
}
