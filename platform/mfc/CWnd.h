#pragma once
// A window: a C++ object that owns a QWidget and receives its events as messages.
//
// Creation has two phases: the object exists before Create makes its widget and
// handle, and after DestroyWindow has taken them away again. The handle comes from
// the process-wide handle table (never reused), so PostMessage, SendMessage, timers
// and IsWindow work on it as on any registered window. Qt events reach WindowProc as
// WM_SIZE, WM_PAINT, mouse, key, focus, WM_CONTEXTMENU and WM_CLOSE; the message map
// dispatches them, and DefWindowProc lets the widget do its own handling. Closing a
// top-level widget (its close button, QWidget::close, QWindow::close) is WM_SYSCOMMAND
// SC_CLOSE, which DefWindowProc answers with WM_CLOSE; the window decides there whether
// it goes. GeneratedMessages.h lists every message the layer generates.
#include "CCmdTarget.h"
#include "CRect.h"
#include "CString.h"
#include "ControlMessages.h"
#include "MessageCore.h"
#include "WindowStyles.h"
#include "WindowWidget.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>

#include <functional>
#include <memory>
#include <vector>

class CDC;
class CFont;
class CMenu;
class CScrollBar;
class WindowScrollBars;
struct SCROLLINFO;
struct WINDOWPLACEMENT;
class QWidget;
class QObject;
class QEvent;

class CWnd : public CCmdTarget, public platform::IWindowTarget, public platform::IWidgetWindow
{
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;

