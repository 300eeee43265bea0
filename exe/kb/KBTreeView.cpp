#include "KBTreeView.h"

#include "ComponentTypes.h"
#include "FolderKB.h"
#include "FolderKBUsers.h"
#include "FolderKBView.h"
#include "KBFolderIds.h"

IMPLEMENT_DYNCREATE(CKBTreeView, CVantrelTreeView)

BEGIN_MESSAGE_MAP(CKBTreeView, CVantrelTreeView)
ON_COMMAND(KBFolderIds::kNewDocument, OnNewDocument)
ON_COMMAND_RANGE(KBFolderIds::kDocumentsTable, KBFolderIds::kFoldersTable, OnTable)
ON_COMMAND(KBFolderIds::kNewFolder, OnNewFolder)
ON_COMMAND(KBFolderIds::kEditFolder, OnEditFolder)
ON_COMMAND_RANGE(KBFolderIds::kNotImplementedFirst, KBFolderIds::kNotImplementedLast, OnNotImplemented)
ON_COMMAND(KBFolderIds::kWipeKnowledgeBase, OnWipeKnowledgeBase)
ON_COMMAND(KBFolderIds::kWipeFolders, OnWipeFolders)
ON_COMMAND(KBFolderIds::kImportFolders, OnImportFolders)
ON_COMMAND(KBFolderIds::kNewUser, OnNewUser)
ON_COMMAND(KBFolderIds::kNewFromFile, OnNewFromFile)
END_MESSAGE_MAP()

namespace
{
struct KnowledgeBaseTable
{
    UINT command;
    const char* table;
    const char* title;
    const char* orderBy;
};

constexpr KnowledgeBaseTable kTables[] = {
    {KBFolderIds::kDocumentsTable, "QAZKMKB1", "Knowledge base table", "MODIFIEDDATE DESC"},
    {KBFolderIds::kUsersTable, "QAZKMUSERS", "Knowledge base users table", "USERNAME"},
    {KBFolderIds::kFoldersTable, "QAZKMKBFLD", "Knowledge base folders table", "FOLDER"},
};
} // namespace

void CKBTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderKB(nullptr, CString()); },
                          GetComponentName(KBFolderIds::kComponentType));
}

CFolderKB* CKBTreeView::KnowledgeBaseRoot()
{
    return dynamic_cast<CFolderKB*>(GetRootFolder());
}

void CKBTreeView::OnNewDocument()
{
    if (auto* view = dynamic_cast<CFolderKBView*>(GetSelectedFolder()))
        view->CreateDoc();
    else if (CFolderKB* root = KnowledgeBaseRoot())
        root->CreateDoc();
}

void CKBTreeView::OnTable(UINT id)
{
    for (const KnowledgeBaseTable& table : kTables)
        if (table.command == id)
            OpenTableReport("QUSRSYS", table.table, table.title, table.orderBy);
}

void CKBTreeView::OnNewFolder()
{
    if (auto* root = dynamic_cast<CFolderKB*>(GetSelectedFolder()); root && root->CreateFolder())
        RefreshSelected();
}

void CKBTreeView::OnEditFolder()
{
    if (auto* view = dynamic_cast<CFolderKBView*>(GetSelectedFolder()); view && view->Edit())
        RefreshSelected();
}

void CKBTreeView::OnNotImplemented(UINT)
{
    if (CFolderKB* root = KnowledgeBaseRoot())
        root->ShowNotImplemented();
}

void CKBTreeView::OnWipeKnowledgeBase()
{
    if (CFolderKB* root = KnowledgeBaseRoot())
        root->WipeKnowledgeBase();
}

void CKBTreeView::OnWipeFolders()
{
    if (CFolderKB* root = KnowledgeBaseRoot())
        root->WipeFolders();
}

void CKBTreeView::OnNewFromFile()
{
    if (CFolderKB* root = KnowledgeBaseRoot())
        root->OpenFile();
}

void CKBTreeView::OnImportFolders()
{
    if (CFolderKB* root = KnowledgeBaseRoot())
        root->ImportFolders();
}

void CKBTreeView::OnNewUser()
{
    bool added = false;
    if (auto* users = dynamic_cast<CFolderKBUsers*>(GetSelectedFolder()))
        added = users->CreateUser();
    else if (CFolderKB* root = KnowledgeBaseRoot())
        added = root->CreateUser();
    if (added)
        RefreshSelected();
}
