#include "VantrelSheetViewBase.h"

#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "IHostedSheet.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "SheetViewIds.h"
#include "VantrelMDIChildWndEx.h"

#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "KeyState.h"
#include "MessageCore.h"

#include <QtWidgets/QScrollBar>

#include <algorithm>

CVantrelSheetViewBase::CVantrelSheetViewBase() : CVantrelResizer(this, 0)
{
    m_nViewKind = kViewOther;
}

void CVantrelSheetViewBase::OnWidgetCreated()
{
    CScrollView::OnWidgetCreated();
    for (QScrollBar* bar : {HorizontalBar(), VerticalBar()})
        if (bar)
            QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int) { PlaceSheetAtScroll(); });
}

void CVantrelSheetViewBase::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    SetViewPointers();
    AttachSheet();
    InitResizer(-1, -1);
    PostMessage(WM_VANTREL_SHEET_VIEW_FIRST_LAYOUT, 0, 0);
}

LRESULT CVantrelSheetViewBase::OnFirstLayout(WPARAM, LPARAM)
{
    if (!IsInitialised())
        return 0;
    if (CWnd* frame = GetParentFrame(); frame && IsWindow(frame->GetSafeHwnd()))
        if (auto* asFrame = dynamic_cast<CFrameWnd*>(frame))
            asFrame->RecalcLayout(TRUE);
    CRect client;
    GetClientRect(&client);
    SyncSizes(0, client.Width(), client.Height());
    return 0;
}

LRESULT CVantrelSheetViewBase::OnLayout(WPARAM wParam, LPARAM)
{
    if (!IsInitialised() || m_bLayingOut || !IsWindow(GetSafeHwnd()))
        return -1;
    m_bLayingOut = TRUE;
    CRect client;
    GetClientRect(&client);
    // A requested layout (a page change too) runs even at the last size.
    m_nLastSizeType = -1;
    if (SyncSizes(static_cast<UINT>(wParam), client.Width(), client.Height()))
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
    m_bLayingOut = FALSE;
    m_bFirstLayoutPending = FALSE;
    return 0;
}

void CVantrelSheetViewBase::OnSize(UINT nType, int cx, int cy)
{
    Default();
    SyncSizes(nType, cx, cy);
}

BOOL CVantrelSheetViewBase::SyncSizes(UINT nType, int cx, int cy)
{
    if (!IsWindow(GetSafeHwnd()) || !IsInitialised() || IsSizing() || !IsWindowVisible() || !SheetWindow())
        return FALSE;
    if (static_cast<int>(nType) == m_nLastSizeType && cx == m_nLastWidth && cy == m_nLastHeight)
        return FALSE;
    m_nLastSizeType = static_cast<int>(nType);
    m_nLastWidth = cx;
    m_nLastHeight = cy;
    const CSize design = SheetDesignSize();
    // The client the bars will leave: a bar shows where the design exceeds the view, and
    // takes its room from the other direction.
    CRect window;
    GetWindowRect(&window);
    const int barWidth = VerticalBar() ? VerticalBar()->sizeHint().width() : 0;
    const int barHeight = HorizontalBar() ? HorizontalBar()->sizeHint().height() : 0;
    bool horizontal = false;
    bool vertical = false;
    for (int pass = 0; pass < 3; ++pass)
    {
        const bool needHorizontal = design.cx > window.Width() - (vertical ? barWidth : 0);
        const bool needVertical = design.cy > window.Height() - (horizontal ? barHeight : 0);
        if (needHorizontal == horizontal && needVertical == vertical)
            break;
        horizontal = needHorizontal;
        vertical = needVertical;
    }
    const CSize client(std::max(0, window.Width() - (vertical ? barWidth : 0)),
                       std::max(0, window.Height() - (horizontal ? barHeight : 0)));
    const CSize sheetSize(std::max<LONG>(client.cx, design.cx), std::max<LONG>(client.cy, design.cy));
    return LayOutSheet(design, client, sheetSize);
}

