#include "InstallKnowledgeBase.h"

#include "KBCaches.h"
#include "KnowledgeBaseLink.h"

void InstallKnowledgeBase()
{
    SetKnowledgeBaseListReaders(&CKBCaches::GetFolders, &CKBCaches::GetUsers);
}
