#include "GdiPayloads.h"

#include <QtGui/QPolygon>

#include <array>
#include <cstring>
#include <mutex>

namespace
{
template <typename T> std::shared_ptr<T> PayloadOf(HGDIOBJ object)
{
    return std::dynamic_pointer_cast<T>(platform::GetGdiPayload(object));
}

template <typename T> int CopyOut(const T& value, int size, void* buffer)
{
    if (!buffer || size < static_cast<int>(sizeof value))
        return 0;
    std::memcpy(buffer, &value, sizeof value);
    return static_cast<int>(sizeof value);
}

int RegionKind(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
} // namespace

namespace platform
{
int BrushPayload::Describe(int size, void* buffer) const
{
    return CopyOut(log, size, buffer);
}

int PenPayload::Describe(int size, void* buffer) const
{
    LOGPEN pen;
    pen.lopnStyle = style;
    pen.lopnWidth.x = static_cast<LONG>(width);
    pen.lopnColor = brush.log.lbColor;
    return CopyOut(pen, size, buffer);
}

QImage HatchPattern(int hatch)
{
    QImage pattern(8, 8, QImage::Format_ARGB32_Premultiplied);
    pattern.fill(Qt::transparent);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
        {
            bool set = false;
            switch (hatch)
            {
            case HS_HORIZONTAL:
                set = y == 4;
                break;
            case HS_VERTICAL:
                set = x == 4;
                break;
            case HS_FDIAGONAL:
                set = x == y;
                break;
            case HS_BDIAGONAL:
                set = x == 7 - y;
                break;
            case HS_CROSS:
                set = x == 4 || y == 4;
                break;
            case HS_DIAGCROSS:
                set = x == y || x == 7 - y;
                break;
            default:
                break;
            }
            if (set)
                pattern.setPixel(x, y, 0xFF000000);
        }
    return pattern;
}

std::shared_ptr<BrushPayload> BrushOf(HBRUSH brush)
{
    return PayloadOf<BrushPayload>(ToGdiObject(brush));
}
std::shared_ptr<PenPayload> PenOf(HPEN pen)
{
    return PayloadOf<PenPayload>(ToGdiObject(pen));
}
std::shared_ptr<RegionPayload> RegionOf(HRGN region)
{
    return PayloadOf<RegionPayload>(ToGdiObject(region));
}
} // namespace platform

HBRUSH CreateHatchBrush(int hatch, COLORREF color)
{
    LOGBRUSH brush;
    brush.lbStyle = BS_HATCHED;
    brush.lbColor = color & 0xFFFFFF;
    brush.lbHatch = static_cast<ULONG_PTR>(hatch);
    return CreateBrushIndirect(&brush);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap)
{
    QImage image;
    if (!platform::GetBitmapImage(bitmap, image))
        return nullptr;
    auto payload = std::make_shared<platform::BrushPayload>();
    payload->log.lbStyle = BS_PATTERN;
    payload->pattern = image; // the brush keeps its own copy, as on Windows
    payload->monochrome = image.depth() == 1;
    return reinterpret_cast<HBRUSH>(platform::AddGdiPayload(payload));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush)
        return nullptr;
    if (brush->lbStyle == BS_SOLID)
        return CreateSolidBrush(brush->lbColor);
    if (brush->lbStyle == BS_PATTERN)
        return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    auto payload = std::make_shared<platform::BrushPayload>();
    payload->log = *brush;
    payload->log.lbColor &= 0xFFFFFF;
    if (brush->lbStyle == BS_HATCHED)
    {
        payload->pattern = platform::HatchPattern(static_cast<int>(brush->lbHatch));
        payload->monochrome = true;
    }
    return reinterpret_cast<HBRUSH>(platform::AddGdiPayload(payload));
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD, const DWORD*)
{
    if (!brush)
        return nullptr;
    auto payload = std::make_shared<platform::PenPayload>();
    payload->style = style;
    // A cosmetic pen is one pixel wide whatever the width asked.
    payload->width = (style & PS_TYPE_MASK) == PS_GEOMETRIC ? std::max<DWORD>(1, width) : 1;
    payload->brush.log = *brush;
    payload->brush.log.lbColor &= 0xFFFFFF;
    if (brush->lbStyle == BS_HATCHED)
    {
        payload->brush.pattern = platform::HatchPattern(static_cast<int>(brush->lbHatch));
        payload->brush.monochrome = true;
    }
    else if (brush->lbStyle == BS_PATTERN)
    {
        QImage image;
        if (!platform::GetBitmapImage(reinterpret_cast<HBITMAP>(brush->lbHatch), image))
            return nullptr;
        payload->brush.pattern = image;
        payload->brush.monochrome = image.depth() == 1;
    }
    return reinterpret_cast<HPEN>(platform::AddGdiPayload(payload));
}

