#include "KBListView.h"

#include "AppLog.h"
#include "FolderKB.h"
#include "FolderKBDoc.h"
#include "FolderKBUser.h"
#include "FolderKBUsers.h"
#include "FolderKBView.h"
#include "KBFolderIds.h"
#include "RemoteDBCommand.h"
#include "VantrelTreeView.h"
#include "VantrelKBEditFolderDlg.h"

#include <QtCore/QThread>

IMPLEMENT_DYNCREATE(CKBListView, CVantrelListView)

BEGIN_MESSAGE_MAP(CKBListView, CVantrelListView)
ON_COMMAND(KBFolderIds::kNewDocument, OnNewDocument)
ON_COMMAND(KBFolderIds::kCopy, OnCopy)
ON_COMMAND(KBFolderIds::kMove, OnMove)
ON_COMMAND(KBFolderIds::kNewFolder, OnNewFolder)
ON_COMMAND(KBFolderIds::kEditFolder, OnEditFolder)
ON_COMMAND(KBFolderIds::kNewUser, OnNewUser)
END_MESSAGE_MAP()

bool CKBListView::IsReadyForCommand() const
{
    return !IsListBusy() && !IsFilling();
}

void CKBListView::OnNewDocument()
{
    if (!IsReadyForCommand())
        return;
    CFolder* folder = GetFolderAt(-1);
    if (auto* view = dynamic_cast<CFolderKBView*>(folder))
        view->CreateDoc();
    else if (auto* root = dynamic_cast<CFolderKB*>(folder))
        root->CreateDoc();
}

void CKBListView::OnCopy()
{
    if (!IsReadyForCommand())
        return;
    for (CFolder* folder : GetSelectedFolders())
    {
        if (auto* document = dynamic_cast<CFolderKBDoc*>(folder))
        {
            document->Duplicate();
            // Time-based ids of the next copy differ.
            QThread::msleep(1);
        }
        else if (auto* user = dynamic_cast<CFolderKBUser*>(folder))
            user->Duplicate();
    }
    // One refresh after all copies.
    RefreshFromTree();
}

void CKBListView::OnMove()
{
    if (!IsReadyForCommand())
        return;
    const std::vector<CFolder*> selected = GetSelectedFolders();
    if (selected.empty())
        return;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CKBListView::OnMove");
    CVantrelKBEditFolderDlg dialog(m_strSystemName, this);
    if (dialog.DoModal() != IDOK || dialog.m_strFolder.IsEmpty())
        return;
    for (CFolder* folder : selected)
        if (auto* document = dynamic_cast<CFolderKBDoc*>(folder))
            document->MoveToFolder(dialog.m_strFolder);
    CRemoteDBCommand::StartThread();
}

void CKBListView::RefreshFromTree()
{
    if (CVantrelTreeView* tree = GetTreeView())
        tree->RefreshSelected();
}

void CKBListView::OnNewFolder()
{
    if (!IsReadyForCommand())
        return;
    if (auto* root = dynamic_cast<CFolderKB*>(GetFolderAt(-1)); root && root->CreateFolder())
        RefreshFromTree();
}

void CKBListView::OnEditFolder()
{
    if (!IsReadyForCommand())
        return;
    if (auto* view = dynamic_cast<CFolderKBView*>(GetFolderAt(-1)); view && view->Edit())
        RefreshFromTree();
}

void CKBListView::OnNewUser()
{
    if (!IsReadyForCommand())
        return;
    CFolder* folder = GetFolderAt(-1);
    if (auto* users = dynamic_cast<CFolderKBUsers*>(folder))
        users->CreateUser();
    else if (auto* root = dynamic_cast<CFolderKB*>(folder))
        root->CreateUser();
}
