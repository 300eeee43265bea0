#include "VantrelMFCTabCtrl.h"

#include "Globals.h"
#include "LocalFileHelpers.h"
#include "MainFrm.h"
#include "ThreadHelpers.h"
#include "VantrelFont.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelThumbnail.h"
#include "WindowRouting.h"

#include "CEdit.h"

#include "CMenu.h"
#include "CTabbedPane.h"
#include "CToolTipCtrl.h"
#include "CView.h"
#include "FontConversion.h"

#include <QtCore/QFileInfo>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdlib>

IMPLEMENT_DYNCREATE(CVantrelMFCTabCtrl, CMFCTabCtrl)

namespace
{
// The tabbed panes' tab windows are the program's strips too.
const bool g_bVantrelTabWindowClassSet = (CTabbedPane::m_pTabWndRTC = RUNTIME_CLASS(CVantrelMFCTabCtrl), true);
} // namespace

BEGIN_MESSAGE_MAP(CVantrelMFCTabCtrl, CMFCTabCtrl)
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_TIMER()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CVantrelMFCTabCtrl::PreviewPanesHook& CVantrelMFCTabCtrl::PreviewPanes()
{
    static PreviewPanesHook hook;
    return hook;
}

CVantrelMFCTabCtrl::ExplorerTabHook& CVantrelMFCTabCtrl::ExplorerTabClicked()
{
    static ExplorerTabHook hook;
    return hook;
}

CVantrelMFCTabCtrl::CVantrelMFCTabCtrl(CWnd* pOwner) : CVantrelResizer(this, 0), m_pOwner(pOwner)
{
    m_bActiveTabBold = TRUE;
    m_nHoverDelay = std::atoi(CVantrelPreferences::GetString("TipInitialDelay", "1000").ToUtf8().constData());
    m_nReshowDelay = std::atoi(CVantrelPreferences::GetString("TipReshowDelay", "400").ToUtf8().constData());
    m_pPreview = new CVantrelThumbnail(pOwner, CString());
}

CVantrelMFCTabCtrl::~CVantrelMFCTabCtrl()
{
    delete m_pPreview;
    m_pPreview = nullptr;
    for (CMFCTabInfo* info : m_arTabInfo)
        delete info;
    m_arTabInfo.clear();
}

BOOL CVantrelMFCTabCtrl::Create(Style style, const RECT& rect, CWnd* parent, UINT id, Location location,
                                BOOL closeButton)
{
    const BOOL created = CMFCTabCtrl::Create(style, rect, parent, id, location, closeButton);
    if (created)
    {
        TakeProgramFont();
        InitResizer(-1, -1);
        // The popup finds its frame through its parent: an owner that is no window of
        // the program (the MDI client area) hands that role to the owning frame.
        if (CMainFrame* frame = GetOwningFrame();
            frame && m_pPreview && !m_pPreview->GetSafeHwnd() && !dynamic_cast<IVantrelWindow*>(m_pOwner))
        {
            delete m_pPreview;
            m_pPreview = new CVantrelThumbnail(frame, CString());
        }
    }
    return created;
}

BOOL CVantrelMFCTabCtrl::StartRenameTab(int tab)
{
    if (!CMFCTabCtrl::StartRenameTab(tab))
        return FALSE;
    CVantrelFont* font = CVantrelPreferences::GetFont();
    if (CEdit* box = GetInPlaceEdit(); box && font && font->GetSafeHandle())
        box->SetFont(font, TRUE);
    return TRUE;
}

void CVantrelMFCTabCtrl::TakeProgramFont()
{
    if (CVantrelFont* font = CVantrelPreferences::GetFont(); font && font->GetSafeHandle() && GetWidget())
        GetWidget()->setFont(QFontFromHandle(static_cast<HFONT>(*font)));
}

CMainFrame* CVantrelMFCTabCtrl::GetOwningFrame() const
{
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
        if (auto* frame = dynamic_cast<CMainFrame*>(parent))
            return frame;
    return nullptr;
}

// Previews.

CString CVantrelMFCTabCtrl::GetTabPreviewFile(int nTab) const
{
    auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(GetTabWnd(nTab));
    if (!child || !IsWindow(child->GetSafeHwnd()))
        return CString();
    CView* view = child->GetActiveView();
    if (!view || !IsWindow(view->GetSafeHwnd()) || !child->CanCapturePreview())
        return CString();
    CString title;
    child->GetWindowText(title);
    const CString file = MakeTabPreviewPath(title, child->GetViewKind());
    return QFileInfo::exists(file.Q()) ? file : CString();
}

