#pragma once
// A section of a disk collection or library: its product reports, output files or
// user-defined reports, titles with the disk tokens replaced.
#include "FolderSection.h"

class CFolderQuexilSection : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderQuexilSection)
public:
    static constexpr const char* kTableFilter = "QAPQX%";

    CFolderQuexilSection(CFolder* parent, int folderType, int sectionKind);

    BOOL BuildList() override;
    CFolder* CreateReportFolder(CReportCatalogEntry* entry) override;
    CFolder* CreateProductReportFolder(CReportCatalogEntry* entry) override;
};
