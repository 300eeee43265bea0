#pragma once
// A section folder under a system collection, a graph-history folder or a library of
// collections: its report folders are the system-collection ones, titles are resolved by
// the system-collection definition, and a graph-history section lists the history files.
#include "FolderSection.h"

class CFolderZYVSection : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderZYVSection)
public:
    CFolderZYVSection(CFolder* parent, int folderType, bool graphHistory);

    BOOL BuildList() override;
    CFolder* CreateReportFolder(CReportCatalogEntry* entry) override;
    CFolder* CreateProductReportFolder(CReportCatalogEntry* entry) override;
    // The server-side output files: a graph-history section lists the history files.
    BOOL GetTableFilter() override;

    bool IsGraphHistory() const { return m_bGraphHistory; }

private:
    const bool m_bGraphHistory;
};
