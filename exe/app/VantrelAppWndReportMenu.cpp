// The report context menu that every place offering reports builds through the main
// window, and the two commands that open or focus data-viewer frames.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CMenu.h"
#include "Globals.h"
#include "ReportMenuIds.h"
#include "VantrelApp.h"
#include "VantrelDataViewerFrm.h"

#include <memory>

namespace
{
struct ReportMenuViewer
{
    CString m_strTitle;
    int m_iNumber = 0;
};

bool ReportMenuShuttingDown()
{
    return g_bAppShuttingDown || g_bMainWndClosing;
}

// The live frames of the data-viewer list in key order; dead entries are skipped.
std::vector<CMainFrame*> ReportMenuLiveFrames()
{
    std::vector<CMainFrame*> frames;
    auto* app = dynamic_cast<CVantrelApp*>(AfxGetApp());
    if (!app)
        return frames;
    for (const auto& [handle, frame] : app->GetDataViewers())
        if (frame && IsWindow(handle))
            frames.push_back(frame);
    return frames;
}

std::vector<ReportMenuViewer> ReportMenuViewers()
{
    std::vector<ReportMenuViewer> viewers;
    for (CMainFrame* frame : ReportMenuLiveFrames())
    {
        ReportMenuViewer viewer;
        frame->GetWindowText(viewer.m_strTitle);
        if (auto* dataViewer = dynamic_cast<CVantrelDataViewerFrm*>(frame))
            viewer.m_iNumber = dataViewer->GetNumber();
        viewers.push_back(viewer);
    }
    return viewers;
}

bool ReportMenuListEmpty()
{
    auto* app = dynamic_cast<CVantrelApp*>(AfxGetApp());
    return !app || app->GetDataViewers().empty();
}
} // namespace

CMenu* CVantrelAppWnd::BuildReportContextMenu(CMenu& menu, UINT plainMenuId, UINT viewersMenuId, BOOL graphs,
                                              CWnd* /*owner*/, BOOL tablesOff, BOOL graphEntriesOff, BOOL singleOpen,
                                              BOOL plain, BOOL deleteAllowed)
{
    if (ReportMenuShuttingDown())
        return nullptr;
    const bool noViewers = ReportMenuListEmpty();
    if (!menu.LoadMenu(noViewers ? plainMenuId : viewersMenuId))
        return nullptr;
    CMenu* submenu = menu.GetSubMenu(0);
    if (!submenu)
        return nullptr;

    if (noViewers || plain)
    {
        if (!graphs || plain)
        {
            submenu->DeleteMenu(ID_REPORT_OPEN_GRAPHS_NEW, MF_BYCOMMAND);
            submenu->DeleteMenu(ID_REPORT_OPEN_BOTH_NEW, MF_BYCOMMAND);
        }
        if (plain)
            submenu->DeleteMenu(ID_REPORT_OPEN_TABLES_NEW, MF_BYCOMMAND);
        if (!deleteAllowed)
            submenu->DeleteMenu(ID_REPORT_DELETE, MF_BYCOMMAND);
        return submenu;
    }

    const bool tables = !tablesOff;
    const bool graphEntries = graphs && !graphEntriesOff;
    const bool both = graphEntries && tables;
    struct Action
    {
        bool wanted;
        UINT newId;
        UINT viewerBase;
        std::unique_ptr<CMenu> popup;
    };
    Action open{tables, ID_REPORT_OPEN_TABLES_NEW, ID_REPORT_OPEN_TABLES_VIEWER, nullptr};
    Action merged{tables, ID_REPORT_OPEN_MERGED_NEW, ID_REPORT_OPEN_MERGED_VIEWER, nullptr};
    Action graph{graphEntries, ID_REPORT_OPEN_GRAPHS_NEW, ID_REPORT_OPEN_GRAPHS_VIEWER, nullptr};
    Action openBoth{both, ID_REPORT_OPEN_BOTH_NEW, ID_REPORT_OPEN_BOTH_VIEWER, nullptr};
    Action edit{true, ID_REPORT_EDIT_NEW, ID_REPORT_EDIT_VIEWER, nullptr};
    const std::vector<ReportMenuViewer> viewers = ReportMenuViewers();
    for (Action* action : {&open, &merged, &graph, &openBoth, &edit})
    {
        action->popup = std::make_unique<CMenu>();
        action->popup->CreatePopupMenu();
        if (!action->wanted)
            continue;
        action->popup->AppendMenu(MF_STRING, action->newId, "Into New Data Viewer");
        for (const ReportMenuViewer& viewer : viewers)
            action->popup->AppendMenu(MF_STRING, action->viewerBase + static_cast<UINT>(viewer.m_iNumber),
                                      ("Into '" + viewer.m_strTitle + "'").GetString());
    }

    // Each goes to the top, so the finished menu reads in the reverse order.
    const auto insert = [submenu](Action& action, const char* label)
    { submenu->InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(action.popup.get()), label); };
    if (tables)
    {
        insert(open, singleOpen ? "Open" : "Open Table(s)");
        if (plainMenuId == IDR_REPORT_MENU)
            insert(merged, "Open Merged Table");
    }
    if (graphEntries)
    {
        insert(graph, "Open Graph(s)");
        if (tables)
            insert(openBoth, "Open Table(s) And Graph(s)");
    }
    insert(edit, "Edit");

    if (deleteAllowed)
        for (int position = 0; position < submenu->GetMenuItemCount(); ++position)
            if (submenu->GetMenuItemID(position) == 0)
            {
                submenu->InsertMenu(static_cast<UINT>(position), MF_BYPOSITION | MF_STRING, ID_REPORT_DELETE,
                                    "Delete...");
                break;
            }
    return submenu;
}

void CVantrelAppWnd::OnOpenDataViewer()
{
    if (RefuseCommandWhenBusy("CVantrelAppWnd::OnOpenDataViewer"))
        return;
    CBusyGuard<CVantrelAppWnd> busy(this, FALSE);
    // The library is the system's name, as the command always gave it.
    if (!CreateNewDataViewer(m_strSystem, CString(), m_strSystem, CString(), 11, 1))
        ShowMessageBox(GetSafeHwnd(),
                       "An unexpected application error occurred while attempting to open a Data Viewer.", MB_OK,
                       "KVD Vantrel for Halvos", 0, 0, FALSE);
}

void CVantrelAppWnd::OnLaunchDataViewer(UINT id)
{
    if (RefuseCommandWhenBusy("CVantrelAppWnd::OnLaunchDataViewer"))
        return;
    CBusyGuard<CVantrelAppWnd> busy(this, FALSE);
    if (ReportMenuShuttingDown() || id != ID_LAUNCH_DATA_VIEWER_FIRST)
        return;
    const std::vector<CMainFrame*> frames = ReportMenuLiveFrames();
    if (!frames.empty())
        frames.front()->SetFocus();
}
