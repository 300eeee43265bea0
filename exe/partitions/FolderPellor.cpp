#include "FolderPellor.h"

#include "PartitionDataIds.h"
#include "PartitionMenuIds.h"

IMPLEMENT_DYNAMIC(CFolderPellor, CFolderDQRoot)

CFolderPellor::CFolderPellor(CFolder* parent, const CString& name)
    : CFolderDQRoot(parent, name, PartitionDataIds::kPellorComponentType)
{
    SetFolderType(PartitionDataIds::kPellorRootType);
}

int CFolderPellor::GetImageIndex() const
{
    return PartitionDataIds::kPellorRootIcon;
}

UINT CFolderPellor::GetMenuId()
{
    return PartitionMenuIds::kPellorRootMenu;
}
