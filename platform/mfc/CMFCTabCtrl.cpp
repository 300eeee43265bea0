#include "CMFCTabCtrl.h"

#include "AfxMessages.h"
#include "CDC.h"
#include "CEdit.h"
#include "CMFCVisualManager.h"
#include "CMenu.h"
#include "CToolTipCtrl.h"
#include "GdiImages.h"
#include "QtColors.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <functional>

IMPLEMENT_DYNCREATE(CMFCTabCtrl, CWnd)

BEGIN_MESSAGE_MAP(CMFCTabCtrl, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_RBUTTONDOWN()
ON_WM_DESTROY()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, OnNeedTipText)
END_MESSAGE_MAP()

namespace
{
constexpr int kTabPadding = 8;
constexpr int kCloseButtonSize = 14;
constexpr int kScrollButtonWidth = 16;
// The icon's distance from the tab's left edge and the gap before the label.
constexpr int kImageLeft = 4;
constexpr int kImageGap = 6;
} // namespace

namespace
{
// The rename box: Enter and Esc end the rename, and so does the focus leaving it.
class TabRenameEdit : public CEdit
{
public:
    explicit TabRenameEdit(CMFCTabCtrl* tabs) : m_pTabs(tabs) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE))
        {
            if (m_pTabs->GetInPlaceEdit() == this)
                m_pTabs->EndRenameTab(wParam == VK_RETURN);
            return 0;
        }
        if (message == WM_KILLFOCUS && m_pTabs->GetInPlaceEdit() == this)
            m_pTabs->EndRenameTab(TRUE);
        return CEdit::WindowProc(message, wParam, lParam);
    }

private:
    CMFCTabCtrl* m_pTabs;
};
} // namespace

CMFCTabInfo::~CMFCTabInfo()
{
    if (m_hIcon)
        DestroyIcon(m_hIcon);
}

CMFCTabCtrl::~CMFCTabCtrl()
{
    delete m_pToolTip;
    m_pToolTip = nullptr;
    // Only the control's own list: a subclass's list went with the subclass.
    for (CMFCTabInfo* info : m_arTabs)
        delete info;
    m_arTabs.clear();
}

void CMFCTabCtrl::DeleteRecords(bool destroyWindows)
{
    auto& tabs = TabRecords();
    for (CMFCTabInfo* info : tabs)
    {
        if (destroyWindows && info->m_pWnd && IsWindow(info->m_hWnd))
            info->m_pWnd->DestroyWindow();
        delete info;
    }
    tabs.clear();
    m_activationHistory.clear();
    m_iActiveTab = -1;
}

QWidget* CMFCTabCtrl::CreateWidget(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    return widget;
}

BOOL CMFCTabCtrl::Create(Style style, const RECT& rect, CWnd* parent, UINT id, Location location, BOOL closeButton)
{
    m_style = style;
    m_location = location;
    m_bActiveTabCloseButton = closeButton;
    if (!CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id))
        return FALSE;
    GetWidget()->setMouseTracking(true);
    m_pToolTip = new CToolTipCtrl;
    if (!m_pToolTip->Create(this, TTS_ALWAYSTIP))
    {
        delete m_pToolTip;
        m_pToolTip = nullptr;
    }
    else
        m_pToolTip->Activate(TRUE);
    return TRUE;
}

CMFCTabInfo* CMFCTabCtrl::Record(int tab) const
{
    const auto& tabs = TabRecords();
    return tab >= 0 && tab < static_cast<int>(tabs.size()) ? tabs[static_cast<size_t>(tab)] : nullptr;
}

void CMFCTabCtrl::AddTab(CWnd* wnd, const char* label, UINT imageId, BOOL detachable)
{
    InsertTab(wnd, label, GetTabsNum(), imageId, detachable);
}

BOOL CMFCTabCtrl::EnableTabDetach(int tab, BOOL enable)
{
    auto& tabs = TabRecords();
    if (tab < 0 || tab >= static_cast<int>(tabs.size()))
        return FALSE;
    tabs[static_cast<size_t>(tab)]->m_bIsDetachable = enable;
    return TRUE;
}

