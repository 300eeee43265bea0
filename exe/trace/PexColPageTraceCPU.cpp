#include "PexColPageTraceCPU.h"

#include "SheetIds.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CPexColPageTraceCPU, CPexColReportPage)

CPexColPageTraceCPU::CPexColPageTraceCPU(const CPexColData& record, CPexDataDefinition* pDefinition)
    : CPexColReportPage(record, pDefinition, IDD_TWO_PANE_PAGE, IDC_TWO_PANE_BODY)
{
}

CString CPexColPageTraceCPU::ReportFor(const CString& kind)
{
    const int type = TextToInt(kind);
    return type == 0 ? "3" : type == 1 ? "4" : "5";
}
