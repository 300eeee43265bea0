#pragma once
// The feature pack's tab control: a row of tabs (top or bottom) over a window area.
// Each tab is a record naming a window; the records live in a list that a subclass may
// replace with its own (TabRecords). Tabs are laid out, hit-tested and drawn by the
// control (through the visual manager); a click activates a tab and tells the parent
// (AFX_WM_CHANGING_ACTIVE_TAB may refuse, AFX_WM_CHANGE_ACTIVE_TAB follows). With
// m_bHideInactiveWindow the tab windows are its children: the active one fills the
// window area and the others are hidden; without it (MDI tabs) the windows stay where
// their owner keeps them.
//
// In the scrolled styles a row too narrow for its tabs shows two scroll buttons at its
// right end and the tabs from the first visible one; activating a tab scrolls it into
// view. Tabs show their icon (the tab's own, else its image of the control's image list)
// before the label. A tooltip names the tab under the mouse when its label does not
// show whole (or always, for a tab that asks); with custom tooltips the parent gives the
// text (AFX_WM_ON_GET_TAB_TOOLTIP).
#include "CArchive.h"
#include "CImageList.h"
#include "CWnd.h"

#include <functional>
#include <vector>

class CMFCTabInfo : public CObject
{
public:
    // The tab's own icon goes with its record.
    ~CMFCTabInfo() override;
    CString m_strText;
    UINT m_uiIcon = static_cast<UINT>(-1);
    HICON m_hIcon = nullptr;
    BOOL m_bIconOnly = FALSE;
    CWnd* m_pWnd = nullptr;
    HWND m_hWnd = nullptr;
    CRect m_rect;
    int m_nFullWidth = 0;
    BOOL m_bIsListView = FALSE;
    COLORREF m_clrText = static_cast<COLORREF>(-1);
    COLORREF m_clrBack = static_cast<COLORREF>(-1);
    BOOL m_bVisible = TRUE;
    BOOL m_bIsDetachable = TRUE;
    BOOL m_bAlwaysShowToolTip = FALSE;
    DWORD_PTR m_dwData = 0;
    int m_iTabID = -1;
};

// A tab record as a saved state gives it back.
struct CMFCRestoredTabInfo
{
    CString m_strText;
    BOOL m_bVisible = TRUE;
    int m_nControlBarID = 0;
    BOOL m_bDetachable = TRUE;
    COLORREF m_clrText = static_cast<COLORREF>(-1);
    COLORREF m_clrBack = static_cast<COLORREF>(-1);
    bool operator==(const CMFCRestoredTabInfo&) const = default;
};

class CEdit;
class CMFCTabCtrl;
class CToolTipCtrl;

// To the tab control's parent when a tab is renamed in place: wParam the tab, lParam the
// new label (const char*); nonzero refuses the name.
constexpr UINT AFX_WM_ON_RENAME_TAB = 0xC107;

// What AFX_WM_ON_GET_TAB_TOOLTIP asks the parent: the text of the tab's tip.
struct CMFCTabToolTipInfo
{
    CString m_strText;
    CMFCTabCtrl* m_pTabWnd = nullptr;
    int m_nTabIndex = -1;
};

class CMFCTabCtrl : public CWnd
{
    DECLARE_DYNCREATE(CMFCTabCtrl)
public:
    enum Style
    {
        STYLE_3D = 0,
        STYLE_FLAT = 1,
        STYLE_FLAT_SHARED_HORZ_SCROLL = 2,
        STYLE_3D_SCROLLED = 3,
        STYLE_3D_ONENOTE = 4,
        STYLE_3D_VS2005 = 5,
        STYLE_3D_ROUNDED = 6,
        STYLE_3D_ROUNDED_SCROLL = 7
    };
    enum Location
    {
        LOCATION_BOTTOM = 0,
        LOCATION_TOP = 1
    };

    CMFCTabCtrl() = default;
    ~CMFCTabCtrl() override;
    CString GetWindowClassName() const override { return "Afx:TabWnd"; }

    virtual BOOL Create(Style style, const RECT& rect, CWnd* parent, UINT id, Location location = LOCATION_BOTTOM,
                        BOOL closeButton = FALSE);

