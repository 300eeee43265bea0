#pragma once
// A Pellor virtual I/O server connection.
#include "FolderFQLPAR.h"

class CFolderFQPellor : public CFolderFQLPAR
{
    DECLARE_DYNAMIC(CFolderFQPellor)
public:
    CFolderFQPellor(CFolder* parent, FrestelConnectionInfo record);

    UINT GetMenuId() override;
    // The partition-data folders of the server, once its SSH session runs.
    BOOL BuildList() override;
};
