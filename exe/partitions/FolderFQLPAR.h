#pragma once
// A partition connection (and, until its console folder lists it, a Tovk console): its row
// of the record's values and the folder type its stored type gives.
#include "FolderFQConnection.h"

class CFolderFQLPAR : public CFolderFQConnection
{
    DECLARE_DYNAMIC(CFolderFQLPAR)
public:
    CFolderFQLPAR(CFolder* parent, FrestelConnectionInfo record);

    UINT GetMenuId() override;
    BOOL BuildList() override;

    // The folder type of a stored connection type; -1 leaves the sub-root's.
    static int FolderTypeOf(const CString& type);
};
