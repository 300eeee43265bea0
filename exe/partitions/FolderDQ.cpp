#include "FolderDQ.h"

#include "FolderDQAnalyze.h"
#include "FolderDQMappings.h"
#include "FolderDQMonitors.h"
#include "PartitionDataIds.h"

IMPLEMENT_DYNAMIC(CFolderDQ, CFolderRoot)

CFolderDQ::CFolderDQ(CFolder* parent, const CString& name)
    : CFolderRoot(parent, name, PartitionDataIds::kNmonComponentType)
{
    SetFolderType(PartitionDataIds::kNmonRootType);
    SetValue(0, "nmon");
    SetValue(1, "Analyze nmon data available on this system");
}

BOOL CFolderDQ::BuildList()
{
    AddChild(new CFolderDQMonitors(this), -1);
    AddChild(new CFolderDQAnalyze(this, 0, PartitionDataIds::kNmonLibrariesType), -1);
    AddChild(new CFolderDQMappings(this), -1);
    return TRUE;
}

UINT CFolderDQ::GetMenuId()
{
    return PartitionDataIds::kNmonRootMenu;
}
