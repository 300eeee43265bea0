#pragma once
// One user-defined report of an explorer section: a user report whose definition is the plain
// one of the folder's system, not a component's.
#include "FolderUserDefinedReport.h"

class CFolderBaseUserReport : public CFolderUserDefinedReport
{
    DECLARE_DYNAMIC(CFolderBaseUserReport)
public:
    CFolderBaseUserReport(CFolder* parent, CReportCatalogEntry* entry);

    // Null when the report cannot be prepared (its reason shown).
    CVantrelQueryDefinition* CreateDefinition() override;
};
