#include "VantrelPane.h"

#include "AppLog.h"
#include "AppPropertyPage.h"
#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "CComboBox.h"
#include "CDC.h"
#include "CDockingManager.h"
#include "CFrameWnd.h"
#include "CMDIFrameWnd.h"
#include "CMFCAutoHideBar.h"
#include "CView.h"
#include "PropertySheetFrame.h"
#include "CTabbedPane.h"
#include "MainFrameLink.h"
#include "PaneRowWrap.h"
#include "ResourceLibrary.h"
#include "Screen.h"
#include "ScreenCapture.h"
#include "SheetIds.h"
#include "TemplateControls.h"
#include "UiIds.h"
#include "Util.h"
#include "Bookmarks.h"
#include "CMenu.h"
#include "CCmdUI.h"
#include "ClipboardFormats.h"
#include "ControlMessages.h"
#include "EditCaretMessages.h"
#include "CopyOptions.h"
#include "Cursor.h"
#include "KeyState.h"
#include "NonClientMessages.h"
#include "ThousandsOff.h"
#include "VantrelClipboard.h"
#include "VantrelPreferences.h"
#include "VantrelTabbedPane.h"
#include "MessageRouting.h"
#include "WindowRouting.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <climits>
#include <string_view>

IMPLEMENT_DYNCREATE(CVantrelPane, CDockablePane)

BEGIN_MESSAGE_MAP(CVantrelPane, CDockablePane)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_COMMAND(ID_COPY_BOOKMARK, OnCopyBookmark)
ON_MESSAGE(WM_VANTREL_PANE_INIT, OnPaneInit)
ON_MESSAGE(WM_VANTREL_PANE_FIT, OnPaneFit)
ON_WM_SIZE()
ON_WM_CONTEXTMENU()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_COMMAND(ID_COPY_AS_HTML, OnCopyWindow)
ON_UPDATE_COMMAND_UI(ID_COPY_AS_HTML, OnUpdateCopyWindow)
ON_COMMAND(ID_VIEW_FULL_LIST, OnViewFullList)
ON_COMMAND(ID_COPY_SCREEN, OnCopyScreen)
ON_UPDATE_COMMAND_UI(ID_COPY_SCREEN, OnUpdateCopyWindow)
END_MESSAGE_MAP()

namespace
{
CWnd* LivePaneWindow(CWnd* window, HWND handle)
{
    return window && handle && IsWindow(handle) && CWnd::FromHandlePermanent(handle) == window ? window : nullptr;
}
} // namespace

namespace
{
// The panes' context menu: copy window.
constexpr UINT kPaneContextMenu = 6397;
// Messages of this kind and above are work in progress.
constexpr int kPaneProgressKind = 2;
// The application window's font commands.
constexpr UINT kFontSmallerCommand = 37674;
constexpr UINT kFontLargerCommand = 37677;
// The ready flags of the tabbed container's control-bar style: auto-hide, resize, 0x40,
// and float while panes may float.
constexpr DWORD kTabbedPaneStyle = 0x46;
constexpr DWORD kTabbedPaneStyleFloat = 0x47;
constexpr DWORD kTabbedWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | 0x0010;
constexpr DWORD kFloatMulti = 0x0080;
// The second extended style a pane's window takes besides WS_EX_COMPOSITED.
constexpr DWORD kPaneExtraExStyle = 0x04000000;
// The message line's row, in pixels at 96 dots per inch.
constexpr int kMessageBarHeight = 23;
} // namespace

namespace
{
// Hands the pane the window the mouse entered, the pane or one of its controls, and the pane
// when the mouse left a control.
class PaneStatusFilter : public QObject
{
public:
    PaneStatusFilter(QObject* parent, HWND pane) : QObject(parent), m_hPane(pane) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool enter = event->type() == QEvent::Enter;
        if ((enter || event->type() == QEvent::Leave) && IsWindow(m_hPane))
            if (auto* pane = dynamic_cast<CVantrelPane*>(CWnd::FromHandlePermanent(m_hPane)))
                if (auto* widget = qobject_cast<QWidget*>(watched))
                {
                    // A control left, the mouse is back over the pane itself (or gone from it).
                    CWnd* control = CWnd::FromWidget(widget);
                    if (enter)
                        pane->ShowStatusFor(control);
                    else if (control != pane)
                        pane->ShowStatusFor(pane);
                }
        return false;
    }

private:
    HWND m_hPane;
};
} // namespace

