#include "CSplitterWnd.h"

#include "CCreateContext.h"
#include "CDC.h"
#include "CDocument.h"
#include "CMFCVisualManager.h"
#include "CView.h"

#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)
IMPLEMENT_DYNAMIC(CSplitterWndEx, CSplitterWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_SIZE()
ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int columns, DWORD style, UINT id)
{
    if (!parent || rows < 1 || columns < 1 || rows > 16 || columns > 16 || GetSafeHwnd())
        return FALSE;
    m_nRows = rows;
    m_nCols = columns;
    m_rows.assign(static_cast<size_t>(rows), RowColInfo{});
    m_cols.assign(static_cast<size_t>(columns), RowColInfo{});
    CRect rect;
    parent->GetClientRect(rect);
    return Create(nullptr, "", style | WS_CHILD, rect, parent, id);
}

BOOL CSplitterWnd::CreateView(int row, int column, const CRuntimeClass* viewClass, SIZE initialSize,
                              CCreateContext* context)
{
    if (row < 0 || row >= m_nRows || column < 0 || column >= m_nCols || GetPane(row, column) || !viewClass)
        return FALSE;
    CObject* object = viewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(object);
    if (!view)
    {
        delete object;
        return FALSE;
    }
    SetRowInfo(row, initialSize.cy, 0);
    SetColumnInfo(column, initialSize.cx, 0);
    if (!view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this,
                      static_cast<UINT>(IdFromRowCol(row, column)), context))
    {
        delete view;
        return FALSE;
    }
    view->SetDeleteWithWindow(true);
    // A view made in a pane shows the context's document, as one made in a frame does.
    if (auto* asView = dynamic_cast<CView*>(view); asView && context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(asView);
    RecalcLayout();
    return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int column) const
{
    if (row < 0 || row >= m_nRows || column < 0 || column >= m_nCols)
        return nullptr;
    return GetDlgItem(IdFromRowCol(row, column));
}

BOOL CSplitterWnd::IsChildPane(CWnd* window, int* row, int* column) const
{
    for (int r = 0; r < m_nRows; ++r)
        for (int c = 0; c < m_nCols; ++c)
            if (window && GetPane(r, c) == window)
            {
                if (row)
                    *row = r;
                if (column)
                    *column = c;
                return TRUE;
            }
    return FALSE;
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum)
{
    if (row < 0 || row >= m_nRows)
        return;
    m_rows[static_cast<size_t>(row)].ideal = std::max(0, ideal);
    m_rows[static_cast<size_t>(row)].minimum = std::max(0, minimum);
}

void CSplitterWnd::SetColumnInfo(int column, int ideal, int minimum)
{
    if (column < 0 || column >= m_nCols)
        return;
    m_cols[static_cast<size_t>(column)].ideal = std::max(0, ideal);
    m_cols[static_cast<size_t>(column)].minimum = std::max(0, minimum);
}

void CSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const
{
    current = minimum = -1;
    if (row < 0 || row >= m_nRows)
        return;
    current = m_rows[static_cast<size_t>(row)].current;
    minimum = m_rows[static_cast<size_t>(row)].minimum;
}

void CSplitterWnd::GetColumnInfo(int column, int& current, int& minimum) const
{
    current = minimum = -1;
    if (column < 0 || column >= m_nCols)
        return;
    current = m_cols[static_cast<size_t>(column)].current;
    minimum = m_cols[static_cast<size_t>(column)].minimum;
}

void CSplitterWnd::LayoutAxis(std::vector<RowColInfo>& info, int total, int gap, std::vector<int>& starts,
                              bool collapsedKeepBars)
{
    starts.assign(info.size(), 0);
    int position = 0;
    const size_t count = info.size();
    for (size_t i = 0; i < count; ++i)
    {
        RowColInfo& band = info[i];
        const bool collapsed = band.ideal < band.minimum || (band.ideal == 0 && i + 1 < count);
        starts[i] = position;
        if (i + 1 == count)
            band.current = std::max(0, total - position);
        else if (collapsed)
        {
            band.current = 0;
            if (collapsedKeepBars)
                position = std::min(position + gap, std::max(0, total));
            continue;
        }
        else
        {
            band.current = std::clamp(band.ideal, 0, std::max(0, total - position));
            position += band.current + gap;
            continue;
        }
    }
    if (count > 0 && info.back().ideal < info.back().minimum)
        info.back().current = 0;
}

