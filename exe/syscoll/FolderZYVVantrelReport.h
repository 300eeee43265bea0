#pragma once
// One product report or graph over a system collection: its definition is a
// system-collection definition carrying the collection's wait buckets, processor capacity
// and summary state.
#include "FolderVantrelReport.h"

class CFolderZYVVantrelReport : public CFolderVantrelReport
{
    DECLARE_DYNAMIC(CFolderZYVVantrelReport)
public:
    CFolderZYVVantrelReport(CFolder* parent, const CReportCatalogEntry* entry);

    CVantrelQueryDefinition* CreateDefinition() override;
    BOOL PrepareDefinition(CVantrelQueryDefinition* definition) override;
};
