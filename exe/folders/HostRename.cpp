#include "HostRename.h"

#include "Folder.h"
#include "FolderLinks.h"
#include "VantrelRPC.h"

CString RenameOnHost(CFolder& folder, const CString& library, const CString& name, const CString& type,
                     const std::function<CString(const CString& newName)>& command, const char* failure)
{
    const auto dialog = RenameLibraryObjectDialogLink().Get();
    CString newName;
    if (!dialog || !dialog(folder.GetSystem(), library, name, type, newName))
        return CString();
    newName.Trim();
    newName.MakeUpper();
    CVantrelRPC* session = folder.GetRPCConnection();
    if (!session)
        return CString();
    if (session->RunCommand(folder.GetSystem(), command(newName)) != 0)
    {
        session->DisplayHostError(failure, FALSE);
        return CString();
    }
    return newName;
}
