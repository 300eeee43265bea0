#include "PlanCacheTreeView.h"

#include "FolderKinds.h"
#include "FolderPlanCache.h"
#include "FoldersResourceIds.h"
#include "PlanCacheCommands.h"
#include "PlanCacheListView.h"
#include "RemoteCommand.h"
#include "SqlPerfIds.h"
#include "TableMetricsIds.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CPlanCacheTreeView, CVantrelTreeView)

BEGIN_MESSAGE_MAP(CPlanCacheTreeView, CVantrelTreeView)
ON_COMMAND(SqlPerfIds::kSizeToAuto, OnSizeToAuto)
ON_COMMAND(SqlPerfIds::kSizeValue, OnSizeValue)
ON_COMMAND(SqlPerfIds::kClearPlanCache, OnClearPlanCache)
ON_COMMAND(SqlPerfIds::kCreateSnapshot, OnCreateSnapshot)
ON_COMMAND(SqlPerfIds::kPlanCacheProperties, OnPlanCacheProperties)
ON_COMMAND(SqlPerfIds::kExtract, OnExtract)
ON_COMMAND(SqlPerfIds::kSearch, OnSearch)
ON_COMMAND(SqlPerfIds::kImport, OnImport)
ON_COMMAND(SqlPerfIds::kVerify, OnVerify)
ON_COMMAND(ID_COLLECTION_STOP, OnEndCollection)
ON_COMMAND(TableMetricsIds::kStorageSSD, OnStorageSSD)
ON_COMMAND(TableMetricsIds::kStorageAny, OnStorageAny)
END_MESSAGE_MAP()

void CPlanCacheTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderPlanCache(nullptr, CString()); }, kRootText);
}

CFolder* CPlanCacheTreeView::CaretFolder()
{
    return GetFolderFromItem(GetTreeCtrl().GetSelectedItem());
}

void CPlanCacheTreeView::RunRootCommand(unsigned int command)
{
    CFolder* folder = CaretFolder();
    RunPlanCacheRootCommand(folder ? folder : GetRootFolder(), command);
}

void CPlanCacheTreeView::OnEndCollection()
{
    CFolder* folder = CaretFolder();
    if (!folder)
        return;
    CWaitCursorOnUIThread wait(this);
    EndPlanCacheCollection(folder, false);
    if (CFolder* parent = folder->GetParent(); parent && parent->GetTreeItem())
        GetTreeCtrl().SelectItem(parent->GetTreeItem());
    RefreshSelected();
}

void CPlanCacheTreeView::SetCaretStorage(const CString& unit)
{
    auto* storage = dynamic_cast<ITableStorageFolder*>(CaretFolder());
    if (!storage)
        return;
    storage->SetStoragePreference(unit);
    RegisterActiveViews();
    CRemoteCommand::StartThread();
}

void CPlanCacheTreeView::OnFolderProperties()
{
    CFolder* folder = CaretFolder();
    if (folder && folder->HasProperties())
        folder->DisplayProperties(this);
}

CPlanCacheListView* CPlanCacheTreeView::OwningList(CFolder* folder) const
{
    if (!folder)
        return nullptr;
    // The tree's folders belong to the tree: then the list that shows the folder, else the
    // component window's list beside the tree, runs the command.
    if (IVantrelWindow* owner = folder->GetOwnerWindow())
        if (auto* list = dynamic_cast<CPlanCacheListView*>(CWnd::FromHandle(owner->GetWindowHandle())))
            return list;
    if (auto* shown = dynamic_cast<CPlanCacheListView*>(folder->GetListView()))
        return shown;
    return dynamic_cast<CPlanCacheListView*>(GetListView());
}

void CPlanCacheTreeView::OnImport()
{
    CFolder* folder = CaretFolder();
    if (CPlanCacheListView* list = OwningList(folder))
        list->ImportTables(folder);
}

void CPlanCacheTreeView::OnVerify()
{
    CFolder* folder = CaretFolder();
    if (CPlanCacheListView* list = OwningList(folder))
        list->VerifyTables(folder);
}
