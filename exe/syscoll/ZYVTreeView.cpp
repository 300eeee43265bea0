#include "ZYVTreeView.h"

#include "FolderZYV.h"
#include "FolderZYVCol.h"
#include "FolderZYVLib.h"
#include "FoldersResourceIds.h"
#include "NumberText.h"
#include "RemoteCommand.h"
#include "SysCollIds.h"
#include "SysCollResourceIds.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CZYVTreeView, CVantrelTreeView)

BEGIN_MESSAGE_MAP(CZYVTreeView, CVantrelTreeView)
ON_COMMAND(SysCollIds::ID_CREATE_DATABASE_FILES, OnCreateDatabaseFiles)
ON_COMMAND(ID_ZYV_FIX_CCSIDS, OnFixCCSIDs)
ON_COMMAND(ID_ZYV_GRAPH_JOB_INTERVALS, OnGraphJobIntervals)
ON_COMMAND(ID_ZYV_SEARCH_COLLECTION, OnSearchCollection)
ON_COMMAND(ID_ZYV_LAUNCH_SIZING, OnLaunchSizing)
ON_COMMAND(ID_COLLECTION_SPLIT, OnSplitCollection)
END_MESSAGE_MAP()

void CZYVTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderZYV(nullptr, CString()); }, kRootText);
}

std::vector<CString> CZYVTreeView::SelectedObjectEntry()
{
    auto* folder = dynamic_cast<CFolderZYVCol*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem()));
    if (!folder)
        return {};
    return {PadOrTruncate(folder->m_strCollectionLib, 10) + PadOrTruncate(folder->m_strCollectionName, 10)};
}

void CZYVTreeView::OnCreateDatabaseFiles()
{
    const std::vector<CString> entry = SelectedObjectEntry();
    if (entry.empty())
        return;
    if (auto* folder = dynamic_cast<CFolderZYVCol*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem())))
        folder->CreateCollection(entry, false);
}

void CZYVTreeView::OnFixCCSIDs()
{
    if (auto* library = dynamic_cast<CFolderZYVLib*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem())))
        library->FixCCSIDs();
}

void CZYVTreeView::OnGraphJobIntervals()
{
    auto* collection = dynamic_cast<CFolderZYVCol*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem()));
    if (collection && collection->GetFolderType() != CFolderZYVCol::kMgtCol)
        collection->GraphJobIntervals();
}

void CZYVTreeView::OnSearchCollection()
{
    auto* collection = dynamic_cast<CFolderZYVCol*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem()));
    if (collection && collection->GetFolderType() != CFolderZYVCol::kMgtCol)
        collection->SearchCollection(CString(), 0, CString());
}

void CZYVTreeView::OnSplitCollection()
{
    auto* collection = dynamic_cast<CFolderZYVCol*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem()));
    if (!collection || collection->GetFolderType() == CFolderZYVCol::kMgtCol)
    {
        MsgBox(this, "Split only available for collections", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return;
    }
    RegisterActiveViews();
    collection->SplitCollection();
    CRemoteCommand::StartThread();
}

void CZYVTreeView::OnLaunchSizing()
{
    auto* collection = dynamic_cast<CFolderZYVCol*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem()));
    if (collection && collection->GetFolderType() != CFolderZYVCol::kMgtCol)
        collection->LaunchSizingService(CString(), CString());
}