void CVantrelMFCTabCtrl::ShowTabPreview(int nTab, int nViewKind)
{
    if (!IsWindow(GetSafeHwnd()) || CVantrelPreferences::GetInt("Previews", 1) == 0)
        return;
    if (nTab == GetActiveTab())
    {
        HideAllPreviews();
        return;
    }
    m_nViewKind = nViewKind;
    const bool forActiveView = nTab == -1;
    if (forActiveView)
        nTab = GetActiveTab();
    CMainFrame* frame = GetOwningFrame();
    if (!frame || nTab < 0 || nTab >= GetTabsNum())
        return;
    const CString file = GetTabPreviewFile(nTab);
    if (file.IsEmpty())
        return;
    auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(GetTabWnd(nTab));
    if (auto panes = PreviewPanes().Get())
        panes(frame, child->GetActiveView(), forActiveView);
    if (!m_pPreview)
        return;
    CPoint screen = m_ptHover;
    ClientToScreen(&screen);
    if (!m_pPreview->GetSafeHwnd())
        m_pPreview->DoModeless();
    m_pPreview->ShowPreview(file, screen.x, screen.y);
}

void CVantrelMFCTabCtrl::HideAllPreviews()
{
    // This strip's own popup too: a frame without the application window reaches no others.
    HidePreview();
    ::HideTabPreviews();
}

void CVantrelMFCTabCtrl::HidePreview()
{
    if (m_pPreview && m_pPreview->GetSafeHwnd() && m_pPreview->IsWindowVisible())
        m_pPreview->ShowWindowAndNotify(SW_HIDE);
}

// Activation and colours.

BOOL CVantrelMFCTabCtrl::SetActiveTab(int tab)
{
    if (tab < 0 || tab >= GetTabsNum())
        return FALSE;
    CMainFrame* frame = GetOwningFrame();
    if (tab == GetActiveTab())
    {
        // The active tab again brings its window forward in its group.
        if (frame && frame->IsTabbedGroups())
            if (auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(GetTabWnd(tab)))
                frame->MDIActivate(child);
        return CMFCTabCtrl::SetActiveTab(tab);
    }
    const bool groups = frame && frame->IsTabbedGroups();
    const bool tabbed = frame && (groups || frame->m_wndClientArea.AreMDITabs());
    m_bActivateMaximized = !tabbed || frame->IsActiveChildMaximised();
    if (!CMFCTabCtrl::SetActiveTab(tab))
        return FALSE;
    auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(GetTabWnd(tab));
    if (!child || !IsWindow(child->GetSafeHwnd()))
        return TRUE;
    if (child->m_bHidden)
        child->Unhide();
    if (groups)
        child->ShowFrame(SW_SHOWNORMAL);
    else if (tabbed)
    {
        if (m_bActivateMaximized)
            child->Maximize();
        else
            child->RestoreMaximizedWindows();
    }
    return TRUE;
}

COLORREF CVantrelMFCTabCtrl::GetTabBkColor(int tab) const
{
    if (tab < 0 || tab >= GetTabsNum())
        return static_cast<COLORREF>(-1);
    auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(GetTabWnd(tab));
    if (child && IsWindow(child->GetSafeHwnd()) && child->m_bHidden)
        return kHiddenTabColor;
    return CMFCTabCtrl::GetTabBkColor(tab);
}

// Fonts and layout.

int CVantrelMFCTabCtrl::GetTabsHeight() const
{
    if (IsClosingOrInvalidWindow(GetSafeHwnd()))
        return 0;
    QFont font = GetWidget() ? GetWidget()->font() : QFont();
    const QFontMetrics metrics(font);
    int height = metrics.height() + metrics.leading();
    if (GetTabsNum() > 0)
    {
        // The first tab's label as it is drawn, bold when it is the active one.
        font.setBold(m_bActiveTabBold && GetActiveTab() == 0);
        height = QFontMetrics(font).height() + 5;
    }
    const CSize image = GetImageSize();
    return std::max(height, image.cy > 0 ? image.cy + 7 : 0);
}

void CVantrelMFCTabCtrl::RecalcLayout()
{
    if (IsClosingOrInvalidWindow(GetSafeHwnd()))
        return;
    CMFCTabCtrl::RecalcLayout();
}

