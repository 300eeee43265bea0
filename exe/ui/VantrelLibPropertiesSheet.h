#pragma once
// The properties sheet of one host library: "Library <name> Properties", with the
// General page.
#include "AppPropertySheet.h"
#include "VantrelLibPageGen.h"

class CVantrelLibPropertiesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelLibPropertiesSheet)
public:
    CVantrelLibPropertiesSheet(const CString& strSystemName, const CString& strLibraryName,
                               const CString& strDescription, CWnd* pParent, CODBCDataManager* pDataManager,
                               int nStartPage, int nComponentType);
    ~CVantrelLibPropertiesSheet() override;

    void AddPages() override;

    CString m_strLibraryName;
    int m_nComponentType;
    CVantrelLibPageGen m_pageGeneral;
};
