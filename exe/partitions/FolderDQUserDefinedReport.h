#pragma once
// A user-defined report of a partition-data collection, on a partition-data definition.
#include "FolderUserDefinedReport.h"

class CFolderDQUserDefinedReport : public CFolderUserDefinedReport
{
    DECLARE_DYNAMIC(CFolderDQUserDefinedReport)
public:
    CFolderDQUserDefinedReport(CFolder* parent, CReportCatalogEntry* entry);

    CVantrelQueryDefinition* CreateDefinition() override;
};
