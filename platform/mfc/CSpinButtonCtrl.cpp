#include "CSpinButtonCtrl.h"

#include <QtCore/QEvent>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

QWidget* CSpinButtonCtrl::CreateWidget(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow})
    {
        auto* button = new QToolButton(widget);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setObjectName(arrow == Qt::UpArrow ? QStringLiteral("up") : QStringLiteral("down"));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    return widget;
}

namespace
{
// Starts the hold clock when an arrow goes down; auto-repeat re-emits pressed() on every
// step, so the press itself is taken from the input event.
class ArrowPressWatch : public QObject
{
public:
    ArrowPressWatch(QObject* parent, QElapsedTimer& held) : QObject(parent), m_held(held) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            m_held.start();
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer& m_held;
};
} // namespace

void CSpinButtonCtrl::OnWidgetCreated()
{
    QWidget* widget = GetWidget();
    for (QToolButton* button : widget->findChildren<QToolButton*>())
    {
        const int delta = button->objectName() == QLatin1String("up") ? 1 : -1;
        button->installEventFilter(new ArrowPressWatch(button, m_held));
        QObject::connect(button, &QToolButton::clicked, button, [widget, delta] {
            if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(CWnd::FromWidget(widget)))
                spin->Step(delta * spin->AccelIncrement(spin->m_held.isValid() ? spin->m_held.elapsed() : 0));
        });
    }
}

int CSpinButtonCtrl::AccelIncrement(qint64 heldMs) const
{
    int increment = m_vecAccel.empty() ? 1 : static_cast<int>(m_vecAccel.front().nInc);
    for (const UDACCEL& step : m_vecAccel)
        if (heldMs >= static_cast<qint64>(step.nSec) * 1000)
            increment = static_cast<int>(step.nInc);
    return increment;
}

BOOL CSpinButtonCtrl::SetAccel(int nAccel, UDACCEL* pAccel)
{
    return static_cast<BOOL>(SendMessage(UDM_SETACCEL, static_cast<WPARAM>(nAccel), reinterpret_cast<LPARAM>(pAccel)));
}

UINT CSpinButtonCtrl::GetAccel(int nAccel, UDACCEL* pAccel) const
{
    const UINT count = static_cast<UINT>(m_vecAccel.size());
    for (int i = 0; pAccel && i < nAccel && i < static_cast<int>(count); ++i)
        pAccel[i] = m_vecAccel[static_cast<size_t>(i)];
    return count;
}

BOOL CSpinButtonCtrl::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message)
    {
    case UDM_SETACCEL:
    {
        const auto* entries = reinterpret_cast<const UDACCEL*>(lParam);
        if (!entries || wParam == 0)
        {
            *result = FALSE;
            return TRUE;
        }
        m_vecAccel.assign(entries, entries + wParam);
        *result = TRUE;
        return TRUE;
    }
    case UDM_GETACCEL:
        *result = static_cast<LRESULT>(GetAccel(static_cast<int>(wParam), reinterpret_cast<UDACCEL*>(lParam)));
        return TRUE;
    default:
        return CWnd::HandleControlMessage(message, wParam, lParam, result);
    }
}

BOOL CSpinButtonCtrl::Step(int delta)
{
    NMUPDOWN change;
    change.hdr.code = UDN_DELTAPOS;
    change.iPos = m_nPos;
    change.iDelta = m_nLower <= m_nUpper ? delta : -delta;
    if (NotifyParent(change.hdr) != 0)
        return FALSE;
    SetPos32(m_nPos + change.iDelta);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_VSCROLL, MAKEWPARAM(4 /* SB_THUMBPOSITION */, static_cast<WORD>(m_nPos)),
                            reinterpret_cast<LPARAM>(m_hWnd));
    return TRUE;
}

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    SetPos32(m_nPos);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    lower = m_nLower;
    upper = m_nUpper;
}

int CSpinButtonCtrl::SetPos32(int position)
{
    const int old = m_nPos;
    m_nPos = std::clamp(position, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
    UpdateBuddy();
    return old;
}

int CSpinButtonCtrl::GetPos32(BOOL* error) const
{
    if (error)
        *error = FALSE;
    return m_nPos;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    CWnd* old = GetBuddy();
    m_hBuddy = buddy ? buddy->m_hWnd : nullptr;
    UpdateBuddy();
    return old;
}

void CSpinButtonCtrl::UpdateBuddy()
{
    if (!(m_dwStyle & UDS_SETBUDDYINT))
        return;
    if (CWnd* buddy = GetBuddy())
        buddy->SetWindowText(CString::Formatted("%d", m_nPos));
}
