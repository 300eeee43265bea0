#pragma once
// One user-defined report over a system collection, opened through a system-collection
// definition with the collection's interval, processor capacity and summary state.
#include "FolderUserDefinedReport.h"

class CFolderZYVUserReport : public CFolderUserDefinedReport
{
    DECLARE_DYNAMIC(CFolderZYVUserReport)
public:
    CFolderZYVUserReport(CFolder* parent, CReportCatalogEntry* entry);

    CVantrelQueryDefinition* CreateDefinition() override;
    BOOL PrepareDefinition(CVantrelQueryDefinition* definition) override;
};
