#include "Search.h"

#include "GraphSearch.h"
#include "VantrelDATAPane.h"
#include "VantrelFindPane.h"
#include "VantrelGRAPHSPane.h"
#include "VantrelIndexesPane.h"
#include "VantrelLibFilterPane.h"

#include "AppWndLink.h"
#include "MainFrm.h"

void InstallSearch()
{
    RegisterLibFilterPaneClass();
    RegisterFindPaneClass();
    RegisterDataPaneClass();
    RegisterIndexesPaneClass();
    InstallGraphSearch();
    RegisterGraphsPaneClass();
    // A bookmark of any pane's context menu opens through the main window's filter pane.
    GetPaneBookmarkOpener() = [](const CString& link, const CString& title)
    {
        auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd());
        auto* filter = frame ? dynamic_cast<CVantrelLibFilterPane*>(frame->GetFilterPane()) : nullptr;
        if (filter && filter->GetSafeHwnd())
            filter->OpenBookmarkEntry(link, title);
    };
}
