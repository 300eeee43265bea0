#pragma once
// The properties of one nmon collection: its General page.
#include "AppPropertySheet.h"
#include "NMONPageGen.h"

class CNMONSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CNMONSheet)
public:
    // analysisDBType as the collection's folder has it: 1 the local analysis database.
    CNMONSheet(CWnd* owner, const CString& system, const CString& library, const CString& collection, int startPage,
               int analysisDBType);
    ~CNMONSheet() override;

    BOOL OnInitDialog() override;
    void AddPages() override;
    CString GetViewInfoText();
    CString GetBookmarkText() override;

    CString m_strSystem;
    CNMONPageGen m_pageGeneral;
};
