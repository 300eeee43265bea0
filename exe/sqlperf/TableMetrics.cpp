#include "TableMetrics.h"

#include "FolderMakers.h"
#include "FolderSQSubRoot.h"
#include "TableMetricsIds.h"

void InstallTableMetrics()
{
    // The host's database side stands where the host explorer's folder goes.
    CFolderMakers::Register(FolderRole::HostExplorer, CString(),
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderSQSubRoot(args.parent, TableMetricsIds::kHalvosType); });
}