bool PanesMayFloat()
{
    return CVantrelPreferences::GetInt("Float", 0) != 0 && CVantrelPreferences::GetInt("Grippers", 0) != 0 &&
           CVantrelPreferences::GetInt("PaneMsgBar", 0) != 0;
}

PaneBookmarkOpener& GetPaneBookmarkOpener()
{
    static PaneBookmarkOpener opener;
    return opener;
}

CVantrelPane::CVantrelPane() : CVantrelResizer(this, 0)
{
    m_dwTabbedPaneStyle = kTabbedWindowStyle | (CVantrelPreferences::GetInt("Float", 0) != 0 ? kFloatMulti : 0);
    m_pTabbedPaneClass = RUNTIME_CLASS(CVantrelTabbedPane);
}

bool CVantrelPane::ReadiesAfterInitPane() const
{
    return std::string_view(GetRuntimeClass()->m_lpszClassName) == "CVantrelWRKACTJOBPane";
}

bool CVantrelPane::KeepsMessageRow() const
{
    const std::string_view name = GetRuntimeClass()->m_lpszClassName;
    return name == "CVantrelALTVIEWPane" || name == "CVantrelDATAPane";
}

void CVantrelPane::HideMessageRow()
{
    if (CVantrelPreferences::GetInt("PaneMsgBar", 0) != 0 || KeepsMessageRow())
        return;
    // The message line itself stays where the template puts it.
    CWnd* line = GetDlgItem(ID_MESSAGE_BAR);
    CRect lineRect;
    if (line)
    {
        line->GetWindowRect(&lineRect);
        ScreenToClient(&lineRect);
    }
    // The caption is part of this window here, so the controls rise no higher than below it.
    int highest = INT_MAX;
    for (CWnd* child : GetChildren())
    {
        const int id = child->GetDlgCtrlID();
        if (id <= 0 || id == ID_CAPTION_BAR || id == ID_MESSAGE_BAR)
            continue;
        CRect rect;
        child->GetWindowRect(&rect);
        ScreenToClient(&rect);
        highest = std::min<int>(highest, rect.top);
    }
    if (highest == INT_MAX)
        return;
    const int rise = std::min(MulDiv(kMessageBarHeight, platform::Screen().LogicalDpiY(), 96),
                              std::max(0, highest - GetCaptionHeight()));
    if (rise > 0)
        MoveControls(-rise);
    if (line)
        line->SetWindowPos(nullptr, lineRect.left, lineRect.top, lineRect.Width(), lineRect.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CVantrelPane::MarkReady()
{
    if (ReadiesAfterInitPane())
        return TRUE;
    m_bPaneReady = TRUE;
    ApplyMouseTransparency();
    return FALSE;
}

void CVantrelPane::ApplyMouseTransparency()
{
    if (QWidget* widget = GetWidget())
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, !m_bPaneReady);
}

int CVantrelPane::HitTest(CPoint point, BOOL detectCaption)
{
    return m_bPaneReady ? CDockablePane::HitTest(point, detectCaption) : HTNOWHERE;
}

LRESULT CVantrelPane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_bPaneReady)
    {
        if (message == WM_NCHITTEST)
            return HTTRANSPARENT;
        if (message == WM_PAINT)
        {
            CPaintDC dc(this);
            return 0;
        }
    }
    if (message == WM_SETFOCUS || (message == WM_COMMAND && IsControlFocusNotice(wParam, lParam)))
        OnActiveViewChanged(FrameActiveView());
    return CDockablePane::WindowProc(message, wParam, lParam);
}

bool CVantrelPane::IsControlFocusNotice(WPARAM wParam, LPARAM lParam) const
{
    CWnd* control = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
    if (!control || control->GetParent() != this)
        return false;
    const WORD code = HIWORD(wParam);
    return (code == EN_SETFOCUS && dynamic_cast<CEdit*>(control)) ||
           (code == CBN_SETFOCUS && dynamic_cast<CComboBox*>(control));
}

