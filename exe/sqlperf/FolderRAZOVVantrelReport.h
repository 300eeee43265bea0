#pragma once
// A catalogue report or graph under a SQL monitor folder: its definition knows the table and
// the name the folder stands for.
#include "FolderVantrelReport.h"

class CFolderRAZOVVantrelReport : public CFolderVantrelReport
{
    DECLARE_DYNAMIC(CFolderRAZOVVantrelReport)
public:
    CFolderRAZOVVantrelReport(CFolder* parent, const CReportCatalogEntry* entry);

    CVantrelQueryDefinition* CreateDefinition() override;
};
