#include "CProgressCtrl.h"

#include <QtWidgets/QProgressBar>

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

namespace
{
QProgressBar* ProgressBar(QWidget* widget) { return qobject_cast<QProgressBar*>(widget); }
} // namespace

QWidget* CProgressCtrl::CreateWidget(QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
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
