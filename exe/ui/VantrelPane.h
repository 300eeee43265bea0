#pragma once
// The docking pane base of the frames' find, active-jobs, alternate-views and filter
// panes: a layer pane with the resizer, a default height of its own (the frames' pane
// height setting overwrites it) and a flag that says its initialisation is complete.
#include "CDockablePane.h"
#include "CEdit.h"
#include "VantrelResizer.h"

#include <functional>
#include <initializer_list>
#include <vector>

// One control of a pane laid out in rows: its template's left and right edges in dialog
// units, its row (from 1) below the message line, and for a label that it stays on the
// line of the control after it when the row wraps.
struct PaneControlPlace
{
    int id;
    int left;
    int right;
    int row;
    bool withNext = false;
};

// One tooltip of a pane and the controls that show it.
struct PaneToolTip
{
    std::initializer_list<int> ids;
    const char* text;
};

class CVantrelTabbedPane;
class CView;

class CVantrelPane : public CDockablePane, public CVantrelResizer
{
    DECLARE_DYNCREATE(CVantrelPane)
public:
    CVantrelPane();
    // Until the pane is ready it paints nothing and the mouse passes through it. MarkReady
    // sets the flag, except for a pane that readies only once its InitPane has run; it
    // answers whether the pane is one of those.
    BOOL MarkReady();
    BOOL IsPaneReady() const { return m_bPaneReady; }
    int HitTest(CPoint point, BOOL detectCaption = FALSE) override;

    // The tabbed container made for the pane gets, the first time, the control-bar style
    // 0x46 (0x47 while panes may float) and the pane's font.
    CDockablePane* AttachToTabWnd(CDockablePane* target, AFX_DOCK_METHOD method, BOOL setActive = TRUE,
                                  CDockablePane** tabbedPane = nullptr) override;
    // The container that takes the pane's place when another pane joins it: of
    // m_pTabbedPaneClass, with an empty caption and m_dwTabbedPaneStyle; the first one the
    // pane makes gets the control-bar style 0x46 (0x47 while panes may float) and the
    // pane's font. The pane remembers it.
    CTabbedPane* CreateTabbedPane() override;
    // An auto-hidden pane's slide ends where its strip says: moving, when its leading edge
    // reaches the strip's edge (out) or goes back behind it (in); stretching, when its
    // extent reaches its full size (out) or falls below a pixel (in). It ends at once for a
    // pane that is not auto-hidden on a strip.
    BOOL CheckStopSlideCondition(BOOL slideOut) override;
    CTabbedPane* GetTabbedPane() const;
    void SetTabbedPane(CTabbedPane* container);
    DWORD GetTabbedPaneStyle() const { return m_dwTabbedPaneStyle; }
    int GetDefaultHeight() const { return m_nDefaultHeight; }
    void SetDefaultHeight(int height) { m_nDefaultHeight = height; }
    BOOL IsInitComplete() const { return m_bInitComplete; }
    void SetInitComplete(BOOL complete) { m_bInitComplete = complete; }
    // The borders kept around the pane's content.
    void SetBorders(const CRect& borders) { m_rectBorders = borders; }
    CRect GetBorders() const { return m_rectBorders; }

    // The edit commands act on the pane's own edit box that has the focus; the bookmark
    // command saves the pane's bookmark under its caption.
    void OnEditCopy();
    void OnEditPaste();
    void OnEditSelectAll();
    void OnCopyBookmark();
    // The pane's controls as text and HTML on the clipboard, written without thousands
    // separators.
    void OnCopyWindow();
    // The pane's picture on the clipboard.
    void OnCopyScreen();
    // A bookmark of the context menu's bookmarks submenu (23000 + its place in the list)
    // opens through the main window's filter pane; other ids do nothing.
    void OnOpenBookmark(UINT id);
    // The pane's context menu; 0: none.
    virtual UINT GetContextMenuId() const;
    // F9: the list of the active page of the sheet in the frame's active window, shown whole.
    void OnViewFullList();
    // The main frame the pane docks in; null while it floats on its own.
    CMainFrameLink* GetOwningMainFrame() const;

