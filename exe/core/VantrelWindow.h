#pragma once
// A window of the program as the base layer's routing rules see it. The window
// classes of the higher subsystems (dialogs, panes, pages, sheets, frames, views,
// lists) implement it beside their class-library base, so that the rules here reach
// their error lines, owner frames and system names without knowing their classes.
#include "CString.h"

class CMainFrameLink;

// The kinds the routing tables tell apart; each window reports the one it is.
enum class WindowKind
{
    Other,
    Dialog,             // CVantrelDlg
    Pane,               // CVantrelPane
    WizardPage,         // CVantrelWizPage
    PropertyPage,       // CAppPropertyPage
    MainFrame,          // CMainFrame and its subclasses
    PropertySheet,      // CAppPropertySheet
    WizardSheet,        // CVantrelWizSheet
    TreeView,           // CVantrelTreeView
    VirtualListView,    // CVirtualListView
    TreeListView,       // CVantrelTreeListView
    VirtualListCtrl,    // CVirtualListCtrl
    GraphView,          // CVantrelSRGraphView
    CaptionBar,         // CVantrelMFCCaptionBar
    MDIChildWnd,        // CVantrelMDIChildWnd
    MDIChildWndEx,      // CVantrelMDIChildWndEx
    PropSheetView,      // CVantrelPropSheetView
    WizSheetView,       // CVantrelWizSheetView
    ConnectionListView, // CVantrelConnectionListView
    UpdateHistorySheet, // CVantrelUpdateHistorySheet
    // MDI child frames by class; each is also an MDIChildWndEx.
    ChildWnd,          // CVantrelChildWnd (hosts a sheet)
    SQLChildWnd,       // CVantrelSQLChildWnd
    GraphWnd,          // CVantrelGraphWnd
    CSVGraphWnd,       // CVantrelCSVGraphWnd
    SplitterChildWnd,  // CVantrelSplitterChildWnd
    MergedWnd,         // CVantrelMergedWnd
    SessionHistoryWnd, // CVantrelSessionHistoryWnd
    // Views that sit beside each other in a child frame.
    SQLView,       // CVantrelSQLView
    DataView,      // CVantrelDataView
    TreeDataView,  // CVantrelTreeDataView
    LegendView,    // CVantrelLegendView
    GraphCacheView // CVantrelGraphCacheView
};

// The MDI child frame classes the view mixin tells apart.
constexpr bool IsChildFrameKind(WindowKind kind)
{
    return kind >= WindowKind::ChildWnd && kind <= WindowKind::SessionHistoryWnd;
}

// The error and message line of a window with the resizer mixin.
class IErrorLine
{
public:
    virtual ~IErrorLine() = default;
    // Shows the text in the line; for MB_YESNO asks inline and returns the button
    // pressed (ID_MESSAGE_BAR_YES or ID_MESSAGE_BAR_NO).
    virtual int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                               BOOL flag) = 0;
    virtual int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) = 0;
};

class IVantrelWindow
{
public:
    virtual ~IVantrelWindow() = default;
    // The window's own handle (null before creation and after destruction).
    virtual HWND GetWindowHandle() const = 0;
    virtual WindowKind GetWindowKind() const = 0;
    // Whether the window is of the kind or derives from it (a graph cache view that is
    // also an owner-data list view answers both; every child frame kind is an
    // MDIChildWndEx).
    virtual bool IsWindowKind(WindowKind kind) const
    {
        const WindowKind own = GetWindowKind();
        return own == kind || (kind == WindowKind::MDIChildWndEx && IsChildFrameKind(own));
    }
    // The resizer part of dialogs, panes, pages and sheets; null for other windows.
    virtual IErrorLine* GetErrorLine() { return nullptr; }
    // The main frame the window keeps a link to: a dialog's, pane's, sheet's or
    // view's owner frame, a page's sheet's, a list control's owner's, a caption
    // bar's owner frame, an MDI child's frame (found by its handle); null when none.
    virtual CMainFrameLink* GetOwnerFrame() { return nullptr; }
    virtual IVantrelWindow* GetParentWindow() { return nullptr; }
    virtual IVantrelWindow* GetTopLevelWindow() { return nullptr; }
    // A window kept but hidden (an MDI child frame the user hid); its tab shows it.
    virtual bool IsHiddenWindow() const { return false; }
    // The host system the window shows, by the rule of its kind ("" when none).
    virtual CString GetSystemName() { return CString(); }
};
