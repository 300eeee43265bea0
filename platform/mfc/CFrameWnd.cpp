#include "CFrameWnd.h"

#include "Accelerators.h"
#include "CArchive.h"
#include "CControlBar.h"
#include "CDockablePane.h"
#include "CDockingManager.h"
#include "CDocument.h"
#include "CMFCAutoHideBar.h"
#include "CMFCMenuBar.h"
#include "CMFCToolBar.h"
#include "CPaneDivider.h"
#include "CTabbedPane.h"
#include "CView.h"
#include "FrameLayout.h"
#include "ResourceLibrary.h"
#include "ResourceStrings.h"
#include "WinApp.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <algorithm>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    // The strips are children of the window: the window goes first.
    if (GetSafeHwnd())
        DestroyWindow();
}

namespace
{
// What no handler took of the toolbar (59392) and status bar (59393) commands: the bar
// of that id is shown when hidden and hidden when shown.
BOOL FrameBarCheck(CFrameWnd& frame, UINT id, int code)
{
    constexpr UINT kStatusBarId = 0xE801;
    if (code != CN_COMMAND || (id != AFX_IDW_TOOLBAR && id != kStatusBarId))
        return FALSE;
    auto* bar = dynamic_cast<CControlBar*>(frame.GetDlgItem(static_cast<int>(id)));
    if (!bar || !bar->GetSafeHwnd())
        return FALSE;
    frame.ShowPane(bar, bar->IsWindowVisible() ? FALSE : TRUE, FALSE, FALSE);
    return TRUE;
}
} // namespace

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (CDockingManager* manager = GetDockingManager();
        manager && manager->ProcessPaneContextMenuCommand(id, code, extra))
        return TRUE;
    if (CView* view = GetActiveView(); view && view->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    if (app && app->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    return FrameBarCheck(*this, id, code);
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* header, LRESULT* result)
{
    auto* request = reinterpret_cast<NMTTDISPINFO*>(header);
    if (!request || header->code != TTN_NEEDTEXT)
        return FALSE;
    QString command;
    const UINT id = static_cast<UINT>(header->idFrom);
    const bool found = id != 0 && resources::LoadStringText(id, command);
    const qsizetype lineBreak = found ? command.indexOf(QLatin1Char('\n')) : -1;
    m_tipText = lineBreak >= 0 ? command.mid(lineBreak + 1).toUtf8() : QByteArray();
    request->lpszText = m_tipText.data();
    if (result)
        *result = 0;
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT id, DWORD style, CWnd* parent, CCreateContext* context)
{
    const std::shared_ptr<const resources::ResourceSet> set = resources::CurrentResources();
    if (!set || !resources::FindMenu(*set, id))
        return FALSE;
    auto menu = std::make_unique<CMenu>();
    if (!menu->LoadMenu(id))
        return FALSE;
    QString title;
    if (resources::LoadStringText(id, title))
        m_strTitle = CString(title.section(QLatin1Char('\n'), 0, 0));
    m_nIDResource = id;
    if (!CreateEx(0, nullptr, m_strTitle.GetString(), style & ~FWS_ADDTOTITLE, CRect(0, 0, 640, 480), parent, id,
                  context))
        return FALSE;
    m_pLoadedMenu = std::move(menu);
    m_hMenuDefault = m_pLoadedMenu->GetSafeHmenu();
    SetMenu(m_pLoadedMenu.get());
    if (auto icon = set->icons.find(id); icon != set->icons.end())
    {
        QPixmap pixmap;
        if (pixmap.loadFromData(icon->second))
            GetWidget()->setWindowIcon(QIcon(pixmap));
    }
    LoadAccelTable(id);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT create)
{
    auto* context = create ? static_cast<CCreateContext*>(create->lpCreateParams) : nullptr;
    if (!OnCreateClient(create, context))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    if (context && context->m_pNewViewClass)
        return CreateView(context, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    CObject* object = context && context->m_pNewViewClass ? context->m_pNewViewClass->CreateObject() : nullptr;
    auto* view = dynamic_cast<CWnd*>(object);
    if (!view)
    {
        delete object;
        return nullptr;
    }
    if (!view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, id, context))
    {
        delete view;
        return nullptr;
    }
    view->SetDeleteWithWindow(true);
    if (auto* asView = dynamic_cast<CView*>(view); asView && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(asView);
    return view;
}

std::vector<CControlBar*> CFrameWnd::GetLayoutBars() const
{
    std::vector<CControlBar*> bars;
    for (CWnd* child : GetChildren())
    {
        auto* bar = dynamic_cast<CControlBar*>(child);
        if (!bar || !bar->GetWidget() || !bar->GetWidget()->isVisibleTo(GetWidget()))
            continue;
        // An auto-hidden pane slides over the client area instead of taking room.
        if (auto* pane = dynamic_cast<CDockablePane*>(bar); pane && (pane->IsAutoHideMode() || pane->IsFloating()))
            continue;
        if (auto* divider = dynamic_cast<CPaneDivider*>(bar); divider && !divider->IsPaneDocked())
            continue;
        bars.push_back(bar);
    }
    return bars;
}

CWnd* CFrameWnd::GetLayoutClient() const
{
    return GetDlgItem(AFX_IDW_PANE_FIRST);
}

CRect CFrameWnd::LayoutDockedBars()
{
    // A divider shows only while its pane is docked: one left standing would cover the
    // client area where its pane last was.
    for (const auto& divider : m_dividers)
        if (QWidget* widget = divider->GetWidget())
            if (const bool docked = divider->IsPaneDocked() != FALSE; widget->isVisibleTo(GetWidget()) != docked)
                divider->ShowWindow(docked ? SW_SHOWNA : SW_HIDE);
    const std::vector<CControlBar*> bars = GetLayoutBars();
    std::vector<platform::BarSlot> barSlots;
    barSlots.reserve(bars.size());
    for (CControlBar* bar : bars)
    {
        const DWORD alignment = bar->GetCurrentAlignment();
        const bool horizontal = alignment == CBRS_ALIGN_TOP || alignment == CBRS_ALIGN_BOTTOM;
        const CSize size = bar->CalcFixedLayout(TRUE, horizontal ? TRUE : FALSE);
        barSlots.push_back(platform::BarSlot{alignment, horizontal ? size.cy : size.cx});
    }
    CRect client;
    GetClientRect(client);
    CRect remaining;
    const std::vector<CRect> rects = platform::LayoutBars(client, barSlots, remaining);
    for (size_t i = 0; i < bars.size(); ++i)
        bars[i]->MoveWindow(rects[i]);
    return remaining;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || !GetWidget())
        return;
    m_bInRecalcLayout = true;
    if (CDockingManager* manager = GetDockingManager())
    {
        manager->AdjustDockingLayout();
        m_rectClientArea = manager->GetClientAreaBounds();
    }
    else
        m_rectClientArea = LayoutDockedBars();
    if (CWnd* central = GetLayoutClient())
        central->MoveWindow(m_rectClientArea);
    m_bInRecalcLayout = false;
}

void CFrameWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay)
{
    if (!bar || !bar->GetSafeHwnd())
        return;
    bar->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (!delay)
        RecalcLayout();
}

