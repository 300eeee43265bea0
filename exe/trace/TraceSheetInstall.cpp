#include "TraceSheetInstall.h"

#include "PexCollectionSheet.h"
#include "PexReportPropSheet.h"

void InstallTraceSheets()
{
    CPexCollectionSheet::Install();
    CPexReportPropSheet::Install();
}
