#pragma once
// The knowledge base's tree, rooted at the system's knowledge-base folder.
#include "VantrelTreeView.h"

class CFolderKB;

class CKBTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CKBTreeView)
public:
    void OnInitialUpdate() override;

protected:
    CFolderKB* KnowledgeBaseRoot();
    void OnNewDocument();
    void OnTable(UINT id);
    void OnNewFolder();
    void OnEditFolder();
    void OnNotImplemented(UINT id);
    void OnWipeKnowledgeBase();
    void OnWipeFolders();
    void OnImportFolders();
    void OnNewFromFile();
    void OnNewUser();
    DECLARE_MESSAGE_MAP()
};
