#include "CMDIClientAreaWnd.h"

#include "AfxMessages.h"
#include "CArchive.h"
#include "CMDIChildWndEx.h"
#include "CMDIFrameWndEx.h"
#include "CMFCMenuBar.h"
#include "FlagScope.h"
#include "FramelessWindow.h"

#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>
#include <set>

IMPLEMENT_DYNAMIC(CMDIClientAreaWnd, CMDIClientWnd)

namespace
{
constexpr UINT kFirstTabGroupId = 0xEA00;
} // namespace

CMDIClientAreaWnd::CMDIClientAreaWnd() = default;

CMDIClientAreaWnd::~CMDIClientAreaWnd()
{
    // The groups are children of this window: they go before the window does.
    m_lstTabbedGroups.clear();
    m_lstRemovedTabbedGroups.clear();
    m_ownedGroups.clear();
}

void CMDIClientAreaWnd::PreSubclassWindow()
{
    CMDIClientWnd::PreSubclassWindow();
    CreateTabGroup(m_pTabStrip);
}

bool CMDIClientAreaWnd::IsParked(const CWnd* child)
{
    const QWidget* widget = child ? child->GetWidget() : nullptr;
    if (!widget)
        return false;
    // In client coordinates, which start beside the row of tabs.
    const QPoint at = widget->pos() - platform::ClientOrigin(widget->parentWidget());
    return at.x() == kParkedPosition && at.y() == kParkedPosition;
}

void CMDIClientAreaWnd::UpdateTabBand()
{
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    CMFCTabCtrl* tabs = nullptr;
    if (m_bTabIsEnabled && m_bTabIsVisible)
        tabs = m_pTabStrip;
    else if (m_bIsMDITabbedGroup && !m_lstTabbedGroups.empty())
        tabs = m_lstTabbedGroups.front();
    QMargins band;
    if (tabs && tabs->GetSafeHwnd())
    {
        const int height = std::clamp(tabs->GetTabsHeight(), 0, widget->height());
        if (tabs->GetLocation() == CMFCTabCtrl::LOCATION_TOP)
            band.setTop(height);
        else
            band.setBottom(height);
    }
    platform::SetNonClientInsets(this, band);
}

CMFCTabCtrl* CMDIClientAreaWnd::CreateTabGroup(CMFCTabCtrl* tabWnd)
{
    bool made = false;
    if (!tabWnd && !m_lstRemovedTabbedGroups.empty())
    {
        // A group removed before comes back rather than a new one.
        tabWnd = m_lstRemovedTabbedGroups.front();
        m_lstRemovedTabbedGroups.pop_front();
        if (!CanReuseTabGroup(tabWnd))
            tabWnd = nullptr;
    }
    if (!tabWnd)
    {
        m_ownedGroups.push_back(MakeTabGroupCtrl());
        tabWnd = m_ownedGroups.back().get();
        made = true;
    }
    if (!tabWnd->GetSafeHwnd())
    {
        const UINT id = kFirstTabGroupId + static_cast<UINT>(m_ownedGroups.size());
        if (!tabWnd->Create(m_mdiTabParams.m_style, CRect(0, 0, 0, 0), this, id, m_mdiTabParams.m_tabLocation,
                            m_mdiTabParams.m_bActiveTabCloseButton))
        {
            if (made)
                m_ownedGroups.pop_back();
            return nullptr;
        }
    }
    tabWnd->EnableActivateLastActive(m_bLastActiveTab);
    ApplyParams(tabWnd);
    // A control taken back starts with no images of its former tabs.
    tabWnd->RemoveAllImages();
    m_mapTabIcons.erase(tabWnd);
    if (tabWnd == m_pTabStrip && !m_bTabIsVisible)
        tabWnd->ShowWindow(SW_HIDE);
    else
        tabWnd->ShowWindow(SW_SHOWNOACTIVATE);
    return tabWnd;
}

void CMDIClientAreaWnd::ApplyParams(CMFCTabCtrl* tabWnd)
{
    if (!tabWnd)
        return;
    tabWnd->m_bHideInactiveWindow = FALSE;
    tabWnd->SetLocation(m_mdiTabParams.m_tabLocation);
    tabWnd->EnableAutoColor(m_mdiTabParams.m_bAutoColor);
    tabWnd->EnableActiveTabCloseButton(m_mdiTabParams.m_bActiveTabCloseButton);
    tabWnd->EnableTabDocumentsMenu(m_mdiTabParams.m_bDocumentMenu);
}

void CMDIClientAreaWnd::RefreshWindowMenu()
{
    auto* frame = dynamic_cast<CMDIFrameWndEx*>(GetParent());
    if (!frame)
        return;
    if (CMFCMenuBar* bar = frame->m_Impl.GetMenuBar(); bar && bar->GetSafeHwnd())
        frame->m_hmenuWindow = CMDIFrameWndEx::GetWindowMenuPopup(bar->GetHMenu());
}

