#include "CSpinButtonCtrl.h"

#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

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

void CSpinButtonCtrl::OnWidgetCreated()
{
    QWidget* widget = GetWidget();
    for (QToolButton* button : widget->findChildren<QToolButton*>())
    {
        const int delta = button->objectName() == QLatin1String("up") ? 1 : -1;
        QObject::connect(button, &QToolButton::clicked, button, [widget, delta] {
            if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(CWnd::FromWidget(widget)))
                spin->Step(delta);
        });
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
