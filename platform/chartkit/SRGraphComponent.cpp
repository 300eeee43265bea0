#include "SRGraphComponent.h"

#include "CDC.h"
#include "CWnd.h"
#include "SRGraph.h"
#include "Screen.h"

#include <algorithm>
#include <cstring>
#include <cmath>

namespace
{
// The automatic colours, one per group in turn.
constexpr COLORREF kAutoColors[16] = {
    RGB(0, 0, 255),   RGB(255, 0, 0),    RGB(0, 160, 0),  RGB(255, 160, 0),   RGB(128, 0, 160), RGB(0, 176, 176),
    RGB(176, 96, 32), RGB(255, 96, 176), RGB(96, 96, 96), RGB(128, 176, 0),   RGB(0, 96, 192),  RGB(192, 0, 96),
    RGB(224, 208, 0), RGB(96, 160, 255), RGB(0, 96, 64),  RGB(160, 160, 224),
};

const std::vector<SRGWidgetShape>& WidgetShapes()
{
    static const std::vector<SRGWidgetShape> shapes = {
        {"TRI", {{16, -9}, {7, 9}, {25, 9}, {16, -9}}},
        {"ARROWA",
         {{16, -0.01125}, {7, 8.98875}, {8, 0.84375}, {7, 0.01125}, {8, -0.82125}, {7, -9.05625}, {16, -0.01125}}},
        {"TAILA",
         {{24, 0.0225},
          {22, 8.9775},
          {20, 8.9775},
          {22, 0.0225},
          {20, 0.0225},
          {18, 8.9775},
          {16, 8.9775},
          {18, -0.0225},
          {15, -8.9775},
          {18, -8.9775},
          {20, 0.0225},
          {22, 0.0225},
          {20, -8.9775},
          {22, -8.9775},
          {24, 0.0225}}},
        {"CROSS",
         {{11, -7.2},
          {16, -2.7},
          {20, -7.2},
          {23, -4.5},
          {18, 0},
          {23, 4.5},
          {20, 7.2},
          {16, 2.7},
          {11, 7.2},
          {8, 4.5},
          {13, 0},
          {8, -4.5},
          {11, -7.2}}},
        {"DIAMOND", {{16, 9}, {7, 0}, {16, -9}, {25, 0}, {16, 9}}},
        {"HEX", {{16, -7.2}, {23, -1.8}, {18, 7.2}, {13, 7.2}, {8, -1.8}, {16, -7.2}}},
        {"PLUS",
         {{14, -7.2},
          {17, -7.2},
          {17, -1.8},
          {23, -1.8},
          {23, 1.8},
          {17, 1.8},
          {17, 7.2},
          {14, 7.2},
          {14, 1.8},
          {8, 1.8},
          {8, -1.8},
          {14, -1.8},
          {14, -7.2}}},
        {"STAR",
         {{16, -7.2},
          {18, -2.7},
          {23, -1.8},
          {19, 0.9},
          {18, 7.2},
          {16, 3.6},
          {13, 7.2},
          {12, 0.9},
          {8, -1.8},
          {13, -2.7},
          {16, -7.2}}},
    };
    return shapes;
}
} // namespace

const SRGWidgetShape* SRGFindWidgetOutline(const char* name)
{
    const auto& shapes = WidgetShapes();
    auto shape = std::find_if(shapes.begin(), shapes.end(),
                              [&](const SRGWidgetShape& s) { return std::strcmp(name, s.name) == 0; });
    return shape == shapes.end() ? nullptr : &*shape;
}

SRGraphComponent::SRGraphComponent() = default;

SRGraphComponent::~SRGraphComponent() = default;

void SRGraphComponent::SetRect(double left, double top, double right, double bottom)
{
    m_dLeft = left;
    m_dTop = top;
    m_dRight = right;
    m_dBottom = bottom;
}

void SRGraphComponent::SetScope(double minIndex, double maxIndex, double minGroup, double maxGroup)
{
    m_scope = SRGScope{minIndex, maxIndex, minGroup, maxGroup};
}

void SRGraphComponent::DrawingUsing(CDC* dc, CWnd* window)
{
    m_pDC = dc;
    m_pWnd = window;
    const CRect area = m_pParent ? m_pParent->GetWindowRect() : CRect();
    auto edge = [&](double value, int from, int extent, int fallback)
    {
        if (value < 0)
            return fallback;
        return m_nMeasurement == SRG_MEASURE_PERCENT ? from + static_cast<int>(value * extent / 100.0)
                                                     : static_cast<int>(value);
    };
    m_rcDraw = CRect(edge(m_dLeft, area.left, area.Width(), area.left), edge(m_dTop, area.top, area.Height(), area.top),
                     edge(m_dRight, area.left, area.Width(), area.right),
                     edge(m_dBottom, area.top, area.Height(), area.bottom));
}

