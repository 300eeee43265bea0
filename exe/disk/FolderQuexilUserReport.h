#pragma once
// One user-defined report over a disk collection, prepared with the collection's type.
#include "FolderUserDefinedReport.h"

class CFolderQuexilCol;

class CFolderQuexilUserReport : public CFolderUserDefinedReport
{
    DECLARE_DYNAMIC(CFolderQuexilUserReport)
public:
    CFolderQuexilUserReport(CFolder* parent, CReportCatalogEntry* entry);

    CVantrelQueryDefinition* CreateDefinition() override;
    BOOL PrepareDefinition(CVantrelQueryDefinition* definition) override;

    CFolderQuexilCol* m_pDiskCollection = nullptr;
};
