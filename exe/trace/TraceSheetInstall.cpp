#include "TraceSheetInstall.h"

#include "PexCollectionSheet.h"

void InstallTraceSheets()
{
    CPexCollectionSheet::Install();
}
