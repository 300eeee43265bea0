#pragma once
// A product report of a partition-data collection, opened on the collection's own
// definition (or a plain partition-data one).
#include "FolderVantrelReport.h"

class CFolderDQVantrelReport : public CFolderVantrelReport
{
    DECLARE_DYNAMIC(CFolderDQVantrelReport)
public:
    CFolderDQVantrelReport(CFolder* parent, const CReportCatalogEntry* entry);

    CVantrelQueryDefinition* CreateDefinition() override;
};
