#include "CDockablePane.h"

#include "AfxMessages.h"
#include "CDC.h"
#include "CDockingManager.h"
#include "CFrameWnd.h"
#include "CMFCAutoHideBar.h"
#include "CMFCVisualManager.h"
#include "CPaneFrameWnd.h"
#include "CTabbedPane.h"
#include "NonClientMessages.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <algorithm>

IMPLEMENT_DYNCREATE(CDockablePane, CControlBar)

BEGIN_MESSAGE_MAP(CDockablePane, CControlBar)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
constexpr int kButtonSize = 16;
constexpr UINT kScClose = 0xF060;
constexpr UINT kScPin = 0xF090;

bool IsHorizontal(DWORD alignment)
{
    return alignment == CBRS_ALIGN_TOP || alignment == CBRS_ALIGN_BOTTOM;
}
} // namespace

BOOL CDockablePane::Create(const char* caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id, DWORD style,
                           DWORD, DWORD controlBarStyle)
{
    m_bHasGripper = hasGripper;
    m_dwControlBarStyle = controlBarStyle;
    m_hWndDockFrame = parent ? parent->GetSafeHwnd() : nullptr;
    m_dwBarStyle |= style & CBRS_ALIGN_ANY;
    const CRect area(rect);
    m_nDockExtent = IsHorizontal(GetCurrentAlignment()) ? area.Height() : area.Width();
    if (m_nDockExtent <= 0)
        m_nDockExtent = 200;
    if (!CWnd::Create(nullptr, caption, (style & ~CBRS_ALIGN_ANY) | WS_CHILD, rect, parent, id))
        return FALSE;
    if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
        frame->AddPane(this);
    return TRUE;
}

CFrameWnd* CDockablePane::GetDockFrame() const
{
    return dynamic_cast<CFrameWnd*>(FromHandle(m_hWndDockFrame));
}

void CDockablePane::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    // The panes answer their controls' clicks in OnCommand, so a control without an update
    // handler keeps its state.
    if (GetSafeHwnd() && IsWindowVisible())
        UpdateDialogControls(this, FALSE);
}

CSize CDockablePane::CalcFixedLayout(BOOL, BOOL)
{
    return CSize(std::max<int>(m_nDockExtent, m_sizeMin.cx), std::max<int>(m_nDockExtent, m_sizeMin.cy));
}

void CDockablePane::SetDockExtent(int extent)
{
    const bool horizontal = IsHorizontal(GetCurrentAlignment());
    m_nDockExtent = std::max<int>(std::max(0, extent), horizontal ? m_sizeMin.cy : m_sizeMin.cx);
}

void CDockablePane::EnableGripper(BOOL enable)
{
    m_bHasGripper = enable;
    AdjustPaneLayout();
    Invalidate();
}

void CDockablePane::GetPaneClientRect(CRect& rect) const
{
    GetClientRect(rect);
    rect.top = std::min<int>(rect.bottom, rect.top + GetCaptionHeight());
}

CRect CDockablePane::GetCloseButtonRect() const
{
    if (!m_bHasGripper || !(m_dwControlBarStyle & AFX_CBRS_CLOSE))
        return CRect();
    CRect client;
    GetClientRect(client);
    const int top = (m_nCaptionHeight - kButtonSize) / 2;
    return CRect(client.right - kButtonSize - 2, top, client.right - 2, top + kButtonSize);
}

CRect CDockablePane::GetPinButtonRect() const
{
    if (!m_bHasGripper || !(m_dwControlBarStyle & AFX_CBRS_AUTOHIDE) || (!m_bAutoHide && !CanAutoHide()))
        return CRect();
    CRect client;
    GetClientRect(client);
    const int right = (m_dwControlBarStyle & AFX_CBRS_CLOSE) ? client.right - kButtonSize - 4 : client.right - 2;
    const int top = (m_nCaptionHeight - kButtonSize) / 2;
    return CRect(right - kButtonSize, top, right, top + kButtonSize);
}

