#pragma once
// The general functions of a partition: its home directory, its file systems and a free
// disk space report per system.
#include "FolderDQSubRoot.h"

class CFolderDQGeneral : public CFolderDQSubRoot
{
    DECLARE_DYNAMIC(CFolderDQGeneral)
public:
    explicit CFolderDQGeneral(CFolder* parent);

    BOOL BuildList() override;
    UINT GetMenuId() override;
    // The partition's working directory from "pwd"; "" after saying why not.
    CString GetCurrentDir();
};