void SRGraphComponent::Draw(CDC* dc, CWnd* window)
{
    if (!dc)
        return;
    DrawingUsing(dc, window);
    m_bDrawing = TRUE;
    const int saved = dc->SaveDC();
    DrawFill();
    DrawBorder();
    DrawForeground();
    DrawShadow();
    dc->RestoreDC(saved);
    m_bDrawing = FALSE;
}

CRect SRGraphComponent::CalcBounds(const POINT* points, int count)
{
    if (!points || count < 1)
        return CRect();
    CRect bounds(points[0].x, points[0].y, points[0].x, points[0].y);
    for (int i = 1; i < count; ++i)
    {
        bounds.left = std::min<LONG>(bounds.left, points[i].x);
        bounds.top = std::min<LONG>(bounds.top, points[i].y);
        bounds.right = std::max<LONG>(bounds.right, points[i].x);
        bounds.bottom = std::max<LONG>(bounds.bottom, points[i].y);
    }
    return bounds;
}

double SRGraphComponent::GetLineLength(CPoint from, CPoint to)
{
    return std::hypot(static_cast<double>(to.x - from.x), static_cast<double>(to.y - from.y));
}

CPen* SRGraphComponent::GetPen(int style, int width, COLORREF color)
{
    auto& pen = m_pens[std::make_tuple(style, width, color)];
    if (!pen)
        pen = std::make_unique<CPen>(style, width, color);
    return pen.get();
}

COLORREF SRGraphComponent::AutoColor(int group, int colors)
{
    const int count = std::clamp(colors, 1, 16);
    return kAutoColors[((group % count) + count) % count];
}

CPen* SRGraphComponent::CreateAutoPen(int group, int width, int colors)
{
    m_autoPen.CreatePen(PS_SOLID, std::max(1, width), AutoColor(group, colors));
    return &m_autoPen;
}

CBrush* SRGraphComponent::CreateAutoBrush(int group, int)
{
    m_autoBrush.CreateSolidBrush(AutoColor(group));
    return &m_autoBrush;
}

void SRGraphComponent::FillPoly(POINT* points, int count, SRGraphStyle* style, int fillKind)
{
    if (!m_pDC || !points || count < 3)
        return;
    SRGraphStyle fallback;
    if (!style)
        style = &fallback;
    // A style without kinds fills automatically.
    const int kind = fillKind ? fillKind : style->IsEmpty() ? 1 : style->EffectiveFillKind();
    if (kind == 0)
        return;
    CBrush* brush = nullptr;
    if (kind == 1)
        brush = CreateAutoBrush(m_nCurrentGroup);
    else
    {
        m_fillBrush.CreateSolidBrush(style->GetFillColor());
        brush = &m_fillBrush;
    }
    CBrush* oldBrush = m_pDC->SelectObject(brush);
    CGdiObject* oldPen = m_pDC->SelectStockObject(NULL_PEN);
    const int oldMode = m_pDC->SetPolyFillMode(ALTERNATE);
    m_pDC->Polygon(points, count);
    m_pDC->SetPolyFillMode(oldMode);
    m_pDC->SelectObject(static_cast<CPen*>(oldPen));
    m_pDC->SelectObject(oldBrush);
}

void SRGraphComponent::FramePoly(POINT* points, int count, SRGraphStyle* style, int frameKind)
{
    if (!m_pDC || !points || count < 2)
        return;
    SRGraphStyle fallback;
    if (!style)
        style = &fallback;
    const int kind = frameKind ? frameKind : style->EffectiveFrameKind();
    if (kind == 0 && !style->IsEmpty())
        return;
    CPen* pen = nullptr;
    if (kind == 1 || kind == 0)
        pen = CreateAutoPen(m_nCurrentGroup, style->GetFrameWidth(), 16);
    else if (kind == 2)
        pen = GetPen(PS_SOLID, style->GetFrameWidth(), 0);
    else if (kind == 4)
        pen = GetPen(PS_SOLID, style->GetFrameWidth(), style->GetFrameColor());
    if (pen)
    {
        CPen* old = m_pDC->SelectObject(pen);
        m_pDC->Polyline(points, count);
        m_pDC->SelectObject(old);
        return;
    }
    CRgn region;
    region.CreatePolygonRgn(points, count, ALTERNATE);
    FrameRgn(&region, style);
}

