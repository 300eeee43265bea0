#include "VantrelLibPropertiesSheet.h"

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
      m_pageGeneral(strSystemName, strLibraryName, strDescription)
{
    m_strSystemName = strSystemName;
    AddPages();
    SetTitleWithSystem(LibrarySheetTitle(strLibraryName));
}

CVantrelLibPropertiesSheet::~CVantrelLibPropertiesSheet()
{
    DestroyWithMemberPages();
}

void CVantrelLibPropertiesSheet::AddPages()
{
    AddPropertyPage(&m_pageGeneral, 0, "General");
    CAppPropertySheet::AddPages();
}
