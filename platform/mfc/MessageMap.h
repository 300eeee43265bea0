#pragma once
// Message maps: per-class tables that send a window's messages, commands and
// notifications to member functions. A class declares DECLARE_MESSAGE_MAP() and
// defines its table between BEGIN_MESSAGE_MAP(class, base) and END_MESSAGE_MAP();
// handlers are named bare, as in ON_WM_SIZE() or ON_COMMAND(ID_FILE_OPEN, OnFileOpen).
// A class's table is searched before its base's.
#include "CPoint.h"
#include "ControlMessages.h"
#include "WinMessages.h"

#include <vector>

class CCmdTarget;
class CDC;
class CWnd;
class CCmdUI;

// One entry: the message (WM_COMMAND and WM_NOTIFY entries also match a code and a
// range of ids) and the adapter that calls the member. General messages get their
// wParam and lParam; commands get the id and the CCmdUI (update handlers);
// notifications get the LRESULT* in wParam and the NMHDR* in lParam.
using AFX_PMSG_CALL = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    AFX_PMSG_CALL pfn;
};
struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Codes of OnCmdMsg: a command, its update-UI query; notifications travel as
// MAKELONG(code, WM_NOTIFY).
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// The colour-hook kinds of OnCtlColor.
constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_STATIC = 6;

// Every class's table is listed at start-up, so that a test can check each entry.
using AFX_PMSGMAP_GETTER = const AFX_MSGMAP* (*)();
struct AFX_MSGMAP_LISTING
{
    const char* className;
    AFX_PMSGMAP_GETTER getMap;
};
bool AfxListMessageMap(const char* className, AFX_PMSGMAP_GETTER getMap);
std::vector<AFX_MSGMAP_LISTING> AfxListedMessageMaps();

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;                                                                  \
    static const bool s_bMessageMapListed_;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const bool theClass::s_bMessageMapListed_ = AfxListMessageMap(#theClass, &theClass::GetThisMessageMap);            \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                                  \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        using TheBaseClass = baseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, nullptr                                                                                            \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]};                       \
    return &messageMap;                                                                                                \
    }

#define AFX_MSG_CALL_(body)                                                                                            \
    [](CCmdTarget* target_, WPARAM wParam_, LPARAM lParam_) -> LRESULT                                                 \
    {                                                                                                                  \
        (void)wParam_;                                                                                                 \
        (void)lParam_;                                                                                                 \
        auto* self_ = static_cast<ThisClass*>(target_);                                                                \
        body                                                                                                           \
    }
#define AFX_MSG_ENTRY_(message, body) {message, 0, 0, 0, AFX_MSG_CALL_(body)},

// Private and registered messages: LRESULT Handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) AFX_MSG_ENTRY_(message, return self_->memberFxn(wParam_, lParam_);)

#define ON_WM_CREATE() AFX_MSG_ENTRY_(WM_CREATE, return self_->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam_));)
#define ON_WM_DESTROY() AFX_MSG_ENTRY_(WM_DESTROY, self_->OnDestroy(); return 0;)
#define ON_WM_NCDESTROY() AFX_MSG_ENTRY_(WM_NCDESTROY, self_->OnNcDestroy(); return 0;)
#define ON_WM_CLOSE() AFX_MSG_ENTRY_(WM_CLOSE, self_->OnClose(); return 0;)
#define ON_WM_SIZE()                                                                                                   \
    AFX_MSG_ENTRY_(WM_SIZE, self_->OnSize(static_cast<UINT>(wParam_), static_cast<SHORT>(LOWORD(lParam_)),             \
                                          static_cast<SHORT>(HIWORD(lParam_)));                                        \
                   return 0;)
#define ON_WM_MOVE()                                                                                                   \
    AFX_MSG_ENTRY_(WM_MOVE, self_->OnMove(static_cast<SHORT>(LOWORD(lParam_)), static_cast<SHORT>(HIWORD(lParam_)));   \
                   return 0;)
#define ON_WM_PAINT() AFX_MSG_ENTRY_(WM_PAINT, self_->OnPaint(); return 0;)
#define ON_WM_ERASEBKGND() AFX_MSG_ENTRY_(WM_ERASEBKGND, return self_->OnEraseBkgnd(reinterpret_cast<CDC*>(wParam_));)
#define ON_WM_TIMER() AFX_MSG_ENTRY_(WM_TIMER, self_->OnTimer(static_cast<UINT_PTR>(wParam_)); return 0;)
#define ON_WM_SHOWWINDOW()                                                                                             \
    AFX_MSG_ENTRY_(WM_SHOWWINDOW, self_->OnShowWindow(static_cast<BOOL>(wParam_), static_cast<UINT>(lParam_));         \
                   return 0;)
#define ON_WM_SETFOCUS()                                                                                               \
    AFX_MSG_ENTRY_(WM_SETFOCUS, self_->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam_))); return 0;)