CView* CVantrelPane::FrameActiveView() const
{
    auto* frame = dynamic_cast<CFrameWnd*>(GetParentFrame());
    if (auto* mdi = dynamic_cast<CMDIFrameWnd*>(frame))
        frame = mdi->GetActiveFrame();
    CView* view = frame ? frame->GetActiveView() : nullptr;
    return view && IsWindow(view->GetSafeHwnd()) ? view : nullptr;
}

CTabbedPane* CVantrelPane::GetTabbedPane() const
{
    if (!m_pTabbedPane || !m_hTabbedPane || !IsWindow(m_hTabbedPane) ||
        CWnd::FromHandlePermanent(m_hTabbedPane) != m_pTabbedPane)
        return nullptr;
    return m_pTabbedPane;
}

void CVantrelPane::SetTabbedPane(CTabbedPane* container)
{
    const bool live = container && container->GetSafeHwnd() && IsWindow(container->GetSafeHwnd());
    m_pTabbedPane = live ? container : nullptr;
    m_hTabbedPane = live ? container->GetSafeHwnd() : nullptr;
}

CDockablePane* CVantrelPane::AttachToTabWnd(CDockablePane* target, AFX_DOCK_METHOD method, BOOL setActive,
                                            CDockablePane** tabbedPane)
{
    CDockablePane* made = nullptr;
    CDockablePane* result = CDockablePane::AttachToTabWnd(target, method, setActive, &made);
    if (tabbedPane)
        *tabbedPane = made;
    if (auto* container = dynamic_cast<CTabbedPane*>(made))
        SetTabbedPane(container);
    return result;
}

CTabbedPane* CVantrelPane::CreateTabbedPane()
{
    // A floating pane's parent is its own small frame: the container goes in the frame it docks to.
    CWnd* parent = IsFloating() ? GetDockFrame() : GetParent();
    if (!parent)
        return nullptr;
    CRect rect;
    GetWindowRect(rect);
    parent->ScreenToClient(rect);
    CObject* object = m_pTabbedPaneClass ? m_pTabbedPaneClass->CreateObject() : nullptr;
    auto* container = dynamic_cast<CTabbedPane*>(object);
    if (!container)
    {
        delete object;
        return nullptr;
    }
    container->SetDeleteWithWindow(true);
    constexpr DWORD kContainerBarStyle = 15;
    if (!container->Create("", parent, rect, TRUE, GetFreePaneId(), m_dwTabbedPaneStyle | GetCurrentAlignment(), 0,
                           kContainerBarStyle))
    {
        delete container;
        return nullptr;
    }
    container->SetDockExtent(GetDockExtent());
    CSize minimum;
    GetMinSize(minimum);
    container->SetMinSize(minimum);
    SetTabbedPane(container);
    if (!m_bTabbedPaneStyled)
    {
        m_bTabbedPaneStyled = TRUE;
        SetPaneControlBarStyle(*container, PanesMayFloat() ? kTabbedPaneStyleFloat : kTabbedPaneStyle);
        if (auto* resizer = dynamic_cast<CVantrelTabbedPane*>(container))
            resizer->ApplyFont(CVantrelPreferences::GetFont());
    }
    return container;
}

