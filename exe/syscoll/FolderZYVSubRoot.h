#pragma once
// The sub-root folder of the system-collection component: "CS objects" (kind 2), every
// management collection object of the host's collector, loaded page by page; kind 66,
// the collections of every library that passes the library filter in one list; the
// other kinds as the base, with CFolderZYVLib folders for the library rows.
#include "FolderSubRoot.h"

class CFolderCollection;
class CODBCDataManager;

class CFolderZYVSubRoot : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderZYVSubRoot)
public:
    CFolderZYVSubRoot(CFolder* parent, int folderType, const CString& library);

    void SetupListColumns(CVirtualList* list) override;
    int LoadNewRows() override;
    bool IsVirtualList() const override;
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override;
    CString GetKeyColumn() const override;
    BOOL BuildList() override;
    BOOL BuildAllCollections() override;
    CFolder* CreateLibraryFolder(const LibraryListEntry& row) override;

    // The statement of the "CS objects" list for the host release. Below 730 the
    // collector's attributes stand in for CS_INFO; when they cannot be read the token
    // stays and the host refuses the statement.
    CString BuildObjectsStatement(int release);
    // The " AND ..." condition of a collection-name filter on a column; "" for "*ALL".
    static CString CollectionFilterCondition(const CString& column, const CString& filter);

    bool m_bActiveCollectionFound = false;
    // The most libraries and children per library of the kind 66 list.
    static constexpr int kMostLibraries = 25;

private:
    BOOL BuildObjectsList();
    // Queues the host catalogue's refresh when no active collection shows and no filter is set.
    void RefreshCatalogueWhenNoActive(const CString& libraryFilter, const CString& collectionFilter);
};

// The collection folder of one row: the registered maker's, else the folder model's own.
CFolderCollection* MakeSystemCollection(CFolder* parent, const CString& system, const CString& library,
                                        const CString& collection, bool active);
