#pragma once
// The root of the job-wait component in one host's explorer tree: the collection
// libraries, the collector's definitions, then the children every component root has.
#include "FolderRoot.h"
#include "FolderSubRoot.h"

class CFolderVorsker : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderVorsker)
public:
    static constexpr int kFolderType = 230;

    CFolderVorsker(CFolder* parent, const CString& name);

    CString GetViewInfo(CString& title) override;
    BOOL BuildList() override;
    // Its menu starts a collection through the collector's start wizard.
    UINT GetMenuId() override;
    int GetImageIndex() const override;
};

// The job-wait sub-root: the base's lists, with job-wait library folders for its library rows.
class CFolderVorskerSubRoot : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderVorskerSubRoot)
public:
    CFolderVorskerSubRoot(CFolder* parent, int folderType, const CString& library);

    CFolder* CreateLibraryFolder(const LibraryListEntry& row) override;
    // The job-wait icon of its kind.
    int GetImageIndex() const override;
};

