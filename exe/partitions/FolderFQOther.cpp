#include "FolderFQOther.h"

#include "ConnectionListHost.h"
#include "FolderDQFTPRoot.h"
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

BOOL CFolderFQOther::BuildList()
{
    SetSystemName(m_info.m_strName, CString());
    // A machine reached by name alone gets its address looked up once.
    if (m_info.m_strAddress.IsEmpty())
    {
        CString report;
        GetConnectionListHost().RefreshAddress(m_info.m_strName, report, TRUE);
    }
    AddChild(new CFolderDQFTPRoot(this, m_info.m_strName, FrestelIds::kOtherComponentType), -1);
    return TRUE;
}
