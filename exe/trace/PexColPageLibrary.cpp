#include "PexColPageLibrary.h"

#include "SheetIds.h"

IMPLEMENT_DYNAMIC(CPexColPageLibrary, CPexColReportPage)

CPexColPageLibrary::CPexColPageLibrary(const CPexColData& record, CPexDataDefinition* pDefinition)
    : CPexColReportPage(record, pDefinition, IDD_TWO_PANE_PAGE, IDC_TWO_PANE_BODY)
{
}