    // The pane's window in the parent with the controls of the dialog template, laid out by
    // the resizer; message 1126 then runs InitPane. FALSE without the template or window.
    BOOL CreateFromTemplate(UINT templateId, const CString& title, CWnd* parent, BOOL gripper, UINT id, DWORD style);

    // What the derived panes fill in: the bookmark text with its description (empty: no
    // bookmark), the pane's main action, the deferred initialisation that message 1126
    // runs once the controls exist, and the settings a search saves first.
    virtual CString GetBookmark(CString& description);
    virtual void OnSearch() {}
    // The base makes the pane's tab in its container fixed: it does not float out.
    virtual BOOL InitPane();
    // A pane with a system box fills it again from the system cache; others have none.
    virtual void ReloadSystems() {}
    virtual BOOL SaveChanges() { return TRUE; }
    // The focus came to the pane or to one of its edit or combo boxes: the view active in the
    // frame the pane docks in (in a child frame of an MDI frame), null when none.
    virtual void OnActiveViewChanged(CView* /*view*/) {}

    // The text the main window's status bar shows while the mouse is over the pane and no
    // control with a tooltip is under it.
    void SetStatusText(const CString& text) { m_strStatusText = text; }
    const CString& GetStatusText() const { return m_strStatusText; }
    // The status bar's text for the pane's window or control the mouse entered: the
    // control's tooltip, else the pane's status text.
    void ShowStatusFor(CWnd* control);

    // The busy state of the pane's guarded handlers (CBusyGuard<CVantrelPane>); the pane's
    // update handlers see each change at once, not only at the frame's next idle update.
    BOOL IsBusy() const { return m_bBusy; }
    void SetBusy(BOOL busy, BOOL);
    // TRUE, with "Interface already in use." and the handler's name in the message line
    // and the log, while the pane is busy; TRUE without a word while it has no window.
    bool RefuseWhenBusy(const char* handler) { return RefuseWhenBusy(handler, false); }
    // The same while alsoBusy holds (a statement of the pane's target runs).
    bool RefuseWhenBusy(const char* handler, bool alsoBusy);

    // Places the controls in rows across the pane; with messageRow the message line takes
    // a first row of its own. The rows wrap to the pane's width, now and at every size change.
    void PlaceControlRows(const PaneControlPlace* places, size_t count, bool messageRow, BOOL firstPass);
    // Each tip on each of its controls.
    void AddToolTips(std::initializer_list<PaneToolTip> tips);
    // Wraps the placed rows again to the pane's width and the controls now shown; a docked
    // pane then grows, or shrinks back, by the height its added lines need.
    void WrapControlRows();

    // The window that shows the pane's search results and the view inside it, each used
    // only while its handle still names it.
    void SetResultsFrame(CWnd* frame, CWnd* view);
    CWnd* GetResultsFrame() const;
    CWnd* GetResultsView() const;

    // The pane's messages go to the message bar of the frame it docks in (the main window
    // when it floats); with message bars for panes on, those below progress go to the
    // pane's own line instead.
    // A text equal to the one last shown is not shown again until the line is cleared (a
    // click in the pane, its context menu).
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    BOOL ResetMessageBar() override;