void CDockablePane::OnPaint()
{
    CPaintDC dc(this);
    CMFCVisualManager* manager = CMFCVisualManager::GetInstance();
    CRect client;
    GetClientRect(client);
    manager->OnFillBarBackground(&dc, this, client, client);
    if (!m_bHasGripper)
        return;
    CRect caption(client.left, client.top, client.right, client.top + m_nCaptionHeight);
    CString text;
    GetWindowText(text);
    CRect textRect = caption;
    textRect.left += 4;
    manager->DrawNcText(&dc, textRect, text, TRUE, FALSE, FALSE);
    if (const CRect close = GetCloseButtonRect(); !close.IsRectEmpty())
        manager->DrawNcBtn(&dc, close, kScClose, CMFCVisualManager::ButtonsIsRegular, TRUE, TRUE);
    if (const CRect pin = GetPinButtonRect(); !pin.IsRectEmpty())
        manager->DrawNcBtn(&dc, pin, kScPin, CMFCVisualManager::ButtonsIsRegular, TRUE, TRUE);
}

int CDockablePane::HitTest(CPoint point, BOOL detectCaption)
{
    CRect window;
    GetWindowRect(window);
    if (!window.PtInRect(point))
        return HTNOWHERE;
    CPoint local = point;
    ScreenToClient(&local);
    if (GetCloseButtonRect().PtInRect(local))
        return HTCLOSE;
    if (GetPinButtonRect().PtInRect(local))
        return HTMAXBUTTON;
    if (detectCaption && m_bHasGripper && local.y < m_nCaptionHeight)
        return HTCAPTION;
    return HTCLIENT;
}

void CDockablePane::OnLButtonDown(UINT, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    switch (HitTest(screen, TRUE))
    {
    case HTCLOSE:
        OnPressCloseButton();
        break;
    case HTMAXBUTTON:
        SetAutoHideMode(!m_bAutoHide, GetCurrentAlignment());
        break;
    default:
        break;
    }
}

void CDockablePane::OnSize(UINT, int, int)
{
    AdjustPaneLayout();
}

void CDockablePane::OnPressCloseButton()
{
    // The owner may take the close over (hide the pane its own way, or keep it).
    CWnd* owner = GetDockFrame();
    if (!owner)
        owner = GetOwner();
    if (owner && owner->SendMessage(AFX_WM_ON_PRESS_CLOSE_BUTTON, 0, reinterpret_cast<LPARAM>(this)))
        return;
    ShowPane(FALSE, FALSE, FALSE);
}

void CDockablePane::ShowPane(BOOL show, BOOL delay, BOOL activate)
{
    if (CTabbedPane* group = m_pParentTabbed)
    {
        CMFCTabCtrl* tabs = group->GetUnderlyingWindow();
        const int tab = tabs->GetTabFromHwnd(GetSafeHwnd());
        tabs->ShowTab(tab, show, TRUE, activate);
        // The group shows while one of its tabs does: it never stands empty under a hidden tab's caption.
        const bool any = tabs->GetVisibleTabsNum() > 0;
        if (QWidget* widget = group->GetWidget(); widget && !group->IsAutoHideMode() && widget->isHidden() == any)
            group->ShowPane(any ? TRUE : FALSE, delay, FALSE);
        return;
    }
    if (m_bAutoHide)
    {
        Slide(show);
        return;
    }
    ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (CPaneFrameWnd* miniFrame = GetParentMiniFrame())
        miniFrame->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (show && activate)
        SetFocus();
    if (CFrameWnd* frame = GetDockFrame(); frame && !delay)
        frame->RecalcLayout();
}

BOOL CDockablePane::FloatPane(const CRect& rect, AFX_DOCK_METHOD, bool show)
{
    CFrameWnd* frame = GetDockFrame();
    if (!frame || !GetWidget() || m_pParentTabbed)
        return FALSE;
    if (CPaneFrameWnd* miniFrame = GetParentMiniFrame())
    {
        miniFrame->SetPaneRect(rect);
        ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
        miniFrame->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
        return TRUE;
    }
    CPaneFrameWnd* miniFrame = CPaneFrameWnd::CreateFor(this, frame, rect, show);
    if (!miniFrame)
        return FALSE;
    m_hWndMiniFrame = miniFrame->GetSafeHwnd();
    m_bFloating = TRUE;
    frame->RecalcLayout();
    return TRUE;
}

CPaneFrameWnd* CDockablePane::GetParentMiniFrame() const
{
    return dynamic_cast<CPaneFrameWnd*>(FromHandle(m_hWndMiniFrame));
}

