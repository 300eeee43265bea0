#include "VantrelSplitterWnd.h"

#include "Cursor.h"
#include "FramesIds.h"
#include "GraphSplitterHints.h"
#include "MainFrm.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelMergedWnd.h"

#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

namespace
{
constexpr const char* kSplitterSQLEditorHint = "SQL Editor is disabled.  Use CTRL+E to enable.\nSQL Editor disabled";
constexpr const char* kSplitterTableHint = "Table below the graph is disabled.  Use CTRL+T to enable.\nTable disabled";
constexpr const char* kSplitterLegendHint =
    "Legend is frozen.  Resize the window instead or use CTRL+SHIFT+L to unfreeze.\nLegend frozen";
constexpr UINT kSplitterNudgeFlags = SWP_NOSENDCHANGING | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE;

CRect SplitterPaneRect(const CSplitterWnd& splitter, CWnd* pane)
{
    CRect rect;
    pane->GetWindowRect(rect);
    splitter.ScreenToClient(rect);
    return rect;
}
} // namespace

IMPLEMENT_DYNAMIC(CVantrelSplitterWnd, CSplitterWndEx)

BEGIN_MESSAGE_MAP(CVantrelSplitterWnd, CSplitterWndEx)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_SETCURSOR()
ON_MESSAGE(WM_VANTREL_END_BATCHED_REDRAW, OnEndBatchedRedraw)
END_MESSAGE_MAP()

CVantrelSplitterWnd::CVantrelSplitterWnd(int paneStyle) : m_nPaneStyle(paneStyle) {}

CVantrelSplitterWnd::~CVantrelSplitterWnd()
{
    // The cover is a child of the splitter's widget and goes with it.
    m_pMarkCover = nullptr;
}

BOOL CVantrelSplitterWnd::CreateStatic(CWnd* parent, int rows, int columns, DWORD style, UINT id)
{
    if (!CSplitterWndEx::CreateStatic(parent, rows, columns, style, id))
        return FALSE;
    m_pParentFrame = GetParentFrame();
    m_hParentFrame = m_pParentFrame ? m_pParentFrame->GetSafeHwnd() : nullptr;
    return TRUE;
}

CVantrelMDIChildWndEx* CVantrelSplitterWnd::GetParentChildFrame()
{
    if (m_pParentFrame && m_hParentFrame && IsWindow(m_hParentFrame) &&
        CWnd::FromHandlePermanent(m_hParentFrame) == m_pParentFrame)
        if (auto* cached = dynamic_cast<CVantrelMDIChildWndEx*>(m_pParentFrame))
            return cached;
    auto* frame = dynamic_cast<CVantrelMDIChildWndEx*>(GetParentFrame());
    if (!frame || !IsWindow(frame->GetSafeHwnd()))
        return nullptr;
    m_pParentFrame = frame;
    m_hParentFrame = frame->GetSafeHwnd();
    return frame;
}

BOOL CVantrelSplitterWnd::HitTestCell(CPoint point, int& row, int& column) const
{
    row = column = -1;
    CRect client;
    GetClientRect(client);
    if (!client.PtInRect(point) || client.Width() <= 0 || client.Height() <= 0)
        return FALSE;
    column = point.x * m_nCols / client.Width();
    row = point.y * m_nRows / client.Height();
    return row >= 0 && row < m_nRows && column >= 0 && column < m_nCols;
}

BOOL CVantrelSplitterWnd::IsOnSplitterBar(CPoint point) const
{
    // The bar of a collapsed row has no pane above it to measure from.
    if (m_bCollapsedRowsKeepBars && HitTest(point) != noHit)
        return TRUE;
    for (int r = 0; r < m_nRows; ++r)
        for (int c = 1; c < m_nCols; ++c)
        {
            CWnd* left = GetPane(r, c - 1);
            CWnd* right = GetPane(r, c);
            if (!left || !right)
                continue;
            const CRect a = SplitterPaneRect(*this, left);
            const CRect b = SplitterPaneRect(*this, right);
            const CRect gap(a.right, std::max(a.top, b.top), b.left, std::min(a.bottom, b.bottom));
            if (gap.Width() >= 1 && gap.Height() > 0 && gap.PtInRect(point))
                return TRUE;
        }
    for (int c = 0; c < m_nCols; ++c)
        for (int r = 1; r < m_nRows; ++r)
        {
            CWnd* upper = GetPane(r - 1, c);
            CWnd* lower = GetPane(r, c);
            if (!upper || !lower)
                continue;
            const CRect a = SplitterPaneRect(*this, upper);
            const CRect b = SplitterPaneRect(*this, lower);
            const CRect gap(std::max(a.left, b.left), a.bottom, std::min(a.right, b.right), b.top);
            if (gap.Width() > 0 && gap.Height() > 0 && gap.PtInRect(point))
                return TRUE;
        }
    return FALSE;
}

