// The tree's commands on a selected host object: a member added to a physical file, copies
// and moves through their dialogs, a graph over a file, a collection's new description; and
// the folder clipboard's copy.
#include "VantrelTreeView.h"

#include "BusyGuard.h"
#include "Folder.h"
#include "FolderClipboard.h"
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "VantrelCopyObjectsDlg.h"
#include "VantrelMoveObjectsDlg.h"

namespace
{
constexpr int kPhysicalFileType = 753;
constexpr int kLogicalFileType = 754;
} // namespace

void CVantrelTreeView::OnAddMember()
{
    if (!BeginCommand("CVantrelTreeView::OnAddMember"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (auto* object = dynamic_cast<IHostObjectFolder*>(GetSelectedFolder()); object && object->AddMember())
        RefreshSelected();
}

void CVantrelTreeView::OnChgCollectionDesc()
{
    if (!BeginCommand("CVantrelTreeView::OnChgCollectionDesc"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (auto* collection = dynamic_cast<CFolderCollection*>(GetSelectedFolder());
        collection && collection->ChangeDescription())
        RefreshSelected();
}

void CVantrelTreeView::RunObjectTargetDialog(BOOL move)
{
    CFolder* folder = GetSelectedFolder();
    if (!dynamic_cast<IHostObjectFolder*>(folder))
        return;
    std::vector<IFolderListItem*> objects{folder};
    std::unique_ptr<CVantrelCopyObjectsDlg> dialog;
    if (move)
        dialog = std::make_unique<CVantrelMoveObjectsDlg>(folder->GetSystem(), objects, m_pImageList.get(), this);
    else
        dialog = std::make_unique<CVantrelCopyObjectsDlg>(folder->GetSystem(), objects, m_pImageList.get(), this);
    if (dialog->DoModal() != IDOK)
        return;
    // The selection may have moved while the dialog ran.
    auto* object = dynamic_cast<IHostObjectFolder*>(GetSelectedFolder());
    if (!object)
        return;
    if (move)
        object->MoveObject(dialog->m_strTargetLibrary);
    else
        object->CopyObject(dialog->m_strTargetLibrary, dialog->m_strNewName);
    RegisterActiveViews();
    CRemoteCommand::StartThread();
    CRemoteDBCommand::StartThread();
}

void CVantrelTreeView::OnCopyObjects()
{
    if (!BeginCommand("CVantrelTreeView::OnCopyObjects"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    RunObjectTargetDialog(FALSE);
}

void CVantrelTreeView::OnMoveObjects()
{
    if (!BeginCommand("CVantrelTreeView::OnMoveObjects"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    RunObjectTargetDialog(TRUE);
}

void CVantrelTreeView::OnCreateGraph()
{
    if (!BeginCommand("CVantrelTreeView::OnCreateGraph"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    auto* object = dynamic_cast<IHostObjectFolder*>(folder);
    if (object && (folder->GetFolderType() == kPhysicalFileType || folder->GetFolderType() == kLogicalFileType))
        object->CreateGraph();
}

// A member's properties are the folder's, as a component's tree shows them too.
void CVantrelTreeView::OnMemberProperties()
{
    OnFolderProperties();
}

void CVantrelTreeView::OnFolderCopy()
{
    if (!BeginCommand("CVantrelTreeView::OnFolderCopy"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return;
    FolderClipboard& clipboard = GetFolderClipboard();
    clipboard.records.clear();
    clipboard.mode = FolderClipboard::kCopy;
    folder->CopyToFolderClipboard();
}
