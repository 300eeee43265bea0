#pragma once
// One product report or graph over a disk collection: its definition is a disk definition
// whose wizard record names the collection.
#include "FolderVantrelReport.h"

class CFolderQuexilVantrelReport : public CFolderVantrelReport
{
    DECLARE_DYNAMIC(CFolderQuexilVantrelReport)
public:
    CFolderQuexilVantrelReport(CFolder* parent, const CReportCatalogEntry* entry);

    CVantrelQueryDefinition* CreateDefinition() override;
    BOOL PrepareDefinition(CVantrelQueryDefinition* definition) override;
};
