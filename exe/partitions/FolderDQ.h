#pragma once
// The root of the nmon component: the directory monitors, the libraries of imported nmon
// collections and the Pellor disk mappings.
#include "FolderRoot.h"

class CFolderDQ : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderDQ)
public:
    CFolderDQ(CFolder* parent, const CString& name);

    BOOL BuildList() override;
    UINT GetMenuId() override;
};
