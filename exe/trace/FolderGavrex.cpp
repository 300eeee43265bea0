#include "FolderGavrex.h"

#include "ComponentTypes.h"
#include "FolderPexDefinitions.h"
#include "FolderPexSubRoot.h"
#include "TraceIds.h"
#include "TraceResourceIds.h"

IMPLEMENT_DYNAMIC(CFolderGavrex, CFolderRoot)

CFolderGavrex::CFolderGavrex(CFolder* parent, const CString& name) : CFolderRoot(parent, name, TraceIds::kComponentType)
{
    SetFolderType(TraceIds::kRootFolderType);
}

CString CFolderGavrex::GetViewInfo(CString& title)
{
    title = GetComponentName(TraceIds::kComponentType) + " - " + m_strSystem;
    return "type=CFolderGavrex,sys=" + m_strSystem + ",comp=" + m_doc->m_strComponentCode;
}

UINT CFolderGavrex::GetMenuId()
{
    return GetServerVRMNumber() <= TraceIds::kOldRootMenuRelease ? IDR_MENU_PEX_ROOT_OLD : IDR_MENU_PEX_ROOT;
}

BOOL CFolderGavrex::BuildList()
{
    AddChild(new CFolderPexSubRoot(this, TraceIds::kLibrariesKind, CString()), -1);
    AddChild(new CFolderPexDefinitions(this), -1);
    AddChild(new CFolderPexSubRoot(this, TraceIds::kFiltersKind, CString()), -1);
    AddChild(new CFolderPexSubRoot(this, TraceIds::kActiveSessionsKind, CString()), -1);
    AddChild(new CFolderPexSubRoot(this, TraceIds::kPexObjectsKind, CString()), -1);
    return AddStandardChildren();
}
