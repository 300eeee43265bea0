#pragma once
// The extended MDI client area: the MDI children in one of three modes, standard MDI
// windows, one tab strip (every child fills the area below the strip, the active one on
// top) or tab groups (tab controls side by side, vertical or horizontal, each over the
// stack of its children). Each child's standard rectangle is kept while it is tabbed and
// given back when the mode returns to standard. A child parked at (-32000, -32000) is
// left there and keeps its tab. The row of tabs along the client's edge (the strip's, or
// the tabs of the groups touching that edge) lies outside the client rectangle: client
// coordinates start beside it. A tabbed window's client area fills its tab area, its
// frame outside, as a maximised window's.
#include "CMDIClientWnd.h"
#include "CMDITabInfo.h"

#include <list>
#include <memory>

class CMDIChildWndEx;

enum MDITabGroupAlignment
{
    GROUP_NO_ALIGN = 0,
    GROUP_VERT_ALIGN = 1,
    GROUP_HORZ_ALIGN = 2
};

// Allowed items of the tab context menu.
constexpr DWORD AFX_MDI_CREATE_VERT_GROUP = 0x01;
constexpr DWORD AFX_MDI_CREATE_HORZ_GROUP = 0x02;
constexpr DWORD AFX_MDI_CAN_MOVE_PREV = 0x04;
constexpr DWORD AFX_MDI_CAN_MOVE_NEXT = 0x08;

constexpr int kParkedPosition = -32000;

class CMDIClientAreaWnd : public CMDIClientWnd
{
    DECLARE_DYNAMIC(CMDIClientAreaWnd)
public:
    CMDIClientAreaWnd();
    ~CMDIClientAreaWnd() override;

    void EnableMDITabs(BOOL enable, const CMDITabInfo& params);
    void EnableMDITabbedGroups(BOOL enable, const CMDITabInfo& params);
    void EnableMDITabsLastActiveActivation(BOOL enable = TRUE);
    BOOL IsMDITabbedGroup() const { return m_bIsMDITabbedGroup; }
    BOOL AreMDITabs() const { return m_bTabIsEnabled; }
    const CMDITabInfo& GetMDITabParams() const { return m_mdiTabParams; }
    CMFCTabCtrl& GetMDITabs() { return *m_pTabStrip; }
    const std::list<CMFCTabCtrl*>& GetMDITabGroups() const { return m_lstTabbedGroups; }
    MDITabGroupAlignment GetGroupAlignment() const { return m_groupAlignment; }

    // Brings the tabs in line with the children: labels, new and hidden children.
    virtual void UpdateTabs(BOOL makeActiveTabVisible = FALSE);
    virtual void UpdateMDITabbedGroups(BOOL makeActiveTabVisible);
    void SetActiveTab(HWND child);
    void MDITabMoveToNextGroup(BOOL next = TRUE);
    void MDITabNewGroup(BOOL vertical = TRUE);
    // The same with the new group's extent along the alignment given (-1: half of the
    // active group's); the active window moves into it.
    void MDITabNewGroup(BOOL vertical, int newExtent);
    // Where the group lies now, client coordinates; empty for no group.
    CRect GetGroupRect(CMFCTabCtrl* tabWnd) const;
    // Creates a group of the given rectangle's share (client coordinates) after the
    // active one; the group of a null control is made or reused.
    virtual CMFCTabCtrl* CreateTabGroup(CMFCTabCtrl* tabWnd);
    virtual void ApplyParams(CMFCTabCtrl* tabWnd);
    virtual void AdjustMDIChildren(CMFCTabCtrl* tabWnd);
    void RemoveTabGroup(CMFCTabCtrl* tabWnd);
    // The group holding the child's tab, null for none.
    CMFCTabCtrl* FindTabGroup(HWND child) const;
    // The items of the tab context menu for the group (AFX_MDI_* bits).
    DWORD GetMDITabsContextMenuAllowedItems() const;
    // The children, once each, in the order their tabs show (strip, then group by group);
    // in standard mode, creation order. Children without a tab follow.
    std::vector<CMDIChildWnd*> GetChildrenInTabOrder() const;
    // Every tab's icon read again from its window (none with tab icons off).
    void UpdateMDITabbedBarsIcons();
    // Tab updates wait while the lock is set.
    void SetDisableUpdateTabs(BOOL disable) { m_bDisableUpdateTabs = disable; }
    BOOL IsDisableUpdateTabs() const { return m_bDisableUpdateTabs; }

