#pragma once
// A user-defined report under a plan-cache collection folder: its SQL reads the folder's table where
// it names <<PCTABLE>>.
#include "FolderUserDefinedReport.h"

class CFolderPlanCacheUserReport : public CFolderUserDefinedReport
{
    DECLARE_DYNAMIC(CFolderPlanCacheUserReport)
public:
    CFolderPlanCacheUserReport(CFolder* parent, CReportCatalogEntry* entry);

    CVantrelQueryDefinition* CreateDefinition() override;
    BOOL PrepareDefinition(CVantrelQueryDefinition* definition) override;
};
