#include "FTPReportPropSheet.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FTPFileDefinition.h"
#include "Folder.h"
#include "FolderSheets.h"
#include "RemoteTextRules.h"
#include "SheetFactories.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFTPReportPropSheet, CAppPropertySheet)

CFTPReportPropSheet::CFTPReportPropSheet(CWnd* parent, CFTPFileDefinition& definition, int startPage)
    : CAppPropertySheet("File Properties", parent, nullptr, startPage, nullptr, CString(), nullptr),
      m_pageQuickView(definition), m_iComponentType(definition.m_iComponentType),
      m_strFileSystemName(definition.m_strSystemName), m_strPath(definition.GetDirPath()),
      m_strFileName(definition.m_strFileName), m_bNonHost(definition.m_bNonHost)
{
    SetTitleWithSystem(RemoteTextRules::Title(m_strPath, m_strFileName));
    AddPages();
}

CFTPReportPropSheet::~CFTPReportPropSheet()
{
    DestroyWithMemberPages();
}

BOOL CFTPReportPropSheet::OnInitDialog()
{
    return CAppPropertySheet::OnInitDialog();
}

void CFTPReportPropSheet::ApplyAndClose()
{
    if (!SaveAllPages())
        return;
    CAppPropertySheet::ApplyAndClose();
}

void CFTPReportPropSheet::AddPages()
{
    m_bPagesAdded = TRUE;
    AddRecordQuickViewPage();
    AddPropertyPage(&m_pageQuickView, 0, "File");
}

CString CFTPReportPropSheet::GetViewInfoText()
{
    return RemoteTextRules::ViewInfoText(m_iComponentType, m_strFileSystemName, m_strPath, m_strFileName,
                                         GetActiveIndex());
}

CString CFTPReportPropSheet::GetBookmarkText()
{
    return RemoteTextRules::BookmarkText(m_iComponentType, m_strFileSystemName, m_strPath, m_strFileName,
                                         m_bNonHost != FALSE, GetActiveIndex());
}

CFTPReportPropSheet* CFTPReportPropSheet::Open(CWnd* parent, CFTPFileDefinition& definition, CFolder* owner)
{
    return static_cast<CFTPReportPropSheet*>(
        OpenFolderSheet(std::make_unique<CFTPReportPropSheet>(parent, definition, 0), parent, owner));
}

void CFTPReportPropSheet::Install()
{
    RegisterTypedSheetFactory("CFTPReportPropSheet",
                              [](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  // The document is read only while the sheet is built.
                                  CFTPFileDefinition definition(request.m_strSystem, request.m_strPath,
                                                                request.m_strFileName, request.m_iComponentType,
                                                                request.m_strSystemType != "Halvos");
                                  return new CFTPReportPropSheet(owner, definition, request.m_nStartPage);
                              });
}
