#include "CDC.h"

#include "CWnd.h"
#include "FontConversion.h"
#include "FramelessWindow.h"
#include "GdiObjects.h"
#include "QtColors.h"
#include "Screen.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace
{
// A one-bit or hatch pattern in its two colours; background transparent for hatches
// drawn in transparent mode.
QImage ColouredPattern(const platform::BrushPayload& brush, COLORREF text, COLORREF bk, int bkMode)
{
    if (!brush.monochrome)
        return brush.pattern;
    QImage image(brush.pattern.size(), QImage::Format_ARGB32_Premultiplied);
    const bool hatch = brush.log.lbStyle == BS_HATCHED;
    const QRgb fore = hatch ? QColorFromColorRef(brush.log.lbColor).rgba() : QColorFromColorRef(text).rgba();
    const QRgb back = hatch && bkMode == TRANSPARENT ? qRgba(0, 0, 0, 0) : QColorFromColorRef(bk).rgba();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb pixel = brush.pattern.pixel(x, y);
            // Hatches mark their lines opaque; one-bit bitmaps hold 0 bits dark.
            const bool fg = hatch ? qAlpha(pixel) > 127 : qGray(pixel) < 128;
            image.setPixel(x, y, fg ? fore : back);
        }
    return image;
}

QList<qreal> DashPattern(int style)
{
    switch (style)
    {
    case PS_DASH:
        return {3, 1};
    case PS_DOT:
        return {1, 1};
    case PS_DASHDOT:
        return {3, 1, 1, 1};
    case PS_DASHDOTDOT:
        return {3, 1, 1, 1, 1, 1};
    default:
        return {};
    }
}

