#pragma once
// The root of the temporary-storage component: the libraries with a run-information file,
// the collections over the library filter when the view was opened for a library, then
// the children every component root has.
#include "FolderRoot.h"
#include "FolderSubRoot.h"
#include "FoldersResourceIds.h"

class CFolderTmpStg : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderTmpStg)
public:
    CFolderTmpStg(CFolder* parent, const CString& name);

    CString GetViewInfo(CString& title) override;
    BOOL BuildList() override;
    int GetImageIndex() const override { return IDI_FOLDER_TS_ROOT; }
    UINT GetMenuId() override { return IDI_FOLDER_TS_ROOT; }
};

class CFolderTmpStgSubRoot : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderTmpStgSubRoot)
public:
    CFolderTmpStgSubRoot(CFolder* parent, int folderType, const CString& name);

    CString GetNameColumnCaption() const override { return "Library"; }
    CFolder* CreateLibraryFolder(const LibraryListEntry& row) override;
    int GetImageIndex() const override
    {
        return GetFolderType() == 0 ? IDI_FOLDER_TS_LIBRARIES : IDI_FOLDER_BOOKMARK_GROUP;
    }
};
