#pragma once
// The keys of the report pages (the property page and the wizard page): which key-down is
// which page key, the actions the pages share, and the one routine that runs a page's
// rows. Each page lists its keys as rows: its own action (a member function) or the
// shared one, and whether the key stops there.
#include "Win32Types.h"
#include "WinMessages.h"

#include <initializer_list>
#include <optional>

class CMainFrameLink;
class CPropertyPage;
class IPropertySheetFrame;

enum class PageKey
{
    Close,       // Esc, Ctrl+W, Ctrl+F4 (a plain key-down only)
    NextTab,     // Ctrl+Tab, Ctrl+Shift+Tab: the frame's next or previous tab
    SelectAll,   // Ctrl+A: the whole text of the focused edit control
    Find,        // Ctrl+F
    FindNext,    // F3, Shift+F3: the frame's next or previous match
    Refresh,     // F5
    RefreshList, // F8
    FullList,    // F9
    Reset,       // F10
    FullScreen,  // F11: the frame's full-screen mode
    MergeGroups, // F12: the frame's tab groups merged
};

// The page key of a key with the control key down or not; nothing for any other key.
std::optional<PageKey> PageKeyOf(UINT key, bool control);

// Where the shared actions go.
struct PageKeyFrames
{
    CMainFrameLink* frame = nullptr;
    IPropertySheetFrame* sheetFrame = nullptr;
    bool shift = false;
};
// Runs a shared action (next tab, select all, find next, full screen, merge groups); false
// when select all found no edit control with the focus.
bool RunSharedPageKey(PageKey key, const PageKeyFrames& frames);

// The Return key in a page: FALSE when the focused edit control takes it (ES_WANTRETURN,
// with ES_MULTILINE too unless any style will do) or the focused control wants every key;
// the dialog's own handling when an edit control does not take it; nothing for any other
// focus. exactEdit: the class is "Edit" itself, else any class that begins so.
std::optional<BOOL> PageReturnKey(MSG* message, CPropertyPage& page, bool exactEdit, bool multilineToo);

template <class Page> struct PageKeyRow
{
    PageKey key;
    BOOL stops;
    void (Page::*action)(); // null: the shared action
};

// The row of the key-down, run: its answer is whether the key stops there.
template <class Page>
BOOL RunPageKey(Page& page, const MSG& message, bool control, const PageKeyFrames& frames,
                std::initializer_list<PageKeyRow<Page>> rows)
{
    const std::optional<PageKey> key = PageKeyOf(static_cast<UINT>(message.wParam), control);
    if (!key || (*key == PageKey::Close && message.message != WM_KEYDOWN))
        return FALSE;
    for (const PageKeyRow<Page>& row : rows)
    {
        if (row.key != *key)
            continue;
        bool done = true;
        if (row.action)
            (page.*row.action)();
        else
            done = RunSharedPageKey(*key, frames);
        return row.stops && done ? TRUE : FALSE;
    }
    return FALSE;
}