BOOL CMFCTabCtrl::IsTabDetachable(int tab) const
{
    const auto& tabs = TabRecords();
    return tab >= 0 && tab < static_cast<int>(tabs.size()) && tabs[static_cast<size_t>(tab)]->m_bIsDetachable;
}

void CMFCTabCtrl::InsertTab(CWnd* wnd, const char* label, int insertAt, UINT imageId, BOOL detachable)
{
    auto& tabs = TabRecords();
    insertAt = std::clamp(insertAt, 0, static_cast<int>(tabs.size()));
    CMFCTabInfo* info = CreateTabInfo();
    info->m_strText = label ? label : "";
    info->m_uiIcon = imageId;
    info->m_pWnd = wnd;
    info->m_hWnd = wnd ? wnd->GetSafeHwnd() : nullptr;
    info->m_bIsDetachable = detachable;
    info->m_iTabID = m_nNextTabID++;
    tabs.insert(tabs.begin() + insertAt, info);
    if (m_iActiveTab >= insertAt && m_iActiveTab >= 0)
        ++m_iActiveTab;
    if (m_bHideInactiveWindow && wnd && wnd->GetSafeHwnd())
    {
        if (wnd->GetParent() != this)
            wnd->SetParent(this);
        wnd->ShowWindow(SW_HIDE);
    }
    if (m_iActiveTab < 0)
        SetActiveTab(insertAt);
    RecalcLayout();
}

BOOL CMFCTabCtrl::RemoveTab(int tab, BOOL recalcLayout)
{
    auto& tabs = TabRecords();
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    const int removedId = info->m_iTabID;
    const bool wasActive = tab == m_iActiveTab;
    if (m_bAutoDestroyWindow && info->m_pWnd && IsWindow(info->m_hWnd))
        info->m_pWnd->DestroyWindow();
    tabs.erase(tabs.begin() + tab);
    delete info;
    m_activationHistory.erase(std::remove(m_activationHistory.begin(), m_activationHistory.end(), removedId),
                              m_activationHistory.end());
    if (tabs.empty())
        m_iActiveTab = -1;
    else if (wasActive)
    {
        m_iActiveTab = -1;
        int next = std::min(tab, static_cast<int>(tabs.size()) - 1);
        if (m_bActivateLastActiveTab && !m_activationHistory.empty())
            next = std::max(0, GetTabByID(m_activationHistory.back()));
        SetActiveTab(next);
    }
    else if (m_iActiveTab > tab)
        --m_iActiveTab;
    if (recalcLayout)
        RecalcLayout();
    return TRUE;
}

void CMFCTabCtrl::RemoveAllTabs()
{
    DeleteRecords(false);
    RecalcLayout();
}

void CMFCTabCtrl::CleanUp()
{
    DeleteRecords(m_bAutoDestroyWindow != FALSE);
}

