#include "FolderDQDir.h"

#include "IfsListing.h"
#include "RemoteCommand.h"

IMPLEMENT_DYNAMIC(CFolderDQDir, CFolderDQCore)

CFolderDQDir::CFolderDQDir(CFolder* parent, int type, const CString& name, CFTPLister* lister)
    : CFolderDQCore(parent, type, name, lister)
{
}

int CFolderDQDir::Clear()
{
    if (!m_bHost)
        return NotOnThisWay("Clearing a directory");
    CRemoteCommand::AddCommand(m_strSystem, IfsCommands::ClearDirectory(GetFullPathOfItem()), "Directory cleared");
    return TRUE;
}

int CFolderDQDir::Delete()
{
    if (!m_bHost)
        return NotOnThisWay("Removing a directory");
    CRemoteCommand::AddCommand(m_strSystem, IfsCommands::RemoveDirectory(GetFullPathOfItem()), "Directory removed");
    return TRUE;
}

int CFolderDQDir::Rename(const CString& /*name*/)
{
    if (!m_bHost)
        return NotOnThisWay("Renaming a directory");
    const CString full = GetFullPathOfItem();
    CString newName;
    if (!AskNewName(IfsListing::EntryName(full), newName))
        return FALSE;
    // The dialog gives a name: the directory stays where it is.
    return MoveOnHost(IfsListing::ParentDirectory(full) + newName, "Unable to rename directory.");
}
