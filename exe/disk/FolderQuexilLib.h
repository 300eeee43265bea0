#pragma once
// The folder of one disk-collection library: the sub-root of its SQL tables, then one
// collection folder per collection the server routine lists, filtered by the pane's
// collection-name filter.
#include "FolderLib.h"

class CFolderQuexilLib : public CFolderLib
{
    DECLARE_DYNAMIC(CFolderQuexilLib)
public:
    static constexpr int kBlockRows = 200;
    static constexpr int kNoCacheRelease = 720;

    CFolderQuexilLib(CFolder* parent, const LibraryListEntry& row);

    // Every collection is read at once and the cursor closed.
    bool IsVirtualList() const override { return false; }
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override { return "QXLib_24_10_10"; }
    FolderFieldList* GetFieldDefinitions() override;
    BOOL BuildList() override;
    BOOL BuildCollections() override;
    CString GetReportVersionFilter() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;

    // The CALL of the server routine for the limit and the refresh flag.
    CString BuildCollectionsStatement(int limit) const;

    int m_iLeadingChildren = 0;
};
