#include "FolderKBUser.h"

#include "KBCaches.h"
#include "KBFolderIds.h"
#include "Quoting.h"
#include "RemoteDBCommand.h"
#include "VantrelRequestUserDlg.h"

IMPLEMENT_DYNAMIC(CFolderKBUser, CFolderCollection)

CFolderKBUser::CFolderKBUser(CFolder* parent, const CString& userName)
    : CFolderCollection(parent, CString(), userName), m_strUserName(userName)
{
    SetFolderType(KBFolderIds::kUserType);
    ShowName();
}

CString CFolderKBUser::ShownName(const CString& name)
{
    return name.Left(1).MakeUpper() + CString(name.Mid(1)).MakeLower();
}

void CFolderKBUser::ShowName()
{
    SetValue(0, ShownName(m_strUserName));
}

UINT CFolderKBUser::GetMenuId()
{
    return KBFolderIds::kUserMenu;
}

int CFolderKBUser::Delete()
{
    CRemoteDBCommand::AddCommand(m_strSystem, "DELETE FROM QUSRSYS/QAZKMUSERS WHERE USERNAME = " +
                                                  SqlLiteral(m_strUserName),
                                 "User deleted", 0, FALSE);
    DropKBUserCache(m_strSystem);
    CRemoteDBCommand::StartThread();
    return 1;
}

int CFolderKBUser::DisplayProperties(IVantrelWindow*)
{
    CVantrelRequestUserDlg::RunFor(*this, m_strUserName, CVantrelRequestUserDlg::kModeEdit,
                                   "CFolderKBUser::DisplayProperties");
    return 1;
}

bool CFolderKBUser::Duplicate()
{
    CVantrelRequestUserDlg::RunFor(*this, m_strUserName, CVantrelRequestUserDlg::kModeCopy, "CFolderKBUser::Duplicate");
    return true;
}