void CSplitterWnd::RecalcLayout()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(client);
    LayoutAxis(m_rows, client.Height(), m_cySplitterGap, m_rowStarts, m_bCollapsedRowsKeepBars != FALSE);
    LayoutAxis(m_cols, client.Width(), m_cxSplitterGap, m_colStarts);
    for (int r = 0; r < m_nRows; ++r)
        for (int c = 0; c < m_nCols; ++c)
        {
            CWnd* pane = GetPane(r, c);
            if (!pane)
                continue;
            const RowColInfo& row = m_rows[static_cast<size_t>(r)];
            const RowColInfo& col = m_cols[static_cast<size_t>(c)];
            const bool shown = row.current > 0 && col.current > 0;
            if (shown)
                pane->MoveWindow(m_colStarts[static_cast<size_t>(c)], m_rowStarts[static_cast<size_t>(r)], col.current,
                                 row.current);
            pane->ShowWindow(shown ? SW_SHOWNOACTIVATE : SW_HIDE);
        }
    Invalidate();
}

int CSplitterWnd::HitTest(CPoint point) const
{
    CRect client;
    GetClientRect(client);
    if (!client.PtInRect(point))
        return noHit;
    for (int c = 0; c + 1 < m_nCols; ++c)
    {
        const RowColInfo& col = m_cols[static_cast<size_t>(c)];
        if (col.current <= 0)
            continue;
        const int left = m_colStarts[static_cast<size_t>(c)] + col.current;
        if (point.x >= left && point.x < left + m_cxSplitterGap)
            return vSplitterBar1 + c;
    }
    for (int r = 0; r + 1 < m_nRows; ++r)
    {
        const RowColInfo& row = m_rows[static_cast<size_t>(r)];
        if (row.current <= 0 && !m_bCollapsedRowsKeepBars)
            continue;
        const int top = m_rowStarts[static_cast<size_t>(r)] + row.current;
        if (point.y >= top && point.y < top + m_cySplitterGap)
            return hSplitterBar1 + r;
    }
    return noHit;
}

void CSplitterWnd::StartTracking(int hit)
{
    if (hit == noHit)
        return;
    m_bTracking = TRUE;
    // The press that starts the drag holds the mouse (Qt's implicit grab) until release.
    m_htTrack = hit;
}

void CSplitterWnd::StopTracking(BOOL accept)
{
    if (!m_bTracking)
        return;
    m_bTracking = FALSE;
    m_htTrack = noHit;
    if (accept)
        RecalcLayout();
}

void CSplitterWnd::SetSplitCursor(int hit)
{
    if (!GetWidget())
        return;
    if (hit >= vSplitterBar1 && hit < hSplitterBar1)
        GetWidget()->setCursor(Qt::SplitHCursor);
    else if (hit >= hSplitterBar1 && hit < splitterIntersection1)
        GetWidget()->setCursor(Qt::SplitVCursor);
    else
        GetWidget()->unsetCursor();
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    const int hit = HitTest(point);
    if (hit == noHit)
        return;
    if (hit < hSplitterBar1)
    {
        const size_t c = static_cast<size_t>(hit - vSplitterBar1);
        m_ptTrackOffset = CPoint(point.x - (m_colStarts[c] + m_cols[c].current), 0);
    }
    else
    {
        const size_t r = static_cast<size_t>(hit - hSplitterBar1);
        m_ptTrackOffset = CPoint(0, point.y - (m_rowStarts[r] + m_rows[r].current));
    }
    StartTracking(hit);
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    if (!m_bTracking)
    {
        SetSplitCursor(HitTest(point));
        return;
    }
    if (m_htTrack >= vSplitterBar1 && m_htTrack < hSplitterBar1)
    {
        const size_t c = static_cast<size_t>(m_htTrack - vSplitterBar1);
        m_cols[c].ideal = std::max(0, point.x - m_ptTrackOffset.x - m_colStarts[c]);
    }
    else if (m_htTrack >= hSplitterBar1)
    {
        const size_t r = static_cast<size_t>(m_htTrack - hSplitterBar1);
        m_rows[r].ideal = std::max(0, point.y - m_ptTrackOffset.y - m_rowStarts[r]);
    }
    RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint)
{
    if (m_bTracking)
        StopTracking(TRUE);
}

void CSplitterWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    CMFCVisualManager::GetInstance()->OnFillBarBackground(&dc, nullptr, client, client);
}
