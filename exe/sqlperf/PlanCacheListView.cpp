#include "PlanCacheListView.h"

#include "FoldersResourceIds.h"
#include "PlanCacheCommands.h"
#include "SqlPerfIds.h"

IMPLEMENT_DYNCREATE(CPlanCacheListView, CVantrelListView)

BEGIN_MESSAGE_MAP(CPlanCacheListView, CVantrelListView)
ON_COMMAND(SqlPerfIds::kSizeToAuto, OnSizeToAuto)
ON_COMMAND(SqlPerfIds::kSizeValue, OnSizeValue)
ON_COMMAND(SqlPerfIds::kClearPlanCache, OnClearPlanCache)
ON_COMMAND(SqlPerfIds::kCreateSnapshot, OnCreateSnapshot)
ON_COMMAND(SqlPerfIds::kPlanCacheProperties, OnPlanCacheProperties)
ON_COMMAND(SqlPerfIds::kExtract, OnExtract)
ON_COMMAND(SqlPerfIds::kLink, OnLink)
ON_COMMAND(SqlPerfIds::kSearch, OnSearch)
ON_COMMAND(ID_COLLECTION_STOP, OnEndCollections)
END_MESSAGE_MAP()

void CPlanCacheListView::RunRootCommand(unsigned int command)
{
    RunPlanCacheRootCommand(GetFolderAt(-1), command);
}

void CPlanCacheListView::OnEndCollections()
{
    for (CFolder* folder : GetSelectedFolders())
    {
        if (!folder)
            break;
        EndPlanCacheCollection(folder, true);
    }
    ViewRefresh();
}