#define ON_WM_KILLFOCUS()                                                                                              \
    AFX_MSG_ENTRY_(WM_KILLFOCUS, self_->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam_))); return 0;)
#define ON_WM_CONTEXTMENU()                                                                                            \
    AFX_MSG_ENTRY_(WM_CONTEXTMENU,                                                                                     \
                   self_->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(wParam_)), CPoint(lParam_));           \
                   return 0;)
#define AFX_MOUSE_ENTRY_(message, memberFxn)                                                                           \
    AFX_MSG_ENTRY_(message, self_->memberFxn(static_cast<UINT>(wParam_), CPoint(lParam_)); return 0;)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY_(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY_(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY_(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_ENTRY_(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MOUSE_ENTRY_(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY_(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_MOUSEWHEEL()                                                                                             \
    AFX_MSG_ENTRY_(WM_MOUSEWHEEL,                                                                                      \
                   return self_->OnMouseWheel(LOWORD(wParam_), static_cast<short>(HIWORD(wParam_)), CPoint(lParam_));)
#define AFX_KEY_ENTRY_(message, memberFxn)                                                                             \
    AFX_MSG_ENTRY_(message, self_->memberFxn(static_cast<UINT>(wParam_), LOWORD(lParam_), HIWORD(lParam_)); return 0;)
#define ON_WM_KEYDOWN() AFX_KEY_ENTRY_(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_KEY_ENTRY_(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() AFX_KEY_ENTRY_(WM_CHAR, OnChar)
#define AFX_CTLCOLOR_ENTRY_(message, kind)                                                                             \
    AFX_MSG_ENTRY_(message,                                                                                            \
                   return reinterpret_cast<LRESULT>(self_->OnCtlColor(                                                 \
                       reinterpret_cast<CDC*>(wParam_), CWnd::FromHandle(reinterpret_cast<HWND>(lParam_)), kind));)
#define ON_WM_CTLCOLOR()                                                                                               \
    AFX_CTLCOLOR_ENTRY_(WM_CTLCOLOREDIT, CTLCOLOR_EDIT)                                                                \
    AFX_CTLCOLOR_ENTRY_(WM_CTLCOLORLISTBOX, CTLCOLOR_LISTBOX)                                                          \
    AFX_CTLCOLOR_ENTRY_(WM_CTLCOLORBTN, CTLCOLOR_BTN)                                                                  \
    AFX_CTLCOLOR_ENTRY_(WM_CTLCOLORDLG, CTLCOLOR_DLG)                                                                  \
    AFX_CTLCOLOR_ENTRY_(WM_CTLCOLORSTATIC, CTLCOLOR_STATIC)
#define ON_WM_GETMINMAXINFO()                                                                                          \
    AFX_MSG_ENTRY_(WM_GETMINMAXINFO, self_->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam_)); return 0;)
#define ON_WM_SYSCOMMAND()                                                                                             \
    AFX_MSG_ENTRY_(WM_SYSCOMMAND, self_->OnSysCommand(static_cast<UINT>(wParam_), lParam_); return 0;)
#define ON_WM_HSCROLL()                                                                                                \
    AFX_MSG_ENTRY_(WM_HSCROLL, self_->OnHScroll(LOWORD(wParam_), HIWORD(wParam_),                                      \
                                                CWnd::FromHandle(reinterpret_cast<HWND>(lParam_)));                    \
                   return 0;)
#define ON_WM_VSCROLL()                                                                                                \
    AFX_MSG_ENTRY_(WM_VSCROLL, self_->OnVScroll(LOWORD(wParam_), HIWORD(wParam_),                                      \
                                                CWnd::FromHandle(reinterpret_cast<HWND>(lParam_)));                    \
                   return 0;)
// WM_ACTIVATE: void OnActivate(UINT state, CWnd* other, BOOL minimized).
#define ON_WM_ACTIVATE()                                                                                               \
    AFX_MSG_ENTRY_(WM_ACTIVATE, self_->OnActivate(LOWORD(wParam_), CWnd::FromHandle(reinterpret_cast<HWND>(lParam_)),  \
                                                  static_cast<BOOL>(HIWORD(wParam_)));                                 \
                   return 0;)
// WM_SETCURSOR: BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message); TRUE when a cursor was set.
#define ON_WM_SETCURSOR()                                                                                              \
    AFX_MSG_ENTRY_(WM_SETCURSOR, return self_->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam_)),          \
                                                           LOWORD(lParam_), HIWORD(lParam_));)
#define ON_WM_MOUSELEAVE() AFX_MSG_ENTRY_(WM_MOUSELEAVE, self_->OnMouseLeave(); return 0;)
#define ON_WM_ENTERSIZEMOVE() AFX_MSG_ENTRY_(WM_ENTERSIZEMOVE, self_->OnEnterSizeMove(); return 0;)
#define ON_WM_EXITSIZEMOVE() AFX_MSG_ENTRY_(WM_EXITSIZEMOVE, self_->OnExitSizeMove(); return 0;)
// WM_MENUSELECT: void OnMenuSelect(UINT itemId, UINT flags, HMENU menu).
#define ON_WM_MENUSELECT()                                                                                             \
    AFX_MSG_ENTRY_(WM_MENUSELECT,                                                                                      \
                   self_->OnMenuSelect(LOWORD(wParam_), HIWORD(wParam_), reinterpret_cast<HMENU>(lParam_));            \
                   return 0;)
// WM_DRAWITEM: void OnDrawItem(int id, LPDRAWITEMSTRUCT); WM_MEASUREITEM: void OnMeasureItem(int id,
// LPMEASUREITEMSTRUCT).
#define ON_WM_DRAWITEM()                                                                                               \
    AFX_MSG_ENTRY_(WM_DRAWITEM,                                                                                        \
                   self_->OnDrawItem(static_cast<int>(wParam_), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam_));          \
                   return TRUE;)
