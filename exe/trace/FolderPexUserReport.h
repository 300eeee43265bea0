#pragma once
// One user-defined report or graph over a trace collection: its own SQL over the
// collection's names in a trace report definition.
#include "FolderUserDefinedReport.h"

class CFolderPexUserReport : public CFolderUserDefinedReport
{
    DECLARE_DYNAMIC(CFolderPexUserReport)
public:
    CFolderPexUserReport(CFolder* parent, CReportCatalogEntry* entry);

    CVantrelQueryDefinition* CreateDefinition() override;
    BOOL PrepareDefinitionForCollection(CVantrelQueryDefinition* definition);
};
