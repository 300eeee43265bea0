#pragma once
// The root of the JVM analysis component: the libraries that hold JVM collections, then
// the children every component root has.
#include "FolderRoot.h"
#include "FolderSubRoot.h"
#include "FoldersResourceIds.h"

class CFolderJVM : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderJVM)
public:
    CFolderJVM(CFolder* parent, const CString& name);

    CString GetViewInfo(CString& title) override;
    BOOL BuildList() override;
    int GetImageIndex() const override { return IDI_FOLDER_JV_ROOT; }
};

// The libraries holding QAZKMJVM tables, each a JVM library folder.
class CFolderJVMSubRoot : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderJVMSubRoot)
public:
    CFolderJVMSubRoot(CFolder* parent, int folderType, const CString& name);

    CString GetColumnSetVersion() const override { return "JVMSubRoot_24_10_10"; }
    CFolder* CreateLibraryFolder(const LibraryListEntry& row) override;
    int GetImageIndex() const override { return IDI_FOLDER_JV_LIBRARIES; }
};
