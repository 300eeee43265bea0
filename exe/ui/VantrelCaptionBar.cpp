#include "VantrelCaptionBar.h"

#include "Bookmarks.h"
#include "CDC.h"
#include "CMFCPopupMenu.h"
#include "CMFCVisualManager.h"
#include "CaptionBarOwner.h"
#include "Cursor.h"
#include "DrawingObjects.h"
#include "GdiImages.h"
#include "GdiObjects.h"
#include "MessageRouting.h"
#include "NonClientMessages.h"
#include "ProcessWatcherLink.h"
#include "Screen.h"
#include "ThreadHelpers.h"
#include "TimedTryLock.h"
#include "UiResourceIds.h"
#include "VantrelFontDlg.h"
#include "VantrelPreferences.h"
#include "VantrelToolTipCtrl.h"
#include "VantrelView.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CVantrelMFCCaptionBar, CMFCCaptionBar)

BEGIN_MESSAGE_MAP(CVantrelMFCCaptionBar, CMFCCaptionBar)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_CONTEXTMENU()
ON_COMMAND_RANGE(ID_BOOKMARK_FIRST, ID_BOOKMARK_LAST, OnBookmark)
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kFlyoverStyle = 0x80001102;
constexpr int kFlyoverOffset = 15;
constexpr int kOneTextOffset = 8;
constexpr COLORREF kDotOutline = RGB(80, 80, 80);
constexpr int kSmallIconSide = 16;

// The icon's own size; a small icon's when its picture cannot be read.
CSize IconSize(HICON icon)
{
    QImage image;
    if (!icon || !platform::GetIconImage(icon, image) || image.isNull())
        return CSize(kSmallIconSide, kSmallIconSide);
    return CSize(image.width(), image.height());
}

int DelayPreference(const char* name, const char* fallback)
{
    return std::atoi(CVantrelPreferences::GetString(name, fallback).GetString());
}
} // namespace

CVantrelMFCCaptionBar::CVantrelMFCCaptionBar(int nOwnerKind, CWnd* pOwner, BOOL bInstaller)
    : CVantrelResizer(nullptr, 0), m_nOwnerKind(nOwnerKind), m_pOwner(pOwner), m_bInstaller(bInstaller),
      m_nTipInitialDelay(DelayPreference("TipInitialDelay", "1000")),
      m_nTipVisibleDelay(DelayPreference("TipVisibleDelay", "10000")),
      m_nTipReshowDelay(DelayPreference("TipReshowDelay", "400")), m_nFlyoverDelay(m_nTipInitialDelay)
{
    m_nDefaultHeight = kDefaultHeight;
    m_clrBarText = g_crWindowText;
    m_clrBarBackground = g_crWindow;
    m_bFlatBorder = TRUE;
}

CVantrelMFCCaptionBar::~CVantrelMFCCaptionBar()
{
    if (m_pFlyover)
    {
        if (m_pFlyover->GetSafeHwnd())
            m_pFlyover->DestroyWindow();
        delete m_pFlyover;
    }
}

CWnd* CVantrelMFCCaptionBar::GetOwner() const
{
    return m_hOwner && IsWindow(m_hOwner) ? m_pOwner : nullptr;
}

void CVantrelMFCCaptionBar::SetCaptionButton(int nElement, const CString& strLabel, UINT nCommand,
                                             BarElementAlignment alignment)
{
    if (nElement == 0)
    {
        m_strBtnText = strLabel;
        m_uiBtnID = nCommand;
        m_btnAlignment = alignment;
        m_bBtnHasDropDownArrow = FALSE;
    }
    else if (CCaptionElement* element = Extra(nElement))
    {
        element->m_strLabel = strLabel;
        element->m_nCommand = nCommand;
    }
}

CCaptionElement* CVantrelMFCCaptionBar::Extra(int nElement)
{
    return nElement == 1 ? &m_maximize : nElement == 2 ? &m_minimize : nullptr;
}