BOOL CMFCTabCtrl::StartRenameTab(int tab)
{
    CRect rect;
    if (!m_bIsInPlaceEdit || !GetSafeHwnd() || !GetTabRect(tab, rect) || rect.IsRectEmpty())
        return FALSE;
    EndRenameTab(FALSE);
    CString label;
    GetTabLabel(tab, label);
    auto* edit = new TabRenameEdit(this);
    if (!edit->Create(nullptr, label.GetString(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, this, 1))
    {
        delete edit;
        return FALSE;
    }
    // The box goes with its window: on WM_CLOSE at the rename's end, or with the control.
    edit->SetDeleteWithWindow(true);
    if (CFont* font = GetFont())
        edit->SetFont(font, FALSE);
    m_pInPlaceEdit = edit;
    m_iRenamedTab = tab;
    edit->SetSel(0, -1);
    edit->SetFocus();
    return TRUE;
}

void CMFCTabCtrl::EndRenameTab(BOOL apply)
{
    CEdit* edit = m_pInPlaceEdit;
    if (!edit)
        return;
    m_pInPlaceEdit = nullptr;
    const int tab = m_iRenamedTab;
    m_iRenamedTab = -1;
    CString label;
    edit->GetWindowText(label);
    edit->ShowWindow(SW_HIDE);
    // Not destroyed here: this runs inside the box's own key and focus messages.
    edit->PostMessage(WM_CLOSE);
    if (!apply || label.IsEmpty() || tab < 0 || tab >= GetTabsNum() || !OnRenameTab(tab, label))
        return;
    if (CWnd* parent = GetParent(); parent && parent->SendMessage(AFX_WM_ON_RENAME_TAB, static_cast<WPARAM>(tab),
                                                                  reinterpret_cast<LPARAM>(label.GetString())) != 0)
        return;
    SetTabLabel(tab, label);
}

void CMFCTabCtrl::OnDestroy()
{
    // A box still open goes with the control's children.
    m_pInPlaceEdit = nullptr;
    m_iRenamedTab = -1;
    CleanUp();
    if (m_pToolTip)
    {
        if (m_pToolTip->GetSafeHwnd())
            m_pToolTip->DestroyWindow();
        delete m_pToolTip;
        m_pToolTip = nullptr;
    }
}

int CMFCTabCtrl::GetVisibleTabsNum() const
{
    const auto& tabs = TabRecords();
    return static_cast<int>(
        std::count_if(tabs.begin(), tabs.end(), [](const CMFCTabInfo* i) { return i->m_bVisible; }));
}

BOOL CMFCTabCtrl::SetActiveTab(int tab)
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    if (tab == m_iActiveTab)
    {
        EnsureVisible(tab);
        return TRUE;
    }
    CWnd* parent = GetParent();
    if (parent &&
        parent->SendMessage(AFX_WM_CHANGING_ACTIVE_TAB, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(this)) != 0)
        return FALSE;
    m_iActiveTab = tab;
    m_activationHistory.erase(std::remove(m_activationHistory.begin(), m_activationHistory.end(), info->m_iTabID),
                              m_activationHistory.end());
    m_activationHistory.push_back(info->m_iTabID);
    ShowActiveWindow();
    RecalcLayout();
    EnsureVisible(tab);
    if (parent && GetSafeHwnd())
        parent->SendMessage(AFX_WM_CHANGE_ACTIVE_TAB, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(this));
    return TRUE;
}

void CMFCTabCtrl::ShowActiveWindow()
{
    if (!m_bHideInactiveWindow)
        return;
    CRect area;
    GetWndArea(area);
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        CMFCTabInfo* info = Record(i);
        if (!info->m_pWnd || !IsWindow(info->m_hWnd))
            continue;
        // A hidden tab's window stays hidden, also while it is the active one.
        if (i == m_iActiveTab && info->m_bVisible)
        {
            info->m_pWnd->MoveWindow(area);
            info->m_pWnd->ShowWindow(SW_SHOWNOACTIVATE);
        }
        else
            info->m_pWnd->ShowWindow(SW_HIDE);
    }
}

CWnd* CMFCTabCtrl::GetTabWnd(int tab) const
{
    CMFCTabInfo* info = Record(tab);
    return info && IsWindow(info->m_hWnd) ? info->m_pWnd : nullptr;
}

HWND CMFCTabCtrl::GetTabHwnd(int tab) const
{
    CMFCTabInfo* info = Record(tab);
    return info ? info->m_hWnd : nullptr;
}

int CMFCTabCtrl::FindTab(const std::function<bool(const CMFCTabInfo&)>& matches) const
{
    const auto& tabs = TabRecords();
    const auto found = std::find_if(tabs.begin(), tabs.end(), [&](const CMFCTabInfo* info) { return matches(*info); });
    return found == tabs.end() ? -1 : static_cast<int>(found - tabs.begin());
}

int CMFCTabCtrl::GetTabFromHwnd(HWND hWnd) const
{
    return hWnd ? FindTab([hWnd](const CMFCTabInfo& info) { return info.m_hWnd == hWnd; }) : -1;
}

int CMFCTabCtrl::GetTabByID(int id) const
{
    return FindTab([id](const CMFCTabInfo& info) { return info.m_iTabID == id; });
}

int CMFCTabCtrl::GetTabID(int tab) const
{
    CMFCTabInfo* info = Record(tab);
    return info ? info->m_iTabID : -1;
}

void CMFCTabCtrl::SetLocation(Location location)
{
    m_location = location;
    RecalcLayout();
}

