#pragma once
// "Object Properties": the properties window of one host object, named by system, library,
// object, type and attribute, with its General page.
#include "AppPropertySheet.h"
#include "VantrelObjectPageGen.h"

class CVantrelObjectPropertiesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelObjectPropertiesSheet)
public:
    CVantrelObjectPropertiesSheet(CString system, CString library, CString object, CString type, CString attribute,
                                  CString spare, CWnd* parent, CODBCDataManager* manager, int startPage);
    ~CVantrelObjectPropertiesSheet() override;

    // The folders open their host objects' properties through this sheet.
    static void Install();
    // "LIB/OBJ *TYPE", "OBJ *TYPE" in QSYS, "QSYS" for QSYS itself; upper case.
    static CString DisplayName(const CString& library, const CString& object, const CString& type);
    void AddPages() override;
    // OK: every page saves its changes; a page that refuses keeps the sheet open.
    void ApplyAndClose() override;
    CString DumpViewInfo();

    CString m_strLibraryName;
    CString m_strObjectName;
    CString m_strObjectType;
    CString m_strAttribute;
    CString m_strSpare;
    CVantrelObjectPageGen m_pageGeneral;
};