Qt::PenStyle CosmeticStyle(int style)
{
    switch (style & PS_STYLE_MASK)
    {
    case PS_DASH:
        return Qt::DashLine;
    case PS_DOT:
        return Qt::DotLine;
    case PS_DASHDOT:
        return Qt::DashDotLine;
    case PS_DASHDOTDOT:
        return Qt::DashDotDotLine;
    case PS_NULL:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

QRegion EmptyBits()
{
    return QRegion();
}
} // namespace

CDC::CDC() = default;

CDC::CDC(QPainter* painter) : m_pPainter(painter) {}

CDC::~CDC()
{
    DeleteDC();
}

void CDC::AttachPainter(QPainter* painter)
{
    m_pPainter = painter;
    ApplyPen();
    ApplyBrush();
    ApplyClip();
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    DeleteDC();
    m_bMemoryDC = true;
    return TRUE;
}

void CDC::ReleaseBitmap()
{
    if (m_ownedPainter)
    {
        m_ownedPainter->end();
        m_ownedPainter.reset();
        m_pPainter = nullptr;
    }
    if (m_bitmapImage && m_pBitmap)
        platform::SetBitmapImage(reinterpret_cast<HBITMAP>(m_pBitmap->m_hObject), *m_bitmapImage);
    m_bitmapImage.reset();
    m_pBitmap = nullptr;
}

BOOL CDC::DeleteDC()
{
    ReleaseBitmap();
    const BOOL was = m_bMemoryDC ? TRUE : FALSE;
    m_bMemoryDC = false;
    return was;
}

QImage* CDC::TargetImage() const
{
    if (m_bitmapImage)
        return const_cast<QImage*>(&*m_bitmapImage);
    if (m_pPainter && m_pPainter->device() && m_pPainter->device()->devType() == QInternal::Image)
        return static_cast<QImage*>(m_pPainter->device());
    return nullptr;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    const COLORREF old = m_crText;
    m_crText = color;
    m_bTextColorSet = true;
    // Callers that paint text on the painter themselves read the colour from its pen.
    if (m_pPainter && !m_pPen)
        m_pPainter->setPen(QColorFromColorRef(color));
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    const COLORREF old = m_crBk;
    m_crBk = color;
    m_bBkColorSet = true;
    if (m_pBrush)
        ApplyBrush();
    return old;
}

int CDC::SetBkMode(int mode)
{
    const int old = m_nBkMode;
    m_nBkMode = mode;
    if (m_pBrush)
        ApplyBrush();
    return old;
}

int CDC::SetPolyFillMode(int mode)
{
    const int old = m_nPolyFillMode;
    if (mode == ALTERNATE || mode == WINDING)
        m_nPolyFillMode = mode;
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
    ApplyPen();
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* old = m_pBrush;
    m_pBrush = brush;
    ApplyBrush();
    return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (!object)
        return nullptr;
    switch (platform::GdiObjectKind(object->m_hObject))
    {
    case platform::GdiKind::Pen:
        return SelectObject(static_cast<CPen*>(object));
    case platform::GdiKind::Brush:
        return SelectObject(static_cast<CBrush*>(object));
    case platform::GdiKind::Font:
        return SelectObject(static_cast<CFont*>(object));
    case platform::GdiKind::Region:
        SelectClipRgn(static_cast<CRgn*>(object));
        return nullptr;
    case platform::GdiKind::Bitmap:
    {
        if (!m_bMemoryDC)
            return nullptr;
        CGdiObject* old = m_pBitmap;
        ReleaseBitmap();
        QImage image;
        if (platform::GetBitmapImage(reinterpret_cast<HBITMAP>(object->m_hObject), image) && !image.isNull())
        {
            m_pBitmap = object;
            m_bitmapImage = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            m_ownedPainter = std::make_unique<QPainter>(&*m_bitmapImage);
            m_pPainter = m_ownedPainter.get();
            if (m_pFont)
                m_pPainter->setFont(QFontFromHandle(*m_pFont));
            ApplyPen();
            ApplyBrush();
            ApplyClip();
        }
        return old;
    }
    default:
        return nullptr;
    }
}

CGdiObject* CDC::SelectStockObject(int index)
{
    HGDIOBJ object = ::GetStockObject(index);
    if (!object)
        return nullptr;
    if (platform::GdiObjectKind(object) == platform::GdiKind::Pen)
        return SelectObject(CPen::FromHandle(reinterpret_cast<HPEN>(object)));
    return SelectObject(CBrush::FromHandle(reinterpret_cast<HBRUSH>(object)));
}

void CDC::ApplyPen()
{
    if (!m_pPainter)
        return;
    if (!m_pPen)
    {
        if (m_bTextColorSet)
            m_pPainter->setPen(QColorFromColorRef(m_crText));
        return;
    }
    const HPEN handle = *m_pPen;
    if (auto pen = platform::PenOf(handle))
    {
        const int style = static_cast<int>(pen->style);
        if ((style & PS_STYLE_MASK) == PS_NULL || pen->brush.log.lbStyle == BS_NULL)
        {
            m_pPainter->setPen(Qt::NoPen);
            return;
        }
        QBrush brush(QColorFromColorRef(pen->brush.log.lbColor));
        if (pen->brush.log.lbStyle == BS_HATCHED || pen->brush.log.lbStyle == BS_PATTERN)
            brush = QBrush(ColouredPattern(pen->brush, m_crText, m_crBk, m_nBkMode));
        const bool geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
        QPen qpen(brush, geometric ? static_cast<qreal>(pen->width) : 1.0);
        const QList<qreal> dashes = DashPattern(style & PS_STYLE_MASK);
        if (!dashes.isEmpty())
        {
            qpen.setDashPattern(dashes);
            qpen.setCapStyle(Qt::FlatCap);
        }
        else
        {
            const int cap = style & PS_ENDCAP_MASK;
            qpen.setCapStyle(cap == PS_ENDCAP_FLAT     ? Qt::FlatCap
                             : cap == PS_ENDCAP_SQUARE ? Qt::SquareCap
                                                       : Qt::RoundCap);
        }
        const int join = style & PS_JOIN_MASK;
        qpen.setJoinStyle(join == PS_JOIN_BEVEL   ? Qt::BevelJoin
                          : join == PS_JOIN_MITER ? Qt::MiterJoin
                                                  : Qt::RoundJoin);
        if (!geometric)
            qpen.setCosmetic(true);
        m_pPainter->setPen(qpen);
        return;
    }
    LOGPEN description;
    if (platform::GetPenDescription(handle, description))
    {
        const Qt::PenStyle style = CosmeticStyle(static_cast<int>(description.lopnStyle));
        const int width = std::max<LONG>(1, description.lopnWidth.x);
        // Windows draws pens wider than one pixel solid.
        QPen qpen(QColorFromColorRef(description.lopnColor), width,
                  width > 1 && style != Qt::NoPen ? Qt::SolidLine : style);
        m_pPainter->setPen(qpen);
    }
}

QBrush CDC::BrushFrom(HBRUSH handle) const
{
    if (auto brush = platform::BrushOf(handle))
    {
        if (brush->log.lbStyle == BS_NULL)
            return QBrush(Qt::NoBrush);
        if (brush->log.lbStyle == BS_HATCHED || brush->log.lbStyle == BS_PATTERN)
            return QBrush(ColouredPattern(*brush, m_crText, m_crBk, m_nBkMode));
        return QBrush(QColorFromColorRef(brush->log.lbColor));
    }
    COLORREF color = 0;
    if (platform::GetBrushColor(handle, color))
        return QBrush(QColorFromColorRef(color));
    return QBrush(Qt::NoBrush);
}

void CDC::ApplyBrush()
{
    if (!m_pPainter || !m_pBrush)
        return;
    m_pPainter->setBrush(BrushFrom(*m_pBrush));
    // Patterns line up with the device origin, as on Windows.
    m_pPainter->setBrushOrigin(-m_ptViewportOrg.x, -m_ptViewportOrg.y);
}

void CDC::ApplyClip()
{
    if (!m_pPainter)
        return;
    if (!m_clip)
        m_pPainter->setClipping(false);
    else
        m_pPainter->setClipRegion(m_clip->translated(-m_ptViewportOrg.x, -m_ptViewportOrg.y));
}

void CDC::PrepareForText()
{
    if (m_pPainter && (m_bTextColorSet || m_pPen))
    {
        m_pPainter->save();
        m_pPainter->setPen(QColorFromColorRef(m_crText));
    }
}

void CDC::EndText()
{
    if (m_pPainter && (m_bTextColorSet || m_pPen))
        m_pPainter->restore();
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

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (m_pPainter && rect && brush)
        m_pPainter->fillRect(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top),
                             BrushFrom(*brush));
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    if (!m_pPainter || !rect || !brush || rect->right <= rect->left || rect->bottom <= rect->top)
        return;
    const QBrush fill = BrushFrom(*brush);
    const int w = rect->right - rect->left;
    const int h = rect->bottom - rect->top;
    m_pPainter->fillRect(rect->left, rect->top, w, 1, fill);
    m_pPainter->fillRect(rect->left, rect->bottom - 1, w, 1, fill);
    m_pPainter->fillRect(rect->left, rect->top, 1, h, fill);
    m_pPainter->fillRect(rect->right - 1, rect->top, 1, h, fill);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (rect)
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    if (!m_pPainter || cx <= 0 || cy <= 0)
        return;
    const QColor light = QColorFromColorRef(topLeft);
    const QColor dark = QColorFromColorRef(bottomRight);
    m_pPainter->fillRect(x, y, cx - 1, 1, light);
    m_pPainter->fillRect(x, y, 1, cy - 1, light);
    m_pPainter->fillRect(x + cx - 1, y, 1, cy, dark);
    m_pPainter->fillRect(x, y + cy - 1, cx, 1, dark);
}

BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state)
{
    if (!m_pPainter || !rect)
        return FALSE;
    CRect area(*rect);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF text = (state & DFCS_INACTIVE) ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_BTNTEXT);
    const bool pushed = (state & DFCS_PUSHED) != 0;
    auto raised = [&](const CRect& r)
    {
        FillSolidRect(&r, face);
        if (!(state & DFCS_FLAT))
            Draw3dRect(&r, pushed ? shadow : RGB(255, 255, 255), pushed ? RGB(255, 255, 255) : shadow);
    };
    m_pPainter->save();
    m_pPainter->setPen(QPen(QColorFromColorRef(text), 1));
    if (type == DFC_BUTTON && (state & DFCS_BUTTONPUSH) == DFCS_BUTTONPUSH)
        raised(area);
    else if (type == DFC_BUTTON && (state & 0xF) == DFCS_BUTTONRADIO)
    {
        m_pPainter->setBrush(QColor(255, 255, 255));
        m_pPainter->drawEllipse(QRect(area.left, area.top, area.Width() - 1, area.Height() - 1));
        if (state & DFCS_CHECKED)
        {
            m_pPainter->setBrush(QColorFromColorRef(text));
            m_pPainter->drawEllipse(QRect(area.left + area.Width() / 3, area.top + area.Height() / 3,
                                          std::max(1, area.Width() / 3 - 1), std::max(1, area.Height() / 3 - 1)));
        }
    }
    else if (type == DFC_BUTTON)
    {
        m_pPainter->fillRect(area.left, area.top, area.Width(), area.Height(), QColor(255, 255, 255));
        Draw3dRect(&area, shadow, RGB(255, 255, 255));
        if (state & DFCS_CHECKED)
        {
            const int w = area.Width();
            const int h = area.Height();
            const QPoint check[] = {QPoint(area.left + w / 4, area.top + h / 2),
                                    QPoint(area.left + w / 2 - 1, area.top + 3 * h / 4 - 1),
                                    QPoint(area.left + 3 * w / 4, area.top + h / 4)};
            m_pPainter->drawPolyline(check, 3);
        }
    }
    else if (type == DFC_SCROLL && (state & 0xF) == DFCS_SCROLLSIZEGRIP)
    {
        // Three pairs of diagonal ridges towards the lower right corner.
        FillSolidRect(&area, face);
        const int size = std::min(area.Width(), area.Height());
        for (int step = size / 4; step < size; step += size / 4 > 0 ? size / 4 : 1)
        {
            m_pPainter->setPen(QPen(QColorFromColorRef(shadow), 1));
            m_pPainter->drawLine(area.right - step, area.bottom - 1, area.right - 1, area.bottom - step);
            m_pPainter->setPen(QPen(QColor(255, 255, 255), 1));
            m_pPainter->drawLine(area.right - step + 1, area.bottom - 1, area.right - 1, area.bottom - step + 1);
        }
    }
    else
    {
        raised(area);
        const int cx = area.left + area.Width() / 2;
        const int cy = area.top + area.Height() / 2;
        const int d = std::max(1, std::min(area.Width(), area.Height()) / 4);
        if (type == DFC_CAPTION)
        {
            m_pPainter->drawLine(cx - d, cy - d, cx + d, cy + d);
            m_pPainter->drawLine(cx - d, cy + d, cx + d, cy - d);
        }
        else if (type == DFC_SCROLL)
        {
            // An arrow pointing up, down, left or right.
            QPolygon arrow;
            switch (state & 0xF)
            {
            case DFCS_SCROLLUP:
                arrow << QPoint(cx - d, cy + d / 2) << QPoint(cx + d, cy + d / 2) << QPoint(cx, cy - d / 2);
                break;
            case DFCS_SCROLLDOWN:
                arrow << QPoint(cx - d, cy - d / 2) << QPoint(cx + d, cy - d / 2) << QPoint(cx, cy + d / 2);
                break;
            case DFCS_SCROLLLEFT:
                arrow << QPoint(cx + d / 2, cy - d) << QPoint(cx + d / 2, cy + d) << QPoint(cx - d / 2, cy);
                break;
            default:
                arrow << QPoint(cx - d / 2, cy - d) << QPoint(cx - d / 2, cy + d) << QPoint(cx + d / 2, cy);
                break;
            }
            m_pPainter->setBrush(QColorFromColorRef(text));
            m_pPainter->drawPolygon(arrow);
        }
    }
    m_pPainter->restore();
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    if (!m_pPainter)
        return FALSE;
    const QFontMetrics metrics(m_pPainter->font());
    LOGFONT font;
    const int escapement = m_pFont && m_pFont->GetLogFont(&font) ? font.lfEscapement : 0;
    PrepareForText();
    m_pPainter->save();
    m_pPainter->translate(x, y);
    // Escapement in tenths of a degree, counter-clockwise.
    if (escapement != 0)
        m_pPainter->rotate(-escapement / 10.0);
    if (m_nBkMode == OPAQUE)
        m_pPainter->fillRect(0, 0, metrics.horizontalAdvance(text.Q()), metrics.height(), QColorFromColorRef(m_crBk));
    m_pPainter->drawText(0, metrics.ascent(), text.Q());
    m_pPainter->restore();
    EndText();
    return TRUE;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    if (!rect)
        return 0;
    int flags = 0;
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    // DT_VCENTER and DT_BOTTOM place single-line text only; other text starts at the top.
    const bool single = (format & DT_SINGLELINE) != 0;
    flags |= single && (format & DT_VCENTER)   ? Qt::AlignVCenter
             : single && (format & DT_BOTTOM) ? Qt::AlignBottom
                                              : Qt::AlignTop;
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
    {
        PrepareForText();
        m_pPainter->drawText(area, flags, text.Q());
        EndText();
    }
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

