#include "PCColPropertiesSheet.h"

#include "FolderCollection.h"
#include "MainFrameLink.h"
#include "NumberText.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"
#include "WindowRouting.h"

#include <memory>

IMPLEMENT_DYNAMIC(CPCColPropertiesSheet, CAppPropertySheet)

CPCColPropertiesSheet::CPCColPropertiesSheet(CWnd* parent, const CString& system, const CString& snapshotName,
                                             const CString& library, const CString& table, const CString& description)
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

BOOL CPCColPropertiesSheet::OpenForFolder(CFolderCollection& folder, IVantrelWindow* window, const CString& name,
                                          const CString& table)
{
    const CString& library = folder.m_strCollectionLib;
    const CString description = folder.GetValueByName(folder.m_strDescriptionColumn);
    IVantrelWindow* owner = window ? window : folder.GetOwnerWindow();
    CWnd* parent = owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr;
    auto sheet = std::make_unique<CPCColPropertiesSheet>(parent, folder.m_strSystem, name, library, table, description);
    sheet->m_pOwnerFolder = &folder;
    sheet->m_bOwnerManaged = TRUE;
    CMainFrameLink* frame = folder.GetMainFrame();
    if (!sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr, folder.GetOpenSheets()))
        return FALSE;
    sheet.release();
    return TRUE;
}
