#include "CColorDialog.h"

#include "QtColors.h"

#include <QtWidgets/QColorDialog>

CColorDialog::CColorDialog(COLORREF initial, DWORD, CWnd* parent) : m_clrColor(initial), m_pParentWnd(parent)
{
}

INT_PTR CColorDialog::DoModal()
{
    QWidget* owner = m_pParentWnd ? m_pParentWnd->GetWidget() : nullptr;
    QColorDialog dialog(QColorFromColorRef(m_clrColor), owner ? owner->window() : nullptr);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle("Color");
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    const QColor chosen = dialog.currentColor();
    m_clrColor = RGB(static_cast<BYTE>(chosen.red()), static_cast<BYTE>(chosen.green()), static_cast<BYTE>(chosen.blue()));
    return IDOK;
}
