#include "CStatic.h"

#include "ResourceImages.h"

#include <QtGui/QPixmap>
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
    if (type == SS_ICON || type == SS_BITMAP)
        label->setAlignment((m_dwStyle & SS_CENTERIMAGE) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    if (m_dwStyle & SS_SUNKEN)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void CStatic::SetWidgetText(const CString& text)
{
    m_strText = text;
    const DWORD type = m_dwStyle & SS_TYPEMASK;
    if (type == SS_ICON || type == SS_BITMAP)
    {
        // The picture the template names; a text that names none leaves the picture.
        const QByteArray name = text.Q().toLatin1();
        const UINT id = name.startsWith('#') ? ResourceIdOfName(name.constData()) : text.Q().toUInt();
        if (id == 0)
            return;
        if (type == SS_ICON)
            SetIcon(LoadIcon(id));
        else
            SetBitmap(
                reinterpret_cast<HBITMAP>(LoadImage(nullptr, MAKEINTRESOURCE(id), IMAGE_BITMAP, 0, 0, LR_SHARED)));
        return;
    }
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

HICON CStatic::SetIcon(HICON icon)
{
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon), 0));
}

HICON CStatic::GetIcon() const
{
    return reinterpret_cast<HICON>(const_cast<CStatic*>(this)->SendMessage(STM_GETICON, 0, 0));
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap)
{
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}

HBITMAP CStatic::GetBitmap() const
{
    return reinterpret_cast<HBITMAP>(const_cast<CStatic*>(this)->SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0));
}

void CStatic::ShowImage()
{
    auto* label = qobject_cast<QLabel*>(GetWidget());
    if (!label)
        return;
    QImage image;
    const bool found = m_nImageType == IMAGE_ICON
                           ? platform::GetIconImage(reinterpret_cast<HICON>(m_hImage), image)
                           : platform::GetBitmapImage(reinterpret_cast<HBITMAP>(m_hImage), image);
    if (found)
        label->setPixmap(QPixmap::fromImage(image));
    else
        label->clear();
}

BOOL CStatic::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == STM_SETIMAGE || message == STM_SETICON)
    {
        const UINT type = message == STM_SETICON ? IMAGE_ICON : static_cast<UINT>(wParam);
        if (type != IMAGE_ICON && type != IMAGE_BITMAP)
        {
            *result = 0;
            return TRUE;
        }
        *result = m_nImageType == type ? reinterpret_cast<LRESULT>(m_hImage) : 0;
        m_hImage = reinterpret_cast<HANDLE>(message == STM_SETICON ? static_cast<LPARAM>(wParam) : lParam);
        m_nImageType = type;
        ShowImage();
        return TRUE;
    }
    if (message == STM_GETIMAGE || message == STM_GETICON)
    {
        const UINT type = message == STM_GETICON ? IMAGE_ICON : static_cast<UINT>(wParam);
        *result = m_nImageType == type ? reinterpret_cast<LRESULT>(m_hImage) : 0;
        return TRUE;
    }
    if ((message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK) && (m_dwStyle & SS_NOTIFY))
    {
        NotifyParentCommand(message == WM_LBUTTONUP ? STN_CLICKED : STN_DBLCLK);
        *result = 0;
        return TRUE;
    }
    return FALSE;
}
