#pragma once
// The lists under the plan-cache root of the collections recorded in the host's monitor
// catalogue QUSRSYS/QAUGDBPMD2 whose tables still exist: kind 0 the plan-cache snapshots,
// kind 4 the SQL monitors (component "DB"); one row per table, its earliest start and
// latest end. Other kinds are the base's.
#include "FolderSubRoot.h"

class CFolderPlanCacheSubRoot : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderPlanCacheSubRoot)
public:
    CFolderPlanCacheSubRoot(CFolder* parent, int folderType, const CString& library);

    int LoadNewRows() override;
    // The lists are built whole, not paged (kind 0 is the base's paged library list).
    bool IsVirtualList() const override { return !IsOwnList() && CFolderSubRoot::IsVirtualList(); }
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Name"; }
    CString GetKeyColumn() const override { return "SNAPSHOT"; }
    BOOL BuildList() override;
    CFolder* CreateLibraryFolder(const LibraryListEntry& row) override;

    bool IsMonitorList() const { return m_iFolderType == 4; }
    bool IsOwnList() const { return m_iFolderType == 0 || m_iFolderType == 4; }
    // The list statement before its ORDER BY, with the library filter condition given.
    static CString BuildListStatement(bool monitors, const CString& libraryFilter, bool keepOldData);

private:
    BOOL BuildCollectionList();
};
