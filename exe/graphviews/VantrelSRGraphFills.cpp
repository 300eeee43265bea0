// Fills, frames and pens of the graph display: solid, gradient, bitmap, image file and
// hatch fills; the selection frame; the pens of styled lines and situation marks.
#include "CDC.h"
#include "GraphCommandIds.h"
#include "PatternBrush.h"
#include "SRGraph.h"
#include "VantrelGraphDefinition.h"
#include "VantrelSRGraphDisplay.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kHalfPi = 1.5707963;
constexpr double kFiveDegrees = 0.08726646111111111;

struct Channels
{
    double r, g, b;
};

Channels ChannelsOf(COLORREF color)
{
    return {double(GetRValue(color)), double(GetGValue(color)), double(GetBValue(color))};
}

COLORREF ColorOf(const Channels& c)
{
    return RGB(static_cast<BYTE>(std::clamp(c.r, 0.0, 255.0)), static_cast<BYTE>(std::clamp(c.g, 0.0, 255.0)),
               static_cast<BYTE>(std::clamp(c.b, 0.0, 255.0)));
}

// Straight bands along one direction: few rectangles, each at least 3 pixels.
void StraightGradient(CDC& dc, const CRect& rect, COLORREF first, COLORREF second, bool vertical)
{
    const int length = std::max(1, static_cast<int>(vertical ? rect.Height() : rect.Width()));
    const Channels from = ChannelsOf(first);
    const Channels to = ChannelsOf(second);
    const Channels change{(to.r - from.r) / length, (to.g - from.g) / length, (to.b - from.b) / length};
    const double largest = std::max({std::abs(change.r), std::abs(change.g), std::abs(change.b)});
    const int unit = largest >= 1.0 / length ? std::max(1, static_cast<int>(std::floor(1 / largest))) : length;
    const int band = std::max(3, 3 * unit);
    Channels color = from;
    const int end = vertical ? rect.bottom : rect.right;
    for (int at = vertical ? rect.top : rect.left; at <= end; at += band)
    {
        const CRect part = vertical ? CRect(rect.left, at, rect.right + 1, std::min(at + band, end + 1))
                                    : CRect(at, rect.top, std::min(at + band, end + 1), rect.bottom + 1);
        dc.FillSolidRect(&part, ColorOf(color));
        color = {color.r + change.r * band, color.g + change.g * band, color.b + change.b * band};
    }
}

// Bands across the angle's direction, as polygons of the rectangle's width.
void AngledGradient(CDC& dc, const CRect& rect, COLORREF first, COLORREF second, double angle)
{
    const double width = rect.Width();
    const double height = rect.Height();
    const double diagonal = std::sqrt(width * width + height * height);
    if (diagonal <= 0)
        return;
    const double length = diagonal * std::cos(angle - std::asin(height / diagonal)) * 1.2;
    const Channels from = ChannelsOf(first);
    const Channels to = ChannelsOf(second);
    const Channels change{(to.r - from.r) / length, (to.g - from.g) / length, (to.b - from.b) / length};
    const double largest = std::max({std::abs(change.r), std::abs(change.g), std::abs(change.b)});
    if (largest < 2 / length)
    {
        dc.FillSolidRect(rect.left, rect.top, rect.Width() + 1, rect.Height() + 1, first);
        return;
    }
    const double step = 2 * std::max(1.0, 1 / largest);
    const double ux = std::cos(angle);
    const double uy = std::sin(angle);
    CPen* oldPen = static_cast<CPen*>(dc.SelectStockObject(NULL_PEN));
    Channels color = from;
    for (double at = 0; at < length; at += step)
    {
        // A band between two lines across the direction, long enough to span the rectangle.
        const double x0 = rect.left + ux * at;
        const double y0 = rect.top + uy * at;
        const double x1 = rect.left + ux * (at + step);
        const double y1 = rect.top + uy * (at + step);
        const POINT band[4] = {{static_cast<LONG>(x0 - uy * diagonal), static_cast<LONG>(y0 + ux * diagonal)},
                               {static_cast<LONG>(x0 + uy * diagonal), static_cast<LONG>(y0 - ux * diagonal)},
                               {static_cast<LONG>(x1 + uy * diagonal), static_cast<LONG>(y1 - ux * diagonal)},
                               {static_cast<LONG>(x1 - uy * diagonal), static_cast<LONG>(y1 + ux * diagonal)}};
        CBrush brush;
        brush.CreateSolidBrush(ColorOf(color));
        CBrush* oldBrush = dc.SelectObject(&brush);
        dc.Polygon(band, 4);
        dc.SelectObject(oldBrush);
        color = {color.r + change.r * step, color.g + change.g * step, color.b + change.b * step};
    }
    dc.SelectObject(oldPen);
}