#define ON_WM_MEASUREITEM()                                                                                            \
    AFX_MSG_ENTRY_(WM_MEASUREITEM,                                                                                     \
                   self_->OnMeasureItem(static_cast<int>(wParam_), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam_));    \
                   return TRUE;)
// WM_SETFONT: void OnSetFont(HFONT font, BOOL redraw).
#define ON_WM_SETFONT()                                                                                                \
    AFX_MSG_ENTRY_(WM_SETFONT, self_->OnSetFont(reinterpret_cast<HFONT>(wParam_), static_cast<BOOL>(lParam_));         \
                   return 0;)

// Commands: void Handler(); update handlers: void Handler(CCmdUI*); range handlers
// take the id.
#define ON_COMMAND(id, memberFxn)                                                                                      \
    {                                                                                                                  \
        WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id), static_cast<UINT>(id),                       \
            AFX_MSG_CALL_(self_->memberFxn(); return TRUE;)                                                            \
    }                                                                                                                  \
    ,
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                                        \
    {                                                                                                                  \
        WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id), static_cast<UINT>(idLast),                   \
            AFX_MSG_CALL_(self_->memberFxn(static_cast<UINT>(wParam_)); return TRUE;)                                  \
    }                                                                                                                  \
    ,
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                            \
    {                                                                                                                  \
        WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(id),             \
            AFX_MSG_CALL_(self_->memberFxn(reinterpret_cast<CCmdUI*>(lParam_)); return TRUE;)                          \
    }                                                                                                                  \
    ,
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                              \
    {                                                                                                                  \
        WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(idLast),         \
            AFX_MSG_CALL_(self_->memberFxn(reinterpret_cast<CCmdUI*>(lParam_)); return TRUE;)                          \
    }                                                                                                                  \
    ,
// Control notifications through WM_COMMAND: void Handler().
#define ON_CONTROL(code, id, memberFxn)                                                                                \
    {                                                                                                                  \
        WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),                             \
            AFX_MSG_CALL_(self_->memberFxn(); return TRUE;)                                                            \
    }                                                                                                                  \
    ,
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
// WM_NOTIFY: void Handler(NMHDR* pNMHDR, LRESULT* pResult).
#define ON_NOTIFY(code, id, memberFxn)                                                                                 \
    {                                                                                                                  \
        WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),                              \
            AFX_MSG_CALL_(self_->memberFxn(reinterpret_cast<NMHDR*>(lParam_), reinterpret_cast<LRESULT*>(wParam_));    \
                          return TRUE;)                                                                                \
    }                                                                                                                  \
    ,
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                                   \
    {                                                                                                                  \
        WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast),                          \
            AFX_MSG_CALL_(self_->memberFxn(static_cast<UINT>(reinterpret_cast<NMHDR*>(lParam_)->idFrom),               \
                                           reinterpret_cast<NMHDR*>(lParam_), reinterpret_cast<LRESULT*>(wParam_));    \
                          return TRUE;)                                                                                \
    }                                                                                                                  \
    ,
// WM_NOTIFY over a range of ids, handled only when BOOL Handler(UINT id, NMHDR*, LRESULT*)
// answers TRUE; otherwise the routing goes on.
#define ON_NOTIFY_EX_RANGE(code, id, idLast, memberFxn)                                                                \
    {                                                                                                                  \
        WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast),                          \
            AFX_MSG_CALL_(return self_->memberFxn(static_cast<UINT>(reinterpret_cast<NMHDR*>(lParam_)->idFrom),        \
                                                  reinterpret_cast<NMHDR*>(lParam_),                                   \
                                                  reinterpret_cast<LRESULT*>(wParam_));)                               \
    }                                                                                                                  \
    ,
