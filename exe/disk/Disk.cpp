#include "Disk.h"

#include "ComponentDataManagers.h"
#include "ComponentDefinitions.h"
#include "DiskIds.h"
#include "CachedRowReader.h"
#include "ExplorerViewClasses.h"
#include "FolderMakers.h"
#include "FolderQuexil.h"
#include "FolderQuexilCol.h"
#include "FolderQuexilLib.h"
#include "FolderQuexilUserReport.h"
#include "FolderQuexilVantrelReport.h"
#include "QuexilDataDefinition.h"
#include "QuexilDataManager.h"
#include "QuexilListView.h"
#include "QuexilTreeView.h"
#include "QXColPropertiesSheet.h"
#include "ReportWindowClasses.h"
#include "TextHelpers.h"

// DiskWizardCommands.cpp.
void InstallDiskWizard();

namespace
{
// The report definition's copies and the data manager of its reports.
void InstallDefinitions()
{
    RegisterDefinitionCopier("CQuexilDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             { return new CQuexilDataDefinition(source); });
    RegisterComponentDefinitionClass<CQuexilDataDefinition>(DiskIds::kComponentType);
    RegisterComponentDataManagerClass<CQuexilDataManager>(DiskIds::kComponentType);
}

// The component root, its library folders, the collection folders and report folders.
void InstallFolders()
{
    CFolderMakers::Register(FolderRole::ComponentRoot, DiskIds::kComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderQuexil(args.parent, args.system); });
    CFolderMakers::Register(FolderRole::LibraryFolder, DiskIds::kComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return args.row ? new CFolderQuexilLib(args.parent, *args.row) : nullptr; });
    RegisterCollectionFolder(DiskIds::kComponentCode, [](const FolderMakeArgs& args)
                             { return new CFolderQuexilCol(args.parent, args.library, args.collection, args.system); });
    CFolderMakers::Register(FolderRole::MonitorCollection, DiskIds::kComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                if (!args.listRow)
                                    return nullptr;
                                const CCachedRowReader& field = *args.listRow;
                                auto* folder = new CFolderQuexilCol(args.parent, args.library,
                                                                    CapitalizeFirst(args.collection), args.system);
                                folder->LoadRunInfo([&field](const char* column) { return field(column); });
                                return folder;
                            });
    RegisterReportFolders<CFolderQuexilVantrelReport, CFolderQuexilUserReport>(DiskIds::kComponentCode);
    RegisterExplorerViewClasses(DiskIds::kComponentType, RUNTIME_CLASS(CQuexilTreeView),
                                RUNTIME_CLASS(CQuexilListView));
}
} // namespace

void InstallDisk()
{
    InstallDefinitions();
    InstallFolders();
    CQXColPropertiesSheet::Install();
    InstallDiskWizard();
}