BOOL CDC::GetTextMetrics(LPTEXTMETRIC metrics) const
{
    if (!metrics)
        return FALSE;
    const QFont font = MeasureFont();
    const QFontMetrics measure(font);
    metrics->tmHeight = measure.height();
    metrics->tmAscent = measure.ascent();
    metrics->tmDescent = measure.descent();
    metrics->tmInternalLeading = std::max(0, measure.height() - font.pixelSize());
    metrics->tmExternalLeading = std::max(0, measure.leading());
    metrics->tmAveCharWidth = measure.averageCharWidth();
    metrics->tmMaxCharWidth = measure.maxWidth();
    metrics->tmWeight = font.bold() ? FW_BOLD : FW_NORMAL;
    return TRUE;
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

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    if (!m_pPainter)
        return FALSE;
    m_pPainter->drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    if (!m_pPainter || !points || count < 2)
        return FALSE;
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i)
        polygon.setPoint(i, points[i].x, points[i].y);
    m_pPainter->drawPolygon(polygon, m_nPolyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    return TRUE;
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    if (!m_pPainter || !points || count < 2)
        return FALSE;
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i)
        polygon.setPoint(i, points[i].x, points[i].y);
    m_pPainter->drawPolyline(polygon);
    return TRUE;
}

BOOL CDC::Polyline(const QPointF* points, int count)
{
    if (!m_pPainter || !points || count < 1)
        return FALSE;
    if (count == 1)
        m_pPainter->drawPoint(points[0]);
    else
        m_pPainter->drawPolyline(points, count);
    return TRUE;
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    auto payload = region ? platform::RegionOf(*region) : nullptr;
    if (!m_pPainter || !payload || !brush)
        return FALSE;
    const QBrush fill = BrushFrom(*brush);
    for (const QRect& rect : payload->region.translated(-m_ptViewportOrg.x, -m_ptViewportOrg.y))
        m_pPainter->fillRect(rect, fill);
    return TRUE;
}

