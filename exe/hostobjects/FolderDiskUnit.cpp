#include "FolderDiskUnit.h"

#include "HostObjectsResourceIds.h"

IMPLEMENT_DYNAMIC(CFolderDiskUnit, CFolder)

CFolderDiskUnit::CFolderDiskUnit(CFolder* parent, const CString& unit) : CFolder(parent, CString()), m_strUnit(unit)
{
    m_iFolderType = kFolderType;
    SetValue(0, unit);
    InitFieldDefinitions();
}

UINT CFolderDiskUnit::GetMenuId()
{
    return IDR_DISK_UNIT_MENU;
}
