#pragma once
// GDI objects as the program uses them: fonts, solid brushes and pens behind
// never-reused handles, and the system colours. The table keeps plain descriptions
// (no Qt object), so objects may be made during static construction; the painting
// layer turns them into QFont, QBrush and QPen.
#include "Win32Types.h"

#include <functional>
#include <memory>

constexpr int LF_FACESIZE = 32;

struct LOGFONT
{
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};
using LOGFONTA = LOGFONT;
using LPLOGFONT = LOGFONT*;

struct LOGBRUSH
{
    UINT lbStyle = 0;
    COLORREF lbColor = 0;
    ULONG_PTR lbHatch = 0;
};

struct LOGPEN
{
    UINT lopnStyle = 0;
    POINT lopnWidth;
    COLORREF lopnColor = 0;
};

constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_SEMIBOLD = 600;
constexpr LONG FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE OUT_STROKE_PRECIS = 3;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_STROKE_PRECIS = 2;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE PROOF_QUALITY = 2;
constexpr BYTE CLEARTYPE_QUALITY = 5;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_NULL = 5;
constexpr UINT BS_SOLID = 0;

constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_3DFACE = COLOR_BTNFACE;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;

HFONT CreateFontIndirect(const LOGFONT* font);
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
// Frees any object but an icon (DestroyIcon frees those) or a stock object.
BOOL DeleteObject(HGDIOBJ object);
// Copies the object's LOGFONT, LOGBRUSH or LOGPEN; returns the bytes copied, 0 on failure.
int GetObject(HGDIOBJ object, int size, LPVOID buffer);

// The system colours and their brushes (null when the system offers none).
COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);

namespace platform
{
enum class GdiKind
{
    None,
    Font,
    Brush,
    Pen,
    Bitmap,
    Icon,
    Region
};

// The description of an object beyond fonts, solid brushes and cosmetic pens: pattern
// and hatch brushes, geometric pens and regions (GdiPayloads.h), bitmaps and icons
// (GdiImages.h). All live in the one table, so the GDI count counts them all.
class GdiPayload
{
public:
    virtual ~GdiPayload() = default;
    virtual GdiKind Kind() const = 0;
    // GetObject's answer: the bytes copied into buffer, 0 when it does not fit.
    virtual int Describe(int size, void* buffer) const = 0;
};
HGDIOBJ AddGdiPayload(std::shared_ptr<GdiPayload> payload);
std::shared_ptr<GdiPayload> GetGdiPayload(HGDIOBJ object);
// Puts a payload of the same kind in the object's place; false for another kind.
bool ReplaceGdiPayload(HGDIOBJ object, std::shared_ptr<GdiPayload> payload);
// Frees an object only when it is of that kind (DestroyIcon frees icons alone).
bool RemoveGdiObject(HGDIOBJ object, GdiKind kind);
// Stock objects: never deleted and not in the count.
void MakeGdiObjectPermanent(HGDIOBJ object);
GdiKind GdiObjectKind(HGDIOBJ object);
size_t GdiObjectCount();
bool GetFontDescription(HFONT font, LOGFONT& description);
bool GetBrushColor(HBRUSH brush, COLORREF& color);
bool GetPenDescription(HPEN pen, LOGPEN& description);

// The system colours; the provider answers an index with a colour, or false when the
// system has none. Empty restores the built-in Windows defaults.
using SysColorProvider = std::function<bool(int index, COLORREF& color)>;
void SetSysColorProvider(SysColorProvider provider);
} // namespace platform

template <typename T> inline HGDIOBJ ToGdiObject(T handle)
{
    return reinterpret_cast<HGDIOBJ>(handle);
}