void SRGraphComponent::FrameRgn(CRgn* region, SRGraphStyle* style)
{
    if (!m_pDC || !region)
        return;
    CBrush brush(style ? style->GetFrameColor() : 0);
    const int width = std::max(1, style ? style->GetFrameWidth() : 1);
    m_pDC->FrameRgn(region, &brush, width, width);
}

void SRGraphComponent::FillRgn(CRgn* region, SRGraphStyle* style, int, int fillKind)
{
    if (!m_pDC || !region)
        return;
    const int kind = fillKind ? fillKind : (style ? style->EffectiveFillKind() : 1);
    CBrush brush(kind == 1 || !style ? AutoColor(m_nCurrentGroup) : style->GetFillColor());
    m_pDC->FillRgn(region, &brush);
}

double SRGraphComponent::GetXScreenToPrinterRatio() const
{
    return m_pDC ? m_pDC->GetDeviceCaps(LOGPIXELSX) / 72.0 : 96.0 / 72.0;
}

double SRGraphComponent::GetYScreenToPrinterRatio() const
{
    return m_pDC ? m_pDC->GetDeviceCaps(LOGPIXELSY) / 72.0 : 96.0 / 72.0;
}

void SRGraphComponent::DrawBar(const CRect& rect, int group, int index, SRGraphStyle* style, int depthOption)
{
    CRect bar = rect;
    bar.NormalizeRect();
    POINT face[5] = {{bar.left, bar.top},
                     {bar.right, bar.top},
                     {bar.right, bar.bottom},
                     {bar.left, bar.bottom},
                     {bar.left, bar.top}};
    if (depthOption == SRG_BAR_DEPTH)
    {
        const int depth = static_cast<int>(SRG_DEFAULT_DEPTH * GetXScreenToPrinterRatio());
        POINT top[5] = {{bar.left, bar.top},
                        {bar.left + depth, bar.top - depth},
                        {bar.right + depth, bar.top - depth},
                        {bar.right, bar.top},
                        {bar.left, bar.top}};
        POINT side[5] = {{bar.right, bar.top},
                         {bar.right + depth, bar.top - depth},
                         {bar.right + depth, bar.bottom - depth},
                         {bar.right, bar.bottom},
                         {bar.right, bar.top}};
        FillPoly(top, 5, style);
        FramePoly(top, 5, style);
        FillPoly(side, 5, style);
        FramePoly(side, 5, style);
    }
    FillPoly(face, 5, style);
    FramePoly(face, 5, style);
    if (m_pParent)
        m_pParent->RegisterRect(group, index, bar, this, SRG_HIT_FACE);
}

void SRGraphComponent::DrawWiget(CPoint point, SRGraphStyle* style, int group)
{
    if (!m_pDC)
        return;
    const CString name = style ? style->GetWidget() : CString();
    const COLORREF color = style && style->GetWidgetColor() ? style->GetWidgetColor() : AutoColor(group);
    const double size = style && style->GetWidgetSize() > 0 ? style->GetWidgetSize() : 8.0;
    const double scale = size / 18.0;
    CBrush brush(color);
    CBrush* oldBrush = m_pDC->SelectObject(&brush);
    auto at = [&](double x, double d)
    {
        return POINT{static_cast<LONG>(std::trunc(point.x + (x - 16) * scale)),
                     static_cast<LONG>(std::trunc(point.y + d * scale))};
    };
    if (name == "SQUARE" || name == "CIRCLE2")
    {
        const POINT a = at(7, -9);
        const POINT b = at(25, 9);
        if (name == "SQUARE")
            m_pDC->Rectangle(a.x, a.y, b.x, b.y);
        else
            m_pDC->Ellipse(a.x, a.y, b.x, b.y);
    }
    else
    {
        if (const SRGWidgetShape* shape = SRGFindWidgetOutline(name.GetString()))
        {
            std::vector<POINT> points;
            for (const auto& [x, d] : shape->points)
                points.push_back(at(x, d));
            m_pDC->Polygon(points.data(), static_cast<int>(points.size()));
        }
        else
        {
            // No widget: a dot three pixels across in the group's colour.
            m_pDC->FillSolidRect(point.x - 1, point.y - 1, 3, 3, color);
        }
    }
    m_pDC->SelectObject(oldBrush);
}