    // Makes the widget and the handle. The class name picks nothing here: the object's
    // own class decides what widget it makes.
    virtual BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, void* context = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const RECT& rect,
                          CWnd* parent, UINT id, void* context = nullptr);
    // Sends WM_DESTROY and WM_NCDESTROY to the window and its children, frees the handle
    // and the widget, then calls PostNcDestroy.
    virtual BOOL DestroyWindow();

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }
    // The window object of a live handle on this thread, or null.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd) { return FromHandle(hWnd); }
    // The window whose widget is this one or its nearest ancestor with a window.
    static CWnd* FromWidget(const QWidget* widget);
    QWidget* GetWidget() const { return m_pWidget; }
    QWidget* WindowWidget() const override { return m_pWidget; }

    // Message processing.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Dispatches through the message map; FALSE when no entry handled the message.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Keys and mouse buttons before they reach the focused control: TRUE when handled.
    virtual BOOL PreTranslateMessage(MSG* message);
    // Runs PreTranslateMessage from the message's window up through its parents to stop
    // (inclusive); TRUE when one of them handled it.
    static BOOL WalkPreTranslateTree(HWND stop, MSG* message);
    // Called after the window is gone; windows that delete themselves do it here.
    virtual void PostNcDestroy() {}
    virtual BOOL PreCreateWindow(CREATESTRUCT&) { return TRUE; }
    virtual void PreSubclassWindow() {}
    // Takes over the handle and widget of a window that another object created (a
    // template's control); the other object is left without a window.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    // The messages the current handler was called for, for Default().
    LRESULT Default();
    const MSG* GetCurrentMessage() const { return &m_currentMsg; }

    // Hierarchy.
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* parent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner);
    CWnd* GetTopLevelParent() const;
    CWnd* GetParentFrame() const;
    CWnd* GetDlgItem(int id) const;
    void GetDlgItem(int id, HWND* hWnd) const;
    int GetDlgCtrlID() const { return static_cast<int>(m_nID); }
    int SetDlgCtrlID(int id);
    // Children in creation order; direct children only.
    std::vector<CWnd*> GetChildren() const;
    CWnd* GetWindow(UINT command) const;
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    // Runs the target's update handlers for the ids of the direct child controls and
    // enables or disables each control as its handler says; a control without a handler
    // is disabled only with disableIfNoHandler and no command handler either.
    void UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler);
    BOOL IsChild(const CWnd* window) const;

    // The window's small and big icons (WM_SETICON with ICON_SMALL or ICON_BIG): the
    // previous one is returned; the window does not own them.
    HICON SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const;

    // Text.
    void SetWindowText(const char* text);
    void SetWindowText(const CString& text) { SetWindowText(text.GetString()); }
    void GetWindowText(CString& text) const;
    int GetWindowText(LPSTR buffer, int maxCount) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, const char* text);
    void SetDlgItemText(int id, const CString& text) { SetDlgItemText(id, text.GetString()); }
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;

    // Geometry: client rectangles start at 0,0; window rectangles are in screen
    // coordinates; MoveWindow and SetWindowPos take the parent's client coordinates.
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPRECT rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // The show state and normal rectangle (WindowPlacement.h); FALSE for a wrong length or
    // no window. A top-level rectangle outside every monitor lands on the nearest one.
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);

    // State.
    BOOL ShowWindow(int command);
    // After ShowWindow turned WS_VISIBLE on or off.
    virtual void OnVisibleStyleChanged() {}
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    // Local files dropped on the window arrive as WM_DROPFILES (DropFiles.h).
    void DragAcceptFiles(BOOL accept = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    // The innermost window under the screen point, null over no window of the program.
    static CWnd* WindowFromPoint(POINT point);
    void SetForegroundWindow();
    void BringWindowToTop();
    CWnd* SetCapture();
    void SetRedraw(BOOL redraw = TRUE);
    BOOL GetRedraw() const;
    // The state of the window's horizontal or vertical scroll bar (OBJID_HSCROLL,
    // OBJID_VSCROLL): STATE_SYSTEM_INVISIBLE in rgstate[0] while it is not shown.
    BOOL GetScrollBarInfo(LONG idObject, PSCROLLBARINFO info) const;
    // The window's own scroll bars (SB_HORZ, SB_VERT; WindowScrollBars.h).
    BOOL SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int bar, SCROLLINFO* info, UINT mask = 0x17);
    int SetScrollPos(int bar, int position, BOOL redraw = TRUE);
    int GetScrollPos(int bar) const;
    void SetScrollRange(int bar, int minimum, int maximum, BOOL redraw = TRUE);
    void ShowScrollBar(UINT bar, BOOL show = TRUE);
    // Runs the action once the widget has done its own handling of the event in
    // progress, for handlers that act after the default processing; dropped when the
    // window is gone by then.
    void RunAfterWidget(std::function<void()> action);
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT update = nullptr, void* region = nullptr, UINT flags = RDW_INVALIDATE);

    // Style bits, kept with the window and applied to its widget by ApplyStyle.
    DWORD GetStyle() const { return m_dwStyle; }
    DWORD GetExStyle() const { return m_dwExStyle; }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

    // The Windows class name of the window ("Edit", "Button", "#32770", …).
    virtual CString GetWindowClassName() const { return "AfxWnd"; }
    // Frames route commands and grey the menu items of commands nobody handles.
    virtual BOOL IsFrameWnd() const { return FALSE; }
    // TRUE while the window is on its way out (being destroyed, a dialog past EndDialog):
    // a close asked for then does nothing.
    virtual BOOL IsEnding() const { return m_bDestroying ? TRUE : FALSE; }

    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const { return m_pFont; }
    HFONT GetFontHandle() const { return m_hFont; }

    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* callback);
    BOOL KillTimer(UINT_PTR id);

    CMenu* GetMenu() const { return m_pMenu; }
    BOOL SetMenu(CMenu* menu);

    // Sends the WM_CTLCOLOR* hook of the kind to the parent and applies the colours it
    // sets; the control classes call it before they are drawn. When the parent sets
    // none, the control's own reflected CtlColor decides.
    void ApplyControlColors(UINT kind);
    virtual HBRUSH CtlColor(CDC*, UINT) { return nullptr; }

    // Handlers with their default behaviour; derived classes map their own.
    int OnCreate(LPCREATESTRUCT) { return 0; }
    void OnDestroy() {}
    void OnNcDestroy() {}
    void OnClose();
    void OnSize(UINT, int, int) {}
    void OnMove(int, int) {}
    void OnPaint() { Default(); }
    BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
    void OnTimer(UINT_PTR) {}
    void OnShowWindow(BOOL, UINT) {}
    void OnSetFocus(CWnd*) { Default(); }
    void OnKillFocus(CWnd*) { Default(); }
    void OnContextMenu(CWnd*, CPoint) { Default(); }
    void OnLButtonDown(UINT, CPoint) { Default(); }
    void OnLButtonUp(UINT, CPoint) { Default(); }
    void OnLButtonDblClk(UINT, CPoint) { Default(); }
    void OnRButtonDown(UINT, CPoint) { Default(); }
    void OnRButtonUp(UINT, CPoint) { Default(); }
    void OnMouseMove(UINT, CPoint) { Default(); }
    BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
    void OnKeyDown(UINT, UINT, UINT) { Default(); }
    void OnKeyUp(UINT, UINT, UINT) { Default(); }
    void OnChar(UINT, UINT, UINT) { Default(); }
    HBRUSH OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
    void OnGetMinMaxInfo(MINMAXINFO*) {}
    void OnSysCommand(UINT, LPARAM) { Default(); }
    void OnHScroll(UINT, UINT, CWnd*) { Default(); }
    void OnVScroll(UINT, UINT, CWnd*) { Default(); }
    void OnSetFont(HFONT, BOOL) { Default(); }
    void OnActivate(UINT, CWnd*, BOOL) { Default(); }
    BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
    void OnMouseLeave() { Default(); }
    void OnEnterSizeMove() { Default(); }
    void OnExitSizeMove() { Default(); }
    void OnMenuSelect(UINT, UINT, HMENU) { Default(); }
    void OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
    void OnMeasureItem(int, LPMEASUREITEMSTRUCT) { Default(); }
    // A message the parent reflects to the control it is about (WM_DRAWITEM,
    // WM_MEASUREITEM); TRUE when the control answered it.
    virtual BOOL OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

    // Used by the event bridge: a Qt event of the widget as a message; TRUE when the
    // handler took it (DefWindowProc was not reached).
    BOOL DispatchWidgetMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr);
    // Sends a notification to the parent: WM_COMMAND with the code, or WM_NOTIFY.
    void NotifyParentCommand(WORD code);
    LRESULT NotifyParent(NMHDR& header);
    LRESULT NotifyParent(UINT code);

    // Makes a window of a widget that another control already made as part of itself
    // (the edit of an editable combo box): no WM_CREATE, the widget stays where it is.
    BOOL CreateOnWidget(QWidget* widget, UINT id, DWORD style);
    // Template controls and other windows the layer makes for their parent are deleted
    // with their window.
    void SetDeleteWithWindow(bool on) { m_bDeleteOnDestroy = on; }
    // The colour hook the control asks its parent for before it is drawn; none by default.
    static constexpr UINT kNoColorHook = 0xFFFFFFFF;
    virtual UINT ControlColorKind() const { return kNoColorHook; }
    // TRUE when the widget shows its own context menu (edits) once WM_CONTEXTMENU
    // reaches DefWindowProc; other child windows pass it to their parent.
    virtual bool WidgetHandlesContextMenu() const { return false; }
    // TRUE when Qt's own close of the widget goes through as Qt means it (a menu Qt closes
    // while the user moves between its submenus); other windows decide through SC_CLOSE.
    virtual bool WidgetClosesItself() const { return false; }
    // Nesting of message handling on this thread; widgets are deleted later while it is
    // above zero, since Qt may still be inside one of their events.
    static int DispatchDepth();
    // A top-level window asks WM_GETMINMAXINFO and keeps its track sizes as the widget's
    // minimum and maximum size (a minimum above the maximum raises the maximum).
    void UpdateTrackSizes();
    // WM_MOUSELEAVE is sent once the mouse next leaves the window (TrackMouseEvent).
    void TrackMouseLeave(bool on) { m_bTrackingLeave = on; }
    // TRUE between WM_ENTERSIZEMOVE and WM_EXITSIZEMOVE.
    BOOL IsInSizeMove() const { return m_bInSizeMove ? TRUE : FALSE; }
    // How long a size or move the program did not ask for lasts after its last step.
    static constexpr int kSizeMoveEndMs = 250;

    HWND m_hWnd = nullptr;

