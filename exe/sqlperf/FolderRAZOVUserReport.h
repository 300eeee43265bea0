#pragma once
// A user-defined report under a SQL monitor folder: its SQL reads the folder's table where
// it names <<DBMONTABLE>>.
#include "FolderUserDefinedReport.h"

class CFolderRAZOVUserReport : public CFolderUserDefinedReport
{
    DECLARE_DYNAMIC(CFolderRAZOVUserReport)
public:
    CFolderRAZOVUserReport(CFolder* parent, CReportCatalogEntry* entry);

    CVantrelQueryDefinition* CreateDefinition() override;
    BOOL PrepareDefinition(CVantrelQueryDefinition* definition) override;
};
