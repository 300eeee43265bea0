#include "FolderJVM.h"

#include "ComponentTypes.h"
#include "FolderJVMLib.h"
#include "MinorIds.h"

IMPLEMENT_DYNAMIC(CFolderJVM, CFolderRoot)
IMPLEMENT_DYNAMIC(CFolderJVMSubRoot, CFolderSubRoot)

CFolderJVM::CFolderJVM(CFolder* parent, const CString& name) : CFolderRoot(parent, name, MinorIds::kJvmComponentType)
{
    SetFolderType(MinorIds::kJvmRootFolderType);
}

CString CFolderJVM::GetViewInfo(CString& title)
{
    title = GetComponentName(MinorIds::kJvmComponentType) + " - " + m_strSystem;
    return "type=CFolderJVM,sys=" + m_strSystem + ",comp=" + MinorIds::kJvmComponentCode;
}

BOOL CFolderJVM::BuildList()
{
    AddChild(new CFolderJVMSubRoot(this, CFolderSubRoot::kLibraries, CString()), -1);
    return AddStandardChildren();
}

CFolderJVMSubRoot::CFolderJVMSubRoot(CFolder* parent, int folderType, const CString& name)
    : CFolderSubRoot(parent, folderType, TRUE, name)
{
}

CFolder* CFolderJVMSubRoot::CreateLibraryFolder(const LibraryListEntry& row)
{
    return new CFolderJVMLib(this, row);
}