int CMFCTabCtrl::GetTabsHeight() const
{
    const QFontMetrics metrics(GetWidget() ? GetWidget()->font() : QFont());
    return metrics.height() + 8;
}

void CMFCTabCtrl::HideSingleTab(BOOL hide)
{
    m_bHideSingleTab = hide;
    RecalcLayout();
}

void CMFCTabCtrl::SetTabBorderSize(int size)
{
    m_nTabBorderSize = std::max(0, size);
    RecalcLayout();
}

void CMFCTabCtrl::EnableTabWrapping(BOOL enable)
{
    m_bEnableWrapping = enable;
    RecalcLayout();
}

void CMFCTabCtrl::GetTabArea(CRect& top, CRect& bottom) const
{
    CRect client;
    GetClientRect(client);
    top = bottom = CRect(0, 0, 0, 0);
    const int height = IsTabRowHidden() ? 0 : std::min(GetTabsHeight(), client.Height());
    if (m_location == LOCATION_TOP)
        top = CRect(client.left, client.top, client.right, client.top + height);
    else
        bottom = CRect(client.left, client.bottom - height, client.right, client.bottom);
}

void CMFCTabCtrl::GetWndArea(CRect& rect) const
{
    GetClientRect(rect);
    const int height = IsTabRowHidden() ? 0 : std::min(GetTabsHeight(), rect.Height());
    if (m_location == LOCATION_TOP)
        rect.top += height;
    else
        rect.bottom -= height;
    if (m_nTabBorderSize <= 0)
        return;
    const int border = m_nTabBorderSize;
    rect.left = std::min<int>(rect.left + border, rect.right);
    rect.right = std::max<int>(rect.right - border, rect.left);
    // On the side of the tabs only while their row shows.
    const bool hidden = IsTabRowHidden() != FALSE;
    if (m_location == LOCATION_TOP || hidden)
        rect.bottom = std::max<int>(rect.bottom - border, rect.top);
    if (m_location == LOCATION_BOTTOM || hidden)
        rect.top = std::min<int>(rect.top + border, rect.bottom);
}

int CMFCTabCtrl::MeasureTab(int tab) const
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return 0;
    QFont font = GetWidget() ? GetWidget()->font() : QFont();
    font.setBold(m_bActiveTabBold && tab == m_iActiveTab);
    const QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(info->m_strText.Q()) + 2 * kTabPadding;
    if (m_bActiveTabCloseButton && tab == m_iActiveTab)
        width += kCloseButtonSize + 2;
    const bool image = info->m_hIcon || (info->m_uiIcon != static_cast<UINT>(-1) &&
                                         static_cast<int>(info->m_uiIcon) < m_images.GetImageCount());
    if (image)
    {
        const CSize size = GetImageSize();
        width += (size.cx > 0 ? size.cx : 16) + kImageLeft + kImageGap - kTabPadding;
    }
    return m_nTabMaxWidth > 0 ? std::min(width, m_nTabMaxWidth) : width;
}

BOOL CMFCTabCtrl::IsScrollStyle() const
{
    return m_style != STYLE_3D && m_style != STYLE_3D_ROUNDED;
}

int CMFCTabCtrl::LayoutTabs(const CRect& row, int right)
{
    int total = 0;
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        CMFCTabInfo* info = Record(i);
        info->m_nFullWidth = info->m_bVisible ? MeasureTab(i) : 0;
        if (i >= m_iFirstVisibleTab)
            total += info->m_nFullWidth;
    }
    // Wrapped tabs share the row in proportion to their full widths.
    const int room = std::max(0, right - row.left);
    const bool shrink = m_bEnableWrapping && !m_bScrollButtons && total > room && total > 0;
    int x = row.left;
    int given = 0;
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        CMFCTabInfo* info = Record(i);
        if (!info->m_bVisible || i < m_iFirstVisibleTab)
        {
            info->m_rect.SetRectEmpty();
            continue;
        }
        int width = info->m_nFullWidth;
        if (shrink)
        {
            given += info->m_nFullWidth;
            width = static_cast<int>(static_cast<long long>(given) * room / total) - (x - row.left);
        }
        info->m_rect = CRect(x, row.top, std::min(x + width, std::max(x, right)), row.bottom);
        x += width;
        if (info->m_rect.IsRectEmpty())
            info->m_rect.SetRectEmpty();
    }
    return x;
}

