#include "FolderFQOther.h"

#include "FrestelConnectionIds.h"

#include <utility>

IMPLEMENT_DYNAMIC(CFolderFQOther, CFolderFQLPAR)

CFolderFQOther::CFolderFQOther(CFolder* parent, FrestelConnectionInfo record) : CFolderFQLPAR(parent, std::move(record))
{
    SetComponentType(FrestelIds::kOtherComponentType, "FTP");
    SetFolderType(FrestelIds::kOtherFolderType);
}

UINT CFolderFQOther::GetMenuId()
{
    return FrestelIds::IDR_FRESTEL_OTHER_MENU;
}
