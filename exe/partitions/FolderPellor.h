#pragma once
// The root of a Pellor server's tree (component type 10).
#include "FolderDQRoot.h"

class CFolderPellor : public CFolderDQRoot
{
    DECLARE_DYNAMIC(CFolderPellor)
public:
    CFolderPellor(CFolder* parent, const CString& name);

    int GetImageIndex() const override;
    UINT GetMenuId() override;
};
