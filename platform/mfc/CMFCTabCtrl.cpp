#include "CMFCTabCtrl.h"

#include "AfxMessages.h"
#include "CDC.h"
#include "CMFCVisualManager.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <functional>

IMPLEMENT_DYNCREATE(CMFCTabCtrl, CWnd)

BEGIN_MESSAGE_MAP(CMFCTabCtrl, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr int kTabPadding = 8;
constexpr int kCloseButtonSize = 14;
} // namespace

CMFCTabCtrl::~CMFCTabCtrl()
{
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
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id);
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

void CMFCTabCtrl::OnDestroy()
{
    CleanUp();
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
        return TRUE;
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
        if (i == m_iActiveTab)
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

BOOL CMFCTabCtrl::GetTabLabel(int tab, CString& label) const
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    label = info->m_strText;
    return TRUE;
}

BOOL CMFCTabCtrl::SetTabLabel(int tab, const CString& label)
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    info->m_strText = label;
    RecalcLayout();
    return TRUE;
}

UINT CMFCTabCtrl::GetTabIcon(int tab) const
{
    CMFCTabInfo* info = Record(tab);
    return info ? info->m_uiIcon : static_cast<UINT>(-1);
}

BOOL CMFCTabCtrl::SetTabIcon(int tab, UINT icon)
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    info->m_uiIcon = icon;
    return TRUE;
}

BOOL CMFCTabCtrl::ShowTab(int tab, BOOL show, BOOL recalcLayout, BOOL activate)
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    info->m_bVisible = show;
    if (show && activate)
        SetActiveTab(tab);
    if (recalcLayout)
        RecalcLayout();
    return TRUE;
}

BOOL CMFCTabCtrl::IsTabVisible(int tab) const
{
    CMFCTabInfo* info = Record(tab);
    return info && info->m_bVisible;
}

BOOL CMFCTabCtrl::MoveTab(int source, int dest)
{
    auto& tabs = TabRecords();
    if (!Record(source) || !Record(dest))
        return FALSE;
    const int activeId = GetTabID(m_iActiveTab);
    CMFCTabInfo* info = tabs[static_cast<size_t>(source)];
    tabs.erase(tabs.begin() + source);
    tabs.insert(tabs.begin() + dest, info);
    m_iActiveTab = GetTabByID(activeId);
    RecalcLayout();
    return TRUE;
}

BOOL CMFCTabCtrl::SwapTabs(int first, int second)
{
    auto& tabs = TabRecords();
    if (!Record(first) || !Record(second))
        return FALSE;
    const int activeId = GetTabID(m_iActiveTab);
    std::swap(tabs[static_cast<size_t>(first)], tabs[static_cast<size_t>(second)]);
    m_iActiveTab = GetTabByID(activeId);
    RecalcLayout();
    return TRUE;
}

BOOL CMFCTabCtrl::GetTabRect(int tab, CRect& rect) const
{
    CMFCTabInfo* info = Record(tab);
    if (!info || !info->m_bVisible)
        return FALSE;
    rect = info->m_rect;
    return TRUE;
}

int CMFCTabCtrl::GetTabFromPoint(const CPoint& point) const
{
    return FindTab([&point](const CMFCTabInfo& info) { return info.m_bVisible && info.m_rect.PtInRect(point); });
}

COLORREF CMFCTabCtrl::GetTabBkColor(int tab) const
{
    CMFCTabInfo* info = Record(tab);
    return info ? info->m_clrBack : static_cast<COLORREF>(-1);
}

BOOL CMFCTabCtrl::SetTabBkColor(int tab, COLORREF color)
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    info->m_clrBack = color;
    return TRUE;
}

COLORREF CMFCTabCtrl::GetTabTextColor(int tab) const
{
    CMFCTabInfo* info = Record(tab);
    return info ? info->m_clrText : static_cast<COLORREF>(-1);
}

BOOL CMFCTabCtrl::SetTabTextColor(int tab, COLORREF color)
{
    CMFCTabInfo* info = Record(tab);
    if (!info)
        return FALSE;
    info->m_clrText = color;
    return TRUE;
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

void CMFCTabCtrl::GetTabArea(CRect& top, CRect& bottom) const
{
    CRect client;
    GetClientRect(client);
    top = bottom = CRect(0, 0, 0, 0);
    const int height = std::min(GetTabsHeight(), client.Height());
    if (m_location == LOCATION_TOP)
        top = CRect(client.left, client.top, client.right, client.top + height);
    else
        bottom = CRect(client.left, client.bottom - height, client.right, client.bottom);
}

void CMFCTabCtrl::GetWndArea(CRect& rect) const
{
    GetClientRect(rect);
    const int height = std::min(GetTabsHeight(), rect.Height());
    if (m_location == LOCATION_TOP)
        rect.top += height;
    else
        rect.bottom -= height;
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
    return width;
}

void CMFCTabCtrl::RecalcLayout()
{
    if (!GetSafeHwnd())
        return;
    CRect top;
    CRect bottom;
    GetTabArea(top, bottom);
    const CRect row = m_location == LOCATION_TOP ? top : bottom;
    int x = row.left;
    m_rectCloseButton.SetRectEmpty();
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        CMFCTabInfo* info = Record(i);
        if (!info->m_bVisible)
        {
            info->m_rect.SetRectEmpty();
            continue;
        }
        info->m_nFullWidth = MeasureTab(i);
        info->m_rect = CRect(x, row.top, x + info->m_nFullWidth, row.bottom);
        x = info->m_rect.right;
        if (m_bActiveTabCloseButton && i == m_iActiveTab)
        {
            const int y = row.top + (row.Height() - kCloseButtonSize) / 2;
            m_rectCloseButton =
                CRect(info->m_rect.right - kCloseButtonSize - 4, y, info->m_rect.right - 4, y + kCloseButtonSize);
        }
    }
    ShowActiveWindow();
    Invalidate();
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
}

void CMFCTabCtrl::OnLButtonDown(UINT, CPoint point)
{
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

void CMFCTabCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    OnLButtonDown(flags, point);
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