void CMFCTabCtrl::RecalcLayout()
{
    if (!GetSafeHwnd())
        return;
    CRect top;
    CRect bottom;
    GetTabArea(top, bottom);
    const CRect row = m_location == LOCATION_TOP ? top : bottom;
    m_rectCloseButton.SetRectEmpty();
    m_rectScrollLeft.SetRectEmpty();
    m_rectScrollRight.SetRectEmpty();
    m_rectTabsMenu.SetRectEmpty();
    m_iFirstVisibleTab = std::clamp(m_iFirstVisibleTab, 0, std::max(0, GetTabsNum() - 1));
    int total = 0;
    for (int i = 0; i < GetTabsNum(); ++i)
        total += Record(i)->m_bVisible ? MeasureTab(i) : 0;
    int end = row.right;
    if (m_bTabDocumentsMenu && row.Width() > kScrollButtonWidth)
    {
        end = row.right - kScrollButtonWidth;
        m_rectTabsMenu = CRect(end, row.top, row.right, row.bottom);
    }
    m_bScrollButtons = IsScrollStyle() && total > end - row.left;
    int right = end;
    if (m_bScrollButtons)
    {
        right = end - 2 * kScrollButtonWidth;
        m_rectScrollLeft = CRect(right, row.top, right + kScrollButtonWidth, row.bottom);
        m_rectScrollRight = CRect(right + kScrollButtonWidth, row.top, end, row.bottom);
    }
    else
        m_iFirstVisibleTab = 0;
    LayoutTabs(row, right);
    if (m_bActiveTabCloseButton)
        if (CMFCTabInfo* active = Record(m_iActiveTab); active && !active->m_rect.IsRectEmpty())
        {
            const int y = row.top + (row.Height() - kCloseButtonSize) / 2;
            m_rectCloseButton =
                CRect(active->m_rect.right - kCloseButtonSize - 4, y, active->m_rect.right - 4, y + kCloseButtonSize);
        }
    if (m_pToolTip && m_pToolTip->GetSafeHwnd())
        for (int i = 0; i < GetTabsNum(); ++i)
        {
            m_pToolTip->DelTool(this, static_cast<UINT_PTR>(i + 1));
            if (!Record(i)->m_rect.IsRectEmpty())
                m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &Record(i)->m_rect, static_cast<UINT_PTR>(i + 1));
        }
    ShowActiveWindow();
    Invalidate();
}

BOOL CMFCTabCtrl::ScrollTabs(int tabs)
{
    if (!m_bScrollButtons || tabs == 0)
        return FALSE;
    const int first = m_iFirstVisibleTab;
    int last = first;
    for (int i = 0; i < GetTabsNum(); ++i)
        if (Record(i)->m_bVisible && i >= first)
            last = i;
    // Not past the last tab: scrolling right stops once it shows whole.
    const CMFCTabInfo* lastInfo = Record(last);
    const bool lastWhole = lastInfo && lastInfo->m_rect.Width() == lastInfo->m_nFullWidth;
    if (tabs > 0 && lastWhole)
        return FALSE;
    m_iFirstVisibleTab = std::clamp(first + tabs, 0, std::max(0, GetTabsNum() - 1));
    if (m_iFirstVisibleTab == first)
        return FALSE;
    RecalcLayout();
    return TRUE;
}

void CMFCTabCtrl::EnsureVisible(int tab)
{
    CMFCTabInfo* info = Record(tab);
    if (!info || !info->m_bVisible || !m_bScrollButtons)
        return;
    if (tab < m_iFirstVisibleTab)
    {
        m_iFirstVisibleTab = tab;
        RecalcLayout();
        return;
    }
    // Forward one tab at a time until the tab shows whole.
    while (Record(tab)->m_rect.Width() < Record(tab)->m_nFullWidth && m_iFirstVisibleTab < tab)
    {
        ++m_iFirstVisibleTab;
        RecalcLayout();
    }
}

