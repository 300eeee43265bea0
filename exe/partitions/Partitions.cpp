#include "Partitions.h"

#include "ComponentTypes.h"
#include "ExplorerViewClasses.h"
#include "FolderDQ.h"
#include "FolderDQDir.h"
#include "FolderDQFile.h"
#include "FolderDQIFSRoot.h"
#include "FolderDQRoot.h"
#include "FolderDQUserDefinedReport.h"
#include "FolderDQVantrelReport.h"
#include "FolderMakers.h"
#include "FolderNMONCol.h"
#include "FolderPellor.h"
#include "FolderZebrun.h"
#include "FolderTovk.h"
#include "FrestelConnectionIds.h"
#include "FrestelDataDefinition.h"
#include "LiveWorkLinks.h"
#include "MappingsBuilder.h"
#include "FTPTreeView.h"
#include "NMONSheet.h"
#include "NmonViews.h"
#include "PartitionDataIds.h"
#include "PartitionHelper.h"
#include "RemoteFileFolders.h"
#include "SSHExplorerViews.h"
#include "SheetFactories.h"
#include "TovkConfigLoader.h"
#include "TovkConnectionsListView.h"
#include "TovkConnectionsTreeView.h"
#include "TovkDataDefinition.h"
#include "TovkViews.h"
#include "VantrelDQListView.h"
#include "VantrelImportFrestelDataDlg.h"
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
    // The properties page's diagnostics name the workstation's Java runtime.
    LocalJavaVersionLink().Set([] { return CMappingsBuilder::GetLocalJavaVersion(); });
    // The report definition of console data.
    InstallTovkDefinitions();
    CVantrelImportFrestelDataDlg::Register();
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
    // The console window over a management console's folders.
    RegisterExplorerViewClasses(CTovkTreeView::kComponentType, RUNTIME_CLASS(CTovkTreeView),
                                RUNTIME_CLASS(CTovkListView));
    // An nmon collection's properties: the request's system, library, collection (object) and
    // first page; the analysis database type is the user's.
    RegisterTypedSheetFactory("CNMONSheet",
                              [](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  return new CNMONSheet(owner, request.m_strSystem, request.m_strLibrary,
                                                        request.m_strObject, request.m_nStartPage,
                                                        CVantrelPreferences::GetInt("AnalysisDBType", 0));
                              });
    // The report definition of imported partition data, copied by class name.
    InstallFrestelDefinitions();
    // The partition-data roots of code "ZR", chosen by component type.
    CFolderMakers::Register(FolderRole::ComponentRoot, PartitionDataIds::kComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                using namespace PartitionDataIds;
                                switch (args.componentType)
                                {
                                case kNmonComponentType:
                                    return new CFolderDQ(args.parent, args.system);
                                case kPellorComponentType:
                                    return new CFolderPellor(args.parent, args.system);
                                case kConnectionsComponentType:
                                    return new CFolderTovk(args.parent, args.system);
                                case kZebrunComponentType:
                                case kFrestelComponentType:
                                    return new CFolderDQRoot(args.parent, args.system, args.componentType);
                                default:
                                    return nullptr;
                                }
                            });
    // The SSH explorer's root (code "SH", which it shares with the session history).
    CFolderMakers::Register(FolderRole::ComponentRoot, GetComponentCode(CSSHTreeView::kComponentType),
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                if (args.componentType != CSSHTreeView::kComponentType)
                                    return nullptr;
                                return new CFolderZebrun(args.parent, GetComponentName(args.componentType));
                            });
    // The collections and report folders the analysis-output lists make by code "ZR".
    RegisterCollectionFolder("ZR", [](const FolderMakeArgs& args)
                             { return new CFolderNMONCol(args.parent, args.library, args.collection); });
    RegisterReportFolders<CFolderDQVantrelReport, CFolderDQUserDefinedReport>(PartitionDataIds::kComponentCode);
    // The loader of console configuration captures, for the queue's import entries.
    InstallTovkConfigLoader();
}
