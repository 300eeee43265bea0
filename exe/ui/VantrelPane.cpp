#include "VantrelPane.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CComboBox.h"
#include "CFrameWnd.h"
#include "CTabbedPane.h"
#include "MainFrameLink.h"
#include "PaneRowWrap.h"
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
ON_MESSAGE(WM_VANTREL_PANE_FIT, OnPaneFit)
ON_WM_SIZE()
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

void CVantrelPane::PlaceControlRows(const PaneControlPlace* places, size_t count, bool messageRow, BOOL firstPass)
{
    constexpr int kMessageLine = 1491;
    int lastRow = 1;
    for (size_t i = 0; i < count; ++i)
        lastRow = std::max(lastRow, places[i].row);
    const double rows = lastRow + (messageRow ? 1 : 0);
    const double first = messageRow ? 1 : 0;
    if (messageRow)
        PlaceControl(kMessageLine, 0, 0, 1, 1 / rows, firstPass, 0);
    // The wrap places the row controls; the resizer's anchoring leaves them where it puts them.
    for (size_t i = 0; i < count; ++i)
        PlaceControl(places[i].id, 0, 0, 0, 0, firstPass, first + places[i].row - 1);
    m_vecRowPlaces.assign(places, places + count);
    WrapControlRows();
}

void CVantrelPane::WrapControlRows()
{
    if (m_vecRowPlaces.empty() || !GetSafeHwnd())
        return;
    std::vector<PaneRowItem> items;
    std::vector<std::pair<CResizeControl*, CWnd*>> controls;
    for (const PaneControlPlace& place : m_vecRowPlaces)
    {
        CResizeControl* entry = FindControlEntry(place.id);
        CWnd* window = entry ? GetControl(place.id) : nullptr;
        if (!window)
            continue;
        CRect shown;
        window->GetWindowRect(&shown);
        const CRect& initial = entry->m_rectInitial;
        items.push_back({initial.left, initial.top, initial.right, initial.top + shown.Height(), place.row,
                         (window->GetStyle() & WS_VISIBLE) != 0, place.withNext});
        controls.emplace_back(entry, window);
    }
    CRect client;
    GetClientRect(&client);
    const PaneRowWrapping wrapping = PaneRowWrap::Wrap(items, client.Width());
    for (size_t i = 0; i < controls.size(); ++i)
    {
        auto [entry, window] = controls[i];
        CRect placed = entry->m_rectInitial;
        placed.OffsetRect(wrapping.moves[i].dx, wrapping.moves[i].dy);
        entry->m_rectCurrent = placed;
        window->SetWindowPos(nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The resizer measures later size changes from here.
    m_rectReference = client;

    const int needed = wrapping.bottom + wrapping.rowGap;
    const int wanted = std::max(0, needed - (client.Height() - m_nWrapExtent));
    if (wanted != m_nWrapExtent && (GetStyle() & WS_VISIBLE) && !IsFloating() && !IsAutoHideMode())
        PostMessage(WM_VANTREL_PANE_FIT, static_cast<WPARAM>(wanted), 0);
}

LRESULT CVantrelPane::OnPaneFit(WPARAM wParam, LPARAM)
{
    const int wanted = static_cast<int>(wParam);
    CDockablePane* docked = GetParentTabbedPane();
    if (!docked)
        docked = this;
    CFrameWnd* frame = GetDockFrame();
    if (wanted == m_nWrapExtent || !frame || docked->IsFloating() || docked->IsAutoHideMode())
        return 0;
    CSize least;
    docked->GetMinSize(least);
    const int extent = std::max<int>(docked->GetDockExtent(), least.cy);
    docked->SetDockExtent(extent + wanted - m_nWrapExtent);
    m_nWrapExtent = wanted;
    frame->RecalcLayout();
    return 0;
}

void CVantrelPane::OnSize(UINT type, int cx, int cy)
{
    CDockablePane::OnSize(type, cx, cy);
    WrapControlRows();
}

CString CVantrelPane::GetBookmark(CString& description)
{
    description.Empty();
    return CString();
}

void CVantrelPane::SetBusy(BOOL busy, BOOL)
{
    m_bBusy = busy;
    if (GetSafeHwnd() && IsWindow(GetSafeHwnd()))
        UpdateDialogControls(this, FALSE);
}

bool CVantrelPane::RefuseWhenBusy(const char* handler, bool alsoBusy)
{
    if (!GetSafeHwnd())
        return true;
    if (!m_bBusy && !alsoBusy)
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

void CVantrelPane::AddToolTips(std::initializer_list<PaneToolTip> tips)
{
    for (const PaneToolTip& tip : tips)
        for (const int id : tip.ids)
            AddToolTip(id, tip.text, 0);
}
