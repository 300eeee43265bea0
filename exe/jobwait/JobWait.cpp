#include "JobWait.h"

#include "ComponentDataManagers.h"
#include "ComponentDefinitions.h"
#include "FolderMakers.h"
#include "FolderVorskFlags.h"
#include "ReportWindowClasses.h"
#include "VorskDataDefinition.h"
#include "VorskDataManager.h"

void InstallJobWait()
{
    CFolderMakers::RegisterFlags("VK", [] { return std::make_unique<CFolderVorskFlags>(); });
    RegisterDefinitionCopier("CVorskDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             {
                                 if (!dynamic_cast<CVorskDataDefinition*>(source))
                                     return nullptr;
                                 return new CVorskDataDefinition(*source);
                             });
    RegisterComponentDefinition(CVorskDataDefinition::kComponentType,
                                []() -> CVantrelQueryDefinition* { return new CVorskDataDefinition(); });
    RegisterComponentDataManager(CVorskDataDefinition::kComponentType,
                                 [](const CDataManagerRequest& request) -> CODBCDataManager*
                                 {
                                     return new CVorskDataManager(request.pDefinition, request.pOwner, TRUE,
                                                                  request.iDataSourceKind, CString(), TRUE, FALSE,
                                                                  nullptr, request.pConnection, FALSE);
                                 });
}