BOOL CDockablePane::DockToFrameWindow(DWORD alignment)
{
    CFrameWnd* frame = GetDockFrame();
    if (!frame || !GetWidget())
        return FALSE;
    if (m_bFloating)
    {
        SetParent(frame);
        m_bFloating = FALSE;
        if (CPaneFrameWnd* miniFrame = GetParentMiniFrame())
            miniFrame->RemovePane(this);
        m_hWndMiniFrame = nullptr;
    }
    if (alignment & CBRS_ALIGN_ANY)
        SetBarStyle((GetBarStyle() & ~CBRS_ALIGN_ANY) | (alignment & CBRS_ALIGN_ANY));
    ShowWindow(SW_SHOWNOACTIVATE);
    frame->RecalcLayout();
    return TRUE;
}

UINT CDockablePane::GetFreePaneId() const
{
    CFrameWnd* frame = GetDockFrame();
    UINT id = static_cast<UINT>(GetDlgCtrlID()) + 1;
    if (!frame)
        return id;
    const auto taken = [frame](UINT candidate)
    {
        const auto& panes = frame->GetPaneList();
        return std::any_of(panes.begin(), panes.end(),
                           [candidate](const CControlBar* pane)
                           { return static_cast<UINT>(pane->GetDlgCtrlID()) == candidate; });
    };
    while (taken(id))
        ++id;
    return id;
}

CTabbedPane* CDockablePane::CreateTabbedPane()
{
    CFrameWnd* frame = GetDockFrame();
    if (!frame)
        return nullptr;
    CObject* object = m_pTabbedControlBarRTC ? m_pTabbedControlBarRTC->CreateObject() : nullptr;
    auto* made = dynamic_cast<CTabbedPane*>(object);
    if (!made)
    {
        delete object;
        made = new CTabbedPane;
    }
    made->SetDeleteWithWindow(true);
    CRect rect;
    GetWindowRect(rect);
    frame->ScreenToClient(rect);
    CString caption;
    GetWindowText(caption);
    if (!made->Create(caption.GetString(), frame, rect, TRUE, GetFreePaneId(),
                      WS_CHILD | WS_VISIBLE | GetCurrentAlignment()))
    {
        delete made;
        return nullptr;
    }
    made->m_nDockExtent = m_nDockExtent;
    made->m_sizeMin = m_sizeMin;
    return made;
}

CDockablePane* CDockablePane::AttachToTabWnd(CDockablePane* target, AFX_DOCK_METHOD, BOOL setActive,
                                             CDockablePane** tabbedPane)
{
    if (!target || target == this)
        return nullptr;
    CTabbedPane* container = target->m_pParentTabbed ? target->m_pParentTabbed : dynamic_cast<CTabbedPane*>(target);
    CFrameWnd* frame = target->GetDockFrame();
    if (!container)
    {
        if (!frame)
            return nullptr;
        // A container takes the target's place: its edges, its extent, the target its first tab.
        CTabbedPane* made = target->CreateTabbedPane();
        if (!made)
            return nullptr;
        made->m_dwBarStyle = (made->m_dwBarStyle & ~CBRS_ALIGN_ANY) | target->GetCurrentAlignment();
        made->EnableDocking(target->GetEnabledAlignment());
        if (!made->AddTab(target, TRUE, TRUE))
        {
            frame->RemovePaneFromDockManager(made);
            made->DestroyWindow();
            return nullptr;
        }
        container = made;
    }
    container->AddTab(this, TRUE, setActive);
    if (tabbedPane)
        *tabbedPane = container;
    if (frame)
        frame->RecalcLayout();
    return container;
}

BOOL CDockablePane::CanAutoHide() const
{
    CFrameWnd* frame = GetDockFrame();
    return frame && !m_bFloating && !m_pParentTabbed && frame->CanAutoHidePane(GetCurrentAlignment());
}

BOOL CDockablePane::IsPaneShown() const
{
    if (m_bAutoHide)
        return TRUE;
    if (m_pParentTabbed)
    {
        const CMFCTabCtrl* tabs = m_pParentTabbed->GetUnderlyingWindow();
        return tabs && tabs->IsTabVisible(tabs->GetTabFromHwnd(GetSafeHwnd()));
    }
    return IsWindowVisible();
}

