#include "CStatic.h"

#include <QtWidgets/QLabel>

IMPLEMENT_DYNAMIC(CStatic, CWnd)

QWidget* CStatic::CreateWidget(QWidget* parent)
{
    auto* label = new QLabel(parent);
    if ((m_dwStyle & SS_TYPEMASK) == SS_ETCHEDHORZ)
        label->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return label;
}

void CStatic::ApplyStyle()
{
    CWnd::ApplyStyle();
    auto* label = qobject_cast<QLabel*>(GetWidget());
    if (!label)
        return;
    const DWORD type = m_dwStyle & SS_TYPEMASK;
    Qt::Alignment align = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    align |= (m_dwStyle & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop;
    label->setAlignment(align);
    label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
    if (m_dwStyle & SS_SUNKEN)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void CStatic::SetWidgetText(const CString& text)
{
    m_strText = text;
    auto* label = qobject_cast<QLabel*>(GetWidget());
    if (!label)
        return;
    QString shown = text.Q();
    if (!(m_dwStyle & SS_NOPREFIX))
    {
        // "&x" marks the mnemonic, "&&" a literal ampersand.
        QString plain;
        for (int i = 0; i < shown.size(); ++i)
        {
            if (shown.at(i) == QLatin1Char('&') && i + 1 < shown.size())
                ++i;
            plain += shown.at(i);
        }
        shown = plain;
    }
    label->setText(shown);
}

BOOL CStatic::HandleControlMessage(UINT message, WPARAM, LPARAM, LRESULT* result)
{
    if ((message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK) && (m_dwStyle & SS_NOTIFY))
    {
        NotifyParentCommand(message == WM_LBUTTONUP ? STN_CLICKED : STN_DBLCLK);
        *result = 0;
        return TRUE;
    }
    return FALSE;
}