    // Tabs. Indexes outside the tabs answer FALSE, -1 or null.
    void AddTab(CWnd* wnd, const char* label, UINT imageId = static_cast<UINT>(-1), BOOL detachable = TRUE);
    void InsertTab(CWnd* wnd, const char* label, int insertAt, UINT imageId = static_cast<UINT>(-1),
                   BOOL detachable = TRUE);
    virtual BOOL RemoveTab(int tab, BOOL recalcLayout = TRUE);
    void RemoveAllTabs();
    int GetTabsNum() const { return static_cast<int>(TabRecords().size()); }
    // The widest a tab gets; 0 leaves tabs at their labels' widths.
    void SetTabMaxWidth(int width) { m_nTabMaxWidth = width > 0 ? width : 0; }
    int GetTabMaxWidth() const { return m_nTabMaxWidth; }
    int GetVisibleTabsNum() const;
    int GetActiveTab() const { return m_iActiveTab; }
    virtual BOOL SetActiveTab(int tab);

    // Renaming a tab in place: a box over the tab holding its label. Enter, or the focus
    // leaving the box, takes the text (OnRenameTab may change or refuse it, and so may the
    // parent, answering AFX_WM_ON_RENAME_TAB with nonzero); Esc keeps the label.
    void EnableInPlaceEdit(BOOL enable) { m_bIsInPlaceEdit = enable; }
    BOOL IsInPlaceEdit() const { return m_bIsInPlaceEdit; }
    virtual BOOL StartRenameTab(int tab);
    virtual BOOL OnRenameTab(int, CString&) { return TRUE; }
    // The box while a rename runs, else null.
    CEdit* GetInPlaceEdit() const { return m_pInPlaceEdit; }
    void EndRenameTab(BOOL apply);
    CWnd* GetTabWnd(int tab) const;
    HWND GetTabHwnd(int tab) const;
    CWnd* GetActiveWnd() const { return GetTabWnd(m_iActiveTab); }
    int GetTabFromHwnd(HWND hWnd) const;
    // Whether the tab's pane may leave the tabs to float; FALSE for no tab.
    BOOL EnableTabDetach(int tab, BOOL enable);
    BOOL IsTabDetachable(int tab) const;
    int GetTabByID(int id) const;
    int GetTabID(int tab) const;
    BOOL GetTabLabel(int tab, CString& label) const;
    BOOL SetTabLabel(int tab, const CString& label);
    UINT GetTabIcon(int tab) const;
    BOOL SetTabIcon(int tab, UINT icon);
    // The tab's own icon, drawn instead of its image; the control destroys it.
    BOOL SetTabHicon(int tab, HICON icon);
    HICON GetTabHicon(int tab) const;
    // The images of the tabs: a strip of cells cx wide from the resource bitmap (pixels
    // of the transparent colour see through), or a copy of an image list's images.
    BOOL SetImageList(UINT bitmapId, int cx = 15, COLORREF transparent = RGB(255, 0, 255));
    BOOL SetImageList(const CImageList& images);
    const CImageList* GetImageList() const { return m_images.GetSafeHandle() ? &m_images : nullptr; }
    // The icon as one more image (a list of 16 × 16 cells is made when there is none);
    // its index, -1 when it cannot be added.
    int AddIcon(HICON icon);
    // No images: every tab's image index goes back to none.
    void RemoveAllImages();
    // The cell size of the images, (0, 0) without.
    CSize GetImageSize() const;
    // Draws the tab's icon or image with its top left at the point; FALSE for none.
    BOOL DrawTabImage(CDC* dc, int tab, CPoint point) const;

    // Scrolling of the tab row.
    BOOL IsScrollStyle() const;
    BOOL HasScrollButtons() const { return m_bScrollButtons; }
    // The left (FALSE) or right scroll button, client coordinates; empty without buttons.
    CRect GetScrollButtonRect(BOOL right) const { return right ? m_rectScrollRight : m_rectScrollLeft; }
    int GetFirstVisibleTab() const { return m_iFirstVisibleTab; }
    // Scrolls by whole tabs (negative: left); FALSE when it cannot move.
    BOOL ScrollTabs(int tabs);
    void EnsureVisible(int tab);

