#include "InstallKnowledgeBase.h"

#include "ExplorerViewClasses.h"
#include "FolderKB.h"
#include "FolderMakers.h"
#include "FolderRequests.h"
#include "KBCaches.h"
#include "KBFolderIds.h"
#include "KBListView.h"
#include "KBTreeView.h"
#include "KnowledgeBaseLink.h"
#include "RequestsIds.h"
#include "RequestsListView.h"
#include "RequestsTreeView.h"
#include "VantrelRequestBrowseUserDlg.h"
#include "VantrelVKKBDocDlg.h"

void InstallKnowledgeBase()
{
    SetKnowledgeBaseListReaders(&CKBCaches::GetFolders, &CKBCaches::GetUsers);
    CVantrelRequestBrowseUserDlg::Install();
    CVantrelVKKBDocDlg::Install();
    RegisterExplorerViewClasses(KBFolderIds::kComponentType, RUNTIME_CLASS(CKBTreeView), RUNTIME_CLASS(CKBListView));
    // The components dialog offers a component whose root is registered.
    CFolderMakers::Register(FolderRole::ComponentRoot, KBFolderIds::kComponentCode,
                            [](const FolderMakeArgs& args) { return new CFolderKB(args.parent, CString()); });
    CFolderMakers::Register(FolderRole::ComponentRoot, RequestsIds::kComponentCode,
                            [](const FolderMakeArgs& args) { return new CFolderRequests(args.parent, CString()); });
    RegisterExplorerViewClasses(RequestsIds::kComponentType, RUNTIME_CLASS(CRequestsTreeView),
                                RUNTIME_CLASS(CRequestsListView));
    SetKnowledgeBaseAvailable(true);
}
