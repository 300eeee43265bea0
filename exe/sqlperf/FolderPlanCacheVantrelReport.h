#pragma once
// A catalogue report or graph under a plan-cache collection folder: its definition knows the table and
// the name the folder stands for.
#include "FolderVantrelReport.h"

class CFolderPlanCacheVantrelReport : public CFolderVantrelReport
{
    DECLARE_DYNAMIC(CFolderPlanCacheVantrelReport)
public:
    CFolderPlanCacheVantrelReport(CFolder* parent, const CReportCatalogEntry* entry);

    CVantrelQueryDefinition* CreateDefinition() override;
};