    // The documents menu: a button at the row's right end opening a menu of the visible
    // tabs (the active one checked); choosing one activates it.
    void EnableTabDocumentsMenu(BOOL enable = TRUE);
    BOOL IsTabDocumentsMenu() const { return m_bTabDocumentsMenu; }
    // The menu button, client coordinates; empty without it.
    CRect GetTabDocumentsMenuButtonRect() const { return m_rectTabsMenu; }
    // Shows the menu with its top left at the screen point and activates the chosen tab.
    virtual void OnShowTabDocumentsMenu(CPoint point);
    // The menu's command of the first tab; each next tab has the next one.
    static constexpr UINT kFirstTabMenuCommand = 1;

    // Tooltips of the tabs.
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }
    void EnableCustomToolTips(BOOL enable = TRUE) { m_bCustomToolTips = enable; }
    // The tip of the tab: the label when it does not show whole or the tab always shows
    // its tip, the parent's text with custom tooltips; FALSE for no tip.
    virtual BOOL GetTabToolTipText(int tab, CString& text);
    // A hidden active tab gives way to the next visible tab (else the one before); a tab shown
    // while no visible tab is active becomes the active one.
    BOOL ShowTab(int tab, BOOL show = TRUE, BOOL recalcLayout = TRUE, BOOL activate = FALSE);
    BOOL IsTabVisible(int tab) const;
    BOOL MoveTab(int source, int dest);
    BOOL SwapTabs(int first, int second);
    BOOL GetTabRect(int tab, CRect& rect) const;
    // The tab at the client point, -1 for none.
    int GetTabFromPoint(const CPoint& point) const;
    virtual COLORREF GetTabBkColor(int tab) const;
    BOOL SetTabBkColor(int tab, COLORREF color = static_cast<COLORREF>(-1));
    virtual COLORREF GetTabTextColor(int tab) const;
    BOOL SetTabTextColor(int tab, COLORREF color = static_cast<COLORREF>(-1));
    void EnableAutoColor(BOOL enable = TRUE) { m_bIsAutoColor = enable; }
    BOOL IsAutoColor() const { return m_bIsAutoColor; }
    void EnableActivateLastActive(BOOL enable = TRUE) { m_bActivateLastActiveTab = enable; }
    BOOL IsActivateLastActive() const { return m_bActivateLastActiveTab; }
    // A right click activates the tab under it before the context menu.
    void EnableActivateOnRightClick(BOOL enable = TRUE) { m_bActivateTabOnRightClick = enable; }
    BOOL IsActivateOnRightClick() const { return m_bActivateTabOnRightClick; }
    // With one visible tab (or none) the row takes no room.
    void HideSingleTab(BOOL hide = TRUE);
    BOOL IsHideSingleTab() const { return m_bHideSingleTab; }
    BOOL IsTabRowHidden() const { return m_bHideSingleTab && GetVisibleTabsNum() <= 1; }
    // The border kept around the window area (not on the side of a row of tabs).
    void SetTabBorderSize(int size);
    int GetTabBorderSize() const { return m_nTabBorderSize; }
    // Tabs too wide for the row together share it instead of running past its end
    // (styles without scroll buttons).
    void EnableTabWrapping(BOOL enable = TRUE);
    BOOL IsTabWrapping() const { return m_bEnableWrapping; }
    BOOL IsActiveTabCloseButton() const { return m_bActiveTabCloseButton; }
    void EnableActiveTabCloseButton(BOOL enable = TRUE) { m_bActiveTabCloseButton = enable; }
    CRect GetTabCloseButtonRect() const { return m_rectCloseButton; }
    BOOL IsFlatTab() const { return m_style == STYLE_FLAT || m_style == STYLE_FLAT_SHARED_HORZ_SCROLL; }
    BOOL IsOneNoteStyle() const { return m_style == STYLE_3D_ONENOTE; }
    BOOL IsVS2005Style() const { return m_style == STYLE_3D_VS2005; }
    BOOL IsLeftRightRounded() const { return m_style == STYLE_3D_ROUNDED || m_style == STYLE_3D_ROUNDED_SCROLL; }
    Style GetStyleKind() const { return m_style; }

    // Geometry: the tab row and the window area, client coordinates.
    Location GetLocation() const { return m_location; }
    void SetLocation(Location location);
    virtual int GetTabsHeight() const;
    void GetTabArea(CRect& top, CRect& bottom) const;
    void GetWndArea(CRect& rect) const;
    virtual void RecalcLayout();

    // Saved state: the count, per tab label, visible, window id, detachable, text and
    // background colours; the active tab; the location (read and ignored).
    virtual void Serialize(CArchive& archive);
    const std::vector<CMFCRestoredTabInfo>& GetRestoredTabs() const { return m_arRestoredTabs; }
    int GetRestoredActiveTab() const { return m_nRestoredActiveTabID; }

    // Tears the tabs down (CleanUp): windows of the tabs go too with m_bAutoDestroyWindow.
    virtual void CleanUp();

    BOOL m_bHideInactiveWindow = FALSE;
    BOOL m_bAutoDestroyWindow = FALSE;
    BOOL m_bActiveTabBold = FALSE;
    int m_nTabMaxWidth = 0;

    void OnPaint();
    void OnSize(UINT type, int cx, int cy);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnDestroy();

