#pragma once
// A docking pane: a bar the frame lays along one of its edges (its extent across that
// edge is the pane's own, never below its minimum size), with an optional caption that
// holds its text, a pin (auto-hide) and a close button. The close button asks the owner
// first (AFX_WM_ON_PRESS_CLOSE_BUTTON; TRUE: the owner handled it) and otherwise hides
// the pane: a pane is never destroyed by its close button. A pane can float in a frame
// of its own (CPaneFrameWnd), join another pane's tabbed container, or fold to an edge
// strip (auto-hide) from which a click slides it over the client area.
#include "CControlBar.h"

class CPaneFrameWnd;
class CTabbedPane;
class CFrameWnd;

constexpr DWORD AFX_DEFAULT_DOCKING_PANE_STYLE = 0;
constexpr DWORD AFX_CBRS_CLOSE = 0x0004;
constexpr DWORD AFX_CBRS_AUTOHIDE = 0x0010;

enum AFX_DOCK_METHOD
{
    DM_UNKNOWN,
    DM_MOUSE,
    DM_DBL_CLICK,
    DM_SHOW,
    DM_RECT,
    DM_STANDARD
};

class CDockablePane : public CControlBar
{
    DECLARE_DYNCREATE(CDockablePane)
public:
    CString GetWindowClassName() const override { return "Afx:Pane"; }
    virtual BOOL Create(const char* caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id, DWORD style,
                        DWORD tabbedStyle = 0, DWORD controlBarStyle = AFX_CBRS_CLOSE | AFX_CBRS_AUTOHIDE);
    // The pane's own update handlers enable its controls, as a dialog bar's do; a control
    // without one keeps its state.
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;

    // Caption on or off.
    void EnableGripper(BOOL enable);
    BOOL HasGripper() const { return m_bHasGripper; }
    int GetCaptionHeight() const { return m_bHasGripper ? m_nCaptionHeight : 0; }
    // The part below the caption, client coordinates.
    void GetPaneClientRect(CRect& rect) const;
    CRect GetCloseButtonRect() const;
    CRect GetPinButtonRect() const;
    // What lies at the screen point: HTNOWHERE outside the pane, HTCLOSE and HTMAXBUTTON
    // on the close and pin buttons, HTCAPTION on the rest of the caption (when asked to
    // tell it), HTCLIENT elsewhere. The pane's clicks act on its answer.
    virtual int HitTest(CPoint point, BOOL detectCaption = FALSE);

    void SetMinSize(const CSize& size) { m_sizeMin = size; }
    void GetMinSize(CSize& size) const { size = m_sizeMin; }
    // The docked width (left, right) or height (top, bottom).
    void SetDockExtent(int extent);
    int GetDockExtent() const { return m_nDockExtent; }

    virtual void ShowPane(BOOL show, BOOL delay, BOOL activate);
    virtual BOOL FloatPane(const CRect& rect, AFX_DOCK_METHOD method = DM_UNKNOWN, bool show = true);
    BOOL IsFloating() const { return m_bFloating; }
    // The frame the pane floats in; null while it is docked.
    CPaneFrameWnd* GetParentMiniFrame() const;
    // Docks the pane back to the frame's edge it had.
    virtual BOOL DockToFrameWindow(DWORD alignment);
    virtual void OnPressCloseButton();

    // Joins the target's tabbed container (made where the target is when it has none);
    // the container, null when it could not be made.
    virtual CDockablePane* AttachToTabWnd(CDockablePane* target, AFX_DOCK_METHOD method, BOOL setActive = TRUE,
                                          CDockablePane** tabbedPane = nullptr);
    CTabbedPane* GetParentTabbedPane() const { return m_pParentTabbed; }
    // The tabbed container that takes this pane's place when another pane joins it, made in
    // the pane's frame at the pane's rectangle with its extents; null when it cannot be made.
    virtual CTabbedPane* CreateTabbedPane();

    // Folding to a strip is refused where the frame's docking manager allows none; the
    // pin button shows only where it can.
    virtual void SetAutoHideMode(BOOL mode, DWORD alignment, void* currentBar = nullptr, BOOL useTimer = TRUE);
    BOOL IsAutoHideMode() const { return m_bAutoHide; }
    BOOL CanAutoHide() const;
    // Shown as the frame shows it: its tab, when it is one; always, when auto-hidden.
    BOOL IsPaneShown() const;
    // Slides an auto-hidden pane out over the client area, or back, in m_nSlideSteps
    // timer steps m_nSlideDefaultTimeOut milliseconds apart (at once for one step). A pane
    // slid out goes back once the mouse has left it for m_nTimeOutBeforeAutoHide
    // milliseconds (unless it comes back first).
    virtual void Slide(BOOL slideOut);
    BOOL IsSlidOut() const { return m_bSlidOut; }
    // Between the first and the last step of a slide.
    BOOL IsSliding() const { return m_nSlideStep > 0 ? TRUE : FALSE; }
    // Asked after every step of a slide (slideOut: the pane is sliding out); TRUE ends it:
    // a pane sliding out then takes its whole rectangle, one sliding in hides. The base
    // leaves the end to the steps.
    virtual BOOL CheckStopSlideCondition(BOOL slideOut);
    // The pane's rectangle when fully slid out, frame client coordinates.
    CRect GetSlideRect() const { return m_rectSlide; }
    // The class of the tabbed containers AttachToTabWnd makes (a CTabbedPane or a subclass).
    static const CRuntimeClass* m_pTabbedControlBarRTC;
    static int m_nTimeOutBeforeAutoHide;
    static int m_nSlideSteps;
    static int m_nSlideDefaultTimeOut;
    static constexpr UINT_PTR kSlideTimer = 0xEC10;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnSize(UINT type, int cx, int cy);

    BOOL m_bHasGripper = TRUE;
    int m_nCaptionHeight = 20;

protected:
    DECLARE_MESSAGE_MAP()
    friend class CTabbedPane;
    CFrameWnd* GetDockFrame() const;
    // An id no pane of the frame has (the saved docking state finds panes by id), from the
    // one after this pane's.
    UINT GetFreePaneId() const;
    // Lays the pane's own children out below the caption.
    virtual void AdjustPaneLayout() {}

    CSize m_sizeMin = CSize(20, 20);
    int m_nDockExtent = 200;
    BOOL m_bFloating = FALSE;
    BOOL m_bAutoHide = FALSE;
    BOOL m_bSlidOut = FALSE;
    DWORD m_dwControlBarStyle = AFX_CBRS_CLOSE | AFX_CBRS_AUTOHIDE;
    CTabbedPane* m_pParentTabbed = nullptr;
    HWND m_hWndDockFrame = nullptr;
    HWND m_hWndMiniFrame = nullptr;

private:
    // Starts watching the mouse leave the slid-out pane.
    void WatchSlideBack();
    // Moves the slide one step on; the last one shows the whole pane or hides it.
    void SlideStep();
    void StopSlide();
    // The pane's rectangle when fully out, and the steps of the slide in progress
    // (m_nSlideStep counts up from 1, 0 when none).
    CRect m_rectSlide;
    int m_nSlideStep = 0;
    bool m_bSlidingOut = false;
};