protected:
    DECLARE_MESSAGE_MAP()

    // The widget the class makes: a plain window here, the controls make theirs.
    virtual QWidget* CreateWidget(QWidget* parent);
    // Applies the style bits to the widget (visible, disabled; the controls add theirs).
    virtual void ApplyStyle();
    // The widget's text and the control's own text.
    virtual CString GetWidgetText() const;
    virtual void SetWidgetText(const CString& text);
    // The messages a control answers itself (EM_*, BM_*, …); FALSE when not one.
    virtual BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The control answered the current input message itself: its widget does not see it,
    // even though the handler went on to Default().
    void KeepFromWidget() { m_bDefaultReached = false; }
    // Connects a widget (the window's own or an inner one such as a viewport) to the
    // event bridge.
    void ConnectWidget(QWidget* widget);
    // Called once the handle and widget exist, before WM_CREATE.
    virtual void OnWidgetCreated() {}
    // Takes from the widget's rectangle what is not client area (a view's scroll bars).
    virtual void AdjustClientRect(RECT& rect) const;

    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    UINT m_nID = 0;

private:
    friend class WidgetEventBridge;
    void AttachWidget(QWidget* widget, HWND hWnd);
    void DetachWidget();
    void DestroyTree(bool deleteWidget);
    void WidgetDestroyed();

    // A WM_SIZE or WM_MOVE the program did not ask for starts a size/move loop.
    void NoteGeometryChange(bool move);
    bool IsProgramGeometry(bool move) const;

    QWidget* m_pWidget = nullptr;
    QObject* m_pBridge = nullptr;
    QObject* m_pSizeMoveTimer = nullptr;
    QRect m_rcProgramGeometry;
    bool m_bTrackingLeave = false;
    bool m_bInSizeMove = false;
    QMetaObject::Connection m_bridgeDestroyed;
    HWND m_hWndOwner = nullptr;
    CFont* m_pFont = nullptr;
    HFONT m_hFont = nullptr;
    HICON m_hIconSmall = nullptr;
    HICON m_hIconBig = nullptr;
    CMenu* m_pMenu = nullptr;
    MSG m_currentMsg;
    bool m_bDefaultReached = false;
    int m_nDispatchDepth = 0; // this object's messages under way
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true); // false once deleted
    bool m_bDestroying = false;
    bool m_bDeleteOnDestroy = false;
    bool m_bDeleteAfterDispatch = false; // replaced while one of its messages ran
    // Objects this one replaced by subclassing: a caller may still hold them, so they
    // live until this object's window or the object itself goes.
    std::vector<std::unique_ptr<CWnd>> m_replaced;
    void FreeReplaced();
    std::uint64_t m_nCreationOrder = 0;
    QPointer<WindowScrollBars> m_pScrollBars; // a child of the widget, made on first use
    WindowScrollBars* ScrollBars();
};

