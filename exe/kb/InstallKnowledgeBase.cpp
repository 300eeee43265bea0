#include "InstallKnowledgeBase.h"

#include "ExplorerViewClasses.h"
#include "KBCaches.h"
#include "KBFolderIds.h"
#include "KBListView.h"
#include "KBTreeView.h"
#include "KnowledgeBaseLink.h"
#include "VantrelRequestBrowseUserDlg.h"
#include "VantrelVKKBDocDlg.h"

void InstallKnowledgeBase()
{
    SetKnowledgeBaseListReaders(&CKBCaches::GetFolders, &CKBCaches::GetUsers);
    CVantrelRequestBrowseUserDlg::Install();
    CVantrelVKKBDocDlg::Install();
    RegisterExplorerViewClasses(KBFolderIds::kComponentType, RUNTIME_CLASS(CKBTreeView), RUNTIME_CLASS(CKBListView));
    SetKnowledgeBaseAvailable(true);
}
