#include "FolderDQFile.h"

#include "IfsListing.h"
#include "RemoteCommand.h"
#include "ShellListing.h"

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
        return NotOnThisWay("Removing a file");
    CRemoteCommand::AddCommand(m_strSystem, IfsCommands::RemoveLink(GetFullPathOfItem()), "File removed");
    return TRUE;
}

int CFolderDQFile::Rename(const CString& /*name*/)
{
    if (!m_bHost && !m_bListByShell)
        return NotOnThisWay("Renaming a file");
    CString newName;
    if (!AskNewName(m_strFileName, newName))
        return FALSE;
    if (m_bListByShell)
        return RunShellCommand(ShellListing::Move(GetFullPathOfItem(), GetDirPath() + newName)) ? TRUE : FALSE;
    return MoveOnHost(GetDirPath() + newName, "Unable to rename file.");
}
