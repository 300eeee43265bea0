#pragma once
// The Library information page of a trace collection's properties: the catalogue's
// report 1 over the collection's library.
#include "PexColReportPage.h"

class CPexColPageLibrary : public CPexColReportPage
{
    DECLARE_DYNAMIC(CPexColPageLibrary)
public:
    CPexColPageLibrary(const CPexColData& record, CPexDataDefinition* pDefinition);
    CString ReportName() const override { return "1"; }
    bool IsLibraryPage() const override { return true; }
};
