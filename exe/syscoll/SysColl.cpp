#include "SysColl.h"

#include "ComponentDataManagers.h"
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
} // namespace

void InstallSysColl()
{
    InstallDefinitions();
}
