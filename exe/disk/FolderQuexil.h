#pragma once
// The root of the disk-collection component in one host's explorer tree: the collection
// libraries, the saved definitions and the children every component root has.
#include "FolderRoot.h"
#include "FolderSubRoot.h"

class CFolderQuexil : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderQuexil)
public:
    CFolderQuexil(CFolder* parent, const CString& name);

    CString GetViewInfo(CString& title) override;
    UINT GetMenuId() override;
    BOOL BuildList() override;
};

// The disk-collection sub-root: the base's lists, with disk library folders for its rows.
class CFolderQuexilSubRoot : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderQuexilSubRoot)
public:
    CFolderQuexilSubRoot(CFolder* parent, int folderType, const CString& library);

    UINT GetMenuId() override;
    CFolder* CreateLibraryFolder(const LibraryListEntry& row) override;
};
