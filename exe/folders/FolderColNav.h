#pragma once
// The "Browse collections" folder: a collection folder without a collection of its own
// that carries the host maintenance of the collections database and of the host's
// catalogue of collections.
#include "FolderCollection.h"
#include "FoldersResourceIds.h"

class CFolderColNav : public CFolderCollection
{
    DECLARE_DYNAMIC(CFolderColNav)
public:
    static constexpr int kFolderType = 850;
    static constexpr UINT kMenuId = IDR_FOLDER_COLLECTION_BROWSER_MENU;

    CFolderColNav(CFolder* parent, const CString& name);

    void SetupListColumns(CVirtualList* list) override;
    int Delete() override { return 0; }
    bool IsExplorable() override { return true; }
    bool CanEditFields() override { return true; }
    CString GetListTitle() override;
    UINT GetMenuId() override { return kMenuId; }
    BOOL BuildList() override { return TRUE; }

    // Builds (rebuild) or refreshes the collections database of the component, or of
    // every collector when it is empty; FALSE at the first that fails.
    BOOL BuildCollectionsDatabase(BOOL rebuild, const CString& component);
    // Queues the rebuild of the host's catalogue of the component's collections of the
    // owner ("" for all) and starts the remote-command worker.
    void RebuildCollectionCatalog(const CString& component, const CString& owner);
};