void CMDIClientAreaWnd::EnableMDITabsLastActiveActivation(BOOL enable)
{
    m_bLastActiveTab = enable;
    m_pTabStrip->EnableActivateLastActive(enable);
    for (CMFCTabCtrl* group : m_lstTabbedGroups)
        group->EnableActivateLastActive(enable);
}

void CMDIClientAreaWnd::SetChildGroup(CMDIChildWnd* child, CMFCTabCtrl* group)
{
    if (group && child && child->GetSafeHwnd() == m_hWndActive)
        m_pLastActiveGroup = group;
    if (auto* childEx = dynamic_cast<CMDIChildWndEx*>(child))
        childEx->SetRelatedTabGroup(group);
}

void CMDIClientAreaWnd::SaveStandardRects()
{
    for (CMDIChildWnd* child : GetMDIChildren())
    {
        const HWND hWnd = child->GetSafeHwnd();
        if (m_standardRects.count(hWnd))
            continue;
        CRect rect;
        if (auto restore = m_restoreRects.find(hWnd); restore != m_restoreRects.end())
            rect = restore->second;
        else
        {
            const QRect geometry = child->GetWidget()->geometry();
            rect = CRect(geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                         geometry.top() + geometry.height());
        }
        m_standardRects[hWnd] = rect;
    }
    // Tabs replace the MDI maximised state.
    for (CMDIChildWnd* child : GetMDIChildren())
        child->ModifyStyle(WS_MAXIMIZE, 0);
    m_restoreRects.clear();
    m_bMaximized = FALSE;
}

void CMDIClientAreaWnd::RestoreStandardRects()
{
    for (CMDIChildWnd* child : GetMDIChildren())
        if (auto saved = m_standardRects.find(child->GetSafeHwnd()); saved != m_standardRects.end() && !IsParked(child))
            child->MoveWindow(saved->second);
    m_standardRects.clear();
}

std::vector<CMDIChildWnd*> CMDIClientAreaWnd::GetChildrenInTabOrder() const
{
    std::vector<CMDIChildWnd*> order;
    std::set<CMDIChildWnd*> seen;
    auto take = [&](const CMFCTabCtrl* tabs)
    {
        for (int i = 0; i < tabs->GetTabsNum(); ++i)
            if (auto* child = dynamic_cast<CMDIChildWnd*>(tabs->GetTabWnd(i)); child && seen.insert(child).second)
                order.push_back(child);
    };
    if (m_bTabIsEnabled)
        take(m_pTabStrip);
    else if (m_bIsMDITabbedGroup)
        for (const CMFCTabCtrl* group : m_lstTabbedGroups)
            take(group);
    for (CMDIChildWnd* child : GetMDIChildren())
        if (seen.insert(child).second)
            order.push_back(child);
    return order;
}

void CMDIClientAreaWnd::EnableMDITabs(BOOL enable, const CMDITabInfo& params)
{
    const std::vector<CMDIChildWnd*> order = GetChildrenInTabOrder();
    const bool wasTabbed = m_bTabIsEnabled || m_bIsMDITabbedGroup;
    if (m_bIsMDITabbedGroup)
        LeaveTabGroups();
    m_mdiTabParams = params;
    if (!enable)
    {
        m_bTabIsEnabled = FALSE;
        m_bTabIsVisible = FALSE;
        m_pTabStrip->RemoveAllTabs();
        m_pTabStrip->ShowWindow(SW_HIDE);
        UpdateTabBand();
        if (wasTabbed)
            RestoreStandardRects();
        return;
    }
    if (!wasTabbed)
        SaveStandardRects();
    m_bTabIsEnabled = TRUE;
    m_bTabIsVisible = TRUE;
    ApplyParams(m_pTabStrip);
    m_pTabStrip->ShowWindow(SW_SHOWNOACTIVATE);
    m_pTabStrip->RemoveAllTabs();
    ClearTabIcons(m_pTabStrip);
    {
        FlagScope scope(m_bInActivation);
        for (CMDIChildWnd* child : order)
            if ((child->GetStyle() & WS_VISIBLE) && !child->m_bToBeDestroyed && child->CanShowOnMDITabs())
            {
                m_pTabStrip->AddTab(child, child->GetFrameText().GetString());
                UpdateTabIcon(m_pTabStrip, m_pTabStrip->GetTabsNum() - 1, child);
            }
        m_pTabStrip->SetActiveTab(m_pTabStrip->GetTabFromHwnd(m_hWndActive));
    }
    AdjustLayout();
}

void CMDIClientAreaWnd::LeaveTabGroups()
{
    for (CMFCTabCtrl* group : m_lstTabbedGroups)
    {
        for (int i = 0; i < group->GetTabsNum(); ++i)
            SetChildGroup(dynamic_cast<CMDIChildWnd*>(group->GetTabWnd(i)), nullptr);
        group->RemoveAllTabs();
        group->ShowWindow(SW_HIDE);
        m_lstRemovedTabbedGroups.push_back(group);
    }
    m_lstTabbedGroups.clear();
    m_groupExtents.clear();
    m_bIsMDITabbedGroup = FALSE;
    m_groupAlignment = GROUP_NO_ALIGN;
}