BOOL CVantrelPane::CheckStopSlideCondition(BOOL slideOut)
{
    CFrameWnd* frame = GetDockFrame();
    const DWORD alignment = GetCurrentAlignment();
    CMFCAutoHideBar* strip = IsAutoHideMode() && frame ? frame->GetAutoHideBar(alignment, FALSE) : nullptr;
    if (!strip || !strip->GetSafeHwnd())
        return TRUE;
    // The layer's frames never mirror their coordinates, so a right-to-left layout needs
    // no turning of the rectangles.
    CRect pane;
    CRect bar;
    GetWindowRect(pane);
    strip->GetWindowRect(bar);
    frame->ScreenToClient(pane);
    frame->ScreenToClient(bar);
    const bool horizontal = alignment == CBRS_ALIGN_TOP || alignment == CBRS_ALIGN_BOTTOM;
    if (CDockingManager::m_ahSlideMode != AFX_AHSM_MOVE)
    {
        const int extent = horizontal ? pane.Height() : pane.Width();
        const CSize full = GetSlideRect().Size();
        return slideOut ? extent >= (horizontal ? full.cy : full.cx) : extent < 1;
    }
    switch (alignment)
    {
    case CBRS_ALIGN_RIGHT:
        return slideOut ? pane.right <= bar.left : pane.left >= bar.left;
    case CBRS_ALIGN_TOP:
        return slideOut ? pane.top >= bar.bottom : pane.bottom <= bar.bottom;
    case CBRS_ALIGN_BOTTOM:
        return slideOut ? pane.bottom <= bar.top : pane.top >= bar.top;
    default:
        return slideOut ? pane.left >= bar.right : pane.right <= bar.right;
    }
}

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
    if (QWidget* widget = GetWidget())
    {
        auto* filter = new PaneStatusFilter(widget, GetSafeHwnd());
        widget->installEventFilter(filter);
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->installEventFilter(filter);
    }
    // The frame keeps only the pane's handle: the object goes with its window.
    SetDeleteWithWindow(true);
    InitResizer();
    ModifyStyleEx(0, WS_EX_COMPOSITED | kPaneExtraExStyle);
    MarkReady();
    HideMessageRow();
    ApplyMouseTransparency();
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

CMainFrameLink* CVantrelPane::GetOwningMainFrame() const
{
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
        if (auto* frame = dynamic_cast<CMainFrameLink*>(parent))
            return frame;
    return nullptr;
}

BOOL CVantrelPane::HandleFrameKey(UINT key)
{
    QWidget* widget = GetWidget();
    CMainFrameLink* app = GetAppWnd();
    if (!widget || !widget->isVisible() || !widget->isActiveWindow() || !app || !IsWindow(app->GetWindowHandle()))
        return FALSE;
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    // The program's fonts grow or shrink; the key goes on.
    if (ctrl && (key == VK_ADD || key == VK_OEM_PLUS || key == VK_SUBTRACT || key == VK_OEM_MINUS))
        ::PostMessage(app->GetWindowHandle(), WM_COMMAND,
                      key == VK_ADD || key == VK_OEM_PLUS ? kFontLargerCommand : kFontSmallerCommand, 0);
    CMainFrameLink* frame = GetOwningMainFrame();
    auto* sheetFrame = dynamic_cast<IPropertySheetFrame*>(frame);
    if (!frame || ctrl)
        return FALSE;
    switch (key)
    {
    case VK_F3:
        if (sheetFrame)
            sheetFrame->FindNext(GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE);
        return TRUE;
    case VK_F9:
        OnViewFullList();
        return TRUE;
    case VK_F11:
        frame->ShowFullScreen();
        return TRUE;
    case VK_F12:
        if (sheetFrame)
            sheetFrame->MergeGroups();
        return TRUE;
    default:
        return FALSE;
    }
}

void CVantrelPane::OnViewFullList()
{
    auto* sheetFrame = dynamic_cast<IPropertySheetFrame*>(GetOwningMainFrame());
    auto* child = sheetFrame ? dynamic_cast<CFrameWnd*>(sheetFrame->GetActiveChild()) : nullptr;
    CView* view = child ? child->GetActiveView() : nullptr;
    if (!view)
        return;
    // The sheet of a property-sheet view is the view's child window.
    for (CWnd* window : view->GetChildren())
        if (auto* sheet = dynamic_cast<CAppPropertySheet*>(window))
            if (CAppPropertyPage* page = sheet->GetCurrentPage(); page && page->GetPageList())
            {
                page->OnViewFullList();
                return;
            }
}

int CVantrelPane::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    // A question is asked each time; a message only once until the line is cleared.
    if (!text.IsEmpty() && text == m_strShownError && !IsYesNoQuestion(type))
        return 0;
    m_strShownError = text;
    CVantrelResizer::SetError(text, kind, value, type, wait, cursor);
    // With message bars for panes a message below progress shows only in the pane's own line.
    if (ShowInMessageLine(text, type) && kind < kPaneProgressKind)
        return 0;
    CMainFrameLink* frame = GetOwningMainFrame();
    if (!frame)
        frame = GetAppWnd();
    return frame ? frame->SetError(text, kind, value, type, wait, cursor) : 0;
}

