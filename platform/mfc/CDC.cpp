#include "CDC.h"

#include "CWnd.h"
#include "FontConversion.h"
#include "GdiObjects.h"
#include "QtColors.h"
#include "Screen.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

COLORREF CDC::SetTextColor(COLORREF color)
{
    const COLORREF old = m_crText;
    m_crText = color;
    m_bTextColorSet = true;
    if (m_pPainter)
        m_pPainter->setPen(QColorFromColorRef(color));
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    const COLORREF old = m_crBk;
    m_crBk = color;
    m_bBkColorSet = true;
    return old;
}

int CDC::SetBkMode(int mode)
{
    const int old = m_nBkMode;
    m_nBkMode = mode;
    return old;
}

CFont* CDC::SelectObject(CFont* font)
{
    CFont* old = m_pFont;
    m_pFont = font;
    if (m_pPainter && font)
        m_pPainter->setFont(QFontFromHandle(*font));
    return old;
}

CPen* CDC::SelectObject(CPen* pen)
{
    CPen* old = m_pPen;
    m_pPen = pen;
    LOGPEN description;
    if (m_pPainter && pen && platform::GetPenDescription(*pen, description))
        m_pPainter->setPen(QPen(QColorFromColorRef(description.lopnColor), std::max<LONG>(1, description.lopnWidth.x)));
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* old = m_pBrush;
    m_pBrush = brush;
    COLORREF color = 0;
    if (m_pPainter && brush && platform::GetBrushColor(*brush, color))
        m_pPainter->setBrush(QColorFromColorRef(color));
    return old;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    if (rect)
        FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    SetBkColor(color);
    if (m_pPainter)
        m_pPainter->fillRect(x, y, cx, cy, QColorFromColorRef(color));
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    if (!m_pPainter)
        return FALSE;
    const QFontMetrics metrics(m_pPainter->font());
    if (m_nBkMode == OPAQUE)
        m_pPainter->fillRect(x, y, metrics.horizontalAdvance(text.Q()), metrics.height(), QColorFromColorRef(m_crBk));
    m_pPainter->drawText(x, y + metrics.ascent(), text.Q());
    return TRUE;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    if (!rect)
        return 0;
    int flags = 0;
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    const QRect area(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    const QFontMetrics metrics(MeasureFont());
    const QRect bounds = metrics.boundingRect(area, flags, text.Q());
    if (format & DT_CALCRECT)
    {
        rect->right = rect->left + bounds.width();
        rect->bottom = rect->top + bounds.height();
        return bounds.height();
    }
    if (m_pPainter)
        m_pPainter->drawText(area, flags, text.Q());
    return bounds.height();
}

QFont CDC::MeasureFont() const
{
    if (m_pPainter)
        return m_pPainter->font();
    return m_pFont ? QFontFromHandle(*m_pFont) : QFont();
}

CSize CDC::GetTextExtent(const CString& text) const
{
    const QFontMetrics metrics(MeasureFont());
    return CSize(metrics.horizontalAdvance(text.Q()), metrics.height());
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint old = m_ptCurrent;
    m_ptCurrent = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    if (m_pPainter)
        m_pPainter->drawLine(m_ptCurrent.x, m_ptCurrent.y, x, y);
    m_ptCurrent = CPoint(x, y);
    return m_pPainter != nullptr;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    if (!m_pPainter)
        return FALSE;
    m_pPainter->drawRect(left, top, right - left - 1, bottom - top - 1);
    return TRUE;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint old = m_ptViewportOrg;
    m_ptViewportOrg = CPoint(x, y);
    if (m_pPainter)
        m_pPainter->translate(static_cast<qreal>(x - old.x), static_cast<qreal>(y - old.y));
    return old;
}

int CDC::GetDeviceCaps(int index) const
{
    if (index == LOGPIXELSX)
        return platform::Screen().LogicalDpiX();
    if (index == LOGPIXELSY)
        return platform::Screen().LogicalDpiY();
    return 0;
}

CPaintDC::CPaintDC(CWnd* window)
{
    QWidget* widget = window ? window->GetWidget() : nullptr;
    // Painting is only possible inside the widget's paint event, where WM_PAINT runs.
    if (widget && widget->paintingActive() == false)
    {
        m_pPainter = new QPainter(widget);
        m_bOwnsPainter = m_pPainter->isActive();
        if (!m_bOwnsPainter)
        {
            delete m_pPainter;
            m_pPainter = nullptr;
        }
    }
}

CPaintDC::~CPaintDC()
{
    if (m_bOwnsPainter)
        delete m_pPainter;
}
