#include "SRGraphLabel.h"

#include "CDC.h"
#include "QtColors.h"
#include "SRGraph.h"

SRGraphLabel::SRGraphLabel()
{
    SetComponentKind(SRG_KIND_LABEL);
}

CRect SRGraphLabel::CalcPos()
{
    CSize extent(0, 0);
    if (m_pDC)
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
    CFont* old = m_pDC->SelectObject(GetFont());
    const COLORREF oldColor = m_pDC->SetTextColor(m_crText);
    const int oldMode = m_pDC->SetBkMode(TRANSPARENT);
    // Upright text from the graph's laid-out texts; turned text through the context.
    LOGFONT font;
    QPainter* painter = m_pDC->Painter();
    if (m_pParent && painter && GetFont()->GetLogFont(&font) && font.lfEscapement == 0)
        m_pParent->TextCache().Draw(*painter, m_rcText.left, m_rcText.top, m_strAnnotation.Q(),
                                    QColorFromColorRef(m_crText));
    else
        m_pDC->TextOut(m_rcText.left, m_rcText.top, m_strAnnotation);
    m_pDC->SetBkMode(oldMode);
    m_pDC->SetTextColor(oldColor);
    m_pDC->SelectObject(old);
}
