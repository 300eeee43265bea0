#include "CProgressCtrl.h"

#include <QtGui/QPainter>
#include <QtWidgets/QProgressBar>

#include <algorithm>

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

namespace
{
QProgressBar* ProgressBar(QWidget* widget) { return qobject_cast<QProgressBar*>(widget); }

// The bar as the control draws it: a framed well filled in the highlight up to the position.
// A bar stepped between reads repaints at once, so its picture is a few rectangles; the
// marquee keeps the style's moving picture.
class ControlProgressBar : public QProgressBar
{
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (minimum() >= maximum())
        {
            QProgressBar::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const QRect frame = rect();
        painter.fillRect(frame, palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        const QRect well = frame.adjusted(2, 2, -2, -2);
        const double done = std::clamp(static_cast<double>(value() - minimum()) / (maximum() - minimum()), 0.0, 1.0);
        QRect filled = well;
        if (orientation() == Qt::Horizontal)
            filled.setWidth(static_cast<int>(well.width() * done));
        else
            filled.setTop(well.bottom() + 1 - static_cast<int>(well.height() * done));
        if (filled.isValid())
            painter.fillRect(filled, palette().color(QPalette::Highlight));
    }
};
} // namespace

QWidget* CProgressCtrl::CreateWidget(QWidget* parent)
{
    auto* bar = new ControlProgressBar(parent);
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

void CProgressCtrl::SetRange32(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    if (QProgressBar* bar = ProgressBar(GetWidget()))
        bar->setRange(lower, upper);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    lower = m_nLower;
    upper = m_nUpper;
}

int CProgressCtrl::SetPos(int position)
{
    QProgressBar* bar = ProgressBar(GetWidget());
    if (!bar)
        return 0;
    const int old = bar->value();
    bar->setValue(std::clamp(position, m_nLower, m_nUpper));
    return old;
}

int CProgressCtrl::GetPos() const
{
    QProgressBar* bar = ProgressBar(GetWidget());
    return bar ? bar->value() : 0;
}

int CProgressCtrl::SetStep(int step)
{
    const int old = m_nStep;
    m_nStep = step;
    return old;
}

int CProgressCtrl::StepIt()
{
    // Stepping past the end wraps to the start, as the control does.
    int next = GetPos() + m_nStep;
    if (next > m_nUpper)
        next = m_nLower + (next - m_nUpper);
    return SetPos(next);
}

BOOL CProgressCtrl::SetMarquee(BOOL on, int)
{
    QProgressBar* bar = ProgressBar(GetWidget());
    if (!bar)
        return FALSE;
    if (on)
        bar->setRange(0, 0);
    else
        bar->setRange(m_nLower, m_nUpper);
    return TRUE;
}