// The bitmap over the rectangle: stretched, or tiled from its top-left.
void DrawBitmap(CDC& dc, CBitmap& bitmap, const CRect& rect, bool stretch, double ratioX, double ratioY)
{
    const CSize size = bitmap.GetSize();
    if (size.cx <= 0 || size.cy <= 0)
        return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CGdiObject* old = memory.SelectObject(static_cast<CGdiObject*>(&bitmap));
    if (stretch)
        dc.StretchBlt(rect.left, rect.top, rect.Width() + 1, rect.Height() + 1, &memory, 0, 0, size.cx, size.cy,
                      SRCCOPY);
    else
    {
        const int w = std::max(1, static_cast<int>(size.cx * ratioX));
        const int h = std::max(1, static_cast<int>(size.cy * ratioY));
        for (int y = rect.top; y <= rect.bottom; y += h)
            for (int x = rect.left; x <= rect.right; x += w)
                dc.StretchBlt(x, y, std::min(w, static_cast<int>(rect.right) + 1 - x),
                              std::min(h, static_cast<int>(rect.bottom) + 1 - y), &memory, 0, 0,
                              std::min(static_cast<int>(size.cx), static_cast<int>((rect.right + 1 - x) / ratioX)),
                              std::min(static_cast<int>(size.cy), static_cast<int>((rect.bottom + 1 - y) / ratioY)),
                              SRCCOPY);
    }
    memory.SelectObject(old);
}
} // namespace

int CVantrelSRGraphDisplay::FillKindOf(const SRGraphStyle* style, int fillKind)
{
    if (fillKind)
        return fillKind;
    if (!style)
        return 1;
    if (style->IsEmpty())
        return 1;
    if (style->GetSelector() == 1)
        return style->GetAltFillKind() == 0 ? 0 : style->GetAltFillKind() + 1;
    return style->GetFillKind();
}

void CVantrelSRGraphDisplay::FillPoly(POINT* points, int count, SRGraphStyle* style, int fillKind)
{
    if (!m_pDC || !points || count < 3)
        return;
    const int kind = FillKindOf(style, fillKind);
    if (kind <= 2)
    {
        SRGraphDisplay::FillPoly(points, count, style, kind == 0 ? 0 : kind);
        return;
    }
    CRgn region;
    region.CreatePolygonRgn(points, count, ALTERNATE);
    FillArea(CalcBounds(points, count), style, kind, &region);
}

void CVantrelSRGraphDisplay::FillRgn(CRgn* region, SRGraphStyle* style, int extra, int fillKind)
{
    if (!m_pDC || !region)
        return;
    const int kind = FillKindOf(style, fillKind);
    CRect box;
    region->GetRgnBox(&box);
    (void)extra;
    FillArea(box, style, kind, region);
}

