#include "CPrintInfo.h"

#include "CWnd.h"
#include "WindowStyles.h"

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QWidget>

CPrintDialog::CPrintDialog(CWnd* parent) : m_pParent(parent), m_printer(std::make_unique<QPrinter>()) {}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal()
{
    QWidget* owner = m_pParent && m_pParent->GetWidget() ? m_pParent->GetWidget()->window() : nullptr;
    QPrintDialog dialog(m_printer.get(), owner);
    dialog.setWindowTitle(QStringLiteral("Print"));
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

LPDEVMODE CPrintDialog::GetDevMode()
{
    const QPageLayout::Orientation orientation = m_printer->pageLayout().orientation();
    m_devMode.dmOrientation = orientation == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    return &m_devMode;
}

CPrintInfo::CPrintInfo() = default;

CPrintInfo::~CPrintInfo() = default;
