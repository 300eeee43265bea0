#include "Partitions.h"

#include "FolderDQIFSRoot.h"
#include "FolderMakers.h"
#include "PartitionHelper.h"

void InstallPartitions()
{
    SetZebrunHelperFactory(
        [](HWND owner, const CString& system, int componentType, BOOL partitionSettings)
        { return std::make_unique<CPartitionHelper>(owner, system, componentType, partitionSettings); });
    // The explorer's IFS folder at the remembered root directory.
    CFolderMakers::Register(FolderRole::FileSystemRoot, CString(),
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                auto* root = new CFolderDQIFSRoot(args.parent, CString(), CString(), args.system);
                                root->SetValue(0, "IFS");
                                root->SetValue(1, "Work with the integrated file system");
                                return root;
                            });
}
