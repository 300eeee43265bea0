#include "TraceSelectionPagesInstall.h"

#include "PexDfnWizIds.h"
#include "PexDfnWizEventSelection.h"
#include "PexDfnWizJobSelection.h"
#include "PexDfnWizMIOptions.h"
#include "PexDfnWizMISelection.h"
#include "PexDfnWizPgmSelection.h"
#include "PexDfnWizTaskSelection.h"
#include "PexWizCollectionEvents.h"
#include "PexWizCollectionIds.h"
#include "PexWizCollectionJobSelection.h"
#include "PexWizCollectionPgmSelection.h"
#include "PexWizCollectionTaskSelection.h"
#include "PexWizCollectionTraceOptions.h"
#include "TracePageMakers.h"

void InstallTraceSelectionPages()
{
    RegisterTracePageMaker(TracePages::kDfnMIOptions,
                           {PexDfnWizIds::kMIOptionsTemplate, [] { return new CPexDfnWizMIOptions; }});
    RegisterTracePageMaker(TracePages::kDfnMISelection,
                           {PexDfnWizIds::kMISelectionTemplate, [] { return new CPexDfnWizMISelection; }});
    RegisterTracePageMaker(TracePages::kDfnEventSelection,
                           {PexDfnWizIds::kEventSelectionTemplate, [] { return new CPexDfnWizEventSelection; }});
    RegisterTracePageMaker(TracePages::kDfnJobSelection,
                           {PexDfnWizIds::kJobSelectionTemplate, [] { return new CPexDfnWizJobSelection; }});
    RegisterTracePageMaker(TracePages::kDfnPgmSelection,
                           {PexDfnWizIds::kPgmSelectionTemplate, [] { return new CPexDfnWizPgmSelection; }});
    RegisterTracePageMaker(TracePages::kDfnTaskSelection,
                           {PexDfnWizIds::kTaskSelectionTemplate, [] { return new CPexDfnWizTaskSelection; }});
    RegisterTracePageMaker(TracePages::kColEvents,
                           {CPexWizCollectionEvents::kTemplate, [] { return new CPexWizCollectionEvents; }});
    RegisterTracePageMaker(TracePages::kColTraceOptions, {PexWizCollectionIds::kTraceOptionsTemplate,
                                                          [] { return new CPexWizCollectionTraceOptions; }});
    RegisterTracePageMaker(TracePages::kColJobSelection, {PexWizJobRuleSets::kCollection.pageTemplate,
                                                          [] { return new CPexWizCollectionJobSelection; }});
    RegisterTracePageMaker(TracePages::kColTaskSelection, {PexWizTaskRuleSets::kCollection.pageTemplate,
                                                           [] { return new CPexWizCollectionTaskSelection; }});
    RegisterTracePageMaker(TracePages::kColPgmSelection,
                           {PexWizPgmRuleSets::kCollection.pageTemplate, [] { return new CPexWizCollectionPgmSelection; }});
}
