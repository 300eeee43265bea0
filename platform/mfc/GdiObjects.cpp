#include "GdiObjects.h"

#include "CDC.h"
#include "Screen.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace
{
template <typename Wrapper, typename Handle> Wrapper* TemporaryWrapper(Handle handle)
{
    if (!handle)
        return nullptr;
    thread_local std::unordered_map<Handle, std::unique_ptr<Wrapper>> wrappers;
    auto& wrapper = wrappers[handle];
    if (!wrapper)
    {
        wrapper = std::make_unique<Wrapper>();
        wrapper->m_hObject = ToGdiObject(handle);
    }
    return wrapper.get();
}
} // namespace

CGdiObject::~CGdiObject()
{
    if (!m_bTemporary)
        DeleteObject();
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    const BOOL deleted = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return deleted;
}

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if (!object)
        return FALSE;
    DeleteObject();
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::CreateStockObject(int index)
{
    HGDIOBJ object = ::GetStockObject(index);
    if (!object)
        return FALSE;
    DeleteObject();
    m_hObject = object;
    return TRUE;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font)
{
    DeleteObject();
    m_hObject = ToGdiObject(::CreateFontIndirect(font));
    return m_hObject != nullptr;
}

BOOL CFont::CreatePointFont(int pointSizeTenths, const char* faceName)
{
    LOGFONT font;
    font.lfHeight = -MulDiv(pointSizeTenths, platform::Screen().LogicalDpiY(), 720);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    if (faceName)
        std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&font);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* font, CDC* dc)
{
    if (!font)
        return FALSE;
    LOGFONT pixels = *font;
    const int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : platform::Screen().LogicalDpiY();
    pixels.lfHeight = -std::abs(MulDiv(dpi, font->lfHeight, 720));
    return CreateFontIndirect(&pixels);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    DeleteObject();
    m_hObject = ToGdiObject(::CreateSolidBrush(color));
    return m_hObject != nullptr;
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color)
{
    DeleteObject();
    m_hObject = ToGdiObject(::CreateHatchBrush(hatch, color));
    return m_hObject != nullptr;
}

BOOL CBrush::CreatePatternBrush(const CGdiObject* bitmap)
{
    DeleteObject();
    if (!bitmap)
        return FALSE;
    m_hObject = ToGdiObject(::CreatePatternBrush(reinterpret_cast<HBITMAP>(bitmap->m_hObject)));
    return m_hObject != nullptr;
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* brush)
{
    DeleteObject();
    m_hObject = ToGdiObject(::CreateBrushIndirect(brush));
    return m_hObject != nullptr;
}

CBrush* CBrush::FromHandle(HBRUSH brush)
{
    CBrush* wrapper = TemporaryWrapper<CBrush>(brush);
    if (wrapper)
        wrapper->m_bTemporary = true;
    return wrapper;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    DeleteObject();
    m_hObject = ToGdiObject(::CreatePen(style, width, color));
    return m_hObject != nullptr;
}

BOOL CPen::CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount, const DWORD* styles)
{
    DeleteObject();
    m_hObject = ToGdiObject(::ExtCreatePen(static_cast<DWORD>(style), static_cast<DWORD>(std::max(0, width)), brush,
                                           static_cast<DWORD>(std::max(0, styleCount)), styles));
    return m_hObject != nullptr;
}

CPen* CPen::FromHandle(HPEN pen)
{
    CPen* wrapper = TemporaryWrapper<CPen>(pen);
    if (wrapper)
        wrapper->m_bTemporary = true;
    return wrapper;
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    DeleteObject();
    m_hObject = ToGdiObject(::CreateRectRgn(left, top, right, bottom));
    return m_hObject != nullptr;
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    DeleteObject();
    m_hObject = ToGdiObject(::CreatePolygonRgn(points, count, fillMode));
    return m_hObject != nullptr;
}

int CRgn::CombineRgn(const CRgn* first, const CRgn* second, int mode)
{
    if (!m_hObject)
        CreateRectRgn(0, 0, 0, 0);
    return ::CombineRgn(*this, first ? static_cast<HRGN>(*first) : nullptr,
                        second ? static_cast<HRGN>(*second) : nullptr, mode);
}
