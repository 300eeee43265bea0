#include "VantrelPane.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CComboBox.h"
#include "CFrameWnd.h"
#include "MainFrameLink.h"
#include "ResourceLibrary.h"
#include "SheetIds.h"
#include "TemplateControls.h"
#include "UiIds.h"
#include "Util.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVantrelPane, CDockablePane)

BEGIN_MESSAGE_MAP(CVantrelPane, CDockablePane)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_COMMAND(ID_COPY_BOOKMARK, OnCopyBookmark)
ON_MESSAGE(WM_VANTREL_PANE_INIT, OnPaneInit)
END_MESSAGE_MAP()

namespace
{
CWnd* LivePaneWindow(CWnd* window, HWND handle)
{
    return window && handle && IsWindow(handle) && CWnd::FromHandlePermanent(handle) == window ? window : nullptr;
}
} // namespace

BOOL CVantrelPane::CreateFromTemplate(UINT templateId, const CString& title, CWnd* parent, BOOL gripper, UINT id,
                                      DWORD style)
{
    const auto set = resources::CurrentResources();
    const resources::DialogTemplate* dialog = set ? resources::FindDialog(*set, templateId) : nullptr;
    if (!dialog || !Create(title.GetString(), parent, CRect(0, 0, 925, 110), gripper, id, style))
        return FALSE;
    int baseX = 0;
    int baseY = 0;
    CreateTemplateControls(*dialog, this, baseX, baseY);
    // The frame keeps only the pane's handle: the object goes with its window.
    SetDeleteWithWindow(true);
    InitResizer();
    PostMessage(WM_VANTREL_PANE_INIT, 0, 0);
    return TRUE;
}

void CVantrelPane::PlaceControlRows(const PaneControlPlace* places, size_t count, double templateWidth,
                                    bool messageRow, BOOL firstPass)
{
    constexpr int kMessageLine = 1491;
    int lastRow = 1;
    for (size_t i = 0; i < count; ++i)
        lastRow = std::max(lastRow, places[i].row);
    const double rows = lastRow + (messageRow ? 1 : 0);
    const double first = messageRow ? 1 : 0;
    if (messageRow)
        PlaceControl(kMessageLine, 0, 0, 1, 1 / rows, firstPass, 0);
    for (size_t i = 0; i < count; ++i)
    {
        const PaneControlPlace& place = places[i];
        const double row = first + place.row - 1;
        PlaceControl(place.id, place.left / templateWidth, row / rows, place.right / templateWidth, (row + 1) / rows,
                     firstPass, row);
    }
}

CString CVantrelPane::GetBookmark(CString& description)
{
    description.Empty();
    return CString();
}

bool CVantrelPane::RefuseWhenBusy(const char* handler)
{
    if (!GetSafeHwnd())
        return true;
    if (!m_bBusy)
        return false;
    const CString text = CString("Interface already in use.") + handler;
    SetError(text, 0, 0, 0, FALSE, TRUE);
    VANTREL_LOG(text, LOG_ERROR, handler);
    return true;
}

void CVantrelPane::SetResultsFrame(CWnd* frame, CWnd* view)
{
    const bool frameLive = frame && frame->GetSafeHwnd();
    m_pResultsFrame = frameLive ? frame : nullptr;
    m_hResultsFrame = frameLive ? frame->GetSafeHwnd() : nullptr;
    const bool viewLive = frameLive && view && view->GetSafeHwnd();
    m_pResultsView = viewLive ? view : nullptr;
    m_hResultsView = viewLive ? view->GetSafeHwnd() : nullptr;
}

CWnd* CVantrelPane::GetResultsFrame() const
{
    return GetResultsView() ? LivePaneWindow(m_pResultsFrame, m_hResultsFrame) : nullptr;
}

CWnd* CVantrelPane::GetResultsView() const
{
    return LivePaneWindow(m_pResultsView, m_hResultsView);
}

int CVantrelPane::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    CVantrelResizer::SetError(text, kind, value, type, wait, cursor);
    CMainFrameLink* frame = nullptr;
    for (CWnd* parent = GetParent(); parent && !frame; parent = parent->GetParent())
        frame = dynamic_cast<CMainFrameLink*>(parent);
    if (!frame)
        frame = GetAppWnd();
    return frame ? frame->SetError(text, kind, value, type, wait, cursor) : 0;
}

BOOL CVantrelPane::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN || message->wParam != VK_RETURN || !GetSafeHwnd() || !IsWindowVisible())
        return CDockablePane::PreTranslateMessage(message);
    CWnd* focus = CWnd::FromHandle(message->hwnd);
    CWnd* combo = focus && focus->GetDlgCtrlID() == static_cast<int>(kComboEditId) ? focus->GetParent() : nullptr;
    if (combo && dynamic_cast<CComboBox*>(combo) && IsOwnControl(combo))
    {
        OnSearch();
        return TRUE;
    }
    return CDockablePane::PreTranslateMessage(message);
}

LRESULT CVantrelPane::OnPaneInit(WPARAM, LPARAM)
{
    InitPane();
    return 0;
}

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
