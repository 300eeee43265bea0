#include "ExplorerViews.h"

#include "BookmarksListView.h"
#include "BookmarksManagerIds.h"
#include "BookmarksTreeView.h"
#include "ColumnSearchDlg.h"
#include "ExplorerRowOpener.h"
#include "ExplorerViewClasses.h"
#include "FolderSavedReports.h"
#include "SessionHistoryIds.h"
#include "SessionListView.h"
#include "SessionTreeView.h"
#include "ReportsListView.h"
#include "ReportsTreeView.h"
#include "VantrelMFCTabCtrl.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelListView.h"
#include "VantrelTreeView.h"
#include "VirtualListView.h"

namespace
{
// Every component type whose window shows a tree and a list.
constexpr int kLastComponentType = 24;
} // namespace

void InstallExplorerViews()
{
    // The main window's column-search command opens its dialog.
    CColumnSearchDlg::Install();
    // A double click on a table or graph row opens it in the data viewer the preferences choose.
    CVantrelListView::SetTableOpener([](CVantrelListView& list, int kind, int index)
                                     { CExplorerRowOpener(list).OpenMergedTables(kind, index); });
    // A click on an explorer window's tab: the frame and the main window follow its list.
    CVantrelMFCTabCtrl::ExplorerTabClicked().Set(
        [](CWnd* window)
        {
            if (auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(window))
                if (auto* list = dynamic_cast<CVantrelListView*>(frame->GetRightPane()))
                    list->SyncCurrentSystem();
        });
    // The bookmarks manager's own pair.
    RegisterExplorerViewClasses(BookmarksManagerIds::kComponentType, RUNTIME_CLASS(CBookmarksTreeView),
                                RUNTIME_CLASS(CBookmarksListView));
    // The session history's own pair.
    RegisterExplorerViewClasses(SessionHistoryIds::kComponentType, RUNTIME_CLASS(CSessionTreeView),
                                RUNTIME_CLASS(CSessionListView));
    // The saved reports' own pair.
    RegisterExplorerViewClasses(CFolderReports::kComponentType, RUNTIME_CLASS(CReportsTreeView),
                                RUNTIME_CLASS(CReportsListView));
    for (int type = 0; type <= kLastComponentType; ++type)
    {
        if (!IsExplorerComponentType(type))
            continue;
        const CExplorerViewClasses current = FindExplorerViewClasses(type);
        // A list of the type's own stays; the plain owner-data list the tree put there gives way.
        if (current.pListView && current.pListView != RUNTIME_CLASS(CVirtualListView))
            continue;
        RegisterExplorerViewClasses(type, current.pTreeView ? current.pTreeView : RUNTIME_CLASS(CVantrelTreeView),
                                    RUNTIME_CLASS(CVantrelListView));
    }
}
