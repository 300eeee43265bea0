#pragma once
// An "Other" connection: a machine reached by file transfer only.
#include "FolderFQLPAR.h"

class CFolderFQOther : public CFolderFQLPAR
{
    DECLARE_DYNAMIC(CFolderFQOther)
public:
    CFolderFQOther(CFolder* parent, FrestelConnectionInfo record);

    UINT GetMenuId() override;
    // One FTP file-system root for the connection.
    BOOL BuildList() override;
};
