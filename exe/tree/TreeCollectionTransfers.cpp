// Copy, move and transfer of the tree's selected collection through the dialogs their
// subsystems register; the queued work runs on the remote command worker.
#include "VantrelTreeView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "Folder.h"
#include "FolderColNav.h"
#include "FolderCollection.h"
#include "ModuleTexts.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "TreeCommandFamilies.h"
#include "TreeLinks.h"
#include "VantrelCopyCollectionDlg.h"
#include "VantrelTransferCollectionDlg.h"
#include "VantrelComponentDoc.h"
#include "VantrelPreferences.h"

namespace
{
CopyCollectionDialog g_copyCollectionDialog;
TransferCollectionDialog g_transferCollectionDialog;

INT_PTR RunCopyCollectionDialog(const CopyCollectionRequest& request, CopyCollectionChoice& choice)
{
    std::vector<CVantrelCopyCollectionDlg::Selected> selected;
    for (CFolder* folder : request.folders)
    {
        auto* collection = dynamic_cast<CFolderCollection*>(folder);
        selected.push_back({folder, collection ? collection->GetDocument().m_strComponentCode : CString(),
                            collection ? collection->m_strCollectionLib : CString()});
    }
    CFolder* first = request.folders.empty() ? nullptr : request.folders.front();
    CWnd* parent = request.parent ? request.parent : request.tree;
    CVantrelCopyCollectionDlg dialog(first ? first->GetSystem() : CString(), std::move(selected), request.images,
                                     parent, first ? first->GetConnectionType() : 0, request.move);
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    choice.library = dialog.m_strTargetLibrary;
    choice.collection = dialog.m_strNewName;
    choice.option = dialog.m_iMoveOption;
    choice.refresh = dialog.m_iRefresh;
    return IDOK;
}
} // namespace

void SetCopyCollectionDialog(CopyCollectionDialog dialog)
{
    g_copyCollectionDialog = std::move(dialog);
}

CopyCollectionDialog GetCopyCollectionDialog()
{
    if (g_copyCollectionDialog)
        return g_copyCollectionDialog;
    return &RunCopyCollectionDialog;
}

void RefreshCollectionCatalogOf(CFolder& folder)
{
    CFolderColNav navigator(nullptr, CString());
    navigator.m_strSystem = folder.GetSystem();
    navigator.RebuildCollectionCatalog(folder.GetDocument().m_strComponentCode, CString());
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
    CopyCollectionRequest request{collection->GetValue(0), {collection}, m_pImageList.get(), this,
                                  collection->m_strCollectionName, move};
    CopyCollectionChoice choice;
    if (dialog(request, choice) != IDOK)
        return;
    VANTREL_LOG(CString(move ? "Moving " : "Copying ") + collection->m_strCollectionLib + "/" +
                    collection->m_strCollectionName + " to " + choice.library,
                LOG_INFO, kFunction);
    collection->CopyCollection(choice.library, choice.collection, move, choice.option);
    if (choice.refresh == 1)
        RefreshCollectionCatalogOf(*collection);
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
