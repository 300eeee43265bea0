#include "FolderTmpStg.h"

#include "ComponentTypes.h"
#include "FolderTmpStgLib.h"
#include "MinorIds.h"

IMPLEMENT_DYNAMIC(CFolderTmpStg, CFolderRoot)
IMPLEMENT_DYNAMIC(CFolderTmpStgSubRoot, CFolderSubRoot)

CFolderTmpStg::CFolderTmpStg(CFolder* parent, const CString& name)
    : CFolderRoot(parent, name, MinorIds::kTmpStgComponentType)
{
    SetFolderType(MinorIds::kTmpStgRootFolderType);
}

CString CFolderTmpStg::GetViewInfo(CString& title)
{
    title = GetComponentName(MinorIds::kTmpStgComponentType) + " - " + m_strSystem;
    return "type=CFolderTmpStg,sys=" + m_strSystem + ",comp=" + MinorIds::kTmpStgComponentCode;
}

BOOL CFolderTmpStg::BuildList()
{
    AddChild(new CFolderTmpStgSubRoot(this, CFolderSubRoot::kLibraries, CString()), -1);
    if (!GetLibrary().IsEmpty())
        AddChild(new CFolderTmpStgSubRoot(this, CFolderSubRoot::kAllCollections, CString()), -1);
    return AddStandardChildren();
}

CFolderTmpStgSubRoot::CFolderTmpStgSubRoot(CFolder* parent, int folderType, const CString& name)
    : CFolderSubRoot(parent, folderType, TRUE, name)
{
}

CFolder* CFolderTmpStgSubRoot::CreateLibraryFolder(const LibraryListEntry& row)
{
    return new CFolderTmpStgLib(this, row);
}
