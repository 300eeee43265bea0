#pragma once
// GDI objects beyond fonts, solid brushes and cosmetic pens: hatch and pattern brushes,
// geometric pens, bitmaps (a QImage each), regions and the stock objects. Every one is
// a handle of the GDI table, so the process's GDI count counts it.
#include "Gdi.h"
#include "GdiImages.h"

#include <QtGui/QImage>
#include <QtGui/QRegion>

struct HRGN__;
using HRGN = HRGN__*;

constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;
constexpr UINT BS_HATCHED = 2;
constexpr UINT BS_PATTERN = 3;

constexpr int HS_HORIZONTAL = 0;
constexpr int HS_VERTICAL = 1;
constexpr int HS_FDIAGONAL = 2;
constexpr int HS_BDIAGONAL = 3;
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;

constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_INSIDEFRAME = 6;
constexpr int PS_USERSTYLE = 7;
constexpr int PS_STYLE_MASK = 0x0000000F;
constexpr int PS_ENDCAP_ROUND = 0x00000000;
constexpr int PS_ENDCAP_SQUARE = 0x00000100;
constexpr int PS_ENDCAP_FLAT = 0x00000200;
constexpr int PS_ENDCAP_MASK = 0x00000F00;
constexpr int PS_JOIN_ROUND = 0x00000000;
constexpr int PS_JOIN_BEVEL = 0x00001000;
constexpr int PS_JOIN_MITER = 0x00002000;
constexpr int PS_JOIN_MASK = 0x0000F000;
constexpr int PS_COSMETIC = 0x00000000;
constexpr int PS_GEOMETRIC = 0x00010000;
constexpr int PS_TYPE_MASK = 0x000F0000;

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;

constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int RGN_ERROR = 0;
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

namespace platform
{
// A brush: solid, hollow, hatched (8 x 8, the hatch in the brush colour) or a pattern
// (for a one-bit pattern: 0 bits in the text colour, 1 bits in the background colour).
// Bitmaps are the image objects of GdiImages.h.
class BrushPayload final : public GdiPayload
{
public:
    GdiKind Kind() const override { return GdiKind::Brush; }
    int Describe(int size, void* buffer) const override;

    LOGBRUSH log;
    QImage pattern;
    bool monochrome = false;
};

// A pen with a style word (type, style, caps, joins), a width and a brush.
class PenPayload final : public GdiPayload
{
public:
    GdiKind Kind() const override { return GdiKind::Pen; }
    int Describe(int size, void* buffer) const override;

    DWORD style = 0;
    DWORD width = 1;
    BrushPayload brush;
};

class RegionPayload final : public GdiPayload
{
public:
    GdiKind Kind() const override { return GdiKind::Region; }
    int Describe(int, void*) const override { return 0; }

    QRegion region;
};

// The 8 x 8 image of a hatch style, set pixels opaque black, others transparent.
QImage HatchPattern(int hatch);
std::shared_ptr<BrushPayload> BrushOf(HBRUSH brush);
std::shared_ptr<PenPayload> PenOf(HPEN pen);
std::shared_ptr<RegionPayload> RegionOf(HRGN region);
} // namespace platform

HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles);
HGDIOBJ GetStockObject(int index);

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
// The combination into destination, which must exist; the region kind or RGN_ERROR.
int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode);
int GetRgnBox(HRGN region, LPRECT rect);
BOOL PtInRegion(HRGN region, int x, int y);
int OffsetRgn(HRGN region, int x, int y);
