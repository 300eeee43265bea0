#include "VantrelPane.h"

#include "CFrameWnd.h"
#include "MainFrameLink.h"
#include "SheetIds.h"
#include "UiIds.h"
#include "Util.h"

IMPLEMENT_DYNCREATE(CVantrelPane, CDockablePane)

BEGIN_MESSAGE_MAP(CVantrelPane, CDockablePane)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_COMMAND(ID_COPY_BOOKMARK, OnCopyBookmark)
END_MESSAGE_MAP()

CEdit* CVantrelPane::FocusedEdit() const
{
    CWnd* focus = CWnd::GetFocus();
    return focus && IsOwnControl(focus) ? dynamic_cast<CEdit*>(focus) : nullptr;
}

CDockablePane* FirstVisibleDockingPane(CFrameWnd& frame)
{
    for (CControlBar* bar : frame.GetPaneList())
    {
        auto* pane = dynamic_cast<CDockablePane*>(bar);
        if (pane && pane->GetSafeHwnd() && pane->IsWindowVisible())
            return pane;
    }
    return nullptr;
}

CVantrelPane* GetFocusedFirstPane(CMainFrameLink* link)
{
    auto* frame = link ? dynamic_cast<CFrameWnd*>(CWnd::FromHandle(link->GetWindowHandle())) : nullptr;
    if (!frame)
        return nullptr;
    auto* first = dynamic_cast<CVantrelPane*>(FirstVisibleDockingPane(*frame));
    CWnd* focus = CWnd::GetFocus();
    if (!first || !focus || (focus != first && !first->IsOwnControl(focus)))
        return nullptr;
    return first;
}

void CVantrelPane::OnEditCopy()
{
    if (CEdit* edit = FocusedEdit())
        edit->Copy();
}

void CVantrelPane::OnEditPaste()
{
    if (CEdit* edit = FocusedEdit())
        edit->Paste();
}

void CVantrelPane::OnEditSelectAll()
{
    if (CEdit* edit = FocusedEdit())
        edit->SetSel(0, -1);
}

void CVantrelPane::OnCopyBookmark()
{
    const CString bookmark = GetBookmarkText();
    if (bookmark.IsEmpty())
    {
        SetError("No bookmark available for this interface", 0, 0, 0, TRUE, TRUE);
        return;
    }
    CString caption;
    GetWindowText(caption);
    CUtil util;
    util.AddBookmark(nullptr, bookmark, caption, CString(), TRUE);
}

namespace
{
// Reaches the layer pane's style member of any pane.
struct PaneControlBarStyleAccess : CDockablePane
{
    static DWORD CDockablePane::*Member() { return &PaneControlBarStyleAccess::m_dwControlBarStyle; }
};
} // namespace

DWORD GetPaneControlBarStyle(const CDockablePane& pane)
{
    return pane.*PaneControlBarStyleAccess::Member();
}

void SetPaneControlBarStyle(CDockablePane& pane, DWORD style)
{
    pane.*PaneControlBarStyleAccess::Member() = style;
}