// The Windows class name of a window, truncated to fit; its length, 0 for no window.
int GetClassName(HWND hWnd, LPSTR className, int maxCount);
CString GetWindowClassName(HWND hWnd);
HWND GetParent(HWND hWnd);
HWND GetDlgItem(HWND hDlg, int id);
int GetDlgCtrlID(HWND hWnd);
BOOL ShowWindow(HWND hWnd, int command);
BOOL EnableWindow(HWND hWnd, BOOL enable);
BOOL IsWindowVisible(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);
BOOL DestroyWindow(HWND hWnd);
HWND GetFocus();
HWND SetFocus(HWND hWnd);
BOOL GetWindowRect(HWND hWnd, LPRECT rect);
BOOL GetClientRect(HWND hWnd, LPRECT rect);
LONG_PTR GetWindowLongPtr(HWND hWnd, int index);
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_ID = -12;
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

constexpr DWORD TME_LEAVE = 0x00000002;
constexpr DWORD TME_CANCEL = 0x80000000;
struct TRACKMOUSEEVENT
{
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    DWORD dwHoverTime = 0;
};
using LPTRACKMOUSEEVENT = TRACKMOUSEEVENT*;
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track);
// Gives back the mouse that a window's SetCapture holds.
BOOL ReleaseCapture();

// Installs the PreTranslateMessage chain (window, its parents, then the application)
// in the message core; every window creation makes sure it is in place.
void AfxInstallPreTranslateHook();
