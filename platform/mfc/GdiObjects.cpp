#include "GdiObjects.h"

#include "Screen.h"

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
