#include "InstallKnowledgeBase.h"

#include "KBCaches.h"
#include "KnowledgeBaseLink.h"
#include "VantrelRequestBrowseUserDlg.h"

void InstallKnowledgeBase()
{
    SetKnowledgeBaseListReaders(&CKBCaches::GetFolders, &CKBCaches::GetUsers);
    CVantrelRequestBrowseUserDlg::Install();
}