bool CVantrelPane::ShowInMessageLine(const CString& text, UINT type)
{
    CWnd* line = GetSafeHwnd() ? GetDlgItem(ID_MESSAGE_BAR) : nullptr;
    if (!line || IsYesNoQuestion(type) || CVantrelPreferences::GetInt("PaneMsgBar", 0) == 0)
        return false;
    CString shown = text;
    shown.Replace("\r\n", " ");
    shown.Replace("\n", " ");
    line->SetWindowText(shown);
    line->ShowWindow(shown.IsEmpty() ? SW_HIDE : SW_SHOW);
    if (!shown.IsEmpty())
        line->BringWindowToTop();
    return true;
}

BOOL CVantrelPane::ResetMessageBar()
{
    m_strShownError.Empty();
    return CVantrelResizer::ResetMessageBar();
}

BOOL CVantrelPane::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && GetSafeHwnd() && HandleFrameKey(static_cast<UINT>(message->wParam)))
        return TRUE;
    if (message->message == WM_KEYDOWN && message->wParam != VK_CONTROL && message->wParam != VK_RETURN &&
        GetSafeHwnd() && (GetKeyState(VK_CONTROL) & 0x8000) && HandleControlKey(static_cast<UINT>(message->wParam)))
        return TRUE;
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

BOOL CVantrelPane::InitPane()
{
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
        if (auto* container = dynamic_cast<CTabbedPane*>(parent))
        {
            if (CMFCTabCtrl* tabs = container->GetUnderlyingWindow())
                if (const int tab = tabs->GetTabFromHwnd(GetSafeHwnd()); tab >= 0)
                    tabs->EnableTabDetach(tab, FALSE);
            break;
        }
    return TRUE;
}