UINT CVantrelMFCCaptionBar::GetCaptionButtonCommand(int nElement) const
{
    return nElement == 0   ? m_uiBtnID
           : nElement == 1 ? m_maximize.m_nCommand
           : nElement == 2 ? m_minimize.m_nCommand
                           : 0;
}

CCaptionElement CVantrelMFCCaptionBar::GetCaptionElement(int nElement) const
{
    if (nElement == 1)
        return m_maximize;
    if (nElement == 2)
        return m_minimize;
    CCaptionElement close;
    close.m_strLabel = m_strBtnText;
    close.m_nCommand = m_uiBtnID;
    close.m_rect = m_rectButton;
    close.m_bEnabled = m_bBtnEnabled;
    close.m_bHighlighted = m_bIsBtnHighlighted;
    close.m_bPressed = m_bIsBtnPressed;
    return close;
}

int CVantrelMFCCaptionBar::GetBarHeight() const
{
    return m_nDefaultHeight >= 0 ? m_nDefaultHeight : std::max(m_nLargestHeight, kDefaultHeight);
}

int CVantrelMFCCaptionBar::OnCreate(LPCREATESTRUCT)
{
    m_hOwner = m_pOwner ? m_pOwner->GetSafeHwnd() : nullptr;
    SetOwnerWnd(this);
    m_nBorderSize = 0;
    GetWidget()->setMouseTracking(true);
    ApplyFont(CVantrelPreferences::GetFont());
    if (HICON icon = LoadSmallIcon(IDI_PROGRAM))
        SetIcon(icon, ALIGN_LEFT);
    if (!m_bInstaller)
        SetTimer(kStatusTimer, 1000, nullptr);
    return 0;
}

void CVantrelMFCCaptionBar::ApplyFont(CVantrelFont* pFont)
{
    CVantrelResizer::ApplyFont(pFont);
    if (pFont && GetSafeHwnd())
    {
        SetFont(pFont);
        RecalcLayout();
    }
}

CSize CVantrelMFCCaptionBar::GetTextSize(CDC* pDC, const CString& strText)
{
    return pDC->GetTextExtent(strText);
}

void CVantrelMFCCaptionBar::RecalcLayout()
{
    if (!GetSafeHwnd())
        return;
    m_nMargin = 0;
    CClientDC dc(this);
    if (CVantrelFont* font = GetResizerFont())
        dc.SelectObject(font);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    const CString sample("AgjqyQ");
    CRect measured(0, 0, 1000, 1000);
    const int drawn = dc.DrawText(sample, &measured, DT_SINGLELINE | DT_CALCRECT);
    const int previous = m_nCurrentHeight > 0 ? m_nCurrentHeight : kDefaultHeight;
    const CSize icon = IconSize(m_hIcon);
    const int height = std::max({previous, m_hIcon ? static_cast<int>(icon.cy) : 0,
                                 static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading + 10),
                                 static_cast<int>(dc.GetTextExtent(sample).cy + 2), GetSystemMetrics(SM_CYCAPTION),
                                 drawn, GetSystemMetrics(SM_CYSIZE) + 4});
    m_nCurrentHeight = height;
    m_nLargestHeight = std::max(m_nLargestHeight, height);

    CRect client;
    GetClientRect(client);
    m_rectStatus.SetRectEmpty();
    m_rectButton.SetRectEmpty();
    m_maximize.m_rect.SetRectEmpty();
    m_minimize.m_rect.SetRectEmpty();
    m_rectImage.SetRectEmpty();
    m_rectText.SetRectEmpty();
    if (client.IsRectEmpty())
        return;
    const int cell = GetSystemMetrics(SM_CXSIZE);
    int right = client.right;
    if (!IsDialogOwner() && !m_bInstaller)
    {
        m_rectStatus = CRect(right - cell, client.top, right, client.bottom);
        right = m_rectStatus.left - m_nHorzElementOffset;
    }
    int leftmostButton = right + m_nHorzElementOffset;
    if (!m_strBtnText.IsEmpty() && cell + 2 * m_nMargin <= client.Width())
    {
        m_rectButton = CRect(right - cell, client.top, right, client.bottom);
        right = m_rectButton.left;
        for (CCaptionElement* element : {&m_maximize, &m_minimize})
        {
            if (!element->m_nCommand)
                continue;
            element->m_rect = CRect(right - cell, client.top, right, client.bottom);
            right = element->m_rect.left;
        }
        leftmostButton = right;
    }
    int left = client.left + m_nMargin;
    if (m_hIcon)
    {
        const int top = std::max<int>(m_nMargin, client.top + (client.Height() - icon.cy) / 2);
        if (left + icon.cx <= client.right)
        {
            m_rectImage = CRect(left, top, left + icon.cx, top + icon.cy);
            left = m_rectImage.right;
        }
    }
    left += m_nHorzElementOffset;
    const CSize text = GetTextSize(&dc, m_strText);
    const int top = client.top + (client.Height() - text.cy) / 2;
    const int limit = leftmostButton - m_nHorzElementOffset;
    m_rectText = CRect(left, top, std::max(left, std::min<int>(left + text.cx + kOneTextOffset, limit)), top + text.cy);
    Invalidate();
}