    // The saved state: the tab parameters; strip enabled, tab groups on, strip visible,
    // group alignment and the two margins; then the strip's windows, or the groups (each
    // its extent and windows), or the open windows; a window is its document name, an
    // object flag (and the serializable object its GetDocumentName gave), its standard
    // rectangle, an active flag and its id. Loading reads all of it first (a short stream
    // changes nothing), closes the windows, makes each window again through the frame's
    // CreateDocumentWindow with its name and object (deleted after) and restores the mode.
    virtual void Serialize(CArchive& archive);

    void AdjustLayout() override;
    void OnChildCreated(CMDIChildWnd* child) override;
    void OnChildDestroying(CMDIChildWnd* child) override;
    // The tabs follow a child's show or hide at once.
    void OnChildShownOrHidden(CMDIChildWnd* child) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_nResizeMargin = 2;
    int m_nExtraResizeMargin = 0;
    // The narrowest a group gets by dragging the edge beside it.
    static constexpr int kMinGroupExtent = 40;
    // The group whose far edge lies at the client point (the margin after it, widened
    // by m_nExtraResizeMargin on both sides), null for none.
    CMFCTabCtrl* GroupEdgeAt(CPoint point) const;

protected:
    // The frame's Window pop-up, found again in the menu its bar shows (WM_MDIREFRESHMENU).
    void RefreshWindowMenu();
    void PreSubclassWindow() override;
    void ActivateChild(CMDIChildWnd* child) override;
    CMDIChildWnd* NextChild(CMDIChildWnd* from, BOOL previous) const override;
    // The strip the mode uses: its own one by default; a subclass hands in its own.
    void SetTabStrip(CMFCTabCtrl* strip) { m_pTabStrip = strip; }
    // A new control for a tab group, and whether a removed one may serve again.
    virtual std::unique_ptr<CMFCTabCtrl> MakeTabGroupCtrl() { return std::make_unique<CMFCTabCtrl>(); }
    virtual bool CanReuseTabGroup(CMFCTabCtrl* tabWnd) const { return tabWnd->GetSafeHwnd() != nullptr; }
    // Where a window joining the group gets its tab: at the end.
    virtual int NewTabIndex(CMFCTabCtrl* group) const { return group->GetTabsNum(); }
    // The strip's pass of UpdateTabs: true when a tab came, went or changed.
    bool UpdateStripTabs();
    // The tab shows the child's frame icon, each icon once in the control's images; true
    // when the tab's icon changed. With tab icons off the images and their map are
    // emptied instead (true when there were some).
    bool UpdateTabIcon(CMFCTabCtrl* tabs, int tab, CMDIChildWnd* child);
    bool ClearTabIcons(CMFCTabCtrl* tabs);
    // Sets the band the row of tabs takes outside the client rectangle: the strip's or
    // the groups' tabs height on their side, none in standard mode.
    void UpdateTabBand();
    void SaveStandardRects();
    void RestoreStandardRects();
    void LeaveTabGroups();
    static bool IsParked(const CWnd* child);
    void SetChildGroup(CMDIChildWnd* child, CMFCTabCtrl* group);
    // Fits each group's share after a group came or went.
    void NormaliseGroupExtents();
    // A press on an edge between groups drags it: the two groups share their extents.
    bool OnEdgeMouse(UINT message, CPoint point);

    CMDITabInfo m_mdiTabParams;
    BOOL m_bTabIsEnabled = FALSE;
    BOOL m_bTabIsVisible = FALSE;
    BOOL m_bIsMDITabbedGroup = FALSE;
    BOOL m_bDisableUpdateTabs = FALSE;
    BOOL m_bLastActiveTab = FALSE;
    MDITabGroupAlignment m_groupAlignment = GROUP_NO_ALIGN;
    std::list<CMFCTabCtrl*> m_lstTabbedGroups;
    std::list<CMFCTabCtrl*> m_lstRemovedTabbedGroups;
    // The extent of each group along the alignment, in pixels.
    std::map<CMFCTabCtrl*, int> m_groupExtents;
    std::map<HWND, CRect> m_standardRects;
    // For each tab control, each icon's index in its images.
    std::map<CMFCTabCtrl*, std::map<HICON, int>> m_mapTabIcons;
    // Where each group and the strip's area lie, client coordinates.
    std::map<CMFCTabCtrl*, CRect> m_groupRects;
    CRect m_stripArea;
    bool m_bInActivation = false;
    // The group of the window activated last, while it is one of the groups.
    CMFCTabCtrl* m_pLastActiveGroup = nullptr;
    // The edge being dragged: the group before it and where the drag is now.
    CMFCTabCtrl* m_pDragGroup = nullptr;
    int m_nDragPosition = 0;

private:
    CMFCTabCtrl m_wndTab;
    CMFCTabCtrl* m_pTabStrip = &m_wndTab;
    std::vector<std::unique_ptr<CMFCTabCtrl>> m_ownedGroups;
};
