#include "Partitions.h"

#include "ExplorerViewClasses.h"
#include "FolderDQDir.h"
#include "FolderDQFile.h"
#include "FolderDQIFSRoot.h"
#include "FolderMakers.h"
#include "FrestelConnectionIds.h"
#include "PartitionHelper.h"
#include "RemoteFileFolders.h"
#include "TovkConfigLoader.h"
#include "TovkConnectionsListView.h"
#include "TovkConnectionsTreeView.h"
#include "TovkDataDefinition.h"

void InstallPartitions()
{
    SetZebrunHelperFactory(
        [](HWND owner, const CString& system, int componentType, BOOL partitionSettings)
        { return std::make_unique<CPartitionHelper>(owner, system, componentType, partitionSettings); });
    // The Frestel connections window's own pair.
    RegisterExplorerViewClasses(FrestelIds::kComponentType, RUNTIME_CLASS(CTovkConnectionsTreeView),
                                RUNTIME_CLASS(CTovkConnectionsListView));
    // The explorer's IFS folder at the remembered root directory.
    CFolderMakers::Register(FolderRole::FileSystemRoot, CString(),
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                auto* root = new CFolderDQIFSRoot(args.parent, CString(), CString(), args.system);
                                root->SetValue(0, "IFS");
                                root->SetValue(1, "Work with the integrated file system");
                                return root;
                            });
    // The rows of an FTP listing: directory and file nodes reached through the lister.
    RemoteFileFolders::SetMaker(
        [](const RemoteFileFolders::MakeArgs& args) -> CFolder*
        {
            CFolderDQCore* node = nullptr;
            if (args.folderType == RemoteFileFolders::kFile)
                node = new CFolderDQFile(args.parent, args.folderType, args.name, args.lister);
            else
                node = new CFolderDQDir(args.parent, args.folderType, args.name, args.lister);
            node->SetLinkTarget(args.linkTarget);
            return node;
        });
    // The report definition of console data.
    InstallTovkDefinitions();
    // The loader of console configuration captures, for the queue's import entries.
    InstallTovkConfigLoader();
}