void CMDIClientAreaWnd::EnableMDITabbedGroups(BOOL enable, const CMDITabInfo& params)
{
    const std::vector<CMDIChildWnd*> order = GetChildrenInTabOrder();
    const bool wasTabbed = m_bTabIsEnabled || m_bIsMDITabbedGroup;
    if (m_bTabIsEnabled)
    {
        m_bTabIsEnabled = FALSE;
        m_bTabIsVisible = FALSE;
        m_pTabStrip->RemoveAllTabs();
        m_pTabStrip->ShowWindow(SW_HIDE);
    }
    m_mdiTabParams = params;
    if (!enable)
    {
        if (m_bIsMDITabbedGroup)
            LeaveTabGroups();
        UpdateTabBand();
        if (wasTabbed)
            RestoreStandardRects();
        return;
    }
    if (!wasTabbed)
        SaveStandardRects();
    if (m_bIsMDITabbedGroup)
    {
        AdjustLayout();
        return;
    }
    CMFCTabCtrl* group = CreateTabGroup(nullptr);
    if (!group)
        return;
    m_bIsMDITabbedGroup = TRUE;
    m_lstTabbedGroups.push_back(group);
    CRect client;
    GetClientRect(client);
    m_groupExtents[group] = client.Width();
    {
        FlagScope scope(m_bInActivation);
        for (CMDIChildWnd* child : order)
            if ((child->GetStyle() & WS_VISIBLE) && !child->m_bToBeDestroyed && child->CanShowOnMDITabs())
            {
                group->AddTab(child, child->GetFrameText().GetString());
                UpdateTabIcon(group, group->GetTabsNum() - 1, child);
                SetChildGroup(child, group);
            }
        group->SetActiveTab(group->GetTabFromHwnd(m_hWndActive));
    }
    AdjustLayout();
}

CMFCTabCtrl* CMDIClientAreaWnd::FindTabGroup(HWND child) const
{
    for (CMFCTabCtrl* group : m_lstTabbedGroups)
        if (group->GetTabFromHwnd(child) >= 0)
            return group;
    return nullptr;
}

void CMDIClientAreaWnd::UpdateTabs(BOOL makeActiveTabVisible)
{
    if (m_bDisableUpdateTabs || !GetSafeHwnd())
        return;
    if (m_bIsMDITabbedGroup)
    {
        UpdateMDITabbedGroups(makeActiveTabVisible);
        return;
    }
    if (UpdateStripTabs())
        AdjustLayout();
}

bool CMDIClientAreaWnd::ClearTabIcons(CMFCTabCtrl* tabs)
{
    const bool had = tabs->GetImageList() != nullptr || !m_mapTabIcons[tabs].empty();
    if (had)
        tabs->RemoveAllImages();
    m_mapTabIcons.erase(tabs);
    return had;
}

bool CMDIClientAreaWnd::UpdateTabIcon(CMFCTabCtrl* tabs, int tab, CMDIChildWnd* child)
{
    if (!m_mdiTabParams.m_bTabIcons || tab < 0)
        return false;
    const HICON icon = child->GetFrameIcon();
    int index = -1;
    if (icon)
    {
        std::map<HICON, int>& icons = m_mapTabIcons[tabs];
        if (auto known = icons.find(icon); known != icons.end())
            index = known->second;
        else if ((index = tabs->AddIcon(icon)) >= 0)
            icons[icon] = index;
    }
    const UINT image = index >= 0 ? static_cast<UINT>(index) : static_cast<UINT>(-1);
    if (tabs->GetTabIcon(tab) == image)
        return false;
    tabs->SetTabIcon(tab, image);
    return true;
}

void CMDIClientAreaWnd::UpdateMDITabbedBarsIcons()
{
    bool changed = false;
    std::vector<CMFCTabCtrl*> controls;
    if (m_bTabIsEnabled)
        controls.push_back(m_pTabStrip);
    if (m_bIsMDITabbedGroup)
        controls.insert(controls.end(), m_lstTabbedGroups.begin(), m_lstTabbedGroups.end());
    for (CMFCTabCtrl* tabs : controls)
    {
        if (!m_mdiTabParams.m_bTabIcons)
        {
            changed = ClearTabIcons(tabs) || changed;
            continue;
        }
        for (int i = 0; i < tabs->GetTabsNum(); ++i)
            if (auto* child = dynamic_cast<CMDIChildWnd*>(tabs->GetTabWnd(i)))
                changed = UpdateTabIcon(tabs, i, child) || changed;
    }
    if (changed)
    {
        for (CMFCTabCtrl* tabs : controls)
            tabs->RecalcLayout();
        AdjustLayout();
    }
}

