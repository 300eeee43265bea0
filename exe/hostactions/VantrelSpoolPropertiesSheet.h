#pragma once
// The attributes of one spooled file of a host: "Spool File Properties" with its General
// page; nothing on it changes the file.
#include "AppPropertySheet.h"
#include "VantrelSpoolPageGen.h"

class CVantrelSpoolPropertiesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelSpoolPropertiesSheet)
public:
    CVantrelSpoolPropertiesSheet(const CString& system, const CString& qualifiedJob, const CString& fileName,
                                 const CString& fileNumber, CWnd* parent);
    ~CVantrelSpoolPropertiesSheet() override;

    // The spooled-file rows of the explorer open their properties through this sheet.
    static void Install();
    void AddPages() override;

    CVantrelSpoolPageGen m_pageGeneral;
};
