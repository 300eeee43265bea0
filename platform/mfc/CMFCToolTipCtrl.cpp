#include "CMFCToolTipCtrl.h"

#include "CDC.h"
#include "CMFCVisualManager.h"
#include "QtColors.h"

#include <QtCore/QtMath>
#include <QtGui/QFontMetrics>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <cmath>

IMPLEMENT_DYNAMIC(CMFCToolTipCtrl, CToolTipCtrl)

BEGIN_MESSAGE_MAP(CMFCToolTipCtrl, CToolTipCtrl)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
constexpr COLORREF kUnset = static_cast<COLORREF>(-1);
} // namespace

CMFCToolTipCtrl::CMFCToolTipCtrl(const CMFCToolTipInfo* params)
{
    if (params)
        m_Params = *params;
}

void CMFCToolTipCtrl::SetParams(const CMFCToolTipInfo* params)
{
    m_Params = params ? *params : CMFCToolTipInfo();
}

void CMFCToolTipCtrl::OnFillBackground(CDC* dc, CRect rect, COLORREF& text, COLORREF& line)
{
    if (m_Params.m_clrFill != kUnset && m_Params.m_clrFillGradient != kUnset && dc->Painter())
    {
        // Degrees: 0 runs left to right, 90 (and -1) top to bottom.
        const double radians = qDegreesToRadians(m_Params.m_nGradientAngle < 0 ? 90.0 : m_Params.m_nGradientAngle);
        const QRectF area(rect.left, rect.top, rect.Width(), rect.Height());
        const QPointF half(std::cos(radians) * area.width() / 2, std::sin(radians) * area.height() / 2);
        QLinearGradient gradient(area.center() - half, area.center() + half);
        gradient.setColorAt(0, QColorFromColorRef(m_Params.m_clrFill));
        gradient.setColorAt(1, QColorFromColorRef(m_Params.m_clrFillGradient));
        dc->Painter()->fillRect(area, gradient);
    }
    else if (m_Params.m_clrFill != kUnset)
        dc->FillSolidRect(&rect, m_Params.m_clrFill);
    else
        CMFCVisualManager::GetInstance()->OnFillToolTip(dc, this, rect, text, line);
}

CSize CMFCToolTipCtrl::OnDrawLabel(CDC* dc, CRect rect, BOOL calcOnly)
{
    const CString label = GetTipText();
    QFont font = GetWidget()->font();
    font.setBold(m_Params.m_bBoldLabel != FALSE && !m_strDescription.IsEmpty());
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(label.Q());
    if (!calcOnly && dc->Painter())
    {
        dc->Painter()->setFont(font);
        dc->Painter()->drawText(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, label.Q());
        dc->Painter()->setFont(GetWidget()->font());
    }
    return CSize(metrics.horizontalAdvance(label.Q()), std::max(bounds.height(), metrics.height()));
}

CSize CMFCToolTipCtrl::OnDrawDescription(CDC* dc, CRect rect, BOOL calcOnly)
{
    if (!m_Params.m_bDrawDescription || m_strDescription.IsEmpty())
        return CSize(0, 0);
    const QFontMetrics metrics(GetWidget()->font());
    const QRect area(rect.left, rect.top, m_Params.m_nMaxDescrWidth, 10000);
    const QRect bounds = metrics.boundingRect(area, Qt::TextWordWrap, m_strDescription.Q());
    if (!calcOnly && dc->Painter())
        dc->Painter()->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_strDescription.Q());
    return CSize(bounds.width(), bounds.height());
}

BOOL CMFCToolTipCtrl::OnDrawIcon(CDC*, CRect)
{
    return FALSE;
}

void CMFCToolTipCtrl::OnDrawBorder(CDC* dc, CRect rect, COLORREF line)
{
    if (QPainter* painter = dc->Painter())
    {
        painter->setPen(QColorFromColorRef(line));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
    }
}

void CMFCToolTipCtrl::OnDrawSeparator(CDC* dc, int x1, int x2, int y)
{
    if (QPainter* painter = dc->Painter())
        painter->drawLine(x1, y, x2, y);
}

CSize CMFCToolTipCtrl::GetTipSize()
{
    CClientDC dc(this);
    const CRect text(m_ptMargin.x, m_ptMargin.y, m_ptMargin.x + 10000, m_ptMargin.y + 10000);
    const CSize label = OnDrawLabel(&dc, text, TRUE);
    const CSize description = OnDrawDescription(&dc, text, TRUE);
    const CSize icon = m_Params.m_bDrawIcon ? GetIconSize() : CSize(0, 0);
    const int iconWidth = icon.cx > 0 ? icon.cx + m_ptMargin.x : 0;
    const int width = std::max(label.cx + iconWidth, description.cx);
    const int height = label.cy + (description.cy > 0 ? description.cy + m_ptMargin.y : 0);
    return CSize(width + 2 * m_ptMargin.x, height + 2 * m_ptMargin.y);
}

void CMFCToolTipCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (!dc.Painter())
        return;
    CRect client;
    GetClientRect(&client);
    COLORREF text = m_Params.m_clrText == kUnset ? GetTipTextColor() : m_Params.m_clrText;
    COLORREF line = m_Params.m_clrBorder == kUnset ? 0 : m_Params.m_clrBorder;
    OnFillBackground(&dc, client, text, line);
    OnDrawBorder(&dc, client, line);
    CRect area(client.left + m_ptMargin.x, client.top + m_ptMargin.y, client.right - m_ptMargin.x,
               client.bottom - m_ptMargin.y);
    const CSize icon = m_Params.m_bDrawIcon ? GetIconSize() : CSize(0, 0);
    if (icon.cx > 0 && OnDrawIcon(&dc, CRect(area.left, area.top, area.left + icon.cx, area.top + icon.cy)))
        area.left += icon.cx + m_ptMargin.x;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(text);
    const CSize label = OnDrawLabel(&dc, area, FALSE);
    if (!m_strDescription.IsEmpty() && m_Params.m_bDrawDescription)
    {
        CRect description = area;
        description.top += label.cy + m_ptMargin.y;
        if (m_Params.m_bDrawSeparator)
            OnDrawSeparator(&dc, description.left, description.right, description.top - m_ptMargin.y / 2);
        OnDrawDescription(&dc, description, FALSE);
    }
}