void CMFCTabCtrl::OnSize(UINT, int, int)
{
    RecalcLayout();
}

void CMFCTabCtrl::OnPaint()
{
    CPaintDC dc(this);
    CMFCVisualManager* manager = CMFCVisualManager::GetInstance();
    CRect client;
    GetClientRect(client);
    CRect top;
    CRect bottom;
    GetTabArea(top, bottom);
    manager->OnEraseTabsArea(&dc, m_location == LOCATION_TOP ? top : bottom, this);
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        CMFCTabInfo* info = Record(i);
        if (info->m_bVisible && !info->m_rect.IsRectEmpty())
            manager->OnDrawTab(&dc, info->m_rect, i, i == m_iActiveTab, this);
    }
    DrawScrollButtons(&dc);
}

void CMFCTabCtrl::DrawScrollButtons(CDC* dc)
{
    QPainter* painter = dc->Painter();
    if (painter && !m_rectTabsMenu.IsRectEmpty())
    {
        dc->FillSolidRect(&m_rectTabsMenu, GetSysColor(COLOR_BTNFACE));
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColorFromColorRef(GetSysColor(GetTabsNum() > 0 ? COLOR_BTNTEXT : COLOR_GRAYTEXT)));
        const QPoint c(m_rectTabsMenu.left + m_rectTabsMenu.Width() / 2,
                       m_rectTabsMenu.top + m_rectTabsMenu.Height() / 2);
        painter->drawPolygon(
            QPolygon({QPoint(c.x() - 4, c.y() - 2), QPoint(c.x() + 4, c.y() - 2), QPoint(c.x(), c.y() + 2)}));
        painter->restore();
    }
    if (!m_bScrollButtons || !painter)
        return;
    const bool canLeft = m_iFirstVisibleTab > 0;
    int last = -1;
    for (int i = 0; i < GetTabsNum(); ++i)
        if (Record(i)->m_bVisible)
            last = i;
    const bool canRight = last >= 0 && Record(last)->m_rect.Width() < Record(last)->m_nFullWidth;
    for (const bool right : {false, true})
    {
        const CRect rect = right ? m_rectScrollRight : m_rectScrollLeft;
        dc->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
        const bool enabled = right ? canRight : canLeft;
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColorFromColorRef(GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT)));
        const QPoint c(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2);
        const int d = right ? 2 : -2;
        painter->drawPolygon(
            QPolygon({QPoint(c.x() + d, c.y()), QPoint(c.x() - d, c.y() - 4), QPoint(c.x() - d, c.y() + 4)}));
        painter->restore();
    }
}

void CMFCTabCtrl::EnableTabDocumentsMenu(BOOL enable)
{
    m_bTabDocumentsMenu = enable;
    RecalcLayout();
}

void CMFCTabCtrl::OnShowTabDocumentsMenu(CPoint point)
{
    CMenu menu;
    menu.CreatePopupMenu();
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        const CMFCTabInfo* info = Record(i);
        if (!info->m_bVisible)
            continue;
        QString label = info->m_strText.Q();
        label.replace(QLatin1Char('&'), QStringLiteral("&&"));
        menu.AppendMenu(MF_STRING | (i == m_iActiveTab ? MF_CHECKED : 0), kFirstTabMenuCommand + i,
                        CString(label).GetString());
    }
    if (menu.GetMenuItemCount() == 0)
        return;
    const HWND self = GetSafeHwnd();
    const UINT chosen = static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, this));
    if (chosen >= kFirstTabMenuCommand && IsWindow(self))
        SetActiveTab(static_cast<int>(chosen - kFirstTabMenuCommand));
}

void CMFCTabCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (!m_rectTabsMenu.IsRectEmpty() && m_rectTabsMenu.PtInRect(point))
    {
        CPoint below(m_rectTabsMenu.left, m_rectTabsMenu.bottom);
        ClientToScreen(&below);
        OnShowTabDocumentsMenu(below);
        return;
    }
    if (m_bScrollButtons && (m_rectScrollLeft.PtInRect(point) || m_rectScrollRight.PtInRect(point)))
    {
        ScrollTabs(m_rectScrollRight.PtInRect(point) ? 1 : -1);
        return;
    }
    if (m_bActiveTabCloseButton && m_rectCloseButton.PtInRect(point))
    {
        // The close button asks the active tab's window to close.
        if (CWnd* active = GetActiveWnd())
            active->PostMessage(WM_CLOSE);
        return;
    }
    const int tab = GetTabFromPoint(point);
    if (tab >= 0)
        SetActiveTab(tab);
}

