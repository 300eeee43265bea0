#include "TableMetrics.h"

#include "ComponentDefinitions.h"
#include "FolderMakers.h"
#include "FolderSQCol.h"
#include "FolderSQSection.h"
#include "SQLServicesDataDefinition.h"
#include "TableMetricsIds.h"
#include "TextHelpers.h"

void InstallTableMetrics()
{
    // The component's catalogue reports open over the SQL-services definition.
    RegisterComponentDefinitionClass<CSQLServicesDataDefinition>(TableMetricsIds::kComponentType);
    // A library folder's collection for its library-level reports, and its sections.
    CFolderMakers::Register(FolderRole::TableStatisticsCollection, TableMetricsIds::kComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderSQCol(args.parent, args.library); });
    CFolderMakers::Register(FolderRole::TableStatisticsSection, TableMetricsIds::kComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderSQSection(args.parent, args.folderType, TextToInt(args.collection)); });
}