void CFrameWnd::EnableDocking(DWORD alignment)
{
    m_dwDockAlignment = alignment;
    if (CDockingManager* manager = GetDockingManager())
        manager->EnableDocking(alignment);
}

BOOL CFrameWnd::EnableAutoHidePanes(DWORD alignment)
{
    CDockingManager* manager = GetDockingManager();
    return manager ? manager->EnableAutoHidePanes(alignment) : FALSE;
}

BOOL CFrameWnd::CanAutoHidePane(DWORD alignment) const
{
    CDockingManager* manager = GetDockingManager();
    return !manager || manager->IsAutoHideEnabled(alignment);
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT)
{
    if (!bar)
        return;
    const DWORD own = bar->GetBarStyle() & CBRS_ALIGN_ANY;
    const DWORD enabled = bar->GetEnabledAlignment() ? bar->GetEnabledAlignment() : CBRS_ALIGN_ANY;
    const DWORD allowed = (own ? own : enabled) & (m_dwDockAlignment ? m_dwDockAlignment : CBRS_ALIGN_ANY);
    for (DWORD bit : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT})
        if (allowed & bit)
        {
            bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | bit);
            break;
        }
    RecalcLayout();
}

BOOL CFrameWnd::AddPane(CControlBar* pane, BOOL tail)
{
    if (!pane || std::find(m_panes.begin(), m_panes.end(), pane) != m_panes.end())
        return FALSE;
    m_panes.insert(tail ? m_panes.end() : m_panes.begin(), pane);
    return TRUE;
}

void CFrameWnd::RemovePaneFromDockManager(CControlBar* pane)
{
    m_panes.erase(std::remove(m_panes.begin(), m_panes.end(), pane), m_panes.end());
}

void CFrameWnd::DockPane(CControlBar* pane, UINT dockBarId, LPCRECT)
{
    if (!pane)
        return;
    AddPane(pane);
    auto* dockable = dynamic_cast<CDockablePane*>(pane);
    if (dockable && dockable->IsFloating())
        dockable->DockToFrameWindow(dockable->GetCurrentAlignment());
    if (dockable && !GetPaneDivider(pane) && GetSafeHwnd())
    {
        // The divider follows its pane in the layout order, between it and the client.
        auto divider = std::make_unique<CPaneDivider>(dockable);
        if (divider->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(), this,
                            0xE860 + static_cast<UINT>(m_dividers.size())))
        {
            divider->GetWidget()->stackUnder(dockable->GetWidget());
            m_dividers.push_back(std::move(divider));
        }
    }
    DockControlBar(pane, dockBarId);
}

