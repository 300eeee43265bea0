#include "GdiObjects.h"

#include "CDC.h"
#include "Screen.h"

#include <cstdlib>
#include <cstring>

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

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    DeleteObject();
    m_hObject = ToGdiObject(::CreatePen(style, width, color));
    return m_hObject != nullptr;
}
