#pragma once
// A graphs or tables section of the host object explorer (a file's user-defined reports):
// its catalogue rows are explorer user reports.
#include "FolderSection.h"

class CFolderBaseSection : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderBaseSection)
public:
    // Folder type 53 for graphs, 52 for tables.
    CFolderBaseSection(CFolder* parent, int folderType);

    BOOL BuildList() override;
    CFolder* CreateReportFolder(CReportCatalogEntry* entry) override;
};