bool CMDIClientAreaWnd::UpdateStripTabs()
{
    if (!m_bTabIsEnabled || !m_pTabStrip->GetSafeHwnd())
        return false;
    bool changed = !m_mdiTabParams.m_bTabIcons && ClearTabIcons(m_pTabStrip);
    std::vector<HWND> handles;
    for (CMDIChildWnd* child : GetMDIChildren())
        handles.push_back(child->GetSafeHwnd());
    FlagScope scope(m_bInActivation);
    for (HWND hWnd : handles)
    {
        // A child that went while the tabs were updated is passed over.
        auto* child = dynamic_cast<CMDIChildWnd*>(FromHandle(hWnd));
        if (!child)
            continue;
        const int tab = m_pTabStrip->GetTabFromHwnd(hWnd);
        const bool hidden = (child->GetStyle() & WS_VISIBLE) == 0;
        const CString label = child->GetFrameText();
        if (tab >= 0)
        {
            CString current;
            m_pTabStrip->GetTabLabel(tab, current);
            if (hidden)
            {
                m_pTabStrip->RemoveTab(tab);
                changed = true;
            }
            else
            {
                if (current != label)
                {
                    m_pTabStrip->SetTabLabel(tab, label);
                    changed = true;
                }
                changed = UpdateTabIcon(m_pTabStrip, tab, child) || changed;
            }
        }
        else if (!hidden && !child->m_bToBeDestroyed && child->CanShowOnMDITabs())
        {
            if (!m_standardRects.count(hWnd))
                SaveStandardRects();
            m_pTabStrip->AddTab(child, label.GetString());
            UpdateTabIcon(m_pTabStrip, m_pTabStrip->GetTabsNum() - 1, child);
            m_pTabStrip->SetActiveTab(m_pTabStrip->GetTabsNum() - 1);
            changed = true;
        }
    }
    for (int i = m_pTabStrip->GetTabsNum() - 1; i >= 0; --i)
        if (!IsWindow(m_pTabStrip->GetTabHwnd(i)))
        {
            m_pTabStrip->RemoveTab(i);
            changed = true;
        }
    return changed;
}

void CMDIClientAreaWnd::UpdateMDITabbedGroups(BOOL)
{
    bool changed = false;
    if (!m_mdiTabParams.m_bTabIcons)
        for (CMFCTabCtrl* group : m_lstTabbedGroups)
            changed = ClearTabIcons(group) || changed;
    std::vector<HWND> handles;
    for (CMDIChildWnd* child : GetMDIChildren())
        handles.push_back(child->GetSafeHwnd());
    FlagScope scope(m_bInActivation);
    for (HWND hWnd : handles)
    {
        auto* child = dynamic_cast<CMDIChildWnd*>(FromHandle(hWnd));
        if (!child)
            continue;
        child->ModifyStyle(WS_SYSMENU | WS_MAXIMIZEBOX, 0);
        const bool hidden = (child->GetStyle() & WS_VISIBLE) == 0;
        const CString label = child->GetFrameText();
        if (CMFCTabCtrl* group = FindTabGroup(hWnd))
        {
            const int tab = group->GetTabFromHwnd(hWnd);
            CString current;
            group->GetTabLabel(tab, current);
            if (hidden)
            {
                group->RemoveTab(tab);
                SetChildGroup(child, nullptr);
                if (group->GetTabsNum() == 0)
                    RemoveTabGroup(group);
                changed = true;
            }
            else
            {
                if (current != label)
                {
                    group->SetTabLabel(tab, label);
                    changed = true;
                }
                changed = UpdateTabIcon(group, tab, child) || changed;
            }
            continue;
        }
        if (hidden || child->m_bToBeDestroyed || !child->CanShowOnMDITabs())
            continue;
        // The active group: the active window's, else the one last active (a window
        // being made is active before it has a group), else the first.
        CMFCTabCtrl* target = FindTabGroup(m_hWndActive);
        if (!target && std::find(m_lstTabbedGroups.begin(), m_lstTabbedGroups.end(), m_pLastActiveGroup) !=
                           m_lstTabbedGroups.end())
            target = m_pLastActiveGroup;
        if (!target && !m_lstTabbedGroups.empty())
            target = m_lstTabbedGroups.front();
        if (!target)
        {
            target = CreateTabGroup(nullptr);
            if (!target)
                continue;
            m_lstTabbedGroups.push_back(target);
            NormaliseGroupExtents();
        }
        if (!m_standardRects.count(hWnd))
            SaveStandardRects();
        const int at = std::clamp(NewTabIndex(target), 0, target->GetTabsNum());
        target->InsertTab(child, label.GetString(), at);
        UpdateTabIcon(target, at, child);
        SetChildGroup(child, target);
        if (hWnd == m_hWndActive)
            target->SetActiveTab(at);
        changed = true;
    }
    for (CMFCTabCtrl* group : std::list<CMFCTabCtrl*>(m_lstTabbedGroups))
    {
        for (int i = group->GetTabsNum() - 1; i >= 0; --i)
            if (!IsWindow(group->GetTabHwnd(i)))
            {
                group->RemoveTab(i);
                changed = true;
            }
        if (group->GetTabsNum() == 0 && m_lstTabbedGroups.size() > 1)
            RemoveTabGroup(group);
    }
    if (changed)
        AdjustLayout();
}

