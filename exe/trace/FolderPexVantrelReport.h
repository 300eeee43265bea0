#pragma once
// One product report or graph over a trace collection: a trace report definition with
// the collection's record, report-version filter and names.
#include "FolderVantrelReport.h"

class CFolderPexVantrelReport : public CFolderVantrelReport
{
    DECLARE_DYNAMIC(CFolderPexVantrelReport)
public:
    CFolderPexVantrelReport(CFolder* parent, const CReportCatalogEntry* entry);

    CVantrelQueryDefinition* CreateDefinition() override;
    BOOL PrepareDefinitionForCollection(CVantrelQueryDefinition* definition);
};
