#include "FolderPellor.h"

#include "PartitionDataIds.h"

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
