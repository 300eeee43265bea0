#pragma once
// Every window message below WM_USER that the layer generates, with what makes it: a Qt
// event of the window's widget (through the event bridge) or a call of the layer that
// sends it itself. A message map entry for a message outside this list would never run.
#include "AfxMessages.h"
#include "ApplicationActivation.h"
#include "ControlMessages.h"
#include "NonClientMessages.h"
#include "WinMessages.h"

#include <iterator>

namespace platform
{
struct GeneratedMessage
{
    UINT message;
    const char* name;
    const char* source;
};

inline constexpr GeneratedMessage kGeneratedMessages[] = {
    {WM_CREATE, "WM_CREATE", "CWnd::CreateEx, before the widget is shown"},
    {WM_DESTROY, "WM_DESTROY", "CWnd::DestroyWindow, the window and then its owned windows and children"},
    {WM_NCDESTROY, "WM_NCDESTROY", "CWnd::DestroyWindow, last"},
    {WM_MOVE, "WM_MOVE", "QEvent::Move"},
    {WM_SIZE, "WM_SIZE", "QEvent::Resize"},
    {WM_ACTIVATE, "WM_ACTIVATE", "QEvent::WindowActivate, QEvent::WindowDeactivate, with the other window"},
    {WM_ACTIVATEAPP, "WM_ACTIVATEAPP",
     "QGuiApplication::applicationStateChanged into or out of the active state, to every top-level window"},
    {WM_SETFOCUS, "WM_SETFOCUS", "QEvent::FocusIn"},
    {WM_KILLFOCUS, "WM_KILLFOCUS", "QEvent::FocusOut"},
    {WM_ENABLE, "WM_ENABLE", "CWnd::EnableWindow"},
    {WM_SETREDRAW, "WM_SETREDRAW", "CWnd::SetRedraw"},
    {WM_SETTEXT, "WM_SETTEXT", "CWnd::SetWindowText"},
    {WM_GETTEXT, "WM_GETTEXT", "CWnd::GetWindowText"},
    {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH", "CWnd::GetWindowTextLength"},
    {WM_SETICON, "WM_SETICON", "CWnd::SetIcon"},
    {WM_GETICON, "WM_GETICON", "CWnd::GetIcon"},
    {STM_SETICON, "STM_SETICON", "CStatic::SetIcon"},
    {STM_GETICON, "STM_GETICON", "CStatic::GetIcon"},
    {STM_SETIMAGE, "STM_SETIMAGE", "CStatic::SetBitmap"},
    {STM_GETIMAGE, "STM_GETIMAGE", "CStatic::GetBitmap"},
    {WM_PAINT, "WM_PAINT", "QEvent::Paint"},
    {WM_ERASEBKGND, "WM_ERASEBKGND", "QEvent::Paint, before WM_PAINT, to windows that map it"},
    {WM_CLOSE, "WM_CLOSE", "DefWindowProc of SC_CLOSE; QEvent::Close of a child window"},
    {WM_SHOWWINDOW, "WM_SHOWWINDOW", "QEvent::Show, QEvent::Hide"},
    {WM_SETCURSOR, "WM_SETCURSOR", "QEvent::Enter, QEvent::MouseMove; DefWindowProc asks the parent"},
    {WM_GETMINMAXINFO, "WM_GETMINMAXINFO",
     "CWnd::CreateEx before the first show, after WM_SIZE, before MoveWindow and SetWindowPos"},
    {WM_DRAWITEM, "WM_DRAWITEM", "each row an LVS_OWNERDRAWFIXED list paints; DefWindowProc reflects it"},
    {WM_MEASUREITEM, "WM_MEASUREITEM", "once, before an LVS_OWNERDRAWFIXED list lays out its rows"},
    {WM_SETFONT, "WM_SETFONT", "CWnd::SetFont"},
    {WM_GETFONT, "WM_GETFONT", "CWnd::GetFont of a handle"},
    {WM_NOTIFY, "WM_NOTIFY", "the controls' notifications to their parent"},
    {WM_CONTEXTMENU, "WM_CONTEXTMENU", "QEvent::ContextMenu; a child passes it to its parent"},
    {WM_KEYDOWN, "WM_KEYDOWN", "QEvent::KeyPress"},
    {WM_KEYUP, "WM_KEYUP", "QEvent::KeyRelease"},
    {WM_CHAR, "WM_CHAR", "QEvent::KeyPress with text, after WM_KEYDOWN"},
    {WM_INITDIALOG, "WM_INITDIALOG", "CDialog, once the template's controls exist"},
    {WM_COMMAND, "WM_COMMAND", "menus, accelerators and the controls' notifications"},
    {WM_SYSCOMMAND, "WM_SYSCOMMAND", "QEvent::Close of a top-level window (SC_CLOSE)"},
    {WM_TIMER, "WM_TIMER", "SetTimer"},
    {WM_HSCROLL, "WM_HSCROLL", "scroll bars and spin buttons"},
    {WM_VSCROLL, "WM_VSCROLL", "scroll bars and spin buttons"},
    {WM_INITMENUPOPUP, "WM_INITMENUPOPUP", "CMenu::TrackPopupMenu, before the menu shows"},
    {WM_MENUSELECT, "WM_MENUSELECT", "QMenu::hovered of a menu that TrackPopupMenu shows"},
    {WM_CTLCOLOREDIT, "WM_CTLCOLOREDIT", "before an edit is drawn"},
    {WM_CTLCOLORLISTBOX, "WM_CTLCOLORLISTBOX", "before a list is drawn"},
    {WM_CTLCOLORBTN, "WM_CTLCOLORBTN", "before a button is drawn"},
    {WM_CTLCOLORDLG, "WM_CTLCOLORDLG", "before a dialog is drawn"},
    {WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC", "before a static or read-only control is drawn"},
    {WM_MOUSEMOVE, "WM_MOUSEMOVE", "QEvent::MouseMove"},
    {WM_LBUTTONDOWN, "WM_LBUTTONDOWN", "QEvent::MouseButtonPress"},
    {WM_LBUTTONUP, "WM_LBUTTONUP", "QEvent::MouseButtonRelease"},
    {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK", "QEvent::MouseButtonDblClick"},
    {WM_RBUTTONDOWN, "WM_RBUTTONDOWN", "QEvent::MouseButtonPress, QEvent::MouseButtonDblClick"},
    {WM_RBUTTONUP, "WM_RBUTTONUP", "QEvent::MouseButtonRelease"},
    {WM_MOUSEWHEEL, "WM_MOUSEWHEEL", "QEvent::Wheel"},
    {WM_ENTERSIZEMOVE, "WM_ENTERSIZEMOVE", "the first QEvent::Resize or QEvent::Move the program did not ask for"},
    {WM_EXITSIZEMOVE, "WM_EXITSIZEMOVE", "250 ms after the last such event"},
    {WM_MOUSELEAVE, "WM_MOUSELEAVE", "QEvent::Leave, once per TrackMouseEvent(TME_LEAVE)"},
    {WM_DROPFILES, "WM_DROPFILES", "QEvent::Drop of local files on a window that accepts them (DragAcceptFiles)"},
    // Frameless top-level windows (no WS_CAPTION) only.
    {WM_NCHITTEST, "WM_NCHITTEST", "QEvent::MouseButtonPress, QEvent::MouseMove of a frameless window"},
    {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN", "QEvent::MouseButtonPress outside the client area"},
    {WM_NCLBUTTONUP, "WM_NCLBUTTONUP", "QEvent::MouseButtonRelease outside the client area"},
    {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK", "QEvent::MouseButtonDblClick outside the client area"},
    {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE", "QEvent::MouseMove outside the client area"},
    {WM_NCACTIVATE, "WM_NCACTIVATE", "QEvent::WindowActivate, QEvent::WindowDeactivate"},
    {WM_NCCALCSIZE, "WM_NCCALCSIZE",
     "QEvent::Resize of a frameless window and ModifyStyle making it frameless; the answer is the client area"},
    {WM_NCPAINT, "WM_NCPAINT", "QEvent::Paint, before WM_PAINT"},
    {WM_MDIACTIVATE, "WM_MDIACTIVATE", "CMDIClientWnd's activation of a child, to the child losing it and the one gaining it"},
    {WM_MDIREFRESHMENU, "WM_MDIREFRESHMENU",
     "CMDIFrameWndEx, to its MDI client each time a child's activation sets the menu bar's menu"},
};

constexpr bool IsGeneratedMessage(UINT message)
{
    for (const GeneratedMessage& generated : kGeneratedMessages)
        if (generated.message == message)
            return true;
    return false;
}
} // namespace platform
