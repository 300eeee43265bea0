#pragma once
// A report section under a SQL monitor folder: the catalogue's reports, the output files named
// like its table, or the user-defined reports; titles shown without their tokens.
#include "FolderSection.h"

class CFolderRAZOVSection : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderRAZOVSection)
public:
    CFolderRAZOVSection(CFolder* parent, int folderType);

    BOOL BuildList() override;
    BOOL GetTableFilter() override;
    CFolder* CreateReportFolder(CReportCatalogEntry* entry) override;
    CFolder* CreateProductReportFolder(CReportCatalogEntry* entry) override;
};