void CVantrelSheetViewBase::PlaceSheetAtScroll()
{
    if (CWnd* sheet = SheetWindow())
    {
        const CPoint scroll = GetScrollPosition();
        sheet->SetWindowPos(nullptr, static_cast<int>(-scroll.x), static_cast<int>(-scroll.y), 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int CVantrelSheetViewBase::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    if (CMainFrameLink* frame = GetMainFrame())
        return frame->SetError(text, kind, value, type, wait, cursor);
    return CVantrelResizer::SetError(text, kind, value, type, wait, cursor);
}

// The sheet's side of the view.

IHostedSheet* CVantrelSheetViewBase::GetHostedSheet() const
{
    return dynamic_cast<IHostedSheet*>(SheetWindow());
}

CODBCDataManager* CVantrelSheetViewBase::GetSheetDataManager() const
{
    IHostedSheet* sheet = GetHostedSheet();
    return sheet ? sheet->GetHostedDataManager() : nullptr;
}

CVirtualListCtrl* CVantrelSheetViewBase::GetActivePageList() const
{
    IHostedSheet* sheet = GetHostedSheet();
    return sheet ? sheet->GetHostedPageList() : nullptr;
}

BOOL CVantrelSheetViewBase::IsBusy() const
{
    IHostedSheet* sheet = GetHostedSheet();
    return CVantrelView::IsBusy() || (sheet && sheet->IsHostedBusy());
}

BOOL CVantrelSheetViewBase::IsInitialised() const
{
    auto* sheet = dynamic_cast<CVantrelResizer*>(SheetWindow());
    return CVantrelResizer::IsInitialised() && sheet && sheet->CVantrelResizer::IsInitialised();
}

BOOL CVantrelSheetViewBase::IsSizing() const
{
    if (m_bSizing)
        return TRUE;
    // The sheet's own flag: its IsSizing asks its host, this view.
    if (auto* sheet = dynamic_cast<CVantrelResizer*>(SheetWindow()); sheet && sheet->CVantrelResizer::IsSizing())
        return TRUE;
    auto* frame = dynamic_cast<CVantrelResizer*>(GetMainFrameWnd());
    return frame && frame->IsSizing();
}

CVirtualDataManager* CVantrelSheetViewBase::GetCloseDataManager(CWnd*& cancelTarget)
{
    cancelTarget = this;
    IHostedSheet* sheet = GetHostedSheet();
    if (!sheet)
        return nullptr;
    // A statement of any page keeps the window.
    if (CODBCDataManager* running = sheet->GetRunningPageDataManager())
        return running;
    return sheet->GetHostedDataManager();
}

BOOL CVantrelSheetViewBase::IsViewSQLRunning()
{
    IHostedSheet* sheet = GetHostedSheet();
    return sheet && sheet->IsHostedSQLRunning();
}

LRESULT CVantrelSheetViewBase::OnCancelSQL(WPARAM, LPARAM)
{
    if (IHostedSheet* sheet = GetHostedSheet())
        sheet->CancelHostedSQL();
    return 0;
}

void CVantrelSheetViewBase::ApplyViewFont(CVantrelFont* pFont)
{
    CWnd* window = SheetWindow();
    if (auto* sheet = dynamic_cast<CVantrelResizer*>(window); sheet && window->GetSafeHwnd())
        sheet->ApplyFont(pFont);
}

BOOL CVantrelSheetViewBase::DestroyWindow()
{
    IHostedSheet* sheet = GetHostedSheet();
    if (!(sheet && sheet->IsClosingHost()) && ((sheet && sheet->CancelHostedSQL()) || IsBusy()))
        return FALSE;
    // The view goes with its window: a sheet that closes itself closes the child too.
    if (auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(GetParentFrame());
        child && IsWindow(child->GetSafeHwnd()) && child->GetActiveView() == this)
    {
        CWnd* hosted = SheetWindow();
        if (!hosted || child->m_pSheet == hosted)
            child->m_pSheet = nullptr;
        if (!hosted || child->m_pWizSheet == hosted)
            child->m_pWizSheet = nullptr;
        return child->DestroyWindow();
    }
    return CScrollView::DestroyWindow();
}

void CVantrelSheetViewBase::Reconnect()
{
    IHostedSheet* sheet = GetHostedSheet();
    CODBCDataManager* manager = GetSheetDataManager();
    if (!sheet || !manager)
        return;
    if (!manager->HasConnection() || manager->m_bInvalidCursor)
    {
        manager->Reset();
        manager->ReconnectIfLost();
        sheet->RefreshHostedPage();
        return;
    }
    SetError("Reconnect NOT available unless either connection is lost or invalid cursor state", 0, 0, 0, TRUE, TRUE);
}

void CVantrelSheetViewBase::OnUpdateReconnect(CCmdUI* pCmdUI)
{
    CODBCDataManager* manager = IsValid() ? GetSheetDataManager() : nullptr;
    pCmdUI->Enable(manager && (!manager->HasConnection() || manager->m_bInvalidCursor));
}

void CVantrelSheetViewBase::OnLButtonDown(UINT, CPoint)
{
    ResetFindPane();
    Default();
}

bool CVantrelSheetViewBase::IsFontSizeKey(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0)
        return false;
    const auto key = static_cast<UINT>(msg.wParam);
    return key == VK_ADD || key == VK_OEM_PLUS || key == VK_SUBTRACT || key == VK_OEM_MINUS;
}

BOOL CVantrelSheetViewBase::PostFontSizeCommand(UINT key)
{
    const HWND appWindow = GetAppWndHwnd();
    if (!appWindow || !IsWindow(appWindow))
        return FALSE;
    const bool larger = key == VK_ADD || key == VK_OEM_PLUS;
    ::PostMessage(appWindow, WM_COMMAND, larger ? ID_SHEET_VIEW_FONT_LARGER : ID_SHEET_VIEW_FONT_SMALLER, 0);
    return TRUE;
}
