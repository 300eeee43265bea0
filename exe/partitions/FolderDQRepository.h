#pragma once
// The repository of one kind of partition data: its import directory and, for nmon data,
// the libraries it is analysed in.
#include "FolderDQSubRoot.h"

class CFolderDQRepository : public CFolderDQSubRoot
{
    DECLARE_DYNAMIC(CFolderDQRepository)
public:
    CFolderDQRepository(CFolder* parent, int kind);

    BOOL BuildList() override;
    UINT GetMenuId() override;
    // The base, "repository/", the kind's script key and "/".
    static CString RepositoryDirectory(bool onHost, const CString& scriptDir, int kind);
};
