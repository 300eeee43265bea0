#pragma once
// The libraries that hold imported partition data of one kind ("Libraries"), on the host
// itself or on the partition's analysis system.
#include "FolderDQSubRoot.h"

class CFolderDQAnalyze : public CFolderDQSubRoot
{
    DECLARE_DYNAMIC(CFolderDQAnalyze)
public:
    CFolderDQAnalyze(CFolder* parent, int kind, int folderType);

    BOOL BuildList() override;
    UINT GetMenuId() override;
};
