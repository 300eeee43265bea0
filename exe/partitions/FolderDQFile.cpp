#include "FolderDQFile.h"

#include "FTPLister.h"
#include "IfsListing.h"
#include "PartitionHelper.h"
#include "RemoteCommand.h"
#include "ShellListing.h"
#include "WinInet.h"

IMPLEMENT_DYNAMIC(CFolderDQFile, CFolderDQCore)

CFolderDQFile::CFolderDQFile(CFolder* parent, int type, const CString& name, CFTPLister* lister)
    : CFolderDQCore(parent, type, name, lister)
{
}

int CFolderDQFile::Delete()
{
    // The partition views remove shell-listed files themselves.
    if (m_bListByShell)
        return FALSE;
    if (!m_bHost)
    {
        const CString path = GetFullPathOfItem();
        RefreshFTPLister();
        HINTERNET connection = m_pFTPLister ? m_pFTPLister->GetConnection() : nullptr;
        if (!connection)
            return FALSE;
        return FtpDeleteFileA(connection, path.GetString()) ? TRUE : ShowFtpFailure();
    }
    CRemoteCommand::AddCommand(m_strSystem, IfsCommands::RemoveLink(GetFullPathOfItem()), "File removed");
    return TRUE;
}

int CFolderDQFile::Rename(const CString& /*name*/)
{
    CString newName;
    if (!AskNewName(m_strFileName, newName))
        return FALSE;
    if (!m_bHost && !m_bListByShell)
    {
        InformOverFtp("This function is not supported.");
        return FALSE;
    }
    if (m_bListByShell)
        return RunShellCommand(ShellListing::Move(GetFullPathOfItem(), GetDirPath() + newName)) ? TRUE : FALSE;
    return MoveOnHost(GetDirPath() + newName, "Unable to rename file.");
}

bool CFolderDQFile::RefreshFTPLister()
{
    if (!m_pFTPLister)
        return false;
    m_pFTPLister->Connect(m_strSystem);
    m_bListByShell = CPartitionHelper::IsSSHSessionRunning(m_strSystem, 0);
    return m_bListByShell;
}
