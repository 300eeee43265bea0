// The explorer list's generic folder commands: explore, display, properties, member
// properties and delete. Delete asks through the confirmation dialog, deletes local folders
// at once and host objects through the queues, and keeps the collections cache in step.
#include "ExplorerListFamilies.h"

#include "ComponentTypes.h"
#include "DeleteObjectDlg.h"
#include "FolderBaseMember.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "FolderMonitor.h"
#include "FolderVantrelReport.h"
#include "HostNames.h"
#include "NumberText.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "StoredProcedureMgrLink.h"
#include "TreeLinks.h"
#include "VantrelListView.h"

#include <algorithm>
#include <set>

namespace
{
constexpr int kCacheNameWidth = 10;
constexpr const char* kDropTableRoutine = "QZKMDRPTBL";

CString CacheName(const CString& name)
{
    return PadOrTruncate(name, kCacheNameWidth);
}

CString TypeCode(CFolder& folder)
{
    const CString code = folder.GetDocument().m_strComponentCode;
    return code.IsEmpty() ? GetComponentCode(static_cast<int>(folder.GetDocument().m_iComponentType)) : code;
}

void OnFolderExplore(CVantrelListView& list, UINT)
{
    if (list.IsValid() && !list.RefuseWhenBusy("CVantrelListView::OnFolderExplore"))
        list.OpenSelectedFolder();
}

void OnFolderDisplay(CVantrelListView& list, UINT)
{
    if (!list.IsValid() || list.RefuseWhenBusy("CVantrelListView::OnFolderDisplay"))
        return;
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder)
        return;
    // Members and folders that hold a report open as a double click opens them.
    if (dynamic_cast<CFolderBaseMember*>(folder) || folder->OpensReport())
    {
        list.OpenMergedTables(0, -1);
        return;
    }
    folder->Display();
}

void OnFolderProperties(CVantrelListView& list, UINT)
{
    list.DisplaySelectedProperties();
}

void OnMemberProperties(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder)
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    auto* report = dynamic_cast<CFolderVantrelReport*>(folder);
    if (!report)
    {
        list.SetError("This function is not available for the selected folder type.", 0);
        return;
    }
    if (report->DisplayMemberProperties(&list))
        list.Invalidate();
}

// The collections cache key of a deleted folder; empty for one that has none.
CString CacheKeyOf(CFolder& folder)
{
    const CString code = TypeCode(folder);
    if (auto* collection = dynamic_cast<CFolderCollection*>(&folder))
        return code + CacheName(collection->m_strCollectionLib);
    // Library, then monitor: the order the cache update reads.
    if (auto* monitor = dynamic_cast<CFolderMonitor*>(&folder))
        return code + CacheName(monitor->m_strMonitorLibrary) + CacheName(monitor->m_strMonitorName);
    if (auto* library = dynamic_cast<CFolderLib*>(&folder))
        return code + CacheName(library->GetLibraryName());
    if (folder.GetLibrary().IsEmpty())
        return CString();
    const CString collection = folder.GetDocument().m_strCollectionFilter;
    return code + CacheName(folder.GetLibrary()) + (collection.IsEmpty() ? CString() : CacheName(collection));
}

void OnFolderDelete(CVantrelListView& list, UINT)
{
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    std::vector<CFolder*> folders;
    for (const int row : rows)
    {
        CFolder* folder = list.GetFolderAt(row);
        if (!folder || !folder->CanDelete())
            return;
        folders.push_back(folder);
    }
    if (folders.empty())
        return;
    std::vector<IFolderListItem*> items(folders.begin(), folders.end());
    CDeleteObjectDlg dialog(&items, nullptr, &list, folders.front()->GetSystem());
    if (dialog.DoModal() != IDOK)
        return;
    if (IsLocalComponent(list.GetComponentType()))
    {
        for (CFolder* folder : folders)
            folder->Delete();
        list.ViewRefresh();
        return;
    }
    const CString system = folders.front()->GetSystem();
    StoredProcedureMgrRequest request;
    request.owner = &list;
    request.ownerHandle = list.GetSafeHwnd();
    request.system = system;
    request.release = GetServerVRMBySystem(system);
    request.componentType = list.GetComponentType();
    std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    if (manager)
    {
        manager->SetBatchMode(FALSE, FALSE);
        manager->CreateRoutine(kDropTableRoutine);
    }
    std::set<CString> keys;
    for (CFolder* folder : folders)
    {
        // The key is read before the delete, which may end the folder's own record.
        const CString key = CacheKeyOf(*folder);
        folder->Delete();
        if (!key.IsEmpty())
            keys.insert(key);
    }
    // Every deleted kind's rows leave the cache, collections, monitors and libraries too; the
    // host caches the library's remaining collections again when it next lists them.
    if (manager)
        for (const CString& key : keys)
            manager->UpdateCollectionsCache(key, TRUE);
    // The dialog's refresh option rebuilds the host's collections database of the first folder.
    if (dialog.m_bCollections && dialog.m_bRefreshCCA && CFolder::IsValidFolder(folders.front()))
        RefreshCollectionCatalogOf(*folders.front());
    ListCommands::StartBothQueues(list);
    if (!CRemoteCommand::m_bRunning && !CRemoteDBCommand::m_bRunning)
        list.ViewRefresh();
}

const ListFamilyCommand kFolderRows[] = {
    {32863, 32863, "CVantrelListView::OnFolderExplore", OnFolderExplore, true},
    {37713, 37713, "CVantrelListView::OnFolderDelete", OnFolderDelete},
    {32968, 32968, "CVantrelListView::OnFolderDisplay", OnFolderDisplay, true},
    {32778, 32778, "CVantrelListView::OnFolderProperties", OnFolderProperties},
    {37178, 37178, "CVantrelListView::OnMemberProperties", OnMemberProperties},
};
} // namespace

void CVantrelListView::OnDeleteKey()
{
    constexpr UINT kFolderDelete = 37713;
    SendMessage(WM_COMMAND, kFolderDelete, 0);
}

std::span<const ListFamilyCommand> FolderCommands()
{
    return kFolderRows;
}
