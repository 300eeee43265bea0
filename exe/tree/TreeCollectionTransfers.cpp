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
#include "TreeLinks.h"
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
    return g_transferCollectionDialog;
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
    const std::vector<CFolder*> folders{folder};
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
    const TransferCollectionDialog dialog = GetTransferCollectionDialog();
    if (!dialog)
    {
        ShowMessage("This function not yet implemented.", 0);
        return;
    }
    if (dialog(m_strSystemName, folders, m_pImageList.get(), this, static_cast<int>(folder->GetDocument().m_iComponentType),
               1, kind) != IDOK)
        return;
    RegisterActiveViews();
    CRemoteCommand::StartThread();
}
