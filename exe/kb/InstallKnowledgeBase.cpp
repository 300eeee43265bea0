#include "InstallKnowledgeBase.h"

#include "KBCaches.h"
#include "KnowledgeBaseLink.h"
#include "VantrelRequestBrowseUserDlg.h"
#include "VantrelVKKBDocDlg.h"

void InstallKnowledgeBase()
{
    SetKnowledgeBaseListReaders(&CKBCaches::GetFolders, &CKBCaches::GetUsers);
    CVantrelRequestBrowseUserDlg::Install();
    CVantrelVKKBDocDlg::Install();
    SetKnowledgeBaseAvailable(true);
}