protected:
    DECLARE_MESSAGE_MAP()
    QWidget* CreateWidget(QWidget* parent) override;
    // The list of tab records, in tab order; a subclass that keeps its own returns it.
    virtual std::vector<CMFCTabInfo*>& TabRecords() { return m_arTabs; }
    const std::vector<CMFCTabInfo*>& TabRecords() const { return const_cast<CMFCTabCtrl*>(this)->TabRecords(); }
    virtual CMFCTabInfo* CreateTabInfo() { return new CMFCTabInfo; }
    // The width a tab's label asks for.
    virtual int MeasureTab(int tab) const;
    // Shows the active tab's window in the window area (m_bHideInactiveWindow).
    void ShowActiveWindow();
    CMFCTabInfo* Record(int tab) const;
    BOOL OnNeedTipText(UINT id, NMHDR* header, LRESULT* result);
    void DrawScrollButtons(CDC* dc);
    // Lays the visible tabs out from the first visible one; the right end of the last.
    int LayoutTabs(const CRect& row, int right);
    // The first tab whose record matches, -1 for none.
    int FindTab(const std::function<bool(const CMFCTabInfo&)>& matches) const;
    // Deletes every record (their windows too when asked) and forgets the active tab.
    void DeleteRecords(bool destroyWindows);

    Style m_style = STYLE_3D;
    Location m_location = LOCATION_BOTTOM;
    int m_iActiveTab = -1;
    int m_nNextTabID = 0;
    BOOL m_bIsAutoColor = FALSE;
    BOOL m_bIsInPlaceEdit = FALSE;
    CEdit* m_pInPlaceEdit = nullptr;
    int m_iRenamedTab = -1;
    BOOL m_bActivateLastActiveTab = FALSE;
    BOOL m_bActiveTabCloseButton = FALSE;
    BOOL m_bActivateTabOnRightClick = FALSE;
    BOOL m_bHideSingleTab = FALSE;
    BOOL m_bEnableWrapping = FALSE;
    int m_nTabBorderSize = 0;
    CRect m_rectCloseButton;
    // The ids of the tabs in the order they were active, latest last.
    std::vector<int> m_activationHistory;
    std::vector<CMFCRestoredTabInfo> m_arRestoredTabs;
    int m_nRestoredActiveTabID = -1;

    CImageList m_images;
    BOOL m_bScrollButtons = FALSE;
    int m_iFirstVisibleTab = 0;
    CRect m_rectScrollLeft;
    CRect m_rectScrollRight;
    BOOL m_bTabDocumentsMenu = FALSE;
    CRect m_rectTabsMenu;
    CToolTipCtrl* m_pToolTip = nullptr;
    BOOL m_bCustomToolTips = FALSE;
    CString m_strTipText;
    QByteArray m_strTipBytes;

private:
    std::vector<CMFCTabInfo*> m_arTabs;
};
