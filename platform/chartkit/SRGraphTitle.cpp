#include "SRGraphTitle.h"

#include "CDC.h"
#include "FontConversion.h"
#include "Screen.h"

SRGraphTitle::SRGraphTitle()
{
    SetComponentKind(SRG_KIND_TITLE);
}

void SRGraphTitle::SetFaceName(const CString& face)
{
    // Blocks hand each label a copy of their own face name every paint: a copy of the
    // same characters needs neither a comparison nor a new copy.
    if (face.Q().constData() == m_strFace.Q().constData() && face.Q().size() == m_strFace.Q().size())
        return;
    if (face != m_strFace)
        m_bFontStale = true;
    m_strFace = face;
}

void SRGraphTitle::SetFontSize(int points)
{
    if (points != m_nFontSize)
        m_bFontStale = true;
    m_nFontSize = points;
}

void SRGraphTitle::SetFontStyle(int style)
{
    if (style != m_nFontStyle)
        m_bFontStale = true;
    m_nFontStyle = style;
}

void SRGraphTitle::SetTextAngle(int tenths)
{
    if (tenths != m_nAngle)
        m_bFontStale = true;
    m_nAngle = tenths;
}

BOOL SRGraphTitle::UpdateFont()
{
    if (!m_bFontStale && m_font.GetSafeHandle())
        return TRUE;
    LOGFONT description;
    const int dpi = m_pDC ? m_pDC->GetDeviceCaps(LOGPIXELSY) : platform::Screen().LogicalDpiY();
    description.lfHeight = -MulDiv(std::max(1, m_nFontSize), dpi > 0 ? dpi : 96, 72);
    description.lfWeight = (m_nFontStyle & 1) ? FW_BOLD : FW_NORMAL;
    description.lfItalic = (m_nFontStyle & 2) ? 1 : 0;
    description.lfUnderline = (m_nFontStyle & 4) ? 1 : 0;
    description.lfEscapement = m_nAngle;
    description.lfOrientation = m_nAngle;
    SetLogFontFace(description, m_strFace.Q());
    m_bFontStale = !m_font.CreateFontIndirect(&description);
    return m_bFontStale ? FALSE : TRUE;
}

CFont* SRGraphTitle::GetFont()
{
    UpdateFont();
    return &m_font;
}

void SRGraphTitle::DrawForeground()
{
    if (!m_pDC || m_strAnnotation.IsEmpty())
        return;
    CFont* old = m_pDC->SelectObject(GetFont());
    const COLORREF oldColor = m_pDC->SetTextColor(m_crText);
    const int oldMode = m_pDC->SetBkMode(TRANSPARENT);
    CRect area = m_rcDraw;
    m_pDC->DrawText(m_strAnnotation, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    m_pDC->SetBkMode(oldMode);
    m_pDC->SetTextColor(oldColor);
    m_pDC->SelectObject(old);
}
