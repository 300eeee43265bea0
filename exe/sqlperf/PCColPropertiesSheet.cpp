#include "PCColPropertiesSheet.h"

#include "SqlPerfResourceIds.h"
#include "NumberText.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CPCColPropertiesSheet, CAppPropertySheet)

CPCColPropertiesSheet::CPCColPropertiesSheet(CWnd* parent, const CString& system, const CString& snapshotName,
                                             const CString& library, const CString& table,
                                             const CString& description)
    : CAppPropertySheet("NQR Snapshot Properties", parent, nullptr, 0, nullptr, CString(), nullptr),
      m_strSystem(system), m_strSnapshotName(snapshotName), m_strLibrary(library), m_strTable(table),
      m_pageGeneral(system, snapshotName, library, table, description)
{
    SetTitleWithSystem("NQR Snapshot " + library + "/" + snapshotName + " Properties");
    AddPages();
}

CPCColPropertiesSheet::~CPCColPropertiesSheet()
{
    DestroyWithMemberPages();
}

BOOL CPCColPropertiesSheet::OnInitDialog()
{
    SetSmallIcon(IDI_PC_PROPERTIES);
    return CAppPropertySheet::OnInitDialog();
}

void CPCColPropertiesSheet::AddPages()
{
    if (const int index = GetPageIndex(&m_pageGeneral); index >= 0)
        RemovePage(index);
    m_bPagesAdded = TRUE;
    AddPropertyPage(&m_pageGeneral, 0, "General");
}

CString CPCColPropertiesSheet::DumpViewInfo()
{
    return "CPCColPropertiesSheet\r\n<page=" + IntToString(GetActiveIndex()) + ">*;\r\n";
}
