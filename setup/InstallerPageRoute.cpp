#include "InstallerPageRoute.h"

#include "CListCtrl.h"
#include "InstallImageCatalog.h"
#include "VantrelWizPage.h"
#include "globals.h"
#include "VantrelWizSheet.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

const CRuntimeClass* RoutePageClass(CVantrelWizPage* from, const char* className)
{
    CVantrelWizSheet* sheet = from ? from->GetPropertySheet() : nullptr;
    CVantrelWizPage* page = sheet ? sheet->FindPage(className) : nullptr;
    return page ? page->GetRuntimeClass() : nullptr;
}

void AddListColumns(CListCtrl* list, std::initializer_list<const char*> headings, DWORD extendedStyle)
{
    if (!list)
        return;
    list->SetExtendedStyle(extendedStyle);
    const QFontMetrics metrics(list->GetWidget() ? list->GetWidget()->font() : QFont());
    int column = 0;
    for (const char* heading : headings)
        list->InsertColumn(column++, heading, LVCFMT_LEFT, metrics.horizontalAdvance(QString::fromUtf8(heading)) + 24);
}

void AddImageColumns(CListCtrl* list, DWORD extendedStyle)
{
    AddListColumns(list, {"Version", "Component", "Build date (YYMMDD)"}, extendedStyle);
}

int AddImageRow(CListCtrl* list, const CString& entry)
{
    if (!list)
        return -1;
    CString vrm;
    CString code;
    CString date;
    SplitImageEntry(entry, vrm, code, date);
    const int row = list->InsertItem(list->GetItemCount(), FormatImageEntry(entry).Left(6).GetString());
    list->SetItemText(row, 1, GetComponentName(GetComponentType(code)).GetString());
    list->SetItemText(row, 2, date.GetString());
    return row;
}
