#include "VantrelUserDefinedQryPropertiesSheet.h"

#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CVantrelUserDefinedQryPropertiesSheet, CAppPropertySheet)

CVantrelUserDefinedQryPropertiesSheet::CVantrelUserDefinedQryPropertiesSheet(CWnd* parent, CReportCatalogEntry* entry,
                                                                             CVantrelQueryDefinition* definition)
    : CAppPropertySheet(CString(), parent, nullptr, 0, nullptr, CString(), nullptr), m_pEntry(entry),
      m_pQueryDef(definition), m_pageDetails(definition), m_pageSQL(entry, definition)
{
    if (definition)
        m_strSystemName = definition->m_strSystemName;
    SetTitleWithSystem("User-defined Report Properties");
    AddPages();
}

CVantrelUserDefinedQryPropertiesSheet::~CVantrelUserDefinedQryPropertiesSheet()
{
    DestroyWithMemberPages();
}

void CVantrelUserDefinedQryPropertiesSheet::AddPages()
{
    m_bPagesAdded = TRUE;
    if (GetPageIndex(&m_pageDetails) < 0)
        AddPropertyPage(&m_pageDetails, 0, "Details");
    if (GetPageIndex(&m_pageSQL) < 0)
        AddPropertyPage(&m_pageSQL, 0, "SQL");
}

BOOL CVantrelUserDefinedQryPropertiesSheet::OnInitDialog()
{
    SetSmallIcon(IDI_USER_REPORT_SHEET);
    return CAppPropertySheet::OnInitDialog();
}

void CVantrelUserDefinedQryPropertiesSheet::ApplyAndClose()
{
    if (!m_pageDetails.SaveChanges() || !m_pageSQL.SaveChanges() || !GetSafeHwnd())
        return;
    CAppPropertySheet::ApplyAndClose();
}