BOOL CDC::PaintRgn(CRgn* region)
{
    return m_pBrush ? FillRgn(region, m_pBrush) : FALSE;
}

BOOL CDC::FrameRgn(CRgn* region, CBrush* brush, int width, int height)
{
    auto payload = region ? platform::RegionOf(*region) : nullptr;
    if (!m_pPainter || !payload || !brush || width < 1 || height < 1)
        return FALSE;
    const QRegion& area = payload->region;
    const QRegion inner = area.intersected(area.translated(width, 0))
                              .intersected(area.translated(-width, 0))
                              .intersected(area.translated(0, height))
                              .intersected(area.translated(0, -height));
    const QBrush fill = BrushFrom(*brush);
    for (const QRect& rect : area.subtracted(inner).translated(-m_ptViewportOrg.x, -m_ptViewportOrg.y))
        m_pPainter->fillRect(rect, fill);
    return TRUE;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    QImage* image = TargetImage();
    const int dx = x + m_ptViewportOrg.x;
    const int dy = y + m_ptViewportOrg.y;
    if (!image || !image->rect().contains(dx, dy))
        return CLR_INVALID;
    const QRgb pixel = image->pixel(dx, dy);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

QImage* CDC::SourceImage() const
{
    return TargetImage();
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
{
    if (!source)
        return FALSE;
    return StretchBlt(x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, DWORD rop)
{
    if (!m_pPainter || !source)
        return FALSE;
    QImage* image = source->SourceImage();
    if (!image)
        return FALSE;
    const QRect target(x, y, width, height);
    const QRect from(sourceX + source->m_ptViewportOrg.x, sourceY + source->m_ptViewportOrg.y, sourceWidth,
                     sourceHeight);
    m_pPainter->save();
    switch (rop)
    {
    case SRCAND:
        m_pPainter->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case SRCPAINT:
        m_pPainter->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        break;
    case SRCINVERT:
        m_pPainter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    default:
        m_pPainter->setCompositionMode(QPainter::CompositionMode_Source);
        break;
    }
    // A copy when the two contexts paint on the same image.
    if (image == TargetImage())
        m_pPainter->drawImage(target, image->copy(from));
    else
        m_pPainter->drawImage(target, *image, from);
    m_pPainter->restore();
    return TRUE;
}

QRegion CDC::DeviceRect(int left, int top, int right, int bottom) const
{
    if (right <= left || bottom <= top)
        return EmptyBits();
    return QRegion(left + m_ptViewportOrg.x, top + m_ptViewportOrg.y, right - left, bottom - top);
}

int CDC::SelectClipRgn(CRgn* region)
{
    return SelectClipRgn(region, RGN_COPY);
}

int CDC::SelectClipRgn(CRgn* region, int mode)
{
    auto payload = region ? platform::RegionOf(*region) : nullptr;
    if (!payload)
    {
        if (mode != RGN_COPY)
            return RGN_ERROR;
        m_clip.reset();
        ApplyClip();
        return SIMPLEREGION;
    }
    const QRegion current = m_clip ? *m_clip : QRegion(-0x3FFFFFFF, -0x3FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF);
    switch (mode)
    {
    case RGN_AND:
        m_clip = current.intersected(payload->region);
        break;
    case RGN_OR:
        m_clip = current.united(payload->region);
        break;
    case RGN_XOR:
        m_clip = current.xored(payload->region);
        break;
    case RGN_DIFF:
        m_clip = current.subtracted(payload->region);
        break;
    default:
        m_clip = payload->region;
        break;
    }
    ApplyClip();
    return m_clip->isEmpty() ? NULLREGION : m_clip->rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    const QRegion rect = DeviceRect(left, top, right, bottom);
    m_clip = m_clip ? m_clip->intersected(rect) : rect;
    ApplyClip();
    return m_clip->isEmpty() ? NULLREGION : m_clip->rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    QRegion current = m_clip ? *m_clip : QRegion(-0x3FFFFFFF, -0x3FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF);
    m_clip = current.subtracted(DeviceRect(left, top, right, bottom));
    ApplyClip();
    return m_clip->isEmpty() ? NULLREGION : m_clip->rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int CDC::GetClipBox(LPRECT rect) const
{
    if (!rect)
        return RGN_ERROR;
    QRect box;
    if (m_clip)
        box = m_clip->boundingRect();
    else if (QImage* image = TargetImage())
        box = image->rect();
    else if (m_pPainter && m_pPainter->device())
        box = QRect(0, 0, m_pPainter->device()->width(), m_pPainter->device()->height());
    box.translate(-m_ptViewportOrg.x, -m_ptViewportOrg.y);
    *rect = box.isEmpty() ? RECT{} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    if (box.isEmpty())
        return NULLREGION;
    return !m_clip || m_clip->rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int CDC::GetClipRgn(CRgn* region) const
{
    if (!region || !m_clip)
        return 0;
    if (!region->m_hObject)
        region->CreateRectRgn(0, 0, 0, 0);
    if (auto payload = platform::RegionOf(*region))
        payload->region = *m_clip;
    return 1;
}

int CDC::SaveDC()
{
    SavedState state;
    state.id = m_nNextSaveId++;
    state.clip = m_clip;
    state.font = m_pFont;
    state.pen = m_pPen;
    state.brush = m_pBrush;
    state.text = m_crText;
    state.bk = m_crBk;
    state.bkMode = m_nBkMode;
    state.fillMode = m_nPolyFillMode;
    state.viewportOrg = m_ptViewportOrg;
    m_saved.push_back(state);
    return state.id;
}

BOOL CDC::RestoreDC(int savedDC)
{
    if (m_saved.empty())
        return FALSE;
    auto it = m_saved.end() - 1;
    if (savedDC > 0)
    {
        it = std::find_if(m_saved.begin(), m_saved.end(), [savedDC](const SavedState& s) { return s.id == savedDC; });
        if (it == m_saved.end())
            return FALSE;
    }
    else if (savedDC < -1)
    {
        if (static_cast<int>(m_saved.size()) < -savedDC)
            return FALSE;
        it = m_saved.end() + savedDC;
    }
    const SavedState state = *it;
    m_saved.erase(it, m_saved.end());
    m_crText = state.text;
    m_crBk = state.bk;
    m_nBkMode = state.bkMode;
    m_nPolyFillMode = state.fillMode;
    if (m_ptViewportOrg != state.viewportOrg)
        SetViewportOrg(state.viewportOrg.x, state.viewportOrg.y);
    m_clip = state.clip;
    SelectObject(state.font);
    m_pPen = state.pen;
    m_pBrush = state.brush;
    ApplyPen();
    if (m_pBrush)
        ApplyBrush();
    else if (m_pPainter)
        m_pPainter->setBrush(Qt::NoBrush);
    ApplyClip();
    return TRUE;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint old = m_ptViewportOrg;
    m_ptViewportOrg = CPoint(x, y);
    if (m_pPainter)
        m_pPainter->translate(static_cast<qreal>(x - old.x), static_cast<qreal>(y - old.y));
    if (m_clip)
        ApplyClip();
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
        // Client coordinates start inside a frameless window's non-client band.
        if (const QMargins nonClient = platform::NonClientInsets(widget); m_bOwnsPainter && !nonClient.isNull())
        {
            m_pPainter->setClipRect(widget->rect().marginsRemoved(nonClient));
            m_pPainter->translate(platform::ClientOrigin(widget));
        }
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

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH, UINT flags)
{
    CDC* context = CDC::FromHandle(dc);
    QPainter* painter = context ? context->Painter() : nullptr;
    QImage image;
    if (!painter || !platform::GetIconImage(icon, image) || !(flags & DI_NORMAL))
        return FALSE;
    const QSize size(cx > 0 ? cx : image.width(), cy > 0 ? cy : image.height());
    if (size != image.size())
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter->drawImage(QPoint(x, y), image);
    return TRUE;
}
