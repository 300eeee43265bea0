#include "VantrelSheetViewBase.h"

#include "MainFrameLink.h"
#include "SheetViewIds.h"

#include "CFrameWnd.h"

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