void CMDIClientAreaWnd::RemoveTabGroup(CMFCTabCtrl* tabWnd)
{
    auto at = std::find(m_lstTabbedGroups.begin(), m_lstTabbedGroups.end(), tabWnd);
    if (at == m_lstTabbedGroups.end())
        return;
    if (m_pDragGroup == tabWnd || (at != m_lstTabbedGroups.begin() && m_pDragGroup == *std::prev(at)))
    {
        m_pDragGroup = nullptr;
        GetWidget()->releaseMouse();
    }
    // Its room goes to the group before it, or after it for the first one.
    const int extent = m_groupExtents[tabWnd];
    auto neighbour = at == m_lstTabbedGroups.begin() ? std::next(at) : std::prev(at);
    if (neighbour != m_lstTabbedGroups.end())
        m_groupExtents[*neighbour] += extent;
    m_groupExtents.erase(tabWnd);
    m_lstTabbedGroups.erase(at);
    tabWnd->RemoveAllTabs();
    tabWnd->ShowWindow(SW_HIDE);
    m_lstRemovedTabbedGroups.push_back(tabWnd);
    if (m_lstTabbedGroups.size() < 2)
        m_groupAlignment = GROUP_NO_ALIGN;
}

void CMDIClientAreaWnd::NormaliseGroupExtents()
{
    if (m_lstTabbedGroups.empty())
        return;
    CRect client;
    GetClientRect(client);
    const int total = std::max(0, m_groupAlignment == GROUP_HORZ_ALIGN ? client.Height() : client.Width());
    long long sum = 0;
    for (CMFCTabCtrl* group : m_lstTabbedGroups)
    {
        if (!m_groupExtents.count(group))
            m_groupExtents[group] = total / static_cast<int>(m_lstTabbedGroups.size());
        m_groupExtents[group] = std::max(0, m_groupExtents[group]);
        sum += m_groupExtents[group];
    }
    if (sum == total)
        return;
    // A new size of the client keeps each group's share.
    int given = 0;
    for (CMFCTabCtrl* group : m_lstTabbedGroups)
    {
        const int extent = sum > 0 ? static_cast<int>(m_groupExtents[group] * total / sum)
                                   : total / static_cast<int>(m_lstTabbedGroups.size());
        m_groupExtents[group] = extent;
        given += extent;
    }
    m_groupExtents[m_lstTabbedGroups.back()] += total - given;
}

void CMDIClientAreaWnd::AdjustMDIChildren(CMFCTabCtrl* tabWnd)
{
    if (!tabWnd || !tabWnd->GetSafeHwnd())
        return;
    CRect rect;
    tabWnd->GetWindowRect(rect);
    ScreenToClient(rect);
    // The tabs row is the control; the windows take the room on its other side (all of
    // the group's when the row lies in the band outside the client rectangle).
    const CRect& group = m_bIsMDITabbedGroup ? m_groupRects[tabWnd] : m_stripArea;
    CRect area = group;
    if (tabWnd->GetLocation() == CMFCTabCtrl::LOCATION_TOP)
        area.top = std::clamp(rect.bottom, group.top, group.bottom);
    else
        area.bottom = std::clamp(rect.top, group.top, group.bottom);
    // A window's client area fills the area, its frame outside it, as a maximised
    // window's does.
    for (int i = 0; i < tabWnd->GetTabsNum(); ++i)
        if (CWnd* child = tabWnd->GetTabWnd(i); child && !IsParked(child))
        {
            const QMargins frame = platform::NonClientInsets(child->GetWidget());
            child->MoveWindow(CRect(area.left - frame.left(), area.top - frame.top(), area.right + frame.right(),
                                    area.bottom + frame.bottom()));
        }
    if (CWnd* active = tabWnd->GetActiveWnd())
        active->GetWidget()->raise();
    // The row of tabs stays above the frames reaching into it.
    tabWnd->GetWidget()->raise();
}