int CVantrelSplitterWnd::ShowDisabledPaneHint(CPoint point)
{
    int row = -1;
    int column = -1;
    HitTestCell(point, row, column);
    const BOOL onBar = IsOnSplitterBar(point);
    CVantrelMDIChildWndEx* frame = GetParentChildFrame();
    if (!frame || !onBar)
        return -1;
    CMainFrame* mainFrame = frame->GetMainFrame();
    auto* graph = dynamic_cast<IGraphSplitterHints*>(frame);
    if (!mainFrame || !IsWindow(mainFrame->GetSafeHwnd()) || !graph)
        return -1;
    if (!graph->HasSingleGraphView())
        return 0;
    const char* hint = nullptr;
    if (m_nPaneStyle == kGraphColumnStyle)
    {
        if (row == 0 && graph->IsSQLEditorHidden())
            hint = kSplitterSQLEditorHint;
        else if (row == 2 && graph->IsTableHidden())
            hint = kSplitterTableHint;
    }
    else if (m_nPaneStyle == kLegendStyle && graph->IsLegendFrozen())
        hint = kSplitterLegendHint;
    if (!hint)
        return 0;
    mainFrame->SetStatusBarText(hint, 0, TRUE);
    SetCursor(LoadCursor(nullptr, IDC_NO));
    return 1;
}

CPoint CVantrelSplitterWnd::MouseClientPoint() const
{
    if (m_bMouseMessage)
        return m_ptMouse;
    POINT cursor{};
    GetCursorPos(&cursor);
    CPoint point(cursor);
    ScreenToClient(&point);
    return point;
}

void CVantrelSplitterWnd::StartTracking(int hit)
{
    if (ShowDisabledPaneHint(MouseClientPoint()) == 1)
        return;
    CSplitterWndEx::StartTracking(hit);
}

void CVantrelSplitterWnd::OnLButtonDown(UINT flags, CPoint point)
{
    const CPoint previous = m_ptMouse;
    const bool wasInMessage = m_bMouseMessage;
    m_ptMouse = point;
    m_bMouseMessage = true;
    HandleLButtonDown(flags, point);
    m_ptMouse = previous;
    m_bMouseMessage = wasInMessage;
}

void CVantrelSplitterWnd::HandleLButtonDown(UINT flags, CPoint point)
{
    int row = -1;
    int column = -1;
    if (!HitTestCell(point, row, column))
    {
        CSplitterWndEx::OnLButtonDown(flags, point);
        return;
    }
    m_bMarking = (flags & MK_CONTROL) != 0 && m_nPaneStyle == kMarkingStyle;
    if (!m_bMarking)
    {
        m_nMarkRow = m_nMarkColumn = -1;
        CSplitterWndEx::OnLButtonDown(flags, point);
        return;
    }
    m_nMarkRow = row;
    m_nMarkColumn = column;
    m_pMarkPane = GetPane(row, column);
    SetCapture();
    m_rectMark = m_pMarkPane ? SplitterPaneRect(*this, m_pMarkPane) : CRect();
    if (!m_rectMark.IsRectEmpty())
        ShowMark(true);
}

void CVantrelSplitterWnd::OnLButtonUp(UINT flags, CPoint point)
{
    // A marking holds the mouse only while the button is down.
    if (m_bMarking)
        EndMarking();
    CSplitterWndEx::OnLButtonUp(flags, point);
}

void CVantrelSplitterWnd::EndMarking()
{
    m_bMarking = FALSE;
    ReleaseCapture();
    ShowMark(false);
    m_pMarkPane = nullptr;
    m_rectMark.SetRectEmpty();
}

void CVantrelSplitterWnd::ShowMark(bool show)
{
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    if (!show)
    {
        if (m_pMarkCover)
            m_pMarkCover->hide();
        return;
    }
    if (!m_pMarkCover)
    {
        m_pMarkCover = new QWidget(widget);
        m_pMarkCover->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pMarkCover->setAutoFillBackground(true);
    }
    QPalette palette = m_pMarkCover->palette();
    QColor colour(GetRValue(m_crMark), GetGValue(m_crMark), GetBValue(m_crMark));
    colour.setAlpha(96);
    palette.setColor(QPalette::Window, colour);
    m_pMarkCover->setPalette(palette);
    m_pMarkCover->setGeometry(m_rectMark.left, m_rectMark.top, m_rectMark.Width(), m_rectMark.Height());
    m_pMarkCover->raise();
    m_pMarkCover->show();
}

void CVantrelSplitterWnd::OnMouseMove(UINT flags, CPoint point)
{
    if (ShowDisabledPaneHint(point) == 1)
        return;
    CSplitterWndEx::OnMouseMove(flags, point);
}

BOOL CVantrelSplitterWnd::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    if (m_bMarking)
        return TRUE;
    switch (ShowDisabledPaneHint(MouseClientPoint()))
    {
    case 1:
        return TRUE;
    case -1:
        return CSplitterWndEx::OnSetCursor(window, hitTest, message);
    default:
        return FALSE;
    }
}

LRESULT CVantrelSplitterWnd::OnEndBatchedRedraw(WPARAM, LPARAM)
{
    auto* merged = dynamic_cast<CVantrelMergedWnd*>(GetParentChildFrame());
    if (!merged)
        return 0;
    merged->LayoutPanes();
    // A one-pixel nudge of the main splitter makes the panes repaint at their new sizes.
    CWnd& inner = merged->m_wndSplitter;
    if (!IsWindow(inner.GetSafeHwnd()))
        return 0;
    CRect rect;
    inner.GetWindowRect(rect);
    inner.SetWindowPos(nullptr, 0, 0, rect.Width() + 1, rect.Height(), kSplitterNudgeFlags);
    inner.SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), kSplitterNudgeFlags);
    inner.Invalidate();
    inner.UpdateWindow();
    return 0;
}
