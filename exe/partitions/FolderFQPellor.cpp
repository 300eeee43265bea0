#include "FolderFQPellor.h"

#include "FrestelConnectionIds.h"

#include <utility>

IMPLEMENT_DYNAMIC(CFolderFQPellor, CFolderFQLPAR)

CFolderFQPellor::CFolderFQPellor(CFolder* parent, FrestelConnectionInfo record)
    : CFolderFQLPAR(parent, std::move(record))
{
    SetComponentType(FrestelIds::kPellorComponentType, "Pellor");
    SetFolderType(FrestelIds::kPellorFolderType);
}

UINT CFolderFQPellor::GetMenuId()
{
    return FrestelIds::IDR_FRESTEL_PELLOR_MENU;
}
