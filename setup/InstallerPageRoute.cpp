#include "InstallerPageRoute.h"

#include "VantrelWizPage.h"
#include "VantrelWizSheet.h"

#include <QtWidgets/QWidget>

const CRuntimeClass* RoutePageClass(CVantrelWizPage* from, const char* className)
{
    CVantrelWizSheet* sheet = from ? from->GetPropertySheet() : nullptr;
    CVantrelWizPage* page = sheet ? sheet->FindPage(className) : nullptr;
    return page ? page->GetRuntimeClass() : nullptr;
}

void SetControlToolTip(CWnd* parent, UINT id, const CString& text)
{
    CWnd* control = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (control && control->GetWidget())
        control->GetWidget()->setToolTip(text.Q());
}
