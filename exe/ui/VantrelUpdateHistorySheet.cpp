#include "VantrelUpdateHistorySheet.h"

#include "UpdateHistoryIds.h"

IMPLEMENT_DYNAMIC(CVantrelUpdateHistorySheet, CAppPropertySheet)

CVantrelUpdateHistorySheet::CVantrelUpdateHistorySheet(CWnd* pParent)
    : CAppPropertySheet(CString(), pParent, nullptr, 0, nullptr, CString(), nullptr)
{
    SetTitleWithSystem("Vantrel Update History");
    AddPages();
}

CVantrelUpdateHistorySheet::~CVantrelUpdateHistorySheet()
{
    DestroyWithMemberPages();
}

void CVantrelUpdateHistorySheet::AddPages()
{
    AddPropertyPage(&m_page, 0, "History");
    CAppPropertySheet::AddPages();
}

BOOL CVantrelUpdateHistorySheet::OnInitDialog()
{
    SetSmallIcon(IDI_UPDATE_HISTORY_SHEET);
    CAppPropertySheet::OnInitDialog();
    return TRUE;
}
