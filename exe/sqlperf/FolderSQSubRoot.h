#pragma once
// The table-metrics sub-roots: "Jovane for Halvos" (650) over the database side of a host,
// "Table Metrics" (651) over its libraries, and the library list (the base's kind 0, the
// host's libraries) whose rows are CFolderSQLib folders. All carry component type 13.
#include "FolderSubRoot.h"

class CFolderSQSubRoot : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderSQSubRoot)
public:
    CFolderSQSubRoot(CFolder* parent, int folderType);

    void SetupListColumns(CVirtualList* list) override;
    UINT GetMenuId() override;
    BOOL BuildList() override;
    CFolder* CreateLibraryFolder(const LibraryListEntry& row) override;

    // The statement of a kind's snapshot collections, the most recently changed first.
    static CString SnapshotListStatement(int kind);

private:
    bool IsFixedList() const;
    BOOL BuildSnapshotList(int kind);
};
