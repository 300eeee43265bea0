// The product's collection caches from the explorer list: the two QUSRSYS cache tables
// shown as reports, their locks, their rows cleared per collection type and library, the
// collections database rebuilt or refreshed, the cached status of collections recomputed;
// beside them the workbench's own caches and the host's advised indexes.
#include "ExplorerListFamilies.h"

#include "AdvisedIndexClearing.h"
#include "AppWndLink.h"
#include "ExplorerTableReports.h"
#include "FolderColNav.h"
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "MainFrm.h"
#include "RemoteDBCommand.h"
#include "TreeCommandFamilies.h"
#include "TreeLinks.h"
#include "VantrelListView.h"
#include "VantrelTreeView.h"
#include "WindowRouting.h"

namespace
{
constexpr int kServerCacheRelease = 720;

struct CacheTableView
{
    UINT id;
    const char* file;
    const char* title;
    const char* order;
};
// COLTYPE first: the rows of one collection type stand together.
const CacheTableView kCacheTableViews[] = {
    {37365, "QAZKMCOLS", "Vantrel collections cache", "COLTYPE, LIBNAME, COLNAME"},
    {37267, "QAZKMCOLS", "Vantrel collections database", "COLTYPE, LIBNAME, COLNAME"},
    {37364, "QAZKMLIBS", "Vantrel libraries cache", "COLTYPE, LIBNAME"},
};

void OnViewCacheTable(CVantrelListView& list, UINT id)
{
    for (const CacheTableView& view : kCacheTableViews)
        if (view.id == id)
            CExplorerTableReports(list).OpenTableReport("QUSRSYS", view.file, view.title, view.order);
}

void OnCheckCollections(CVantrelListView& list, UINT)
{
    if (GetAppWnd() && list.GetFolderAt(-1))
        ListCommands::OpenObjectLocks(list, "QUSRSYS", "QAZKMCOLS", "*FILE");
}

void BuildCollectionsDB(CVantrelListView& list, UINT id)
{
    constexpr UINT kRebuild = 33180;
    if (auto* browse = dynamic_cast<CFolderColNav*>(list.GetFolderAt(-1)))
        browse->BuildCollectionsDatabase(id == kRebuild ? TRUE : FALSE, CString());
}

void OnClearServerCache(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder || TreeCommands::ReleaseNumber(folder->GetServerVRM()) < kServerCacheRelease)
    {
        ListCommands::Inform(list, "This option only applies to systems running Halvos 7.2 or higher");
        return;
    }
    CString completion;
    for (const CString& statement : CVantrelTreeView::BuildServerCacheDeletes(*folder, FALSE, completion))
        CRemoteDBCommand::AddCommand(list.GetListSystemName(), statement, completion,
                                     CRemoteDBCommand::kQueueConnection, FALSE);
    list.SetActiveViews();
    CRemoteDBCommand::StartThread();
}

// The host's collection catalogue of the first selected row's kind. The catalogue program
// takes an owner, not a library: a library row refreshes the catalogue of every owner too.
void OnRefreshCCA(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder)
        return;
    list.SetActiveViews();
    RefreshCollectionCatalogOf(*folder);
}

// Each collection queues the recompute of its cached flags; a row that is not a
// collection ends the walk with what was queued left waiting for the worker's next start.
void OnRefreshCollectionStatus(CVantrelListView& list, UINT)
{
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    for (const int row : rows)
    {
        auto* collection = dynamic_cast<CFolderCollection*>(list.GetFolderAt(row));
        if (!collection)
            return;
        collection->RefreshStatusFlags(1);
    }
    list.SetActiveViews();
    CRemoteDBCommand::StartThread();
}

void OnClearCache(CVantrelListView& list, UINT)
{
    if (auto* frame = dynamic_cast<CMainFrame*>(list.GetListMainFrame()))
        frame->ClearGUICache();
}

void OnClearColumnCache(CVantrelListView& list, UINT)
{
    if (auto* frame = dynamic_cast<CMainFrame*>(list.GetListMainFrame()))
        frame->RestoreFieldSelections();
}

void OnClearIndexAdvisor(CVantrelListView& list, UINT)
{
    if (auto* advisor = dynamic_cast<IIndexAdvisorFolder*>(list.GetFolderAt(-1)))
        ClearAllAdvisedIndexesAsked(&list, *advisor);
}

void OnClearIndexAdvisorLib(CVantrelListView& list, UINT)
{
    if (auto* advisor = dynamic_cast<IIndexAdvisorFolder*>(list.GetFolderAt(-1)))
        ClearLibraryAdvisedIndexesAsked(&list, *advisor, "CVantrelListView::OnClearIndexAdvisorLib");
}

// The table views check the list's state themselves.
const ListFamilyCommand kCacheRows[] = {
    {37365, 37365, "CVantrelListView::OnViewCollectionsCache", OnViewCacheTable, true},
    {37267, 37267, "CVantrelListView::OnViewCollectionsDatabase", OnViewCacheTable, true},
    {37364, 37364, "CVantrelListView::OnViewLibrariesCache", OnViewCacheTable, true},
    {37067, 37067, "CVantrelListView::OnCheckCollections", OnCheckCollections},
    {33180, 33180, "CVantrelListView::BuildCollectionsDB", BuildCollectionsDB},
    {33386, 33386, "CVantrelListView::BuildCollectionsDB", BuildCollectionsDB},
    {37366, 37366, "CVantrelListView::OnClearServerCache", OnClearServerCache},
    {37672, 37672, "CVantrelListView::OnRefreshCCA", OnRefreshCCA},
    {37377, 37377, "CVantrelListView::OnRefreshCollectionStatus", OnRefreshCollectionStatus},
    {33225, 33225, "CVantrelListView::OnClearCache", OnClearCache},
    {37228, 37228, "CVantrelListView::OnClearColumnCache", OnClearColumnCache},
    {37349, 37349, "CVantrelListView::OnClearIndexAdvisor", OnClearIndexAdvisor},
    {37350, 37350, "CVantrelListView::OnClearIndexAdvisorLib", OnClearIndexAdvisorLib},
};
} // namespace

std::span<const ListFamilyCommand> CollectionCacheCommands()
{
    return kCacheRows;
}
