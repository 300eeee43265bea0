#pragma once
// A section under a job-wait collection or library: the product reports of one catalogue
// section, the output files or the user-defined reports, each a job-wait report folder
// whose title the job-wait definition words.
#include "FolderSection.h"

class CFolderVorskSection : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderVorskSection)
public:
    CFolderVorskSection(CFolder* parent, int folderType, int sectionKind);

    BOOL BuildList() override;
    // The output files' entries are product reports; every other kind's are user reports.
    CFolder* CreateReportFolder(CReportCatalogEntry* entry) override;
    CFolder* CreateProductReportFolder(CReportCatalogEntry* entry) override;

    // The collection the section last refreshed.
    CFolderCollection* m_pRefreshedCollection = nullptr;
};
