#include "FolderZYV.h"

#include "ComponentTypes.h"
#include "FolderMakers.h"
#include "FolderZYVSubRoot.h"
#include "ODBCDataManager.h"
#include "SysCollIds.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CFolderZYV, CFolderRoot)

namespace
{
constexpr int kGraphHistoryRelease = 730;
constexpr int kGraphHistoryBlock = 100;
} // namespace

CFolderZYV::CFolderZYV(CFolder* parent, const CString& name) : CFolderRoot(parent, name, SysCollIds::kComponentType)
{
    SetFolderType(SysCollIds::kRootFolderType);
}

CString CFolderZYV::GetViewInfo(CString& title)
{
    title = GetComponentName(SysCollIds::kComponentType) + " - " + m_strSystem;
    return "type=CFolderZYV,sys=" + m_strSystem + ",comp=" + m_doc->m_strComponentCode;
}

UINT CFolderZYV::GetMenuId()
{
    return SysCollIds::kRootMenu;
}

BOOL CFolderZYV::BuildList()
{
    AddChild(new CFolderZYVSubRoot(this, CFolderSubRoot::kLibraries, CString()), -1);
    if (TextToInt(GetServerVRM()) >= kGraphHistoryRelease)
        AddGraphHistoryLibraries();
    AddChild(new CFolderZYVSubRoot(this, SysCollIds::kObjectsKind, CString()), -1);
    return AddStandardChildren();
}

void CFolderZYV::AddGraphHistoryLibraries()
{
    // Without a graph-history folder class there is nothing to list them as.
    if (!CFolderMakers::IsRegistered(FolderRole::GraphHistoryLibrary, "CS"))
        return;
    CODBCDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    if (!manager || !definition || IsSQLRunning())
        return;
    definition->SetSQL("SELECT * FROM TABLE(VAVEROVEVI('QAPMHMSYS', '*ALL', '*ALL', '')) X where lib not LIKE 'QSYS%' "
                       "ORDER BY OBJNAME");
    definition->SetReportDesc(GetListTitle());
    manager->m_iExplicitRowSetSize = kGraphHistoryBlock;
    if (manager->RetrieveAllRecordsIntoCache(FALSE, 0, FALSE, FALSE, FALSE, -1) && !manager->m_bStop)
        for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
        {
            CString library;
            manager->GetFieldValue("LIB", library);
            library.TrimRight();
            FolderMakeArgs args;
            args.parent = this;
            args.system = m_strSystem;
            args.componentType = SysCollIds::kComponentType;
            args.library = library;
            if (CFolder* history = CFolderMakers::Make(FolderRole::GraphHistoryLibrary, "CS", args))
                AddChild(history, -1);
        }
    manager->CloseCursor();
}