HGDIOBJ GetStockObject(int index)
{
    static std::once_flag once;
    static std::array<HGDIOBJ, 9> stock{};
    std::call_once(once,
                   []
                   {
                       const COLORREF grays[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
                       for (int i = 0; i <= BLACK_BRUSH; ++i)
                           stock[static_cast<size_t>(i)] = ToGdiObject(CreateSolidBrush(grays[i]));
                       LOGBRUSH hollow;
                       hollow.lbStyle = BS_NULL;
                       stock[NULL_BRUSH] = ToGdiObject(CreateBrushIndirect(&hollow));
                       stock[WHITE_PEN] = ToGdiObject(CreatePen(PS_SOLID, 1, 0xFFFFFF));
                       stock[BLACK_PEN] = ToGdiObject(CreatePen(PS_SOLID, 1, 0));
                       stock[NULL_PEN] = ToGdiObject(CreatePen(PS_NULL, 1, 0));
                       for (HGDIOBJ object : stock)
                           platform::MakeGdiObjectPermanent(object);
                   });
    if (index < 0 || index >= static_cast<int>(stock.size()))
        return nullptr;
    return stock[static_cast<size_t>(index)];
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    auto payload = std::make_shared<platform::RegionPayload>();
    if (right > left && bottom > top)
        payload->region = QRegion(left, top, right - left, bottom - top);
    return reinterpret_cast<HRGN>(platform::AddGdiPayload(payload));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (!points || count < 0)
        return nullptr;
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i)
        polygon.setPoint(i, points[i].x, points[i].y);
    auto payload = std::make_shared<platform::RegionPayload>();
    payload->region = QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    return reinterpret_cast<HRGN>(platform::AddGdiPayload(payload));
}

int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode)
{
    auto target = platform::RegionOf(destination);
    auto first = platform::RegionOf(source1);
    if (!target || !first)
        return RGN_ERROR;
    if (mode == RGN_COPY)
    {
        target->region = first->region;
        return RegionKind(target->region);
    }
    auto second = platform::RegionOf(source2);
    if (!second)
        return RGN_ERROR;
    switch (mode)
    {
    case RGN_AND:
        target->region = first->region.intersected(second->region);
        break;
    case RGN_OR:
        target->region = first->region.united(second->region);
        break;
    case RGN_XOR:
        target->region = first->region.xored(second->region);
        break;
    case RGN_DIFF:
        target->region = first->region.subtracted(second->region);
        break;
    default:
        return RGN_ERROR;
    }
    return RegionKind(target->region);
}

int GetRgnBox(HRGN region, LPRECT rect)
{
    auto payload = platform::RegionOf(region);
    if (!payload || !rect)
        return RGN_ERROR;
    const QRect box = payload->region.boundingRect();
    *rect = payload->region.isEmpty() ? RECT{} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return RegionKind(payload->region);
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    auto payload = platform::RegionOf(region);
    return payload && payload->region.contains(QPoint(x, y)) ? TRUE : FALSE;
}

int OffsetRgn(HRGN region, int x, int y)
{
    auto payload = platform::RegionOf(region);
    if (!payload)
        return RGN_ERROR;
    payload->region.translate(x, y);
    return RegionKind(payload->region);
}