CSize CVantrelMFCCaptionBar::CalcFixedLayout(BOOL, BOOL)
{
    const int height = m_nLargestHeight > 0 ? m_nLargestHeight : kDefaultHeight;
    return CSize(height, height);
}

void CVantrelMFCCaptionBar::OnSize(UINT, int, int)
{
    if (!m_bFrozen)
        RecalcLayout();
}

void CVantrelMFCCaptionBar::OnDrawBorder(CDC* dc, CRect rect)
{
    m_clrBarBorder = g_crHighlight;
    if (m_nBorderSize > 0 && !m_bFlatBorder)
        dc->Draw3dRect(&rect, m_clrBarBorder, m_clrBarBorder);
}

void CVantrelMFCCaptionBar::OnDrawText(CDC* dc, CRect rect, const CString& text)
{
    rect.left += kOneTextOffset;
    dc->DrawText(text, &rect, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CVantrelMFCCaptionBar::OnDrawButton(CDC* dc, CRect rect, const CString& label, BOOL enabled)
{
    DrawCaptionButton(dc, rect, label, enabled, 0);
}

void CVantrelMFCCaptionBar::DrawCaptionButton(CDC* pDC, CRect rect, const CString& strLabel, BOOL bEnabled,
                                              int nElement)
{
    if (CVantrelFont* font = GetResizerFont())
        pDC->SelectObject(font);
    m_nCurrentElement = nElement;
    const CCaptionElement element = GetCaptionElement(nElement);
    CMFCVisualManager* manager = CMFCVisualManager::GetInstance();
    const COLORREF text = manager->OnFillCaptionBarButton(pDC, this, rect, element.m_bPressed, element.m_bHighlighted,
                                                          !bEnabled, FALSE, FALSE);
    if (nElement == 0)
    {
        rect.DeflateRect(m_nHorzElementOffset + (m_bIsMessageBarMode ? 10 : 0), 0);
        if (element.m_nCommand && bEnabled)
            manager->OnDrawCaptionBarButtonBorder(pDC, this, rect, element.m_bPressed, element.m_bHighlighted,
                                                  !bEnabled, FALSE, FALSE);
        return;
    }
    if (text != static_cast<COLORREF>(-1))
        pDC->SetTextColor(text);
    pDC->DrawText(strLabel, &rect, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    manager->OnDrawCaptionBarButtonBorder(pDC, this, rect, element.m_bPressed, element.m_bHighlighted, !bEnabled, FALSE,
                                          FALSE);
}

void CVantrelMFCCaptionBar::GetDotColor(COLORREF& color, int& size)
{
    color = g_crGrey;
    size = kDotSize;
    IProcessWatcher* watcher = GetProcessWatcher();
    if (!watcher)
        return;
    watcher->GetPCStatusColor(color, size);
    if (CWnd* owner = GetOwner())
    {
        m_strSystemName = GetWindowSystemName(dynamic_cast<IVantrelWindow*>(owner));
        if (!m_strSystemName.IsEmpty())
            watcher->GetHostStatusColor(m_strSystemName, color, size);
    }
}

void CVantrelMFCCaptionBar::OnPaint()
{
    CPaintDC dc(this);
    if (m_bFrozen && !m_snapshot.isNull())
    {
        if (QPainter* painter = dc.Painter())
            painter->drawImage(0, 0, m_snapshot);
        return;
    }
    CRect client;
    GetClientRect(client);
    OnDrawBackground(&dc, client);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_clrBarText != static_cast<COLORREF>(-1) ? m_clrBarText : GetSysColor(COLOR_BTNTEXT));
    if (CVantrelFont* font = GetResizerFont())
        dc.SelectObject(font);
    if (!m_rectImage.IsRectEmpty())
        OnDrawImage(&dc, m_rectImage);
    OnDrawText(&dc, m_rectText, m_strText);
    const COLORREF textColour = dc.GetTextColor();
    if (!m_rectButton.IsRectEmpty())
        DrawCaptionButton(&dc, m_rectButton, m_strBtnText, m_bBtnEnabled, 0);
    if (!m_maximize.m_rect.IsRectEmpty())
        DrawCaptionButton(&dc, m_maximize.m_rect, m_maximize.m_strLabel, m_maximize.m_bEnabled, 1);
    if (!m_minimize.m_rect.IsRectEmpty())
        DrawCaptionButton(&dc, m_minimize.m_rect, m_minimize.m_strLabel, m_minimize.m_bEnabled, 2);
    dc.SetTextColor(textColour);
    if (IsDialogOwner() || m_bInstaller)
        return;
    COLORREF colour = 0;
    int size = kDotSize;
    GetDotColor(colour, size);
    const int right = client.right - kDotInset;
    const int top = client.top + (client.Height() - size) / 2;
    CBrush brush;
    brush.CreateSolidBrush(colour);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, kDotOutline);
    CBrush* oldBrush = dc.SelectObject(&brush);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.Ellipse(right - size, top, right, top + size);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CVantrelMFCCaptionBar::SetOwnerIcon(CWnd* pObject)
{
    m_pIconObject = pObject;
    m_hIcon = LoadSmallIcon(IDI_PROGRAM);
    RecalcLayout();
}

void CVantrelMFCCaptionBar::OnTimer(UINT_PTR nIDEvent)
{
    if (!GetOwner())
    {
        Default();
        return;
    }
    switch (nIDEvent)
    {
    case kFlyoverShowTimer:
        KillTimer(kFlyoverShowTimer);
        ShowFlyover();
        break;
    case kFlyoverHideTimer:
        HideFlyover();
        break;
    case kStatusTimer:
        KillTimer(kStatusTimer);
        RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        SetTimer(kStatusTimer, 1000, nullptr);
        break;
    default:
        break;
    }
    Default();
}

void CVantrelMFCCaptionBar::HideFlyover()
{
    if (m_pFlyover && m_pFlyover->GetSafeHwnd())
    {
        m_pFlyover->TrackActivate(FALSE, this, reinterpret_cast<UINT_PTR>(GetSafeHwnd()));
        m_pFlyover->Activate(FALSE);
    }
    KillTimer(kFlyoverShowTimer);
    KillTimer(kFlyoverHideTimer);
    m_strFlyover.Empty();
}

void CVantrelMFCCaptionBar::RequestLeave()
{
    if (m_bLeaveTracked)
        return;
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    m_bLeaveTracked = TrackMouseEvent(&track);
}

void CVantrelMFCCaptionBar::OnMouseMove(UINT flags, CPoint point)
{
    if (point == m_ptLastMouse)
        return;
    m_ptLastMouse = point;
    HideFlyover();
    if (!m_rectStatus.IsRectEmpty() && m_rectStatus.PtInRect(point))
    {
        SetTimer(kFlyoverShowTimer, static_cast<UINT>(std::max(1, m_nFlyoverDelay)), nullptr);
        if (!m_bStatusTracking)
        {
            m_bStatusTracking = TRUE;
            RequestLeave();
        }
    }
    if (!m_bInstaller)
        HideTabPreviews();
    if ((flags & MK_LBUTTON) && !m_rectImage.IsRectEmpty() && m_rectImage.PtInRect(point))
    {
        m_bIconPressed = TRUE;
        InvalidateRect(&m_rectImage);
        return;
    }
    m_bIconPressed = FALSE;
    for (int index = 0; index < 3; ++index)
    {
        CCaptionElement state = GetCaptionElement(index);
        if (!state.m_nCommand || !state.m_bEnabled || state.m_rect.IsRectEmpty())
            continue;
        const BOOL over = state.m_rect.PtInRect(point);
        if (over == state.m_bHighlighted)
            continue;
        const BOOL pressed = over && (flags & MK_LBUTTON);
        if (index == 0)
        {
            m_bIsBtnHighlighted = over;
            m_bIsBtnPressed = pressed;
        }
        else
        {
            Extra(index)->m_bHighlighted = over;
            Extra(index)->m_bPressed = pressed;
        }
        InvalidateRect(&state.m_rect);
    }
    RequestLeave();
}

void CVantrelMFCCaptionBar::OnMouseLeave()
{
    HideFlyover();
    m_bLeaveTracked = FALSE;
    m_bStatusTracking = FALSE;
    m_ptLastMouse = CPoint(-1, -1);
    for (int index = 0; index < 3; ++index)
    {
        const CCaptionElement state = GetCaptionElement(index);
        if (!state.m_bHighlighted && !state.m_bPressed)
            continue;
        if (index == 0)
            m_bIsBtnHighlighted = m_bIsBtnPressed = FALSE;
        else
            Extra(index)->m_bHighlighted = Extra(index)->m_bPressed = FALSE;
        InvalidateRect(&state.m_rect);
    }
}

void CVantrelMFCCaptionBar::OnLButtonDown(UINT flags, CPoint point)
{
    // The library marks its button held; the two extra buttons are held the same way.
    CMFCCaptionBar::OnLButtonDown(flags, point);
    for (CCaptionElement* element : {&m_maximize, &m_minimize})
        if (element->m_nCommand && element->m_bEnabled && element->m_rect.PtInRect(point))
        {
            element->m_bPressed = TRUE;
            InvalidateRect(&element->m_rect);
        }
    CloseActivePopupMenu();
    if (!m_bInstaller)
        HideTabPreviews();
    CWnd* owner = GetOwner();
    if (!owner)
        return;
    // The glyph, and so the action, follows the command: a dialog without a maximise box
    // has its minimise button in the maximise slot.
    for (const int index : {1, 2, 0})
    {
        const CCaptionElement state = GetCaptionElement(index);
        if (!state.m_nCommand || !state.m_bEnabled || !state.m_bHighlighted)
            continue;
        InvalidateRect(&state.m_rect);
        UINT command = SC_CLOSE;
        if (state.m_nCommand == kMaximizeCommand)
            command = (owner->GetStyle() & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
        else if (state.m_nCommand == kMinimizeCommand)
            command = SC_MINIMIZE;
        owner->SendMessage(WM_SYSCOMMAND, command, 0);
        return;
    }
    if (!m_bInstaller && dynamic_cast<CVantrelFontDlg*>(owner))
    {
        ClientToScreen(&point);
        owner->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    }
}

void CVantrelMFCCaptionBar::OnLButtonUp(UINT, CPoint point)
{
    // The buttons acted on the press: the release only lets them go.
    if (m_bIsBtnPressed)
    {
        m_bIsBtnPressed = FALSE;
        InvalidateRect(&m_rectButton);
    }
    for (CCaptionElement* element : {&m_maximize, &m_minimize})
        if (element->m_bPressed)
        {
            element->m_bPressed = FALSE;
            InvalidateRect(&element->m_rect);
        }
    m_bIconPressed = FALSE;
    if (!m_rectImage.IsRectEmpty() && m_rectImage.PtInRect(point))
        InvalidateRect(&m_rectImage);
}

void CVantrelMFCCaptionBar::OnLButtonDblClk(UINT, CPoint point)
{
    CWnd* owner = GetOwner();
    if (!owner)
        return;
    if (!m_rectStatus.IsRectEmpty() && m_rectStatus.PtInRect(point))
    {
        const BOOL host = m_nOwnerKind != kOwnerMainFrame && !m_strSystemName.IsEmpty();
        SendMessageBarText(host ? "Halvos response time graphs are not yet available"
                                : "CPU monitor graphs are not yet available",
                           nullptr, 1);
    }
    else if (!m_rectImage.IsRectEmpty() && m_rectImage.PtInRect(point))
        owner->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    else if (owner->GetStyle() & WS_MAXIMIZEBOX)
        owner->SendMessage(WM_SYSCOMMAND, (owner->GetStyle() & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, 0);
    CloseActivePopupMenu();
}

void CVantrelMFCCaptionBar::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (m_bIconPressed || m_bIsBtnPressed || m_maximize.m_bPressed || m_minimize.m_bPressed)
        return;
    CWnd* owner = GetOwner() ? GetOwner() : GetParent();
    if (!owner)
        return;
    auto* window = dynamic_cast<IVantrelWindow*>(owner);
    const WindowKind kind = window ? window->GetWindowKind() : WindowKind::Other;
    switch (m_nOwnerKind)
    {
    case kOwnerMainFrame:
    case kOwnerMDIChild:
    {
        // Every child frame class counts as the MDI child kind.
        const bool frame = m_nOwnerKind == kOwnerMainFrame ? kind == WindowKind::MainFrame
                                                           : window && window->IsWindowKind(WindowKind::MDIChildWndEx);
        auto* target = dynamic_cast<ICaptionBarOwner*>(owner);
        if (!frame || !target)
            return;
        CPoint client = point;
        ScreenToClient(&client);
        if (m_nOwnerKind == kOwnerMainFrame && !m_rectStatus.IsRectEmpty() && m_rectStatus.PtInRect(client))
            target->OnStatusDotContextMenu(pWnd, point);
        else
            target->OnCaptionContextMenu(pWnd, point);
        return;
    }
    case kOwnerDialog:
    case kOwnerWizardSheet:
        if (kind == (m_nOwnerKind == kOwnerDialog ? WindowKind::Dialog : WindowKind::WizardSheet))
            if (auto* view = dynamic_cast<CVantrelView*>(owner))
                view->OnContextMenu(pWnd, point);
        return;
    default:
        return;
    }
}

BOOL CVantrelMFCCaptionBar::PreTranslateMessage(MSG* pMsg)
{
    CWnd* owner = GetOwner();
    if (!GetSafeHwnd() || !owner || IsClosingOrInvalidWindow(GetSafeHwnd()))
        return CMFCCaptionBar::PreTranslateMessage(pMsg);
    if (pMsg->message == WM_MOUSEMOVE && (pMsg->wParam & MK_LBUTTON) && pMsg->hwnd == GetSafeHwnd())
    {
        CRect window;
        GetWindowRect(&window);
        POINT cursor;
        GetCursorPos(&cursor);
        if (!window.PtInRect(cursor))
            return CMFCCaptionBar::PreTranslateMessage(pMsg);
        auto* frame = dynamic_cast<ICaptionBarOwner*>(owner);
        const BOOL forbidden = m_bFrozen || (frame && frame->IsMoveForbidden());
        if (!forbidden)
            owner->PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(cursor.x, cursor.y));
        return TRUE;
    }
    return CMFCCaptionBar::PreTranslateMessage(pMsg);
}

CString CVantrelMFCCaptionBar::BuildFlyoverText()
{
    IProcessWatcher* watcher = GetProcessWatcher();
    if (!watcher)
        return CString();
    CString text;
    if (m_strSystemName.IsEmpty())
    {
        CTimedTryLock lock(watcher->GetLock(), 500, 100, "CVantrelMFCCaptionBar::DisplayToolTip");
        if (!lock.m_bLocked)
            return CString();
        double processor = watcher->SampleProcessor();
        if (processor == -1)
            processor = watcher->GetLastProcessor();
        watcher->SampleMemory();
        watcher->SampleDisk();
        text.Format("%s CPU is %.0f%% \nMemory: %.1f%% (Committed %.1f%%)\nDisk active: %.1f%% \nDisk read avg "
                    "response time: %.1f ms\nDisk write avg response time: %.1f ms\nDisk queue length: %.1f\n%s",
                    GetPCName(), processor, watcher->GetMemoryLoad(), watcher->GetCommitPercent(),
                    watcher->GetDiskActive(), watcher->GetDiskReadMs(), watcher->GetDiskWriteMs(),
                    watcher->GetDiskQueue(), watcher->GetUserDetail());
    }
    else
    {
        long time = 0;
        {
            CTimedTryLock lock(watcher->GetLock(), 500, 100, "CVantrelMFCCaptionBar::DisplayToolTip");
            if (!lock.m_bLocked)
                return CString();
            time = watcher->GetLastRspTime(m_strSystemName.Q().toLower());
        }
        if (time >= 1)
            text.Format("%s response time is %ld ms", m_strSystemName, time);
        else
            text.Format("%s response time is not available yet (wait up to 30 seconds)", m_strSystemName);
    }
    // The tool record holds a fixed buffer; a long per-user list is cut to fit.
    return text.Left(kFlyoverChars - 1);
}

void CVantrelMFCCaptionBar::ShowFlyover()
{
    if (CMFCPopupMenu::GetActiveMenu())
        return;
    if (!m_pFlyover)
    {
        m_pFlyover = new CVantrelToolTipCtrl;
        if (!m_pFlyover->Create(this, kFlyoverStyle))
            return;
        m_pFlyover->Activate(TRUE);
        if (CVantrelPreferences::GetInt("OverrideFont", 0))
            m_pFlyover->SetFont(CVantrelPreferences::GetFont());
        m_pFlyover->SetTitle(0, "");
        m_pFlyover->AddTool(this, " ");
    }
    if (!m_pFlyover->GetSafeHwnd())
        return;
    m_pFlyover->Activate(TRUE);
    CPoint position = m_ptLastMouse;
    ClientToScreen(&position);
    position.x += kFlyoverOffset;
    m_strFlyover = BuildFlyoverText();
    if (m_strFlyover.IsEmpty())
        return;
    m_pFlyover->UpdateTipText(m_strFlyover, this, reinterpret_cast<UINT_PTR>(GetSafeHwnd()));
    m_pFlyover->TrackPosition(position.x, position.y);
    m_pFlyover->TrackActivate(TRUE, this, reinterpret_cast<UINT_PTR>(GetSafeHwnd()));
    SetTimer(kFlyoverHideTimer, static_cast<UINT>(std::max(1, m_nTipVisibleDelay)), nullptr);
    m_nFlyoverDelay = m_nTipReshowDelay;
}

void CVantrelMFCCaptionBar::OnBookmark(UINT nID)
{
    const size_t index = nID - ID_BOOKMARK_FIRST;
    if (index >= g_vecBookmarks.size())
        return;
    IBookmarkFilterPane* pane = GetBookmarkFilterPane();
    if (!pane)
        return;
    const BookmarkEntry entry = g_vecBookmarks[index];
    pane->SetSystem("Bookmarks Manager");
    pane->SetFilterTexts(entry.m_strLink, entry.m_strDescription);
    pane->UpdateControls();
    pane->OnOpen();
}

void CVantrelMFCCaptionBar::FreezeForSizeMove()
{
    if (m_snapshot.isNull() && GetWidget())
        m_snapshot = GetWidget()->grab().toImage();
    m_bFrozen = TRUE;
}

void CVantrelMFCCaptionBar::ThawAfterSizeMove()
{
    m_bFrozen = FALSE;
    m_snapshot = QImage();
    Invalidate();
}