    // The frame's keys (HandleFrameKey); Enter in the edit part of one of the pane's combo
    // boxes runs the search; Ctrl with A, C, V, X or Z acts on the pane's edit box or combo
    // box that has the focus.
    BOOL PreTranslateMessage(MSG* message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPaneInit(WPARAM, LPARAM);
    LRESULT OnPaneFit(WPARAM, LPARAM);
    void OnSize(UINT type, int cx, int cy);

protected:
    DECLARE_MESSAGE_MAP()
    // The link of a bookmark the pane's bookmarks menu opens, as the pane opens it.
    virtual CString BookmarkLinkToOpen(const CString& link) const { return link; }
    // The panes that set their ready flag only after their own InitPane (the active-jobs pane).
    virtual bool ReadiesAfterInitPane() const;
    // The data and alternate-views panes keep the message line's row when message bars are off.
    virtual bool KeepsMessageRow() const;
    // Without message bars the controls move up over the message line's row, at start.
    void HideMessageRow();
    void OnContextMenu(CWnd* window, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnUpdateCopyWindow(CCmdUI* cmdUI);

private:
    // A child edit box's EN_SETFOCUS or combo box's CBN_SETFOCUS.
    bool IsControlFocusNotice(WPARAM wParam, LPARAM lParam) const;
    CView* FrameActiveView() const;
    // The pane's own edit box with the focus, or null.
    CEdit* FocusedEdit() const;
    // Ctrl and a letter on the pane's registered control with the focus; TRUE when handled.
    BOOL HandleControlKey(UINT key);
    // The frame's keys in the pane: Ctrl with plus or minus sizes the program's fonts (and
    // goes on); F3 and Shift+F3 the find pane's next and previous match, F9 the full list,
    // F11 full screen, F12 the merge of the tab groups. TRUE when handled.
    BOOL HandleFrameKey(UINT key);
    // The text in the pane's message line (shown, or hidden when empty) while message bars
    // for panes are on; false when the pane has no line, the bars are off or it is a question.
    bool ShowInMessageLine(const CString& text, UINT type);
    // Lets the mouse through the pane while it is not ready.
    void ApplyMouseTransparency();

    BOOL m_bPaneReady = FALSE;
    CString m_strStatusText;
    DWORD m_dwTabbedPaneStyle = 0;
    CTabbedPane* m_pTabbedPane = nullptr;
    HWND m_hTabbedPane = nullptr;
    BOOL m_bTabbedPaneStyled = FALSE;
    const CRuntimeClass* m_pTabbedPaneClass = nullptr;
    CString m_strShownError;

    BOOL m_bBusy = FALSE;
    CWnd* m_pResultsFrame = nullptr;
    HWND m_hResultsFrame = nullptr;
    CWnd* m_pResultsView = nullptr;
    HWND m_hResultsView = nullptr;

    std::vector<PaneControlPlace> m_vecRowPlaces;
    // The height the pane's docked extent has grown by for its wrapped lines.
    int m_nWrapExtent = 0;

    int m_nDefaultHeight = 200;
    BOOL m_bInitComplete = FALSE;
    CRect m_rectBorders;
};

// Posted by a pane to itself once its controls exist; answered with InitPane.
inline constexpr UINT WM_VANTREL_PANE_INIT = 1126;
// Posted by a pane to itself when its wrapped rows need another height: wParam the height
// its docked extent should have grown by. Posted, as a size change comes inside the
// frame's own layout.
inline constexpr UINT WM_VANTREL_PANE_FIT = WM_USER + 109;

// The main frame's first visible docking pane when the keyboard focus is on it or on one
// of its own controls, else null: such a pane takes the edit commands before a list.
class CMainFrameLink;
CVantrelPane* GetFocusedFirstPane(CMainFrameLink* frame);
// The frame's first docking pane whose window is visible, or null.
class CFrameWnd;
CDockablePane* FirstVisibleDockingPane(CFrameWnd& frame);

// The floating-allowed bit of a pane's control-bar style: without it the user cannot
// float the pane.
constexpr DWORD kPaneStyleFloat = 0x0001;
DWORD GetPaneControlBarStyle(const CDockablePane& pane);
// Panes float only while the Float, Grippers and PaneMsgBar preferences are all on.
bool PanesMayFloat();
// Opens a bookmark entry's link (and its seventh text) through the main window's filter
// pane; set by the search panes' installation.
using PaneBookmarkOpener = std::function<void(const CString& link, const CString& title)>;
PaneBookmarkOpener& GetPaneBookmarkOpener();
void SetPaneControlBarStyle(CDockablePane& pane, DWORD style);