void CMFCTabCtrl::OnRButtonDown(UINT, CPoint point)
{
    if (m_bActivateTabOnRightClick)
        if (const int tab = GetTabFromPoint(point); tab >= 0 && tab != m_iActiveTab)
            SetActiveTab(tab);
    Default();
}

void CMFCTabCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    OnLButtonDown(flags, point);
}

void CMFCTabCtrl::OnMouseMove(UINT flags, CPoint point)
{
    Default();
    if (!m_pToolTip || !m_pToolTip->GetSafeHwnd())
        return;
    MSG relayed;
    relayed.hwnd = GetSafeHwnd();
    relayed.message = WM_MOUSEMOVE;
    relayed.wParam = flags;
    relayed.lParam = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    m_pToolTip->RelayEvent(&relayed);
}

BOOL CMFCTabCtrl::GetTabToolTipText(int tab, CString& text)
{
    CMFCTabInfo* info = Record(tab);
    if (!info || !info->m_bVisible)
        return FALSE;
    if (m_bCustomToolTips)
    {
        CMFCTabToolTipInfo request;
        request.m_pTabWnd = this;
        request.m_nTabIndex = tab;
        if (CWnd* parent = GetParent())
            parent->SendMessage(AFX_WM_ON_GET_TAB_TOOLTIP, 0, reinterpret_cast<LPARAM>(&request));
        text = request.m_strText;
        return !text.IsEmpty();
    }
    if (!info->m_bAlwaysShowToolTip && info->m_rect.Width() >= info->m_nFullWidth)
        return FALSE;
    text = info->m_strText;
    return !text.IsEmpty();
}

BOOL CMFCTabCtrl::OnNeedTipText(UINT, NMHDR* header, LRESULT* result)
{
    auto* request = reinterpret_cast<NMTTDISPINFO*>(header);
    if (!request || request->hdr.hwndFrom != (m_pToolTip ? m_pToolTip->GetSafeHwnd() : nullptr))
        return FALSE;
    CString text;
    if (!GetTabToolTipText(static_cast<int>(request->hdr.idFrom) - 1, text))
        return FALSE;
    m_strTipText = text;
    m_strTipBytes = m_strTipText.ToUtf8();
    request->lpszText = m_strTipBytes.data();
    if (result)
        *result = 0;
    return TRUE;
}

void CMFCTabCtrl::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
    {
        archive << GetTabsNum();
        for (int i = 0; i < GetTabsNum(); ++i)
        {
            CMFCTabInfo* info = Record(i);
            archive << info->m_strText;
            archive << static_cast<int>(info->m_bVisible ? TRUE : FALSE);
            archive << (IsWindow(info->m_hWnd) && info->m_pWnd ? info->m_pWnd->GetDlgCtrlID() : 0);
            archive << static_cast<int>(info->m_bIsDetachable ? TRUE : FALSE);
            archive << info->m_clrText;
            archive << info->m_clrBack;
        }
        archive << m_iActiveTab;
        archive << static_cast<int>(m_location);
        return;
    }
    m_arRestoredTabs.clear();
    int count = 0;
    archive >> count;
    // A record is at least an empty label (4 bytes) and five integers.
    archive.CheckCount(count, 4 + 5 * 4);
    std::vector<CMFCRestoredTabInfo> restored;
    restored.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        CMFCRestoredTabInfo info;
        int visible = 0;
        int detachable = 0;
        archive >> info.m_strText >> visible >> info.m_nControlBarID >> detachable >> info.m_clrText >> info.m_clrBack;
        info.m_bVisible = visible;
        info.m_bDetachable = detachable;
        restored.push_back(info);
    }
    int active = -1;
    int location = 0;
    archive >> active >> location;
    m_arRestoredTabs = std::move(restored);
    m_nRestoredActiveTabID = active;
}
