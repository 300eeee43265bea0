#include "FolderQuexil.h"

#include "ComponentTypes.h"
#include "DiskIds.h"
#include "DiskResourceIds.h"
#include "FolderQuexilDefinitions.h"
#include "FolderQuexilLib.h"

IMPLEMENT_DYNAMIC(CFolderQuexil, CFolderRoot)
IMPLEMENT_DYNAMIC(CFolderQuexilSubRoot, CFolderSubRoot)

CFolderQuexil::CFolderQuexil(CFolder* parent, const CString& name) : CFolderRoot(parent, name, DiskIds::kComponentType)
{
    SetFolderType(DiskIds::kRootFolderType);
}

CString CFolderQuexil::GetViewInfo(CString& title)
{
    title = GetComponentName(DiskIds::kComponentType) + " - " + m_strSystem;
    return "type=CFolderQuexil,sys=" + m_strSystem + ",comp=" + m_doc->m_strComponentCode;
}

UINT CFolderQuexil::GetMenuId()
{
    return GetServerVRMNumber() <= DiskIds::kOldRootMenuRelease ? IDR_MENU_QX_ROOT_OLD : IDR_MENU_QX_ROOT;
}

BOOL CFolderQuexil::BuildList()
{
    AddChild(new CFolderQuexilSubRoot(this, CFolderSubRoot::kLibraries, CString()), -1);
    AddChild(new CFolderQuexilDefinitions(this), -1);
    return AddStandardChildren();
}

CFolderQuexilSubRoot::CFolderQuexilSubRoot(CFolder* parent, int folderType, const CString& library)
    : CFolderSubRoot(parent, folderType, TRUE, library)
{
}

UINT CFolderQuexilSubRoot::GetMenuId()
{
    if (GetFolderType() == CFolderSubRoot::kLibraries || GetFolderType() == CFolderSubRoot::kLibrariesAlt)
        return IDR_MENU_QX_LIBRARIES;
    return CFolderSubRoot::GetMenuId();
}

CFolder* CFolderQuexilSubRoot::CreateLibraryFolder(const LibraryListEntry& row)
{
    return new CFolderQuexilLib(this, row);
}
