#pragma once
// The root of the system-collection component in one host's explorer tree: the
// libraries sub-root, the libraries of graph-history data, the management collection
// objects and the children every component root has.
#include "FolderRoot.h"

class CFolderZYV : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderZYV)
public:
    CFolderZYV(CFolder* parent, const CString& name);

    CString GetViewInfo(CString& title) override;
    UINT GetMenuId() override;
    BOOL BuildList() override;

private:
    // One folder per library of graph-history data (release 730 on, with a maker).
    void AddGraphHistoryLibraries();
};