void CMDIClientAreaWnd::AdjustLayout()
{
    if (!GetSafeHwnd())
        return;
    UpdateTabBand();
    CRect client;
    GetClientRect(client);
    const QMargins band = platform::NonClientInsets(GetWidget());
    // A row of tabs of an area along the band stands in it; others inside their area.
    auto placeTabs = [&band, &client](CMFCTabCtrl* tabs, const CRect& area)
    {
        const bool top = tabs->GetLocation() == CMFCTabCtrl::LOCATION_TOP;
        const int inBand = top ? (area.top == client.top ? band.top() : 0)
                               : (area.bottom == client.bottom ? band.bottom() : 0);
        const int height = inBand > 0 ? inBand : std::min(tabs->GetTabsHeight(), area.Height());
        if (inBand > 0)
            tabs->MoveWindow(area.left, top ? area.top - height : area.bottom, area.Width(), height);
        else if (top)
            tabs->MoveWindow(area.left, area.top, area.Width(), height);
        else
            tabs->MoveWindow(area.left, area.bottom - height, area.Width(), height);
    };
    if (m_bIsMDITabbedGroup)
    {
        NormaliseGroupExtents();
        const bool vertical = m_groupAlignment != GROUP_HORZ_ALIGN;
        int position = vertical ? client.left : client.top;
        size_t index = 0;
        for (CMFCTabCtrl* group : m_lstTabbedGroups)
        {
            const int extent = m_groupExtents[group];
            CRect rect = vertical ? CRect(position, client.top, position + extent, client.bottom)
                                  : CRect(client.left, position, client.right, position + extent);
            position += extent;
            // Groups but the last leave a margin for the edge between them.
            if (++index < m_lstTabbedGroups.size())
                (vertical ? rect.right : rect.bottom) -= m_nResizeMargin;
            m_groupRects[group] = rect;
            placeTabs(group, rect);
            AdjustMDIChildren(group);
        }
        if (CMDIChildWnd* active = GetActiveChild())
            active->GetWidget()->raise();
        return;
    }
    if (m_bTabIsEnabled)
    {
        m_stripArea = client;
        placeTabs(m_pTabStrip, client);
        AdjustMDIChildren(m_pTabStrip);
        return;
    }
    CMDIClientWnd::AdjustLayout();
}

void CMDIClientAreaWnd::OnChildShownOrHidden(CMDIChildWnd*)
{
    if (m_bTabIsEnabled || m_bIsMDITabbedGroup)
        UpdateTabs(FALSE);
}

void CMDIClientAreaWnd::OnChildCreated(CMDIChildWnd* child)
{
    CMDIClientWnd::OnChildCreated(child);
    UpdateTabs(TRUE);
}

void CMDIClientAreaWnd::OnChildDestroying(CMDIChildWnd* child)
{
    if (!child)
        return;
    const HWND hWnd = child->GetSafeHwnd();
    const bool wasActive = hWnd == m_hWndActive;
    CMDIChildWnd* toActivate = nullptr;
    {
        FlagScope scope(m_bInActivation);
        if (CMFCTabCtrl* group = FindTabGroup(hWnd))
        {
            const bool activeGroup = wasActive;
            group->RemoveTab(group->GetTabFromHwnd(hWnd));
            SetChildGroup(child, nullptr);
            if (group->GetTabsNum() > 0)
            {
                if (activeGroup)
                    toActivate = dynamic_cast<CMDIChildWnd*>(group->GetActiveWnd());
            }
            else if (m_lstTabbedGroups.size() > 1)
            {
                // The next group (the first after the last) takes the activation.
                auto at = std::find(m_lstTabbedGroups.begin(), m_lstTabbedGroups.end(), group);
                auto next = std::next(at) == m_lstTabbedGroups.end() ? m_lstTabbedGroups.begin() : std::next(at);
                if (activeGroup)
                {
                    CMFCTabCtrl* nextGroup = *next;
                    const int tab = nextGroup->GetActiveTab() >= 0 ? nextGroup->GetActiveTab() : 0;
                    toActivate = dynamic_cast<CMDIChildWnd*>(nextGroup->GetTabWnd(tab));
                }
                RemoveTabGroup(group);
            }
        }
        if (const int tab = m_pTabStrip->GetTabFromHwnd(hWnd); tab >= 0)
        {
            m_pTabStrip->RemoveTab(tab);
            if (wasActive)
                toActivate = dynamic_cast<CMDIChildWnd*>(m_pTabStrip->GetActiveWnd());
        }
    }
    m_standardRects.erase(hWnd);
    if (wasActive && toActivate && toActivate != child)
    {
        m_restoreRects.erase(hWnd);
        m_hWndActive = nullptr;
        ActivateChild(toActivate);
    }
    else
        CMDIClientWnd::OnChildDestroying(child);
    AdjustLayout();
}

void CMDIClientAreaWnd::ActivateChild(CMDIChildWnd* child)
{
    CMDIClientWnd::ActivateChild(child);
    if (CMFCTabCtrl* group = child ? FindTabGroup(child->GetSafeHwnd()) : nullptr)
        m_pLastActiveGroup = group;
    if (!child || m_bInActivation)
        return;
    FlagScope scope(m_bInActivation);
    const HWND hWnd = child->GetSafeHwnd();
    if (m_bIsMDITabbedGroup)
    {
        if (CMFCTabCtrl* group = FindTabGroup(hWnd))
            group->SetActiveTab(group->GetTabFromHwnd(hWnd));
    }
    else if (m_bTabIsEnabled)
        m_pTabStrip->SetActiveTab(m_pTabStrip->GetTabFromHwnd(hWnd));
}

