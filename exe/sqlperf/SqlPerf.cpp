#include "SqlPerf.h"

#include "ComponentDefinitions.h"
#include "DBMONDataDefinition.h"
#include "ExplorerViewClasses.h"
#include "FolderMakers.h"
#include "FolderPlanCache.h"
#include "FolderPlanCacheCol.h"
#include "FolderPlanCacheUserReport.h"
#include "FolderPlanCacheVantrelReport.h"
#include "FolderRAZOVUserReport.h"
#include "FolderRAZOVVantrelReport.h"
#include "PCColPropertiesSheet.h"
#include "PlanCacheCommands.h"
#include "PlanCacheDataDefinition.h"
#include "PlanCacheListView.h"
#include "PlanCacheTreeView.h"
#include "ReportCatalogLink.h"
#include "ReportWindowClasses.h"
#include "SheetFactories.h"
#include "SQLServicesDataDefinition.h"
#include "SqlPerfIds.h"
#include "TableMetrics.h"
#include "TreeLinks.h"
#include "VantrelPCGraphView.h"

namespace
{
// A fresh definition of the class given the source's shared state.
template <typename Definition> CVantrelQueryDefinition* MadeAndCopied(CVantrelQueryDefinition* source)
{
    auto* copy = new Definition();
    copy->CopyDefinition(source);
    return copy;
}

// The copies of the two definitions: each keeps its own class; another source gives a
// definition of the class with the source's shared state.
void InstallDefinitions()
{
    RegisterDefinitionCopier("CPlanCacheDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             {
                                 if (auto* own = dynamic_cast<CPlanCacheDataDefinition*>(source))
                                     return own->Clone();
                                 return MadeAndCopied<CPlanCacheDataDefinition>(source);
                             });
    RegisterDefinitionCopier("CDBMONDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             {
                                 if (auto* own = dynamic_cast<CPlanCacheDataDefinition*>(source))
                                     return new CDBMONDataDefinition(own);
                                 return MadeAndCopied<CDBMONDataDefinition>(source);
                             });
    // The SQL-services definition is made by its class name, and for the catalogue's "SQ" reports.
    static const CRuntimeClass* const services = RUNTIME_CLASS(CSQLServicesDataDefinition);
    (void)services;
    SetSQLServicesDefinitionMaker([](const CString& system) -> CVantrelQueryDefinition*
                                  { return new CSQLServicesDataDefinition(system, CString(), CString(), CString()); });
    RegisterComponentDefinitionClass<CPlanCacheDataDefinition>(SqlPerfIds::kPlanCacheComponentType);
}

// The component root, the snapshot folder the job-wait collections link to, the report
// folders of both codes and the component's explorer views.
void InstallFolders()
{
    CFolderMakers::Register(FolderRole::ComponentRoot, SqlPerfIds::kPlanCacheCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderPlanCache(args.parent, args.system); });
    CFolderMakers::Register(FolderRole::CollectionFolder, SqlPerfIds::kPlanCacheCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                const CString snapshot = args.snapshot.IsEmpty() ? args.collection : args.snapshot;
                                return new CFolderPlanCacheCol(args.parent, args.library, snapshot,
                                                               args.collection, CString(), CString(), CString(),
                                                               CString(), CString(), CString());
                            });
    RegisterReportFolders<CFolderPlanCacheVantrelReport, CFolderPlanCacheUserReport>(SqlPerfIds::kPlanCacheCode);
    RegisterReportFolders<CFolderRAZOVVantrelReport, CFolderRAZOVUserReport>(SqlPerfIds::kMonitorCode);
    // The tree's and the explorer list's link of a snapshot or a monitor, in any component.
    LinkVorskerDialogLink().Set(LinkToJobWaitCollection);
    RegisterExplorerViewClasses(SqlPerfIds::kPlanCacheComponentType, RUNTIME_CLASS(CPlanCacheTreeView),
                                RUNTIME_CLASS(CPlanCacheListView));
    // The graph windows find the graph views of codes "PC" and "DB" by their class names.
    static const CRuntimeClass* const graphViews[] = {RUNTIME_CLASS(CVantrelPCGraphView),
                                                      RUNTIME_CLASS(CVantrelDBGraphView)};
    (void)graphViews;
}

// The snapshot properties sheet the report views open for a snapshot's report.
void InstallSheets()
{
    RegisterTypedSheetFactory("CPCColPropertiesSheet",
                              [](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  auto* definition = dynamic_cast<CPlanCacheDataDefinition*>(request.m_pDefinition);
                                  if (!definition || !definition->m_bSnapshotCollection)
                                      return nullptr;
                                  return new CPCColPropertiesSheet(owner, definition->GetSystemName(),
                                                                   definition->GetSnapshotName(),
                                                                   definition->GetLibraryName(),
                                                                   definition->m_strFileName, CString());
                              });
}
} // namespace

void InstallSqlPerf()
{
    InstallDefinitions();
    InstallFolders();
    InstallSheets();
    InstallTableMetrics();
}
