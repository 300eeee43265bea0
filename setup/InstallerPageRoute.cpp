#include "InstallerPageRoute.h"

#include "CListCtrl.h"
#include "InstallImageCatalog.h"
#include "VantrelWizPage.h"
#include "globals.h"
#include "VantrelWizSheet.h"
#include "VirtualList.h"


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
    for (const char* heading : headings)
        AddHeadingColumn(list, heading, LVCFMT_LEFT);
}

void AddImageColumns(CListCtrl* list, DWORD extendedStyle)
{
    if (!list)
        return;
    list->SetExtendedStyle(extendedStyle);
    for (const char* heading : kImageHeadings)
        AddHeadingColumn(list, heading, LVCFMT_LEFT);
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