CMDIChildWnd* CMDIClientAreaWnd::NextChild(CMDIChildWnd* from, BOOL previous) const
{
    if (!m_bTabIsEnabled && !m_bIsMDITabbedGroup)
        return CMDIClientWnd::NextChild(from, previous);
    // Across the strip or the groups, in tab order, with wrap-around.
    const std::vector<CMDIChildWnd*> order = GetChildrenInTabOrder();
    if (order.empty())
        return nullptr;
    auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end())
        return order.front();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t index = at - order.begin();
    return order[static_cast<size_t>(previous ? (index + count - 1) % count : (index + 1) % count)];
}

void CMDIClientAreaWnd::SetActiveTab(HWND child)
{
    if (auto* window = dynamic_cast<CMDIChildWnd*>(FromHandle(child)))
        ActivateChild(window);
}

void CMDIClientAreaWnd::MDITabNewGroup(BOOL vertical)
{
    MDITabNewGroup(vertical, -1);
}

CRect CMDIClientAreaWnd::GetGroupRect(CMFCTabCtrl* tabWnd) const
{
    const auto found = m_groupRects.find(tabWnd);
    return found == m_groupRects.end() ? CRect(0, 0, 0, 0) : found->second;
}

void CMDIClientAreaWnd::MDITabNewGroup(BOOL vertical, int newExtent)
{
    CMDIChildWnd* active = GetActiveChild();
    CMFCTabCtrl* group = active ? FindTabGroup(active->GetSafeHwnd()) : nullptr;
    if (!m_bIsMDITabbedGroup || !group || group->GetTabsNum() < 2)
        return;
    // An alignment already set decides the direction.
    if (m_groupAlignment == GROUP_NO_ALIGN)
    {
        m_groupAlignment = vertical ? GROUP_VERT_ALIGN : GROUP_HORZ_ALIGN;
        // A lone group spans the client along the new direction.
        CRect client;
        GetClientRect(client);
        m_groupExtents[group] = vertical ? client.Width() : client.Height();
    }
    CMFCTabCtrl* created = CreateTabGroup(nullptr);
    if (!created)
        return;
    auto at = std::find(m_lstTabbedGroups.begin(), m_lstTabbedGroups.end(), group);
    m_lstTabbedGroups.insert(std::next(at), created);
    const CRect rect = m_groupRects[group];
    const int extent = m_groupAlignment == GROUP_VERT_ALIGN ? rect.Width() : rect.Height();
    const int total = m_groupExtents[group];
    m_groupExtents[created] = newExtent >= 0 ? std::min(newExtent, total) : (extent + (total - extent)) / 2;
    m_groupExtents[group] = total - m_groupExtents[created];
    {
        FlagScope scope(m_bInActivation);
        group->RemoveTab(group->GetTabFromHwnd(active->GetSafeHwnd()));
        created->AddTab(active, active->GetFrameText().GetString());
        UpdateTabIcon(created, created->GetTabsNum() - 1, active);
        created->SetActiveTab(created->GetTabFromHwnd(active->GetSafeHwnd()));
        SetChildGroup(active, created);
    }
    AdjustLayout();
    active->GetWidget()->raise();
}

void CMDIClientAreaWnd::MDITabMoveToNextGroup(BOOL next)
{
    CMDIChildWnd* active = GetActiveChild();
    CMFCTabCtrl* group = active ? FindTabGroup(active->GetSafeHwnd()) : nullptr;
    if (!m_bIsMDITabbedGroup || !group)
        return;
    auto at = std::find(m_lstTabbedGroups.begin(), m_lstTabbedGroups.end(), group);
    if (next ? std::next(at) == m_lstTabbedGroups.end() : at == m_lstTabbedGroups.begin())
        return;
    CMFCTabCtrl* target = next ? *std::next(at) : *std::prev(at);
    {
        FlagScope scope(m_bInActivation);
        group->RemoveTab(group->GetTabFromHwnd(active->GetSafeHwnd()));
        target->AddTab(active, active->GetFrameText().GetString());
        UpdateTabIcon(target, target->GetTabsNum() - 1, active);
        target->SetActiveTab(target->GetTabFromHwnd(active->GetSafeHwnd()));
        SetChildGroup(active, target);
        if (group->GetTabsNum() == 0)
            RemoveTabGroup(group);
    }
    AdjustLayout();
    active->GetWidget()->raise();
}