void CVantrelMFCTabCtrl::ApplyFont(CVantrelFont* pFont)
{
    CVantrelResizer::ApplyFont(pFont);
    if (!pFont || !GetSafeHwnd())
        return;
    const WPARAM handle = reinterpret_cast<WPARAM>(static_cast<HFONT>(*pFont));
    SendMessage(WM_SETFONT, handle, TRUE);
    for (CWnd* child : GetChildren())
        child->SendMessage(WM_SETFONT, handle, FALSE);
    for (int i = 0; i < GetTabsNum(); ++i)
        if (CWnd* window = GetTabWnd(i); window && IsWindow(GetTabHwnd(i)))
        {
            window->SendMessage(WM_SETFONT, handle, TRUE);
            window->Invalidate();
        }
    RecalcLayout();
    Invalidate();
}

BOOL CVantrelMFCTabCtrl::PreTranslateMessage(MSG* message)
{
    if (IsClosingOrInvalidWindow(GetSafeHwnd()))
        return FALSE;
    return CMFCTabCtrl::PreTranslateMessage(message);
}

void CVantrelMFCTabCtrl::CleanUp()
{
    KillTimer(kHoverTimer);
    auto& tabs = TabRecords();
    for (CMFCTabInfo* info : tabs)
    {
        if (!IsWindow(info->m_hWnd))
            continue;
        if (m_bAutoDestroyWindow && info->m_pWnd)
            info->m_pWnd->DestroyWindow();
    }
    if (m_pToolTip && m_pToolTip->GetSafeHwnd())
        m_pToolTip->DestroyWindow();
    DeleteRecords(false);
    m_iFirstVisibleTab = 0;
    delete m_pPreview;
    m_pPreview = nullptr;
}

// Messages.

void CVantrelMFCTabCtrl::OnClose()
{
    CleanUp();
    DestroyToolTips();
    Default();
}

void CVantrelMFCTabCtrl::OnSize(UINT type, int cx, int cy)
{
    CMFCTabCtrl::OnSize(type, cx, cy);
    RepositionControls(TRUE);
}

void CVantrelMFCTabCtrl::OnGetMinMaxInfo(MINMAXINFO* info)
{
    GetMinTrackSize(info);
}

void CVantrelMFCTabCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kHoverTimer)
        ShowTabPreview(m_nHoverTab, m_nViewKind);
    KillTimer(kHoverTimer);
}

void CVantrelMFCTabCtrl::OnMouseMove(UINT flags, CPoint point)
{
    KillTimer(kHoverTimer);
    m_ptHover = point;
    m_nHoverTab = GetTabFromPoint(point);
    if (m_nHoverTab >= 0)
    {
        // Only over the program's own frame (or its preview) does a rest show a preview.
        const QWidget* foreground = QApplication::activeWindow();
        CMainFrame* frame = GetOwningFrame();
        const auto isWindowOf = [foreground](CWnd* window)
        { return foreground && window && window->GetWidget() && window->GetWidget()->window() == foreground; };
        if (!isWindowOf(frame) && !(m_pPreview && (isWindowOf(m_pPreview) || isWindowOf(&m_pPreview->m_wndPicture))))
            HideAllPreviews();
        else if (m_nHoverTab < GetTabsNum())
        {
            SetTimer(kHoverTimer, static_cast<UINT>(std::max(0, m_nHoverDelay)), nullptr);
            m_nHoverDelay = m_nReshowDelay;
        }
    }
    CMFCTabCtrl::OnMouseMove(flags, point);
}

void CVantrelMFCTabCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    CMFCTabCtrl::OnLButtonDown(flags, point);
    ::CloseActivePopupMenu();
    HideAllPreviews();
    m_ptHover = point;
    m_nHoverTab = GetTabFromPoint(point);
    if (CWnd* window = GetTabWnd(m_nHoverTab); window && IsWindow(GetTabHwnd(m_nHoverTab)))
        if (auto* explorer = dynamic_cast<IVantrelWindow*>(window);
            explorer && explorer->GetWindowKind() == WindowKind::SplitterChildWnd)
            if (auto clicked = ExplorerTabClicked().Get())
                clicked(window);
}

void CVantrelMFCTabCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    // A double click re-activates the active window; it never detaches the tab.
    CMFCTabCtrl::OnLButtonDown(flags, point);
    ::CloseActivePopupMenu();
    HideAllPreviews();
    if (GetOwningFrame() && dynamic_cast<CVantrelMDIChildWndEx*>(GetActiveWnd()))
        SetActiveTab(GetActiveTab());
}
