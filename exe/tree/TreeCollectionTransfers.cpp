// Copy, move and transfer of the tree's selected collection through the dialogs their
// subsystems register; the queued work runs on the remote command worker.
#include "VantrelTreeView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "Folder.h"
#include "FolderCollection.h"
#include "ModuleTexts.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "TreeCommandFamilies.h"
#include "TreeLinks.h"
#include "VantrelTransferCollectionDlg.h"
#include "VantrelComponentDoc.h"
#include "VantrelPreferences.h"

namespace
{
CopyCollectionDialog g_copyCollectionDialog;
TransferCollectionDialog g_transferCollectionDialog;
} // namespace

void SetCopyCollectionDialog(CopyCollectionDialog dialog)
{
    g_copyCollectionDialog = std::move(dialog);
}

CopyCollectionDialog GetCopyCollectionDialog()
{
    return g_copyCollectionDialog;
}

void SetTransferCollectionDialog(TransferCollectionDialog dialog)
{
    g_transferCollectionDialog = std::move(dialog);
}

TransferCollectionDialog GetTransferCollectionDialog()
{
    if (g_transferCollectionDialog)
        return g_transferCollectionDialog;
    return &CVantrelTransferCollectionDlg::Run;
}

void CVantrelTreeView::CopyMoveHelper(BOOL move)
{
    static const char* const kFunction = "CVantrelTreeView::CopyMoveHelper";
    if (!BeginCommand(kFunction))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    auto* collection = dynamic_cast<CFolderCollection*>(GetSelectedFolder());
    if (!collection)
        return;
    const CopyCollectionDialog dialog = GetCopyCollectionDialog();
    if (!dialog)
    {
        ShowMessage("This function not yet implemented.", 0);
        return;
    }
    CopyCollectionRequest request{collection->GetValue(0), {collection}, m_pImageList.get(), this,
                                  collection->m_strCollectionName, move};
    CopyCollectionChoice choice;
    if (dialog(request, choice) != IDOK)
        return;
    VANTREL_LOG(CString(move ? "Moving " : "Copying ") + collection->m_strCollectionLib + "/" +
                    collection->m_strCollectionName + " to " + choice.library,
                LOG_INFO, kFunction);
    collection->CopyCollection(choice.library, choice.collection, move, choice.option);
    RegisterActiveViews();
    CRemoteCommand::StartThread();
    CRemoteDBCommand::StartThread();
}

void CVantrelTreeView::TransferData(int kind)
{
    static const char* const kFunction = "CVantrelTreeView::TransferData";
    if (!BeginCommand(kFunction))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return;
    m_strSystemName = folder->GetSystemName().IsEmpty() ? m_strSystemName : folder->GetSystemName();
    const BOOL partition = folder->GetDocument().m_strSystemType == kPellorSystemType;
    if (CVantrelPreferences::GetConnectionFTPMethod(m_strSystemName, partition) == 4)
    {
        if (CVantrelAppWndLink* app = AppWnd())
            app->ShowMessageBox(GetSafeHwnd(),
                                "FTP use has been disabled to this system within Vantrel.  Edit the connection and "
                                "set the Transfer Method to another in order to use this feature.",
                                MB_ICONINFORMATION, "FTP use disabled to " + m_strSystemName, 0, 0, FALSE);
        return;
    }
    RunTransferDialog(*folder, 1, kind);
}

void CVantrelTreeView::RunTransferDialog(CFolder& folder, int mode, int kind)
{
    const std::vector<CFolder*> folders{&folder};
    if (GetTransferCollectionDialog()(m_strSystemName, folders, m_pImageList.get(), this,
                                      static_cast<int>(folder.GetDocument().m_iComponentType), mode, kind) != IDOK)
        return;
    RegisterActiveViews();
    CRemoteCommand::StartThread();
}

void CVantrelTreeView::OnSaveCollection()
{
    if (!BeginCommand("CVantrelTreeView::OnSaveCollection"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return;
    m_strSystemName = folder->GetSystemName().IsEmpty() ? m_strSystemName : folder->GetSystemName();
    RunTransferDialog(*folder, 0, -1);
}

void CVantrelTreeView::OnFTPCollection()
{
    if (!BeginCommand("CVantrelTreeView::OnFTPCollection"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return;
    m_strSystemName = folder->GetSystemName().IsEmpty() ? m_strSystemName : folder->GetSystemName();
    RunTransferDialog(*folder, 1, -1);
}

namespace
{
constexpr UINT kFTPCollection = 33040;
constexpr UINT kSaveCollection = 33314;
const TreeFamilyCommand kTransferCommands[] = {
    {kFTPCollection, kFTPCollection, [](CVantrelTreeView& tree, UINT) { tree.OnFTPCollection(); }},
    {kSaveCollection, kSaveCollection, [](CVantrelTreeView& tree, UINT) { tree.OnSaveCollection(); }},
};
} // namespace

std::span<const TreeFamilyCommand> TransferCommands()
{
    return kTransferCommands;
}
