#include "VantrelLibPropertiesSheet.h"

#include "ComponentTypes.h"
#include "Folder.h"
#include "FolderLinks.h"
#include "MainFrameLink.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CVantrelLibPropertiesSheet, CAppPropertySheet)

namespace
{
CString LibrarySheetTitle(const CString& library)
{
    return "Library " + library + " Properties";
}
} // namespace

CVantrelLibPropertiesSheet::CVantrelLibPropertiesSheet(const CString& strSystemName, const CString& strLibraryName,
                                                       const CString& strDescription, CWnd* pParent,
                                                       CODBCDataManager* pDataManager, int nStartPage,
                                                       int nComponentType)
    : CAppPropertySheet(LibrarySheetTitle(strLibraryName), pParent, pDataManager, nStartPage, nullptr, CString(),
                        nullptr),
      m_strLibraryName(strLibraryName), m_nComponentType(nComponentType),
      m_pageGeneral(strSystemName, strLibraryName, strDescription),
      m_pageCrossCheck(strSystemName, strLibraryName, nComponentType),
      m_pageAuthority(strSystemName, "QSYS", strLibraryName, "*LIB")
{
    m_strSystemName = strSystemName;
    AddPages();
    SetTitleWithSystem(LibrarySheetTitle(strLibraryName));
}

CVantrelLibPropertiesSheet::~CVantrelLibPropertiesSheet()
{
    DestroyWithMemberPages();
}

CAppPropertySheet* CVantrelLibPropertiesSheet::FromRequest(CWnd* owner, const SheetRequest& request)
{
    const CString library = !request.m_strLibrary.IsEmpty() ? request.m_strLibrary
                            : request.m_pDefinition       ? request.m_pDefinition->m_strLibraryName
                                                          : CString();
    if (library.IsEmpty())
        return nullptr;
    return new CVantrelLibPropertiesSheet(request.m_strSystem, library, CString(), owner, nullptr,
                                          request.m_nStartPage, 0);
}

void CVantrelLibPropertiesSheet::Install()
{
    RegisterTypedSheetFactory("CVantrelLibPropertiesSheet", &CVantrelLibPropertiesSheet::FromRequest);
    LibraryPropertiesSheetLink().Set(
        [](CFolder& folder, const CString& library, const CString& description, int componentType, int page)
        {
            IVantrelWindow* owner = folder.GetOwnerWindow();
            auto sheet = std::make_unique<CVantrelLibPropertiesSheet>(
                folder.m_strSystem, library, description, owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr,
                folder.GetDataManager(), page, componentType);
            sheet->m_pOwnerFolder = &folder;
            sheet->m_bOwnerManaged = TRUE;
            CMainFrameLink* frame = folder.GetMainFrame();
            if (sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr,
                                         folder.GetOpenSheets()))
                sheet.release();
        });
}

void CVantrelLibPropertiesSheet::AddPages()
{
    AddRecordQuickViewPage();
    AddPropertyPage(&m_pageGeneral, 0, "General");
    // The components whose catalogues hold a cross check of a library.
    if (m_nComponentType == 0 || m_nComponentType == 1 || m_nComponentType == 5 || m_nComponentType == 7)
        AddPropertyPage(&m_pageCrossCheck, 0, "Cross check");
    AddPropertyPage(&m_pageAuthority, 0, "Authorities");
    m_nOwnPages = GetPageCount();
    CAppPropertySheet::AddPages();
}

void CVantrelLibPropertiesSheet::ApplyAndClose()
{
    if (!SaveAllPages() || !GetSafeHwnd())
        return;
    CAppPropertySheet::ApplyAndClose();
}

CString CVantrelLibPropertiesSheet::DumpViewInfo()
{
    const auto line = [](const char* key, const CString& value)
    { return "<" + CString(key) + "=" + value + ">*;\r\n"; };
    return "CVantrelLibPropertiesSheet\r\n" + line("m_strSystemName", m_strSystemName) +
           line("m_strLibraryName", m_strLibraryName) + line("m_strDescription", m_pageGeneral.m_strDescription) +
           line("page", IntToString(GetActiveIndex()));
}

CString CVantrelLibPropertiesSheet::GetBookmarkText()
{
    const int page = GetActiveIndex();
    if (page >= m_nOwnPages)
        return CString();
    return "vantrel:///viewinfo1[type=CVantrelLibPropertiesSheet,sys=" + m_strSystemName + ",lib=" + m_strLibraryName +
           ",comp=" + GetComponentCode(m_nComponentType) + ",page=" + IntToString(page) + "]";
}
