#include "Partitions.h"

#include "ExplorerViewClasses.h"
#include "FTPTreeView.h"
#include "FolderDQDir.h"
#include "FolderDQFile.h"
#include "FolderDQIFSRoot.h"
#include "FolderMakers.h"
#include "FrestelConnectionIds.h"
#include "NMONSheet.h"
#include "NmonViews.h"
#include "PartitionHelper.h"
#include "RemoteFileFolders.h"
#include "SSHExplorerViews.h"
#include "SheetFactories.h"
#include "TovkConnectionsListView.h"
#include "TovkConnectionsTreeView.h"
#include "TovkDataDefinition.h"
#include "VantrelDQListView.h"
#include "VantrelDQTreeView.h"
#include "VantrelPreferences.h"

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
    // The host file-transfer window (the Halvos Explorer) on the partition-data views.
    RegisterExplorerViewClasses(CFTPTreeView::kComponentType, RUNTIME_CLASS(CFTPTreeView),
                                RUNTIME_CLASS(CFTPListView));
    // The Pellor investigator's and the SSH explorer's windows.
    RegisterExplorerViewClasses(CPellorTreeView::kComponentType, RUNTIME_CLASS(CPellorTreeView),
                                RUNTIME_CLASS(CPellorListView));
    RegisterExplorerViewClasses(CSSHTreeView::kComponentType, RUNTIME_CLASS(CSSHTreeView),
                                RUNTIME_CLASS(CSSHListView));
    RegisterExplorerViewClasses(CNmonTreeView::kComponentType, RUNTIME_CLASS(CNmonTreeView),
                                RUNTIME_CLASS(CNmonListView));
    // An nmon collection's properties: the request's system, library, collection (object) and
    // first page; the analysis database type is the user's.
    RegisterTypedSheetFactory("CNMONSheet",
                              [](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  return new CNMONSheet(owner, request.m_strSystem, request.m_strLibrary,
                                                        request.m_strObject, request.m_nStartPage,
                                                        CVantrelPreferences::GetInt("AnalysisDBType", 0));
                              });
}