void CDockablePane::SetAutoHideMode(BOOL mode, DWORD alignment, void*, BOOL)
{
    CFrameWnd* frame = GetDockFrame();
    if (!frame || m_bFloating || m_pParentTabbed || (mode != FALSE) == (m_bAutoHide != FALSE))
        return;
    alignment &= CBRS_ALIGN_ANY;
    if (!alignment)
        alignment = GetCurrentAlignment();
    if (mode && !frame->CanAutoHidePane(alignment))
        return;
    StopSlide();
    if (mode)
    {
        m_bAutoHide = TRUE;
        m_bSlidOut = FALSE;
        ShowWindow(SW_HIDE);
        if (CMFCAutoHideBar* strip = frame->GetAutoHideBar(alignment, TRUE))
        {
            strip->AddPane(this);
            strip->ShowWindow(SW_SHOWNOACTIVATE);
        }
    }
    else
    {
        if (CMFCAutoHideBar* strip = frame->GetAutoHideBar(alignment, FALSE))
        {
            strip->RemovePane(this);
            if (strip->GetPaneCount() == 0)
                strip->ShowWindow(SW_HIDE);
        }
        m_bAutoHide = FALSE;
        m_bSlidOut = FALSE;
        ShowWindow(SW_SHOWNOACTIVATE);
    }
    frame->RecalcLayout();
}

const CRuntimeClass* CDockablePane::m_pTabbedControlBarRTC = RUNTIME_CLASS(CTabbedPane);
int CDockablePane::m_nTimeOutBeforeAutoHide = 700;
int CDockablePane::m_nSlideSteps = 12;
int CDockablePane::m_nSlideDefaultTimeOut = 10;

namespace
{
const char* const kSlideBackName = "vantrel_slide_back";

// Slides the pane back when the mouse has stayed out of it for the time-out.
class SlideBackWatcher : public QObject
{
public:
    SlideBackWatcher(QWidget* widget, HWND pane) : QObject(widget), m_hWndPane(pane)
    {
        setObjectName(kSlideBackName);
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this,
                         [this]
                         {
                             auto* pane = dynamic_cast<CDockablePane*>(CWnd::FromHandle(m_hWndPane));
                             if (pane && pane->IsSlidOut())
                                 pane->Slide(FALSE);
                         });
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Leave)
            m_timer.start(CDockablePane::m_nTimeOutBeforeAutoHide);
        else if (event->type() == QEvent::Enter || event->type() == QEvent::Hide)
            m_timer.stop();
        return false;
    }

private:
    HWND m_hWndPane;
    QTimer m_timer;
};
} // namespace

void CDockablePane::WatchSlideBack()
{
    QWidget* widget = GetWidget();
    if (!widget || widget->findChild<SlideBackWatcher*>(kSlideBackName, Qt::FindDirectChildrenOnly))
        return;
    widget->installEventFilter(new SlideBackWatcher(widget, GetSafeHwnd()));
}

void CDockablePane::Slide(BOOL slideOut)
{
    CFrameWnd* frame = GetDockFrame();
    if (!m_bAutoHide || !frame)
        return;
    if (!slideOut)
    {
        m_bSlidOut = FALSE;
        if (!IsWindowVisible() || m_nSlideSteps <= 1)
        {
            StopSlide();
            ShowWindow(SW_HIDE);
            return;
        }
        // Back the way it came, from as far out as it got.
        const int steps = std::max(1, m_nSlideSteps);
        m_nSlideStep = m_nSlideStep > 0 && m_bSlidingOut ? steps - m_nSlideStep : 0;
        m_bSlidingOut = false;
        SetTimer(kSlideTimer, static_cast<UINT>(std::max(1, m_nSlideDefaultTimeOut)), nullptr);
        SlideStep();
        return;
    }
    // Over the client area, against the strip that holds the pane's button.
    const CRect area = frame->GetClientAreaRect();
    const CSize size = CalcFixedLayout(FALSE, IsHorizontal(GetCurrentAlignment()));
    CRect rect = area;
    switch (GetCurrentAlignment())
    {
    case CBRS_ALIGN_RIGHT:
        rect.left = std::max<int>(area.left, area.right - size.cx);
        break;
    case CBRS_ALIGN_TOP:
        rect.bottom = std::min<int>(area.bottom, area.top + size.cy);
        break;
    case CBRS_ALIGN_BOTTOM:
        rect.top = std::max<int>(area.top, area.bottom - size.cy);
        break;
    default:
        rect.right = std::min<int>(area.right, area.left + size.cx);
        break;
    }
    // Moving out, the pane comes from behind the strip: it lies flush against the strip's edge.
    if (CMFCAutoHideBar* strip = frame->GetAutoHideBar(GetCurrentAlignment(), FALSE);
        strip && CDockingManager::m_ahSlideMode == AFX_AHSM_MOVE && strip->IsWindowVisible())
    {
        CRect bar;
        strip->GetWindowRect(bar);
        frame->ScreenToClient(bar);
        switch (GetCurrentAlignment())
        {
        case CBRS_ALIGN_RIGHT:
            rect.OffsetRect(bar.left - rect.right, 0);
            break;
        case CBRS_ALIGN_TOP:
            rect.OffsetRect(0, bar.bottom - rect.top);
            break;
        case CBRS_ALIGN_BOTTOM:
            rect.OffsetRect(0, bar.top - rect.bottom);
            break;
        default:
            rect.OffsetRect(bar.right - rect.left, 0);
            break;
        }
    }
    m_bSlidOut = TRUE;
    m_rectSlide = rect;
    const int steps = std::max(1, m_nSlideSteps);
    m_nSlideStep = m_nSlideStep > 0 && !m_bSlidingOut ? steps - m_nSlideStep : 0;
    m_bSlidingOut = true;
    if (steps > 1)
        SetTimer(kSlideTimer, static_cast<UINT>(std::max(1, m_nSlideDefaultTimeOut)), nullptr);
    else
        m_nSlideStep = steps - 1;
    SlideStep();
    ShowWindow(SW_SHOWNOACTIVATE);
    GetWidget()->raise();
    WatchSlideBack();
}

