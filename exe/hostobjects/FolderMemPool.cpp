#include "FolderMemPool.h"

#include "HostObjectsResourceIds.h"

IMPLEMENT_DYNAMIC(CFolderMemPool, CFolder)

CFolderMemPool::CFolderMemPool(CFolder* parent, const CString& poolId) : CFolder(parent, CString()), m_strPoolId(poolId)
{
    m_iFolderType = kFolderType;
    SetValue(0, poolId);
    InitFieldDefinitions();
}

UINT CFolderMemPool::GetMenuId()
{
    return IDR_DISK_UNIT_MENU;
}
