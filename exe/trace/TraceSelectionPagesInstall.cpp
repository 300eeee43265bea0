#include "TraceSelectionPagesInstall.h"

#include "PexDfnWizIds.h"
#include "PexDfnWizJobSelection.h"
#include "TracePageMakers.h"

void InstallTraceSelectionPages()
{
    RegisterTracePageMaker(TracePages::kDfnJobSelection,
                           {PexDfnWizIds::kJobSelectionTemplate, [] { return new CPexDfnWizJobSelection; }});
}
