#pragma once
// The root of a partition-data tree (a Zebrun partition, a Pellor server, the Frestel
// connections): the configuration summary, the import, repository and mapping folders its
// component has, and the general functions.
#include "FolderRoot.h"

class CFolderDQRoot : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderDQRoot)
public:
    CFolderDQRoot(CFolder* parent, const CString& name, int componentType);

    BOOL BuildList() override;
    virtual void SetPartitionSystem(const CString& system);
    // In the internal mode only: the build directory of the scripts.
    virtual int AddScriptDirectoryFolder();
};