void CDockablePane::SlideStep()
{
    const int steps = std::max(1, m_nSlideSteps);
    m_nSlideStep = std::min(m_nSlideStep + 1, steps);
    const int shown = m_bSlidingOut ? m_nSlideStep : steps - m_nSlideStep;
    const int width = m_rectSlide.Width() * shown / steps;
    const int height = m_rectSlide.Height() * shown / steps;
    CRect rect = m_rectSlide;
    // Stretching, the edge away from the strip moves; moving, the whole pane does.
    const bool move = CDockingManager::m_ahSlideMode == AFX_AHSM_MOVE;
    switch (GetCurrentAlignment())
    {
    case CBRS_ALIGN_RIGHT:
        if (move)
            rect.OffsetRect(m_rectSlide.Width() - width, 0);
        else
            rect.left = rect.right - width;
        break;
    case CBRS_ALIGN_TOP:
        if (move)
            rect.OffsetRect(0, height - m_rectSlide.Height());
        else
            rect.bottom = rect.top + height;
        break;
    case CBRS_ALIGN_BOTTOM:
        if (move)
            rect.OffsetRect(0, m_rectSlide.Height() - height);
        else
            rect.top = rect.bottom - height;
        break;
    default:
        if (move)
            rect.OffsetRect(width - m_rectSlide.Width(), 0);
        else
            rect.right = rect.left + width;
        break;
    }
    const bool out = m_bSlidingOut;
    MoveWindow(rect);
    if (move)
        if (CFrameWnd* frame = GetDockFrame())
            if (CMFCAutoHideBar* strip = frame->GetAutoHideBar(GetCurrentAlignment(), FALSE))
                if (QWidget* widget = strip->GetWidget())
                    widget->raise();
    if (m_nSlideStep < steps && !CheckStopSlideCondition(out ? TRUE : FALSE))
        return;
    StopSlide();
    if (!out)
        ShowWindow(SW_HIDE);
    else if (rect != m_rectSlide)
        MoveWindow(m_rectSlide);
}

BOOL CDockablePane::CheckStopSlideCondition(BOOL)
{
    return FALSE;
}

void CDockablePane::StopSlide()
{
    if (m_nSlideStep > 0)
        KillTimer(kSlideTimer);
    m_nSlideStep = 0;
}

LRESULT CDockablePane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The slide's steps come before the message map, so a derived pane's timers cannot take them.
    if (message == WM_TIMER && wParam == kSlideTimer)
    {
        if (m_nSlideStep > 0)
            SlideStep();
        return 0;
    }
    if (message == WM_DESTROY && m_bFloating)
    {
        // A floating pane that goes leaves its frame and the dock frame's panes.
        if (CPaneFrameWnd* miniFrame = GetParentMiniFrame())
            miniFrame->RemovePane(this);
        m_hWndMiniFrame = nullptr;
        m_bFloating = FALSE;
        if (CFrameWnd* frame = GetDockFrame())
            frame->RemovePaneFromDockManager(this);
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}