DWORD CMDIClientAreaWnd::GetMDITabsContextMenuAllowedItems() const
{
    CMFCTabCtrl* group = FindTabGroup(m_hWndActive);
    if (!m_bIsMDITabbedGroup || !group)
        return 0;
    DWORD items = 0;
    if (group->GetTabsNum() > 1)
    {
        if (m_groupAlignment != GROUP_HORZ_ALIGN)
            items |= AFX_MDI_CREATE_VERT_GROUP;
        if (m_groupAlignment != GROUP_VERT_ALIGN)
            items |= AFX_MDI_CREATE_HORZ_GROUP;
    }
    auto at = std::find(m_lstTabbedGroups.begin(), m_lstTabbedGroups.end(), group);
    if (at != m_lstTabbedGroups.begin())
        items |= AFX_MDI_CAN_MOVE_PREV;
    if (std::next(at) != m_lstTabbedGroups.end())
        items |= AFX_MDI_CAN_MOVE_NEXT;
    return items;
}

CMFCTabCtrl* CMDIClientAreaWnd::GroupEdgeAt(CPoint point) const
{
    if (!m_bIsMDITabbedGroup || m_lstTabbedGroups.size() < 2)
        return nullptr;
    const bool vertical = m_groupAlignment != GROUP_HORZ_ALIGN;
    for (auto it = m_lstTabbedGroups.begin(); std::next(it) != m_lstTabbedGroups.end(); ++it)
    {
        const auto found = m_groupRects.find(*it);
        if (found == m_groupRects.end())
            continue;
        const CRect& rect = found->second;
        const int edge = vertical ? rect.right : rect.bottom;
        const int at = vertical ? point.x : point.y;
        if (at >= edge - m_nExtraResizeMargin && at < edge + m_nResizeMargin + m_nExtraResizeMargin)
            return *it;
    }
    return nullptr;
}

bool CMDIClientAreaWnd::OnEdgeMouse(UINT message, CPoint point)
{
    const bool vertical = m_groupAlignment != GROUP_HORZ_ALIGN;
    const int at = vertical ? point.x : point.y;
    QWidget* widget = GetWidget();
    switch (message)
    {
    case WM_LBUTTONDOWN:
        m_pDragGroup = GroupEdgeAt(point);
        if (!m_pDragGroup)
            return false;
        m_nDragPosition = at;
        SetCapture();
        return true;
    case WM_MOUSEMOVE:
    {
        if (!m_pDragGroup)
        {
            if (GroupEdgeAt(point))
                widget->setCursor(vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
            else
                widget->unsetCursor();
            return false;
        }
        auto next = std::next(std::find(m_lstTabbedGroups.begin(), m_lstTabbedGroups.end(), m_pDragGroup));
        if (next == m_lstTabbedGroups.end())
            return true;
        int& before = m_groupExtents[m_pDragGroup];
        int& after = m_groupExtents[*next];
        const int shared = before + after;
        const int moved = std::clamp(before + at - m_nDragPosition, std::min(kMinGroupExtent, shared / 2),
                                     shared - std::min(kMinGroupExtent, shared / 2));
        m_nDragPosition += moved - before;
        before = moved;
        after = shared - moved;
        AdjustLayout();
        return true;
    }
    case WM_LBUTTONUP:
        if (!m_pDragGroup)
            return false;
        m_pDragGroup = nullptr;
        widget->releaseMouse();
        return true;
    default:
        return false;
    }
}

LRESULT CMDIClientAreaWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (m_bIsMDITabbedGroup &&
            OnEdgeMouse(message, CPoint(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)))))
            return 0;
        break;
    case AFX_WM_UPDATE_MDI_TABS:
        UpdateTabs(FALSE);
        return 0;
    case WM_MDIREFRESHMENU:
    {
        const LRESULT result = CMDIClientWnd::WindowProc(message, wParam, lParam);
        RefreshWindowMenu();
        return result;
    }
    case AFX_WM_CHANGE_ACTIVE_TAB:
        if (!m_bInActivation)
            if (auto* tabs = reinterpret_cast<CMFCTabCtrl*>(lParam))
                if (auto* child = dynamic_cast<CMDIChildWnd*>(tabs->GetTabWnd(static_cast<int>(wParam))))
                    ActivateChild(child);
        return 0;
    case WM_CONTEXTMENU:
    {
        CWnd* from = FromHandle(reinterpret_cast<HWND>(wParam));
        const bool fromTabs =
            from && (from == m_pTabStrip ||
                     std::find(m_lstTabbedGroups.begin(), m_lstTabbedGroups.end(), from) != m_lstTabbedGroups.end());
        if (fromTabs)
        {
            auto* tabs = static_cast<CMFCTabCtrl*>(from);
            CPoint point(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)));
            CPoint local = point;
            tabs->ScreenToClient(&local);
            // The tab under the click becomes the active one first.
            if (const int tab = tabs->GetTabFromPoint(local); tab >= 0)
                tabs->SetActiveTab(tab);
            if (auto* frame = dynamic_cast<CMDIFrameWndEx*>(GetParent()))
                frame->OnShowMDITabContextMenu(point, GetMDITabsContextMenuAllowedItems(), FALSE);
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return CMDIClientWnd::WindowProc(message, wParam, lParam);
}
