#include "FolderUser.h"

#include "HostNames.h"
#include "HostObjectsResourceIds.h"
#include "RemoteCommand.h"
#include "VirtualList.h"

IMPLEMENT_DYNAMIC(CFolderUser, CFolder)

CFolderUser::CFolderUser(CFolder* parent) : CFolder(parent, CString())
{
    m_iFolderType = kFolderType;
    InitFieldDefinitions();
}

CString CFolderUser::DeleteCommand(const CString& user)
{
    return "QSYS/DLTUSRPRF USRPRF(" + user + ") ";
}

void CFolderUser::SetupListColumns(CVirtualList* list)
{
    if (!list)
        return;
    list->AddColumn("Description", LVCFMT_LEFT);
    list->AddColumn("Value", LVCFMT_LEFT);
}

UINT CFolderUser::GetMenuId()
{
    return IDR_USER_MENU;
}

int CFolderUser::Delete()
{
    const CString user = GetUserName();
    // Only a profile name reaches the host's command line.
    if (IsHostObjectName(user))
        CRemoteCommand::AddCommand(m_strSystem, DeleteCommand(user), "User profile " + user + " deleted");
    return TRUE;
}
