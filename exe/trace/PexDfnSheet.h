#pragma once
// The read-only properties sheet of a trace definition or a stored trace filter: one
// "General" page. The opener owns the record and shows the sheet modally.
#include "AppPropertySheet.h"
#include "PexDfnPageGen.h"

class CPexDfnSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CPexDfnSheet)
public:
    CPexDfnSheet(CPexDfnData* pDefinition, CWnd* pParent);
    CPexDfnSheet(CPexFtrData* pFilter, CWnd* pParent);
    ~CPexDfnSheet() override;

    void AddPages() override;
    // "PEX Definition NAME Properties" or "PEX Filter NAME Properties", after the
    // record's system and ": " unless ExcludeSystemNames is set.
    static CString Title(const CString& kind, const CString& name, const CString& system);

    CPexDfnPageGen m_pageGeneral;
    CPexDfnData* m_pDefinition = nullptr;
    CPexFtrData* m_pFilter = nullptr;
};
