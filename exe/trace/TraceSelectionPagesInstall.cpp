#include "TraceSelectionPagesInstall.h"

#include "PexDfnWizIds.h"
#include "PexDfnWizEventSelection.h"
#include "PexDfnWizJobSelection.h"
#include "PexDfnWizTaskSelection.h"
#include "TracePageMakers.h"

void InstallTraceSelectionPages()
{
    RegisterTracePageMaker(TracePages::kDfnEventSelection,
                           {PexDfnWizIds::kEventSelectionTemplate, [] { return new CPexDfnWizEventSelection; }});
    RegisterTracePageMaker(TracePages::kDfnJobSelection,
                           {PexDfnWizIds::kJobSelectionTemplate, [] { return new CPexDfnWizJobSelection; }});
    RegisterTracePageMaker(TracePages::kDfnTaskSelection,
                           {PexDfnWizIds::kTaskSelectionTemplate, [] { return new CPexDfnWizTaskSelection; }});
}