void CVantrelSRGraphDisplay::FillArea(CRect rect, SRGraphStyle* style, int kind, CRgn* region)
{
    SRGraphStyle fallback;
    if (!style)
        style = &fallback;
    const int saved = m_pDC->SaveDC();
    if (region)
    {
        m_pDC->SelectClipRgn(region, RGN_AND);
        if (rect.IsRectEmpty())
            region->GetRgnBox(&rect);
    }
    if (rect.Width() < 0 || rect.Height() < 0)
    {
        m_pDC->RestoreDC(saved);
        return;
    }
    switch (kind)
    {
    case 0:
        break;
    case 1:
    case 2:
    {
        CBrush brush;
        if (kind == 1)
            brush.CreateSolidBrush(AutoColor(m_nCurrentGroup));
        else
            brush.CreateSolidBrush(style->GetFillColor());
        CBrush* oldBrush = m_pDC->SelectObject(&brush);
        CPen* oldPen = static_cast<CPen*>(m_pDC->SelectStockObject(NULL_PEN));
        m_pDC->Rectangle(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
        m_pDC->SelectObject(oldPen);
        m_pDC->SelectObject(oldBrush);
        break;
    }
    case 3:
    case 4:
        StraightGradient(*m_pDC, rect, style->GetFillColor(), style->GetSecondFillColor(), kind == 3);
        break;
    case 5:
    {
        // Within 5 degrees of level (0 or 180) left to right, of upright (90) top to bottom.
        double angle = std::abs(std::fmod(style->GetGradientAngle() * 3.1415926 / 180.0, 2 * kHalfPi));
        if (angle > kHalfPi + kFiveDegrees)
            angle = 2 * kHalfPi - angle;
        if (angle < kFiveDegrees)
            StraightGradient(*m_pDC, rect, style->GetFillColor(), style->GetSecondFillColor(), false);
        else if (std::abs(angle - kHalfPi) <= kFiveDegrees)
            StraightGradient(*m_pDC, rect, style->GetFillColor(), style->GetSecondFillColor(), true);
        else
            AngledGradient(*m_pDC, rect, style->GetFillColor(), style->GetSecondFillColor(), angle);
        break;
    }
    case 6:
    {
        CBitmap bitmap;
        if (bitmap.LoadBitmap(style->GetImageName().GetString()))
            DrawBitmap(*m_pDC, bitmap, rect, style->GetStretch(), GetXScreenToPrinterRatio(),
                       GetYScreenToPrinterRatio());
        break;
    }
    case 7:
    {
        SRGImageCache& cache = GetImageCache();
        if (!m_bImageCached || !cache.IsLoaded() || m_strCachedImage != style->GetImageName())
        {
            cache.Release();
            m_bImageCached = LoadCustomImage(style->GetImageName());
            m_strCachedImage = style->GetImageName();
        }
        if (CBitmap* bitmap = cache.GetBitmap())
            DrawBitmap(*m_pDC, *bitmap, rect, style->GetStretch(), GetXScreenToPrinterRatio(),
                       GetYScreenToPrinterRatio());
        break;
    }
    default:
        FillHatchedRect(region, style, 0, kind, rect.left, rect.top, rect.right, rect.bottom);
        break;
    }
    m_pDC->RestoreDC(saved);
}

int CVantrelSRGraphDisplay::PatternOfGroup(int group) const
{
    if (m_pDefinition)
        for (const CGraphField& field : m_pDefinition->m_vecY1Fields)
            if (field.m_nSeries == group && field.m_iPattern > 0)
                return field.m_iPattern;
    return group + 1;
}

void CVantrelSRGraphDisplay::FillHatchedRect(CRgn*, SRGraphStyle* style, int, int, int left, int top, int right,
                                             int bottom)
{
    if (!m_pDC)
        return;
    CBrush brush;
    CBitmap pattern;
    if (!CreatePatternBrushFromIndex(&brush, &pattern, PatternOfGroup(m_nCurrentGroup)))
        return;
    // The pattern's foreground is the text colour at the brush's selection.
    const COLORREF oldText = m_pDC->SetTextColor(style ? style->GetFillColor() : 0);
    CPen* oldPen = static_cast<CPen*>(m_pDC->SelectStockObject(NULL_PEN));
    CBrush* oldBrush = m_pDC->SelectObject(&brush);
    m_pDC->Rectangle(left, top, right + 1, bottom + 1);
    m_pDC->SetTextColor(oldText);
    m_pDC->SelectObject(oldBrush);
    m_pDC->SelectObject(oldPen);
}

CPen* CVantrelSRGraphDisplay::HighlightPen()
{
    CString key;
    key.Format("%d_%d", kHighlightPenStyle, 3);
    auto& pen = m_gdiCache[key];
    if (!pen)
    {
        LOGBRUSH white{BS_SOLID, RGB(255, 255, 255), 0};
        pen = std::make_unique<CPen>();
        pen->CreatePen(PS_GEOMETRIC | PS_DOT, 3, &white);
    }
    return pen.get();
}

void CVantrelSRGraphDisplay::FramePoly(POINT* points, int count, SRGraphStyle* style, int frameKind)
{
    if (!m_pDC || !points || count < 2)
        return;
    SRGraphStyle fallback;
    if (!style)
        style = &fallback;
    int kind = frameKind;
    if (!kind)
        kind = style->GetSelector() == 1 ? style->GetAltFrameKind() : style->GetFrameKind();
    if (kind != 4)
    {
        SRGraphDisplay::FramePoly(points, count, style, kind);
        return;
    }
    // Without a data manager nothing is marked: the plain solid pen.
    const bool marked = m_pDataManager && m_pDataManager->IsRowMarked(m_iDrawRow + m_iRowOffset - 1);
    CPen* pen = marked ? HighlightPen() : GetPen(PS_SOLID, style->GetFrameWidth(), style->GetFrameColor());
    CPen* old = m_pDC->SelectObject(pen);
    m_pDC->Polyline(points, count);
    m_pDC->SelectObject(old);
}

CPen* CVantrelSRGraphDisplay::GetCustomPenStyle(CPen*& pen)
{
    LOGBRUSH hatch{BS_HATCHED, m_styleSituation.GetFrameColor(), HS_FDIAGONAL};
    m_customPen = std::make_unique<CPen>();
    m_customPen->CreatePen(PS_GEOMETRIC | PS_SOLID, std::max(1, m_iMarkWidth), &hatch);
    pen = m_customPen.get();
    return pen;
}

CPen* CVantrelSRGraphDisplay::StyledPen(SRGraphStyle* style, int group, int kind)
{
    if (style == &m_styleSituation && m_bHasSituations)
    {
        kind = m_bContrastSituations && !m_bUseHatchings ? 12 : 4;
        m_styleSituation.SetFrameKind(kind);
    }
    if (kind == 3)
    {
        // A pen painted with the line bitmap; the pen keeps its own copy of the bitmap.
        CBitmap bitmap;
        if (bitmap.LoadBitmap(IDB_GRAPH_LINE_PATTERN))
        {
            LOGBRUSH brush{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(static_cast<HBITMAP>(bitmap))};
            auto pen = std::make_unique<CPen>();
            if (pen->CreatePen(PS_GEOMETRIC | PS_SOLID, std::max(1, style->GetFrameWidth()), &brush))
            {
                m_customPen = std::move(pen);
                return m_customPen.get();
            }
        }
    }
    return SRGraphDisplay::StyledPen(style, group, kind);
}

void CVantrelSRGraphDisplay::StyledLineDone(int)
{
    m_customPen.reset();
}
