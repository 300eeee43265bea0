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
ON_COMMAND(ID_FOLDER_COPY_ONE_PER_LIBRARY, OnCopyOnePerLibrary)
ON_COMMAND(ID_ZYV_GRAPH_JOB_INTERVALS, OnGraphJobIntervals)
ON_COMMAND(ID_ZYV_SEARCH_COLLECTION, OnSearchCollection)
ON_COMMAND(ID_ZYV_LAUNCH_SIZING, OnLaunchSizing)
ON_COMMAND(ID_COLLECTION_SPLIT, OnSplitCollection)
END_MESSAGE_MAP()

std::vector<CString> CZYVListView::SelectedObjectEntries()
{
    std::vector<CString> entries;
    for (CFolder* folder : GetSelectedFolders())
        if (auto* collection = dynamic_cast<CFolderZYVCol*>(folder); collection && collection->IsManagementCollection())
            entries.push_back(collection->GetManagementEntry());
    return entries;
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