void CFrameWnd::ShowPane(CControlBar* pane, BOOL show, BOOL delay, BOOL activate)
{
    if (auto* dockable = dynamic_cast<CDockablePane*>(pane))
        dockable->ShowPane(show, delay, activate);
    else
        ShowControlBar(pane, show, delay);
}

CPaneDivider* CFrameWnd::GetPaneDivider(const CControlBar* pane) const
{
    for (const auto& divider : m_dividers)
        if (divider->IsDividerOf(pane))
            return divider.get();
    return nullptr;
}

CMFCAutoHideBar* CFrameWnd::GetAutoHideBar(DWORD alignment, BOOL create)
{
    for (const auto& strip : m_autoHideBars)
        if (strip->GetCurrentAlignment() == alignment)
            return strip.get();
    if (!create || !GetSafeHwnd())
        return nullptr;
    auto strip = std::make_unique<CMFCAutoHideBar>(alignment);
    if (!strip->Create(nullptr, "", WS_CHILD, CRect(), this, 0xE850 + static_cast<UINT>(m_autoHideBars.size())))
        return nullptr;
    m_autoHideBars.push_back(std::move(strip));
    return m_autoHideBars.back().get();
}

void CFrameWnd::ActivateFrame(int showCommand)
{
    if (showCommand == -1)
        showCommand = IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(showCommand);
    if (GetWidget() && GetWidget()->isWindow())
        GetWidget()->activateWindow();
}

CView* CFrameWnd::GetActiveView() const
{
    return dynamic_cast<CView*>(FromHandle(m_hViewActive));
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* previous = GetActiveView();
    m_hViewActive = view ? view->m_hWnd : nullptr;
    if (notify && previous != view)
    {
        if (previous)
            previous->OnActivateView(FALSE, view, previous);
        if (view)
            view->OnActivateView(TRUE, view, previous);
    }
    if (view && view->GetWidget() && !view->GetWidget()->hasFocus())
        view->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL makeVisible)
{
    CView* view = GetActiveView();
    if (!view)
        view = dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
    if (view)
    {
        SetActiveView(view, FALSE);
        view->OnInitialUpdate();
    }
    if (makeVisible)
        ActivateFrame();
}

void CFrameWnd::PostNcDestroy()
{
    if (m_bDeleteWithWindow)
        delete this;
}

void CFrameWnd::OnWidgetCreated()
{
    SetTimer(kIdleUpdateTimer, kIdleUpdatePeriod, nullptr);
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kIdleUpdateTimer)
    {
        OnIdleUpdateCmdUI();
        return 0;
    }
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    // The bars a derived OnCreate made take their places at once.
    if (message == WM_CREATE && result != -1 && GetSafeHwnd())
        RecalcLayout();
    return result;
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    for (CWnd* child : GetChildren())
        if (auto* bar = dynamic_cast<CControlBar*>(child))
            bar->OnUpdateCmdUI(this, m_bAutoMenuEnable);
}

BOOL CFrameWnd::LoadAccelTable(UINT id)
{
    m_hAccelTable = LoadAccelerators(nullptr, id);
    return m_hAccelTable != nullptr;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* message)
{
    if (m_hAccelTable && TranslateAccelerator(m_hWnd, m_hAccelTable, message))
        return TRUE;
    if (CMFCMenuBar::ProcessFrameKey(this, message))
        return TRUE;
    return CWnd::PreTranslateMessage(message);
}

