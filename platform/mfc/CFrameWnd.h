#pragma once
// A frame window: a main-window frame whose bars take rows and columns off its edges
// (in creation order, CControlBar alignment) around one central client window (the
// first pane, AFX_IDW_PANE_FIRST, or the MDI client). It routes commands to the active
// view (which passes them on to its document) first, then to itself, then to the
// application.
#include "CCreateContext.h"
#include "CMenu.h"
#include "CWnd.h"

#include <QtCore/QByteArray>

class CControlBar;
class CDockingManager;
class CMFCAutoHideBar;
class CPaneDivider;
class CArchive;
class CView;
class CDocument;

// The id of a frame's first view.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
constexpr UINT AFX_IDW_PANE_LAST = 0xE9FF;
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;
    CString GetWindowClassName() const override { return "AfxFrameOrView"; }
    BOOL IsFrameWnd() const override { return TRUE; }
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    // Creates the frame with the menu, accelerators and icon of the resource id and the
    // title of its string; FALSE when the resource library has no menu of that id.
    virtual BOOL LoadFrame(UINT id, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                           CCreateContext* context = nullptr);
    // Makes the client: the context's view as the first pane; TRUE without one.
    virtual BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context);
    CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
    // Lays the visible bars along the edges and the client window in what is left; with
    // a docking manager, the manager lays the bars out and bounds the client.
    virtual void RecalcLayout(BOOL notify = TRUE);
    // Moves the visible bars to their edges; the rectangle they leave, client coordinates.
    CRect LayoutDockedBars();
    // The frame's docking manager once it is created; plain frames have none.
    virtual CDockingManager* GetDockingManager() const { return nullptr; }
    // The window that takes the central area: the first pane by default.
    virtual CWnd* GetLayoutClient() const;
    // The rectangle left for the client window after the bars, in client coordinates.
    CRect GetClientAreaRect() const { return m_rectClientArea; }
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    // The edges bars and panes dock to (the docking manager's too, when there is one).
    void EnableDocking(DWORD alignment);
    // The edges panes may auto-hide to: the docking manager's; FALSE without one, whose
    // panes auto-hide to any edge.
    BOOL EnableAutoHidePanes(DWORD alignment);
    BOOL CanAutoHidePane(DWORD alignment) const;
    // Docks the bar to its edge (the first one it allows that the frame allows too).
    void DockControlBar(CControlBar* bar, UINT dockBarId = 0);
    virtual void ActivateFrame(int showCommand = -1);

    // Docking panes: the frame's pane list in the order the panes were added.
    BOOL AddPane(CControlBar* pane, BOOL tail = TRUE);
    void RemovePaneFromDockManager(CControlBar* pane);
    const std::vector<CControlBar*>& GetPaneList() const { return m_panes; }
    // Docks the pane to the first edge both the pane and the frame allow (its own edge
    // when it names one).
    void DockPane(CControlBar* pane, UINT dockBarId = 0, LPCRECT rect = nullptr);
    void ShowPane(CControlBar* pane, BOOL show, BOOL delay, BOOL activate);
    // The strip of auto-hidden panes along the edge, made on demand.
    CMFCAutoHideBar* GetAutoHideBar(DWORD alignment, BOOL create);
    // The divider between a docked pane and the client, made by DockPane; null for none.
    CPaneDivider* GetPaneDivider(const CControlBar* pane) const;
    // The docking panes' state by window id: edge, docked extent, shown, floating (with
    // its rectangle), auto-hidden, and the tabbed container it is a tab of (its id and
    // the tab). Loading reads every record before it changes a pane (a short archive
    // changes nothing), skips ids no pane has, puts each pane in its container (made
    // again from the group's first pane when it is gone) and takes it out of others.
    void SaveDockingState(CArchive& archive) const;
    void LoadDockingState(CArchive& archive);

    CView* GetActiveView() const;
    void SetActiveView(CView* view, BOOL notify = TRUE);
    CDocument* GetActiveDocument() const;
    virtual void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
    // Frames are created on the heap and delete themselves with their window.
    void PostNcDestroy() override;

    void SetTitle(const char* title) { m_strTitle = title; }
    CString GetTitle() const { return m_strTitle; }
    HMENU GetDefaultMenu() const { return m_hMenuDefault; }

    // Runs the update handlers of the frame's toolbars and status bars; the frame's idle
    // timer calls it.
    virtual void OnIdleUpdateCmdUI();
    BOOL LoadAccelTable(UINT id);
    // A tooltip's TTN_NEEDTEXT for the control id the request names: the part of the id's
    // command string after its line break becomes the tip (empty without one). The
    // frame's toolbars ask it first for their buttons. TRUE: the request is answered.
    virtual BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    BOOL PreTranslateMessage(MSG* message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    static constexpr UINT_PTR kIdleUpdateTimer = 0xEF00;
    static constexpr UINT kIdleUpdatePeriod = 250;

    // Greys the menu items of commands without a handler (on by default).
    BOOL m_bAutoMenuEnable = TRUE;
    BOOL m_bDeleteWithWindow = FALSE;
    UINT m_nIDResource = 0;

    int OnCreate(LPCREATESTRUCT create);
    void OnSize(UINT type, int cx, int cy);

protected:
    DECLARE_MESSAGE_MAP()
    void OnWidgetCreated() override;
    // The bars the layout places, in creation order.
    virtual std::vector<CControlBar*> GetLayoutBars() const;
    HWND m_hViewActive = nullptr;
    HACCEL m_hAccelTable = nullptr;
    HMENU m_hMenuDefault = nullptr;
    CString m_strTitle;
    DWORD m_dwDockAlignment = 0;
    CRect m_rectClientArea;
    bool m_bInRecalcLayout = false;

private:
    std::unique_ptr<CMenu> m_pLoadedMenu;
    // The text the last tooltip request was given points here.
    QByteArray m_tipText;
    std::vector<CControlBar*> m_panes;
    std::vector<std::unique_ptr<CMFCAutoHideBar>> m_autoHideBars;
    std::vector<std::unique_ptr<CPaneDivider>> m_dividers;
};
