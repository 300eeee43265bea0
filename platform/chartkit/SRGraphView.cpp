#include "SRGraphView.h"

#include "CDC.h"
#include "CGraphDoc.h"
#include "SECDib.h"
#include "SECJpeg.h"
#include "SRGDisplayBase.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(SRGraphView, CView)

BEGIN_MESSAGE_MAP(SRGraphView, CView)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
END_MESSAGE_MAP()

SRGraphView::SRGraphView() = default;

SRGraphView::~SRGraphView() = default;

SRGraph* SRGraphView::GetGraph()
{
    if (auto* document = dynamic_cast<CGraphDoc*>(GetDocument()))
        return document->GetGraph();
    return &m_graph;
}

void SRGraphView::OnFlyover(SRGraphPosition*) {}

int SRGraphView::OnCreate(LPCREATESTRUCT)
{
    // The pointer's rests start flyovers: moves arrive without a button held too.
    if (QWidget* widget = GetWidget())
        widget->setMouseTracking(true);
    return 0;
}

CRect SRGraphView::GetSelectionRect() const
{
    CRect band(m_ptStart.x, m_ptStart.y, m_ptEnd.x, m_ptEnd.y);
    band.NormalizeRect();
    return band;
}

void SRGraphView::DrawSelection()
{
    m_bBandShown = !m_bBandShown;
    CRect area = GetSelectionRect();
    area.InflateRect(2, 2);
    InvalidateRect(&area, FALSE);
}

void SRGraphView::MouseDrag(CPoint point)
{
    CRect area = GetSelectionRect();
    m_ptEnd = point;
    area.UnionRect(area, GetSelectionRect());
    area.InflateRect(2, 2);
    InvalidateRect(&area, FALSE);
}

void SRGraphView::OnLButtonDown(UINT, CPoint point)
{
    SetCapture();
    m_ptStart = m_ptEnd = point;
    if (m_bDragable)
    {
        m_bDragging = TRUE;
        return;
    }
    m_bSelecting = TRUE;
    m_bBandShown = FALSE;
    DrawSelection();
}

void SRGraphView::OnMouseMove(UINT, CPoint point)
{
    if (m_bSelecting || m_bDragging)
    {
        MouseDrag(point);
        return;
    }
    if (point != m_ptTip && GetSafeHwnd())
    {
        m_ptTip = point;
        SetTimer(SRG_TIP_TIMER, m_nTipDelay, nullptr);
    }
}

void SRGraphView::OnLButtonUp(UINT, CPoint point)
{
    m_bDragging = FALSE;
    if (!m_bSelecting)
        return;
    m_ptEnd = point;
    if (m_bBandShown)
        DrawSelection();
    m_bSelecting = FALSE;
    ZoomToSelection(m_ptStart, m_ptEnd);
}

void SRGraphView::ZoomToSelection(CPoint from, CPoint to)
{
    SRGraph* graph = GetGraph();
    std::unique_ptr<SRGraphPosition> start(graph->GetPosition(from));
    std::unique_ptr<SRGraphPosition> end(graph->GetPosition(to));
    auto* display = dynamic_cast<SRGDisplayBase*>(start->component);
    if (!display || start->index < 0 || end->index < 0 || start->index == end->index)
        return;
    PushZoom(SRGZoom::Capture(display, graph));
    display->SetDisplayScope(std::min(start->index, end->index), std::max(start->index, end->index),
                             display->GetScope().minGroup, display->GetScope().maxGroup);
    graph->SetRedrawNeeded(TRUE);
    Invalidate(FALSE);
}

void SRGraphView::OnTimer(UINT_PTR id)
{
    if (id != SRG_TIP_TIMER)
        return;
    KillTimer(id);
    std::unique_ptr<SRGraphPosition> position(GetGraph()->GetPosition(m_ptTip));
    if (position->hit)
        OnFlyover(position.get());
}

void SRGraphView::PushZoom(SRGZoom* zoom)
{
    if (zoom)
        m_zooms.emplace_back(zoom);
}

BOOL SRGraphView::PopZoom()
{
    if (m_zooms.empty())
        return FALSE;
    std::unique_ptr<SRGZoom> zoom = std::move(m_zooms.back());
    m_zooms.pop_back();
    const BOOL restored = zoom->Restore();
    Invalidate(FALSE);
    return restored;
}

void SRGraphView::OnDraw(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, RGB(255, 255, 255));
    GetGraph()->Draw(dc, this);
    if (m_bBandShown)
    {
        // The band lies over the graph: taking it away paints the graph alone again.
        CPen pen(PS_DOT, 1, RGB(0, 0, 0));
        CPen* oldPen = dc->SelectObject(&pen);
        CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
        const CRect band = GetSelectionRect();
        dc->Rectangle(band.left, band.top, band.right + 1, band.bottom + 1);
        dc->SelectObject(static_cast<CBrush*>(oldBrush));
        dc->SelectObject(oldPen);
    }
}

QImage SRGraphView::RenderImage()
{
    CRect client;
    GetClientRect(&client);
    QImage image(std::max<LONG>(1, client.Width()), std::max<LONG>(1, client.Height()), QImage::Format_RGB32);
    image.fill(0xFFFFFFFF);
    QPainter painter(&image);
    CDC dc(&painter);
    GetGraph()->Draw(&dc, this);
    painter.end();
    return image;
}

BOOL SRGraphView::SaveToFileAsJpeg(const CString& path, int quality)
{
    SECJpeg jpeg;
    jpeg.SetImage(RenderImage());
    jpeg.SetQuality(quality);
    return jpeg.SaveImage(path);
}

BOOL SRGraphView::SaveToFileAsDib(const CString& path)
{
    SECDib dib;
    dib.SetImage(RenderImage());
    return dib.SaveImage(path);
}
