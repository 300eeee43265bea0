#include "ExplorerPaneRules.h"

#include "AppLog.h"
#include "DataManagerLink.h"
#include "ExplorerTreePane.h"
#include "VirtualListView.h"

#include "CFrameWnd.h"
#include "CView.h"

namespace
{
CString ExplorerSystemKey(CString system)
{
    system.Trim();
    system.MakeUpper();
    return system;
}
} // namespace

BOOL ExplorerListHoldsClose(CWnd* listPane, const char* function)
{
    auto* list = dynamic_cast<CVirtualListView*>(listPane);
    if (!list || !IsWindow(list->GetSafeHwnd()))
        return FALSE;
    if (list->IsCanceled() || list->IsCanceling())
    {
        VANTREL_LOG(CString(function) + "() - abort, cancel already in progress", LOG_WARN, function);
        return TRUE;
    }
    if (list->CancelQuery())
        return TRUE;
    // The busy guards' mark or a manager still at work (one whose cancel the list cannot
    // start itself); not the list's loading, which the last step answers.
    IDataManagerLink* manager = list->GetDataManager();
    if (list->CVantrelView::IsBusy() || (manager && (manager->IsRunning() || manager->IsCanceling())))
        return TRUE;
    if (list->IsLoading())
    {
        list->SetLoading(TRUE, TRUE);
        return TRUE;
    }
    return FALSE;
}

void ReconnectExplorerList(CWnd* listPane, const CString& system)
{
    auto* list = dynamic_cast<CVirtualListView*>(listPane);
    if (!list)
        return;
    IDataManagerLink* manager = list->GetDataManager();
    if (manager && ExplorerSystemKey(manager->GetSystemName()) == ExplorerSystemKey(system))
        manager->Reset();
    list->Invalidate();
}

void SetExplorerListHeadingType(CWnd* listPane, int kind)
{
    if (auto* list = dynamic_cast<CVirtualListView*>(listPane))
        list->m_nHeadingType = kind;
}

void ReloadExplorerTips(CWnd* treePane, CWnd* listPane)
{
    if (auto* tree = dynamic_cast<IExplorerTreePane*>(treePane))
        tree->LoadTipPreferences();
    if (auto* list = dynamic_cast<CVirtualListView*>(listPane))
        list->LoadTipPreferences();
}

void PrepareExplorerFirstUpdate(CFrameWnd& frame, CWnd* treePane, CWnd* listPane)
{
    auto* tree = dynamic_cast<CView*>(treePane);
    auto* list = dynamic_cast<CView*>(listPane);
    if (CView* active = tree ? tree : list)
        frame.SetActiveView(active, FALSE);
    if (tree && list)
        list->OnInitialUpdate();
}
