#include "SRGraphLabel.h"

#include "CDC.h"
#include "FontConversion.h"
#include "QtColors.h"
#include "SRGraph.h"

#include <QtGui/QPainter>

#include <cstring>
#include <utility>

SRGraphLabel::SRGraphLabel()
{
    SetComponentKind(SRG_KIND_LABEL);
}

const QFont& SRGraphLabel::QtFont()
{
    // A font handle names one description for its life and handles are never reused:
    // the same handle needs no look-up of its description.
    CFont* font = GetFont();
    const HGDIOBJ handle = font->GetSafeHandle();
    if (m_bHaveQtFont && handle && handle == m_hQtFontHandle)
        return m_qtFont;
    m_hQtFontHandle = handle;
    LOGFONT description;
    if (!font->GetLogFont(&description))
        description = LOGFONT{};
    if (!m_bHaveQtFont || std::memcmp(&description, &m_qtFontDescription, sizeof description) != 0)
    {
        m_qtFontDescription = description;
        m_qtFont = m_pParent ? m_pParent->TextCache().Shared(QFontFromHandle(*font)) : QFontFromHandle(*font);
        m_bHaveQtFont = true;
        ++m_nQtFonts;
    }
    return m_qtFont;
}

CRect SRGraphLabel::CalcPos()
{
    CSize extent(0, 0);
    if (m_pDC && m_pParent && m_pDC->Painter())
    {
        // Measured as the context measures in the painter's font, from the graph's texts;
        // again only when the text or the font changed.
        const QFont& font = QtFont();
        if (m_nMeasuredQtFont != m_nQtFonts || m_strMeasuredQt != m_strAnnotation)
        {
            const QSize size = m_pParent->TextCache().Extent(m_strAnnotation.Q(), font);
            m_sizeMeasuredQt = CSize(size.width(), size.height());
            m_strMeasuredQt = m_strAnnotation;
            m_nMeasuredQtFont = m_nQtFonts;
        }
        extent = m_sizeMeasuredQt;
    }
    else if (m_pDC)
    {
        // Measured again only when the text or the font changed: blocks lay their labels
        // out twice a paint.
        CFont* font = GetFont();
        if (m_strMeasured != m_strAnnotation || m_hMeasuredFont != font->GetSafeHandle())
        {
            CFont* old = m_pDC->SelectObject(font);
            m_sizeMeasured = m_pDC->GetTextExtent(m_strAnnotation);
            m_pDC->SelectObject(old);
            m_strMeasured = m_strAnnotation;
            m_hMeasuredFont = font->GetSafeHandle();
        }
        extent = m_sizeMeasured;
    }
    // An upright text stands in a box as wide as the text is high.
    if (m_nAngle == 900 || m_nAngle == 2700)
        std::swap(extent.cx, extent.cy);
    int x = m_ptText.x;
    int y = m_ptText.y;
    // Sector 0 starts the text at the anchor; the others place it around the anchor.
    switch (m_nSector)
    {
    case 1:
        break;
    case 2:
        x -= extent.cx / 2;
        break;
    case 3:
        x -= extent.cx;
        break;
    case 4:
        x -= extent.cx;
        y -= extent.cy / 2;
        break;
    case 5:
        x -= extent.cx;
        y -= extent.cy;
        break;
    case 6:
        x -= extent.cx / 2;
        y -= extent.cy;
        break;
    case 7:
        y -= extent.cy;
        break;
    default:
        y -= extent.cy / 2;
        break;
    }
    m_rcText = CRect(x, y, x + extent.cx, y + extent.cy);
    return m_rcText;
}

void SRGraphLabel::Draw(CDC* dc, CWnd* window)
{
    if (!dc)
        return;
    m_pDC = dc;
    m_pWnd = window;
    m_bDrawing = TRUE;
    DrawForeground();
    m_bDrawing = FALSE;
}

void SRGraphLabel::DrawForeground()
{
    if (!m_pDC || m_strAnnotation.IsEmpty())
        return;
    CalcPos();
    // Upright text from the graph's laid-out texts, in the label's font and colour on
    // the painter; turned text through the context.
    QPainter* painter = m_pDC->Painter();
    if (m_pParent && painter)
        QtFont();
    if (m_pParent && painter && m_qtFontDescription.lfEscapement == 0)
    {
        m_pParent->TextCache().Draw(*painter, m_rcText.left, m_rcText.top, m_strAnnotation.Q(), m_qtFont,
                                    QColorFromColorRef(m_crText));
        return;
    }
    CFont* old = m_pDC->SelectObject(GetFont());
    const COLORREF oldColor = m_pDC->SetTextColor(m_crText);
    const int oldMode = m_pDC->SetBkMode(TRANSPARENT);
    // A turned text starts at the box's corner its first letter stands in.
    const CPoint origin = m_nAngle == 900    ? CPoint(m_rcText.left, m_rcText.bottom)
                          : m_nAngle == 2700 ? CPoint(m_rcText.right, m_rcText.top)
                                             : m_rcText.TopLeft();
    m_pDC->TextOut(origin.x, origin.y, m_strAnnotation);
    m_pDC->SetBkMode(oldMode);
    m_pDC->SetTextColor(oldColor);
    m_pDC->SelectObject(old);
}