namespace
{
// A docking pane's saved state.
struct PaneState
{
    int id = 0;
    int alignment = 0;
    int extent = 0;
    int visible = 0;
    int floating = 0;
    CRect floatRect;
    int autoHide = 0;
    // The tabbed container's id (0 for none) and the pane's tab in it.
    int container = 0;
    int tab = 0;
};
// Twelve 32-bit integers.
constexpr qsizetype kPaneStateSize = 48;

CDockablePane* FindDockablePane(const CFrameWnd& frame, int id)
{
    for (CControlBar* bar : frame.GetPaneList())
        if (auto* pane = dynamic_cast<CDockablePane*>(bar); pane && pane->GetSafeHwnd() && pane->GetDlgCtrlID() == id)
            return pane;
    return nullptr;
}

void LoadTabbedContainers(const CFrameWnd& frame, const std::vector<PaneState>& states)
{
    // Panes out of containers their records do not name.
    for (const PaneState& state : states)
    {
        CDockablePane* pane = FindDockablePane(frame, state.id);
        CTabbedPane* current = pane ? pane->GetParentTabbedPane() : nullptr;
        if (current && current->GetDlgCtrlID() != state.container)
            current->DetachPane(pane);
    }
    // Then into theirs, in tab order; a container that is gone is made again by the
    // group's first pane and takes its old id.
    std::vector<const PaneState*> tabbed;
    for (const PaneState& state : states)
        if (state.container)
            tabbed.push_back(&state);
    std::stable_sort(tabbed.begin(), tabbed.end(),
                     [](const PaneState* a, const PaneState* b)
                     { return a->container != b->container ? a->container < b->container : a->tab < b->tab; });
    CDockablePane* groupFirst = nullptr;
    int group = 0;
    for (const PaneState* state : tabbed)
    {
        CDockablePane* pane = FindDockablePane(frame, state->id);
        if (!pane || dynamic_cast<CTabbedPane*>(pane))
            continue;
        if (state->container != group)
        {
            group = state->container;
            groupFirst = nullptr;
        }
        auto* container = dynamic_cast<CTabbedPane*>(FindDockablePane(frame, state->container));
        if (pane->GetParentTabbedPane() && pane->GetParentTabbedPane() == container)
        {
            groupFirst = groupFirst ? groupFirst : pane;
            continue;
        }
        if (pane->IsAutoHideMode())
            pane->SetAutoHideMode(FALSE, pane->GetCurrentAlignment());
        if (pane->IsFloating())
            pane->DockToFrameWindow(static_cast<DWORD>(state->alignment) & CBRS_ALIGN_ANY);
        if (container)
            container->AddTab(pane, TRUE, FALSE);
        else if (groupFirst)
        {
            CDockablePane* made = nullptr;
            if (pane->AttachToTabWnd(groupFirst, DM_SHOW, FALSE, &made) && made)
                made->SetDlgCtrlID(state->container);
        }
        groupFirst = groupFirst ? groupFirst : pane;
    }
}
} // namespace

void CFrameWnd::SaveDockingState(CArchive& archive) const
{
    std::vector<CDockablePane*> panes;
    for (CControlBar* bar : m_panes)
        if (auto* pane = dynamic_cast<CDockablePane*>(bar); pane && pane->GetSafeHwnd())
            panes.push_back(pane);
    archive << static_cast<int>(panes.size());
    for (CDockablePane* pane : panes)
    {
        CRect rect;
        pane->GetWindowRect(rect);
        archive << pane->GetDlgCtrlID() << static_cast<int>(pane->GetCurrentAlignment()) << pane->GetDockExtent()
                << static_cast<int>(pane->IsPaneShown() ? 1 : 0) << static_cast<int>(pane->IsFloating() ? 1 : 0)
                << static_cast<int>(rect.left) << static_cast<int>(rect.top) << static_cast<int>(rect.right)
                << static_cast<int>(rect.bottom) << static_cast<int>(pane->IsAutoHideMode() ? 1 : 0);
        CTabbedPane* container = pane->GetParentTabbedPane();
        archive << (container ? container->GetDlgCtrlID() : 0)
                << (container ? container->GetUnderlyingWindow()->GetTabFromHwnd(pane->GetSafeHwnd()) : 0);
    }
}

void CFrameWnd::LoadDockingState(CArchive& archive)
{
    int count = 0;
    archive >> count;
    archive.CheckCount(count, kPaneStateSize);
    std::vector<PaneState> states(static_cast<size_t>(count));
    for (PaneState& state : states)
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        archive >> state.id >> state.alignment >> state.extent >> state.visible >> state.floating >> left >> top >>
            right >> bottom >> state.autoHide >> state.container >> state.tab;
        state.floatRect = CRect(left, top, right, bottom);
    }
    LoadTabbedContainers(*this, states);
    for (const PaneState& state : states)
    {
        CDockablePane* pane = FindDockablePane(*this, state.id);
        if (!pane || pane->GetParentTabbedPane())
        {
            // A pane of a tabbed container keeps its place; only its tab shows or hides.
            if (pane)
                pane->ShowPane(state.visible, FALSE, FALSE);
            continue;
        }
        const DWORD alignment = static_cast<DWORD>(state.alignment) & CBRS_ALIGN_ANY;
        if (pane->IsAutoHideMode() && !state.autoHide)
            pane->SetAutoHideMode(FALSE, alignment);
        if (state.floating)
        {
            pane->FloatPane(state.floatRect, DM_UNKNOWN, state.visible != 0);
            continue;
        }
        if (pane->IsFloating() || (alignment && alignment != pane->GetCurrentAlignment()))
            pane->DockToFrameWindow(alignment);
        pane->SetDockExtent(state.extent);
        if (state.autoHide)
            pane->SetAutoHideMode(TRUE, alignment);
        else
            pane->ShowPane(state.visible, FALSE, FALSE);
    }
    RecalcLayout();
}
