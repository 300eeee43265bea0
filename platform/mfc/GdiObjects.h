#pragma once
// The class library's GDI object wrappers: each owns its handle and deletes it.
#include "CRect.h"
#include "Gdi.h"
#include "GdiPayloads.h"

class CDC;

class CGdiObject
{
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    BOOL DeleteObject();
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();
    // One of the stock objects (NULL_PEN, HOLLOW_BRUSH, …); never deleted.
    BOOL CreateStockObject(int index);
    int GetObject(int size, void* buffer) const { return ::GetObject(m_hObject, size, buffer); }

    HGDIOBJ m_hObject = nullptr;

protected:
    // Wrappers that FromHandle makes for a handle somebody else owns.
    bool m_bTemporary = false;
};

class CFont : public CGdiObject
{
public:
    CFont() = default;
    BOOL CreateFontIndirect(const LOGFONT* font);
    // Point size in tenths, for the screen's logical DPI.
    BOOL CreatePointFont(int pointSizeTenths, const char* faceName);
    // lfHeight in tenths of a point, for the device context's DPI (the screen's
    // without one); the font keeps the pixel height.
    BOOL CreatePointFontIndirect(const LOGFONT* font, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* font) const { return ::GetObject(m_hObject, sizeof(LOGFONT), font); }
    operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }
};

class CBrush : public CGdiObject
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateHatchBrush(int hatch, COLORREF color);
    // The bitmap (a CBitmap) is copied: it may be deleted once the brush exists.
    BOOL CreatePatternBrush(const CGdiObject* bitmap);
    BOOL CreateBrushIndirect(const LOGBRUSH* brush);
    int GetLogBrush(LOGBRUSH* brush) const { return ::GetObject(m_hObject, sizeof(LOGBRUSH), brush); }
    // A wrapper of a handle owned elsewhere, kept for the thread; it never deletes it.
    static CBrush* FromHandle(HBRUSH brush);
    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }
};

class CPen : public CGdiObject
{
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    // A literal colour such as 0 picks the colour form, not the brush form.
    CPen(int style, int width, int color) { CreatePen(style, width, static_cast<COLORREF>(color)); }
    CPen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styles = nullptr)
    {
        CreatePen(style, width, brush, styleCount, styles);
    }
    BOOL CreatePen(int style, int width, COLORREF color);
    BOOL CreatePen(int style, int width, int color) { return CreatePen(style, width, static_cast<COLORREF>(color)); }
    // A geometric or cosmetic pen drawn with a brush (solid, hatched or pattern).
    BOOL CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styles = nullptr);
    int GetLogPen(LOGPEN* pen) const { return ::GetObject(m_hObject, sizeof(LOGPEN), pen); }
    static CPen* FromHandle(HPEN pen);
    operator HPEN() const { return reinterpret_cast<HPEN>(m_hObject); }
};

class CRgn : public CGdiObject
{
public:
    CRgn() = default;
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    // Makes an empty region when the wrapper has none yet, then combines into it.
    int CombineRgn(const CRgn* first, const CRgn* second, int mode);
    int GetRgnBox(LPRECT rect) const { return ::GetRgnBox(*this, rect); }
    BOOL PtInRegion(int x, int y) const { return ::PtInRegion(*this, x, y); }
    int OffsetRgn(int x, int y) { return ::OffsetRgn(*this, x, y); }
    operator HRGN() const { return reinterpret_cast<HRGN>(m_hObject); }
};
