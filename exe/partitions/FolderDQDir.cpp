#include "FolderDQDir.h"

#include "IfsListing.h"
#include "RemoteCommand.h"
#include "ShellListing.h"
#include "WinInet.h"

IMPLEMENT_DYNAMIC(CFolderDQDir, CFolderDQCore)

CFolderDQDir::CFolderDQDir(CFolder* parent, int type, const CString& name, CFTPLister* lister)
    : CFolderDQCore(parent, type, name, lister)
{
}

int CFolderDQDir::Clear()
{
    if (m_bListByShell)
        return RunShellCommand(ShellListing::ClearDirectory(GetFullPathOfItem())) ? TRUE : FALSE;
    if (!m_bHost)
    {
        InformOverFtp("This function not yet implemented.");
        return TRUE;
    }
    CRemoteCommand::AddCommand(m_strSystem, IfsCommands::ClearDirectory(GetFullPathOfItem()), "Directory cleared");
    return TRUE;
}

int CFolderDQDir::Delete()
{
    if (m_bListByShell)
        return RunShellCommand(ShellListing::RemoveTree(GetFullPathOfItem())) ? TRUE : FALSE;
    if (!m_bHost)
    {
        // Without a connection nothing is removed and the list is read again.
        const CString directory = m_strDirPath;
        HINTERNET connection = FtpConnection();
        if (!connection)
            return TRUE;
        return FtpRemoveDirectoryA(connection, directory.GetString()) ? TRUE : ShowFtpFailure();
    }
    CRemoteCommand::AddCommand(m_strSystem, IfsCommands::RemoveDirectory(GetFullPathOfItem()), "Directory removed");
    return TRUE;
}

int CFolderDQDir::Rename(const CString& /*name*/)
{
    const CString full = GetFullPathOfItem();
    CString newName;
    if (!AskNewName(IfsListing::EntryName(full), newName))
        return FALSE;
    if (!m_bHost && !m_bListByShell)
    {
        InformOverFtp("This function is not supported.");
        return FALSE;
    }
    // The dialog gives a name: the directory stays where it is.
    const CString target = IfsListing::ParentDirectory(full) + newName;
    if (m_bListByShell)
        return RunShellCommand(ShellListing::Move(full, target)) ? TRUE : FALSE;
    return MoveOnHost(target, "Unable to rename directory.");
}
