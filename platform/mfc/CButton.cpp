#include "CButton.h"

#include "ResourceImages.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <type_traits>

IMPLEMENT_DYNAMIC(CButton, CWnd)

namespace
{
bool IsAutomatic(DWORD type) { return type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON; }
bool IsRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
bool IsCheck(DWORD type)
{
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

// Manual check boxes and radio buttons leave their state to the program.
template <typename Base> class StateButton final : public Base
{
public:
    StateButton(QWidget* parent, bool automatic) : Base(parent), m_bAutomatic(automatic) {}

protected:
    void nextCheckState() override
    {
        if (!m_bAutomatic)
            return;
        // A click on a checked radio button leaves it checked: only another choice unchecks it.
        if constexpr (std::is_same_v<Base, QRadioButton>)
            Base::setChecked(true);
        else
            Base::nextCheckState();
    }

private:
    bool m_bAutomatic;
};
} // namespace

QWidget* CButton::CreateWidget(QWidget* parent)
{
    const DWORD type = GetButtonStyle();
    if (type == BS_GROUPBOX)
        return new QGroupBox(parent);
    if (IsRadio(type))
    {
        auto* radio = new StateButton<QRadioButton>(parent, type == BS_AUTORADIOBUTTON);
        radio->setAutoExclusive(false);
        return radio;
    }
    if (IsCheck(type))
    {
        auto* check = new StateButton<QCheckBox>(parent, IsAutomatic(type));
        check->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
        return check;
    }
    return new QPushButton(parent);
}

void CButton::OnWidgetCreated()
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    if (!button)
        return;
    QObject::connect(button, &QAbstractButton::clicked, button, [button] {
        auto* self = dynamic_cast<CButton*>(CWnd::FromWidget(button));
        if (!self)
            return;
        if (self->GetButtonStyle() == BS_AUTORADIOBUTTON)
            self->UncheckGroupSiblings();
        self->NotifyParentCommand(BN_CLICKED);
    });
}

void CButton::ApplyStyle()
{
    CWnd::ApplyStyle();
    if (auto* push = qobject_cast<QPushButton*>(GetWidget()))
    {
        push->setDefault(GetButtonStyle() == BS_DEFPUSHBUTTON);
        push->setFlat((m_dwStyle & BS_FLAT) != 0);
    }
}

UINT CButton::ControlColorKind() const
{
    const DWORD type = GetButtonStyle();
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON ? CTLCOLOR_BTN : CTLCOLOR_STATIC;
}

void CButton::SetButtonStyle(UINT style, BOOL)
{
    // Only the default-button bit can change on a live push button.
    m_dwStyle = (m_dwStyle & ~BS_TYPEMASK) | (style & BS_TYPEMASK);
    ApplyStyle();
}

int CButton::GetCheck() const
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    if (auto* check = qobject_cast<QCheckBox*>(button))
        return check->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                            : (check->isChecked() ? BST_CHECKED : BST_UNCHECKED);
    return button && button->isCheckable() && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check), 0); }

void CButton::Click() { SendMessage(BM_CLICK, 0, 0); }

void CButton::UncheckGroupSiblings()
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    const auto siblings = parent->GetChildren();
    auto self = std::find(siblings.begin(), siblings.end(), this);
    if (self == siblings.end())
        return;
    auto first = self;
    while (first != siblings.begin() && !((*first)->GetStyle() & WS_GROUP))
        --first;
    for (auto it = first; it != siblings.end(); ++it)
    {
        if (it != first && ((*it)->GetStyle() & WS_GROUP))
            break;
        auto* button = dynamic_cast<CButton*>(*it);
        if (button && button != this && button->GetButtonStyle() == BS_AUTORADIOBUTTON)
            button->SetCheck(BST_UNCHECKED);
    }
}

HBITMAP CButton::SetBitmap(HBITMAP bitmap)
{
    return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}

HBITMAP CButton::GetBitmap() const
{
    return reinterpret_cast<HBITMAP>(const_cast<CButton*>(this)->SendMessage(BM_GETIMAGE, IMAGE_BITMAP, 0));
}

void CButton::ShowImage()
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    if (!button)
        return;
    QImage image;
    const bool found = m_nImageType == IMAGE_ICON ? platform::GetIconImage(reinterpret_cast<HICON>(m_hImage), image)
                                                  : platform::GetBitmapImage(reinterpret_cast<HBITMAP>(m_hImage), image);
    button->setIcon(found ? QIcon(QPixmap::fromImage(image)) : QIcon());
    if (found)
        button->setIconSize(image.size());
}

BOOL CButton::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    switch (message)
    {
    case BM_SETIMAGE:
    {
        const auto type = static_cast<UINT>(wParam);
        *result = m_nImageType == type ? reinterpret_cast<LRESULT>(m_hImage) : 0;
        if (type != IMAGE_ICON && type != IMAGE_BITMAP)
            return TRUE;
        m_hImage = reinterpret_cast<HANDLE>(lParam);
        m_nImageType = type;
        ShowImage();
        return TRUE;
    }
    case BM_GETIMAGE:
        *result = m_nImageType == static_cast<UINT>(wParam) ? reinterpret_cast<LRESULT>(m_hImage) : 0;
        return TRUE;
    case BM_GETCHECK:
        *result = GetCheck();
        return TRUE;
    case BM_SETCHECK:
        if (auto* check = qobject_cast<QCheckBox*>(button))
            check->setCheckState(wParam == BST_INDETERMINATE ? Qt::PartiallyChecked
                                 : wParam == BST_CHECKED     ? Qt::Checked
                                                             : Qt::Unchecked);
        else if (button && button->isCheckable())
            button->setChecked(wParam == BST_CHECKED);
        *result = 0;
        return TRUE;
    case BM_CLICK:
        if (button && button->isEnabled())
            button->click();
        *result = 0;
        return TRUE;
    case BM_SETSTYLE:
        SetButtonStyle(static_cast<UINT>(wParam));
        *result = 0;
        return TRUE;
    default:
        return FALSE;
    }
}

CString CButton::GetWidgetText() const
{
    if (auto* group = qobject_cast<QGroupBox*>(GetWidget()))
        return CString(group->title());
    if (auto* button = qobject_cast<QAbstractButton*>(GetWidget()))
        return CString(button->text());
    return CString();
}

void CButton::SetWidgetText(const CString& text)
{
    if (auto* group = qobject_cast<QGroupBox*>(GetWidget()))
        group->setTitle(text.Q());
    else if (auto* button = qobject_cast<QAbstractButton*>(GetWidget()))
        button->setText(text.Q());
}
