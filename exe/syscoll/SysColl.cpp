#include "SysColl.h"

#include "ComponentDataManagers.h"
#include "FolderMakers.h"
#include "FolderZYVCol.h"
#include "FolderZYVColFlags.h"
#include "FolderZYVUserReport.h"
#include "FolderZYVVantrelReport.h"
#include "ReportWindowClasses.h"
#include "ZYVDataDefinition.h"
#include "ZYVDataManager.h"

namespace
{
// The report definition's copies and the data manager of its reports.
void InstallDefinitions()
{
    RegisterDefinitionCopier("CZYVDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             {
                                 if (auto* own = dynamic_cast<CZYVDataDefinition*>(source))
                                     return own->Clone();
                                 return new CZYVDataDefinition(source);
                             });
    RegisterComponentDataManager(CZYVDataDefinition::kComponentType,
                                 [](const CDataManagerRequest& request) -> CODBCDataManager*
                                 {
                                     return new CZYVDataManager(request.pDefinition, request.pOwner, TRUE,
                                                                request.iDataSourceKind, CString(), TRUE, FALSE,
                                                                nullptr, request.pConnection, FALSE);
                                 });
}

// The collection folder, its flags decoder and the report folders of its sections.
void InstallCollectionFolders()
{
    auto collection = [](const FolderMakeArgs& args) -> CFolder*
    {
        const CString system = !args.system.IsEmpty() || !args.parent ? args.system : args.parent->GetSystem();
        return new CFolderZYVCol(args.parent, args.library, args.collection, system, false);
    };
    CFolderMakers::Register(FolderRole::Collection, "CS", collection);
    CFolderMakers::Register(FolderRole::ActiveCollection, "CS", collection);
    CFolderMakers::RegisterFlags("CS", [] { return std::make_unique<CFolderZYVColFlags>(); });
    CFolderMakers::Register(FolderRole::ProductReport, "CS",
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderZYVVantrelReport(args.parent, args.entry); });
    CFolderMakers::Register(FolderRole::UserReport, "CS",
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderZYVUserReport(args.parent, args.entry); });
}
} // namespace

void InstallSysColl()
{
    InstallDefinitions();
    InstallCollectionFolders();
}
