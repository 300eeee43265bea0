#include "ZYVListView.h"

#include "CoreMessages.h"
#include "FolderZYVCol.h"
#include "FolderZYVLib.h"
#include "FoldersResourceIds.h"
#include "NumberText.h"
#include "RemoteCommand.h"
#include "SysCollIds.h"
#include "SysCollResourceIds.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CZYVListView, CVantrelListView)

BEGIN_MESSAGE_MAP(CZYVListView, CVantrelListView)
ON_COMMAND(SysCollIds::ID_CREATE_DATABASE_FILES, OnCreateDatabaseFiles)
ON_COMMAND(ID_FOLDER_COPY_ONE_PER_LIBRARY, OnCopyOnePerLibrary)
ON_COMMAND(ID_ZYV_FIX_CCSIDS, OnFixCCSIDs)
ON_COMMAND(ID_ZYV_GRAPH_JOB_INTERVALS, OnGraphJobIntervals)
ON_COMMAND(ID_ZYV_SEARCH_COLLECTION, OnSearchCollection)
ON_COMMAND(ID_ZYV_LAUNCH_SIZING, OnLaunchSizing)
ON_COMMAND(ID_COLLECTION_SPLIT, OnSplitCollection)
END_MESSAGE_MAP()

namespace
{
CFolderZYVCol* ManagementCollection(CFolder* folder)
{
    auto* collection = dynamic_cast<CFolderZYVCol*>(folder);
    if (!collection)
        return nullptr;
    const int type = collection->GetFolderType();
    return type == CFolderZYVCol::kMgtCol || type == CFolderZYVCol::kActiveMgtCol ? collection : nullptr;
}
} // namespace

std::vector<CString> CZYVListView::SelectedObjectEntries()
{
    std::vector<CString> entries;
    for (CFolder* folder : GetSelectedFolders())
        if (CFolderZYVCol* collection = ManagementCollection(folder))
            entries.push_back(PadOrTruncate(collection->m_strCollectionLib, 10) +
                              PadOrTruncate(collection->m_strCollectionName, 10));
    return entries;
}

void CZYVListView::OnCreateDatabaseFiles()
{
    CFolderZYVCol* last = nullptr;
    for (CFolder* folder : GetSelectedFolders())
        if (CFolderZYVCol* collection = ManagementCollection(folder))
            last = collection;
    const std::vector<CString> entries = SelectedObjectEntries();
    if (!last || entries.empty())
        return;
    if (entries.size() >= 2)
    {
        const int answer = MsgBox(this,
               "This option will create the Collection Services database file collections for all selected *MGTCOL "
               "objects with the default settings.  The resulting data will reside in the same library and "
               "collection as the existing *MGTCOL object.  Continue?",
               MB_YESNO, "Create Collection Services Collections");
        if (answer != IDYES && answer != ID_MESSAGE_BAR_YES)
            return;
    }
    SetActiveViews();
    last->CreateCollection(entries, false);
}

void CZYVListView::OnCopyOnePerLibrary()
{
    auto* library = dynamic_cast<CFolderZYVLib*>(GetFolderAt(-1));
    if (!library || !library->CopyOnePerLibrary())
        return;
    // The folder has said why it copied nothing; the copies run on the remote worker.
    SetActiveViews();
    CRemoteCommand::StartThread();
}

void CZYVListView::OnFixCCSIDs()
{
    if (auto* library = dynamic_cast<CFolderZYVLib*>(GetFolderAt(-1)))
        library->FixCCSIDs();
}

void CZYVListView::OnGraphJobIntervals()
{
    const std::vector<CFolder*> selected = GetSelectedFolders();
    auto* collection = selected.size() == 1 ? dynamic_cast<CFolderZYVCol*>(selected.front()) : nullptr;
    if (!collection || collection->GetFolderType() == CFolderZYVCol::kMgtCol)
        return;
    SetActiveViews();
    collection->GraphJobIntervals();
}

void CZYVListView::OnSearchCollection()
{
    const std::vector<CFolder*> selected = GetSelectedFolders();
    std::vector<CString> collections;
    CFolderZYVCol* first = nullptr;
    for (CFolder* folder : selected)
        if (auto* collection = dynamic_cast<CFolderZYVCol*>(folder);
            collection && collection->GetFolderType() != CFolderZYVCol::kMgtCol)
        {
            first = first ? first : collection;
            collections.push_back(collection->m_strCollectionLib + "/" + collection->m_strCollectionName + "(" +
                                  collection->m_strVRM.Left(3) + ")");
        }
    if (!first)
        return;
    SetActiveViews();
    first->SearchCollections(CString(), &collections, CString());
}

void CZYVListView::OnLaunchSizing()
{
    const std::vector<CFolder*> selected = GetSelectedFolders();
    auto* collection = selected.size() == 1 ? dynamic_cast<CFolderZYVCol*>(selected.front()) : nullptr;
    if (!collection || collection->GetFolderType() == CFolderZYVCol::kMgtCol)
        return;
    SetActiveViews();
    collection->LaunchSizingService(CString(), CString());
}

void CZYVListView::OnSplitCollection()
{
    const std::vector<CFolder*> selected = GetSelectedFolders();
    auto* collection = selected.size() == 1 ? dynamic_cast<CFolderZYVCol*>(selected.front()) : nullptr;
    if (!collection || collection->GetFolderType() == CFolderZYVCol::kMgtCol)
        return;
    SetActiveViews();
    collection->SplitCollection();
    CRemoteCommand::StartThread();
}
