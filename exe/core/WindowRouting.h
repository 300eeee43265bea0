#pragma once
// Window references and routing: turning a remembered (object, handle) pair back into
// a usable window, finding the main frame that owns a window, and showing texts in
// the error line of a window or the message bar of its frame from any thread.
#include "CString.h"
#include "VantrelWindow.h"
#include "WindowHelpers.h"

#include <atomic>

class CMainFrameLink;
class CMenu;
class CWnd;
class CWinAppEx;

// Set by the remote-command queue while it runs a file transfer; the main window's
// message bar is then left to the transfer.
extern std::atomic<bool> g_bRemoteTransferRunning;

// The application object when it is a CWinAppEx, else null.
CWinAppEx* GetApp();
// On the user-interface thread the live window of the handle, whatever the pointer
// says; on another thread, with permission, the pointer while its own handle is
// still that window; else null.
IVantrelWindow* GetValidWnd(IVantrelWindow* object, HWND hWnd, BOOL allowOtherThread);
// The main frame that owns the window, else the main application window, else null.
CMainFrameLink* GetOwningMainFrame(IVantrelWindow* window);
HWND GetOwningMainFrameHwnd(IVantrelWindow* window);
CString GetWindowSystemName(IVantrelWindow* window);
// Shows the text in the window's error line or its frame's message bar, or asks an
// MB_YESNO question there; 1 when nothing could be shown. Off the user-interface
// thread a text is handed to the main window by a queued call and a question blocks
// the caller until it is answered (No when the main window goes meanwhile).
int MsgBox(IVantrelWindow* window, const CString& text, UINT type, const CString& caption = CString(), int kind = 0,
           int value = 0, BOOL flag = TRUE);
// MsgBox for a message that has no owner window of its own: the main application window
// shows it (a box without a window would be shown nowhere).
int MsgBoxAppWnd(const CString& text, UINT type, const CString& caption = CString());
// The icon of that id from the resource library: 16 × 16 and shared, or with the flag at
// the system's standard size; null when the library has none.
HICON LoadSmallIcon(UINT nIconId, BOOL bStandardSize = FALSE);
// "Ready", or the GDI limit warning, in the message line of the window's frame.
void ShowReadyMessage(IVantrelWindow* window);
void HideTabPreviews();
// Closes the class library's popup menu when one is open.
void CloseActivePopupMenu();
// Shows the popup menu at the screen point for the owner with the arrow cursor (an
// open popup is closed first) and returns the chosen command, 0 for none; with the send
// flag the command also goes to the owner as WM_COMMAND. A call while its menu is open
// returns 0 at once: context menus do not nest.
UINT TrackContextMenuCommand(CMenu* menu, CWnd* owner, int x, int y, BOOL sendCommand, BOOL rightAlign);
// Sends a context menu's chosen command (0: none) to its owner; a bookmark of the menu's
// bookmarks submenu (23000-24999) opens through the frame instead, which handles those.
void SendContextMenuCommand(CWnd* owner, CMainFrameLink* frame, UINT command);
// The same through the context-menu manager with the arrow cursor: the chosen command
// goes to the owner, a "Hide" item (33414) reads "&Hide\tAlt+Click"; TRUE when the menu
// was shown.
BOOL TrackContextMenu(CMenu* menu, CWnd* owner, int x, int y, BOOL ownMessage, BOOL rightAlign);
// One level of the application's counted wait cursor, only on the user-interface thread
// and while the window exists (TRUE when a level began); ending more often than
// beginning is harmless.
BOOL BeginWaitCursorOnUIThread(IVantrelWindow* window);
void EndWaitCursorOnUIThread(IVantrelWindow* window);
// A level around a scope; the level it began ends with it.
class CWaitCursorOnUIThread
{
public:
    explicit CWaitCursorOnUIThread(IVantrelWindow* window) : m_bBegun(BeginWaitCursorOnUIThread(window) != FALSE) {}
    ~CWaitCursorOnUIThread();
    CWaitCursorOnUIThread(const CWaitCursorOnUIThread&) = delete;
    CWaitCursorOnUIThread& operator=(const CWaitCursorOnUIThread&) = delete;

private:
    bool m_bBegun;
};
// WM_SETREDRAW off or on for the window, only on the user-interface thread.
void SuspendRedraw(CWnd* window);
void ResumeRedraw(CWnd* window);
// EnableMenuItem by command, MF_ENABLED or MF_GRAYED, when the handle is a live menu.
void EnableMenuItemIfMenu(HMENU menu, UINT id, BOOL enable);
// The same on the menu's first submenu when it has one, else on the menu; the previous
// state, 0 without a menu.
UINT EnableContextMenuItem(CMenu* menu, UINT id, BOOL enable);
// Copies every item of the source into the target: separators, popups to any depth,
// texts, ids, and the grey and check states.
void CopyMenu(HMENU source, HMENU target);
// An entry of the system list as the system combo boxes show it: "SYS1 - V7R5M0" is
// cut to "SYS1" unless the release is wanted; an entry that begins with " - V" stays.
CString SystemComboBoxEntry(const CString& entry, BOOL keepRelease);
// The busy refusal of a command: "Interface already in use." directly followed by
// the handler's "Class::Method", in the window's own error line and in the log at
// level ERROR.
void ReportInterfaceInUse(IVantrelWindow* window, const char* sourceFile, int sourceLine, const char* function);
