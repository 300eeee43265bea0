// The tree's delete of the selected folder: asked in the confirmation dialog, a local
// folder goes at once and the tree shows the root afresh; a host folder queues its
// commands, keeps the collections cache in step and the tree follows the drained queues.
#include "VantrelTreeView.h"

#include "BusyGuard.h"
#include "ComponentTypes.h"
#include "DeleteObjectDlg.h"
#include "Folder.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "HostNames.h"
#include "NumberText.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "StoredProcedureMgrLink.h"
#include "TreeCommandFamilies.h"
#include "TreeLinks.h"

#include <memory>

namespace
{
constexpr int kCacheNameWidth = 10;
constexpr const char* kDropTableRoutine = "QZKMDRPTBL";

// The collections cache key of a deleted host folder: empty for collections and libraries,
// whose rows the catalogue keeps by itself, and for a folder without a library.
CString DeletedFolderCacheKey(CFolder& folder)
{
    if (dynamic_cast<CFolderCollection*>(&folder) || dynamic_cast<CFolderLib*>(&folder))
        return CString();
    CString key = folder.GetDocument().m_strComponentCode;
    if (key.IsEmpty())
        key = GetComponentCode(static_cast<int>(folder.GetDocument().m_iComponentType));
    if (!folder.GetLibrary().IsEmpty())
        key += PadOrTruncate(folder.GetLibrary(), kCacheNameWidth);
    if (!folder.GetCollection().IsEmpty())
        key += PadOrTruncate(folder.GetCollection(), kCacheNameWidth);
    return key;
}
} // namespace

void CVantrelTreeView::OnFolderDelete()
{
    if (!BeginCommand("CVantrelTreeView::OnFolderDelete"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return;
    if (!folder->CanDelete())
    {
        ShowMessage("Delete option not enabled for this folder", 0);
        return;
    }
    std::vector<IFolderListItem*> items{folder};
    const CString system = folder->GetSystem();
    auto dialog = std::make_unique<CDeleteObjectDlg>(&items, nullptr, this, system);
    if (dialog->DoModal() != IDOK || !CFolder::IsValidFolder(folder))
        return;
    if (IsLocalComponent(m_iComponentType))
    {
        folder->Delete();
        SelectItem(m_hRootItem);
        RefreshSelected();
        return;
    }
    std::unique_ptr<IStoredProcedureMgr> manager =
        TreeCommands::CreateProcedureMgr(*this, system, GetServerVRMBySystem(system), m_iComponentType);
    if (manager)
    {
        manager->SetBatchMode(FALSE, FALSE);
        manager->CreateRoutine(kDropTableRoutine);
    }
    // The key is read before the delete, which may end the folder's own record.
    const CString key = DeletedFolderCacheKey(*folder);
    folder->Delete();
    if (!CFolder::IsValidFolder(folder))
        return;
    if (HTREEITEM item = folder->GetTreeItem(); item && m_mapItemToFolder.count(item))
        SelectItem(item);
    if (manager && !key.IsEmpty())
        manager->UpdateCollectionsCache(key, TRUE);
    if (dialog->m_bCollections && dialog->m_bRefreshCCA)
        RefreshCollectionCatalogOf(*folder);
    RegisterActiveViews();
    CRemoteCommand::StartThread();
    CRemoteDBCommand::StartThread();
}