LRESULT CVantrelPane::OnPaneInit(WPARAM, LPARAM)
{
    InitPane();
    if (!m_bPaneReady && ReadiesAfterInitPane() && GetSafeHwnd())
    {
        m_bPaneReady = TRUE;
        ApplyMouseTransparency();
        Invalidate();
    }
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

BOOL CVantrelPane::HandleControlKey(UINT key)
{
    CWnd* focus = CWnd::GetFocus();
    if (!focus || !IsOwnControl(focus))
        return FALSE;
    // An editable combo box holds the focus for its edit part.
    constexpr DWORD kComboKind = 0x3;
    constexpr DWORD kDropDownList = 0x3;
    if (dynamic_cast<CComboBox*>(focus) && (focus->GetStyle() & kComboKind) != kDropDownList)
        if (CWnd* part = focus->GetDlgItem(static_cast<int>(kComboEditId)))
            focus = part;
    CResizeControl* entry = FindControlEntry(focus->GetDlgCtrlID());
    CWnd* combo = focus->GetDlgCtrlID() == static_cast<int>(kComboEditId) ? focus->GetParent() : nullptr;
    const bool ownEdit = entry && entry->m_strClass == "Edit" && GetControl(entry->m_nID) == focus;
    CResizeControl* comboEntry = combo ? FindControlEntry(combo->GetDlgCtrlID()) : nullptr;
    const bool comboEdit = comboEntry && comboEntry->m_strClass == "ComboBox" && dynamic_cast<CComboBox*>(combo);
    if (ownEdit || comboEdit)
    {
        switch (key)
        {
        case 'A':
            focus->SendMessage(EM_SETSEL, 0, -1);
            focus->SendMessage(EM_SCROLLCARET, 0, 0);
            return TRUE;
        case 'C':
            focus->SendMessage(WM_COPY, 0, 0);
            return TRUE;
        case 'V':
            // The combo box's edit part pastes by its own handling.
            if (comboEdit)
                return FALSE;
            focus->SendMessage(WM_PASTE, 0, 0);
            return TRUE;
        case 'X':
            focus->SendMessage(WM_CUT, 0, 0);
            return TRUE;
        case 'Z':
            focus->SendMessage(EM_UNDO, 0, 0);
            return TRUE;
        default:
            return FALSE;
        }
    }
    auto* list = dynamic_cast<CComboBox*>(focus);
    if (!list || !entry || entry->m_strClass != "ComboBox")
        return FALSE;
    switch (key)
    {
    case 'C':
    {
        const int selected = list->GetCurSel();
        CString text;
        if (selected >= 0)
            list->GetLBText(selected, text);
        if (!text.IsEmpty())
            CopyTextToClipboard(GetSafeHwnd(), text, CF_TEXT);
        return TRUE;
    }
    case 'V':
        list->SendMessage(WM_PASTE, 0, 0);
        return TRUE;
    case 'X':
        list->SendMessage(WM_CUT, 0, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

void CVantrelPane::OnCopyWindow()
{
    CString text;
    CString html;
    {
        CThousandsOff plain;
        text = GetDialogAsHTML(CF_TEXT);
        html = GetDialogAsHTML(RegisterClipboardFormat(kHtmlClipboardFormatName));
    }
    CopyToClipboardAllFormats(GetSafeHwnd(), text, html, CString());
}

void CVantrelPane::OnCopyScreen()
{
    if (GetSafeHwnd())
        CScreenCapture::CopyScreen(GetSafeHwnd(), FALSE, CString());
}

void CVantrelPane::OnUpdateCopyWindow(CCmdUI* cmdUI)
{
    cmdUI->Enable(GetSafeHwnd() && !m_bBusy && !m_vecControls.empty());
}

UINT CVantrelPane::GetContextMenuId() const
{
    return kPaneContextMenu;
}

void CVantrelPane::OnContextMenu(CWnd*, CPoint point)
{
    ResetMessageBar();
    const UINT menuId = GetContextMenuId();
    CMenu menu;
    if (!menuId || !menu.LoadMenu(menuId))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    CString description;
    const CString bookmark = GetBookmark(description);
    if (!bookmark.IsEmpty())
    {
        CUtil util;
        util.AddBookmarksMenu(popup, bookmark, description, 5);
    }
    if (point.x == -1 && point.y == -1)
    {
        POINT cursor;
        GetCursorPos(&cursor);
        point = cursor;
    }
    const UINT command = TrackContextMenuCommand(popup, this, point.x, point.y, FALSE, FALSE);
    if (command >= ID_BOOKMARK_FIRST && command <= ID_BOOKMARK_LAST)
        OnOpenBookmark(command);
    else if (command)
        SendMessage(WM_COMMAND, command, 0);
}

void CVantrelPane::OnOpenBookmark(UINT id)
{
    if (id < ID_BOOKMARK_FIRST || id - ID_BOOKMARK_FIRST >= g_vecBookmarks.size())
        return;
    const BookmarkEntry entry = g_vecBookmarks[id - ID_BOOKMARK_FIRST];
    if (PaneBookmarkOpener& open = GetPaneBookmarkOpener())
        open(BookmarkLinkToOpen(entry.m_strLink), entry.m_strReserved7);
}

void CVantrelPane::ShowStatusFor(CWnd* control)
{
    CString text;
    if (control && control != this)
        text = GetToolTipText(control->GetDlgCtrlID());
    if (text.IsEmpty())
        text = m_strStatusText;
    text.Replace("\r\n", " ");
    text.Replace("\n", " ");
    CMainFrameLink* frame = GetOwningMainFrame();
    if (!frame)
        frame = GetAppWnd();
    if (frame && !text.IsEmpty())
        frame->SetStatusBarText(text, 0, TRUE);
}

void CVantrelPane::OnLButtonDown(UINT flags, CPoint point)
{
    CDockablePane::OnLButtonDown(flags, point);
    CloseActivePopupMenu();
    ResetMessageBar();
}

void CVantrelPane::OnRButtonDown(UINT, CPoint)
{
    ResetMessageBar();
}

void CVantrelPane::OnLButtonDblClk(UINT, CPoint)
{
    ResetMessageBar();
}
