// The main window's menu commands: the View menu's status windows opened and closed, its
// search panes shown, the work-with shortcuts onto the server code's libraries and
// objects (their table too), and the deletion of the current user's spooled files.
#include "VantrelAppWnd.h"

#include "AppCommandIds.h"
#include "AppLog.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "CMDIChildWnd.h"
#include "ConfirmPrompt.h"
#include "RemoteCommand.h"
#include "SystemPaneCommandIds.h"
#include "TableCommands.h"
#include "VantrelMDIChildWndEx.h"
#include "WorkWithShortcuts.h"

namespace
{
struct ViewCommandsToggle
{
    UINT m_nCommand;
    const char* m_pszHandler;
    RememberedWindow CVantrelAppWnd::*m_pFrame;
    bool m_bConnectionList; // shown after its creation; its view clears the pair
    bool m_bClearAfterClose;
};
} // namespace

void CVantrelAppWnd::OnViewToggle(UINT command)
{
    static const ViewCommandsToggle kToggles[] = {
        {ID_VIEW_CONNECTIONS, "CVantrelAppWnd::OnViewConnections", &CVantrelAppWnd::m_HalvosConnectionsFrame, true,
         false},
        {ID_VIEW_FRESTEL_CONNECTIONS, "CVantrelAppWnd::OnViewFrestelConnections",
         &CVantrelAppWnd::m_FrestelConnectionsFrame, true, false},
        {ID_VIEW_CONN_STATUS, "CVantrelAppWnd::OnViewConnStatus", &CVantrelAppWnd::m_ConnStatusFrame, false, true},
        {ID_VIEW_DB_COMMANDS, "CVantrelAppWnd::OnViewDBCommandView", &CVantrelAppWnd::m_DBCommandFrame, false, true},
        {ID_VIEW_REMOTE_CMD_STATUS, "CVantrelAppWnd::OnViewRemoteCmdStatus", &CVantrelAppWnd::m_RCStatusFrame, false,
         true},
        {ID_VIEW_TASKS, "CVantrelAppWnd::OnViewTasks", &CVantrelAppWnd::m_TasksFrame, false, true},
    };
    const ViewCommandsToggle* toggle = nullptr;
    for (const ViewCommandsToggle& candidate : kToggles)
        if (candidate.m_nCommand == command)
            toggle = &candidate;
    if (!toggle || RefuseCommandWhenBusy(toggle->m_pszHandler))
        return;
    CBusyGuard<CVantrelAppWnd> busy(this, FALSE);
    RememberedWindow& pair = this->*(toggle->m_pFrame);
    if (CWnd* frame = pair.Get())
    {
        NotifyWindowClosed(frame);
        frame->DestroyWindow();
        if (toggle->m_bClearAfterClose)
            pair.Clear();
        return;
    }
    BOOL created = FALSE;
    switch (command)
    {
    case ID_VIEW_CONNECTIONS:
        created = CreateConnections();
        break;
    case ID_VIEW_DB_COMMANDS:
        created = CreateDBCommandView();
        break;
    case ID_VIEW_REMOTE_CMD_STATUS:
        created = CreateRemoteCmdStatusView();
        break;
    default:
        created = CreateStatusWindow(command);
        break;
    }
    CWnd* frame = pair.Get();
    if (!created || !frame)
        return;
    if (toggle->m_bConnectionList)
        frame->ShowWindow(SW_SHOW);
    if (auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(frame))
        NotifyWindowOpened(child);
}

void CVantrelAppWnd::OnUpdateViewToggle(CCmdUI* pCmdUI)
{
    const RememberedWindow* pair = nullptr;
    switch (pCmdUI->m_nID)
    {
    case ID_VIEW_CONNECTIONS:
        pair = &m_HalvosConnectionsFrame;
        break;
    case ID_VIEW_FRESTEL_CONNECTIONS:
        pair = &m_FrestelConnectionsFrame;
        break;
    case ID_VIEW_DB_COMMANDS:
        pair = &m_DBCommandFrame;
        break;
    case ID_VIEW_REMOTE_CMD_STATUS:
        pair = &m_RCStatusFrame;
        break;
    case ID_VIEW_TASKS:
        pair = &m_TasksFrame;
        break;
    default:
        return;
    }
    // Ticked while the window is open: a window closed elsewhere leaves its pair behind.
    pCmdUI->SetCheck(pair->Get() ? 1 : 0);
}

void CVantrelAppWnd::OnViewPane(UINT command)
{
    static const std::pair<UINT, const char*> kHandlers[] = {
        {ID_VIEW_FILTERS, "CVantrelAppWnd::OnViewFilters"},
        {ID_VIEW_GRAPHS, "CVantrelAppWnd::OnViewGraphs"},
        {ID_VIEW_IFS, "CVantrelAppWnd::OnViewIFS"},
        {ID_VIEW_INDEXES, "CVantrelAppWnd::OnViewIndexes"},
        {ID_VIEW_LOCKS, "CVantrelAppWnd::OnViewLocks"},
        {ID_VIEW_OBJECTS, "CVantrelAppWnd::OnViewObjects"},
        {ID_VIEW_OUTPUT_QUEUES, "CVantrelAppWnd::OnViewOutputQueues"},
        {ID_VIEW_SPOOL_FILES, "CVantrelAppWnd::OnViewSpoolFiles"},
        {ID_VIEW_TABLES, "CVantrelAppWnd::OnViewTables"},
        {ID_VIEW_USERS, "CVantrelAppWnd::OnViewUsers"},
    };
    for (const auto& [id, handler] : kHandlers)
        if (id == command)
        {
            if (RefuseCommandWhenBusy(handler))
                return;
            CBusyGuard<CVantrelAppWnd> busy(this, FALSE);
            ShowSearchPane(command);
            return;
        }
}

void CVantrelAppWnd::OnUpdateViewPane(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(GetSearchPane(pCmdUI->m_nID) ? 1 : 0);
}

void CVantrelAppWnd::OnWorkWithShortcut(UINT command)
{
    const WorkWithShortcut* shortcut = FindWorkWithShortcut(command);
    if (!shortcut)
        return;
    // The current system only where the shortcut says so; else the pane keeps its own.
    const CString system = shortcut->m_bCurrentSystem ? m_strSystem : CString();
    OpenWorkWith(*shortcut, system);
}

BOOL CVantrelAppWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CMainFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return RouteTableCommand(this, nCode, FindWorkWithShortcut(nID) != nullptr, pHandlerInfo,
                             [&] { OnWorkWithShortcut(nID); });
}

void CVantrelAppWnd::OnDeleteCurrentSpooledFiles()
{
    if (m_strSystem.IsEmpty())
        return;
    // Every spooled file of the user goes: the user agrees first, or has agreed for good.
    ConfirmRequest request;
    request.m_strMessage = "All spooled files of user " +
                           (m_strCurrentUser.IsEmpty() ? CString("*CURRENT") : m_strCurrentUser) + " on " +
                           m_strSystem + " will be deleted.  Are you sure?";
    request.m_strPrefKey = "ConfirmDeleteCurrentSpooledFiles";
    request.m_strTitle = "Delete spooled files?";
    if (AskConfirm(request) != IDOK)
        return;
    CRemoteCommand::AddCommand(m_strSystem, "QSYS/DLTSPLF FILE(*SELECT) SELECT(*CURRENT)", "Completed successfully");
    CRemoteCommand::StartThread(FALSE);
}

void CVantrelAppWnd::OnUpdateDeleteCurrentSpooledFiles(CCmdUI* pCmdUI)
{
    if (IsValidFrame())
        pCmdUI->Enable(!m_strSystem.IsEmpty());
}

const std::vector<WorkWithShortcut>& GetWorkWithShortcuts()
{
    using O = WorkWithOpener;
    static const std::vector<WorkWithShortcut> shortcuts = {
        {ID_WRKOBJ_QGPL, O::Objects, "QGPL", "*ALL", "*ALL"},
        {ID_WRKOBJ_QZKMGUI, O::Objects, "QZKMGUI", "*ALL", "*ALL"},
        {ID_WRKOBJ_QZKMGUI_PROGRAMS, O::Objects, "QZKMGUI", "*ALL", "*PGM", true, "AND OBJOWNER <> 'QSECOFR' "},
        {ID_WRKOBJ_INSTALL_LIBRARIES, O::Objects, "QSYS", "QZKMINST*", "*LIB", true},
        {ID_WRKOBJ_QZKMGV, O::Objects, "QZKMGV", "*ALL", "*ALL"},
        {ID_WRKOBJ_QZKMTMP, O::Objects, "QZKMTMP", "*ALL", "*ALL"},
        {ID_WRKOBJ_ROVADEZ, O::Objects, "ROVADEZ", "*ALL", "*ALL"},
        {ID_WRKOBJ_QZGTOOLS, O::Objects, "QZGTOOLS", "*ALL", "*ALL"},
        {ID_WRKOBJ_QUSRSYS, O::Objects, "QUSRSYS", "*ALL", "*ALL"},
        {ID_WRKOBJLCK_QZKMGUI, O::LibraryLocks, "QSYS", "QZKMGUI", "*LIB"},
        {ID_WRKOBJLCK_QZKMGV, O::LibraryLocks, "QSYS", "QZKMGV", "*LIB"},
        {ID_WRKOBJLCK_ROVADEZ, O::LibraryLocks, "QSYS", "ROVADEZ", "*LIB"},
        {ID_WRKOBJLCK_QZGTOOLS, O::LibraryLocks, "QSYS", "QZGTOOLS", "*LIB"},
        {ID_WRKOBJLCK_QAZKMCOLS, O::ObjectLocks, "QUSRSYS", "QAZKMCOLS", "*FILE", false, "", "", true},
        {ID_TABLES_QAPM, O::Tables, "QSYS", "QAPM*"},
        {ID_TABLES_QAPYQX, O::Tables, "QSYS", "QAPYQX*"},
        {ID_TABLES_QAPYVK, O::Tables, "QSYS", "QAPYVK*"},
        {ID_TABLES_QAYPE, O::Tables, "QSYS", "QAYPE*"},
        {ID_TABLES_QZKMGUI, O::Tables, "QZKMGUI", ""},
        {ID_TABLES_QZKMGV, O::Tables, "QZKMGV", ""},
        {ID_TABLES_ROVADEZ, O::Tables, "ROVADEZ", ""},
        {ID_TABLES_QZGTOOLS, O::Tables, "QZGTOOLS", ""},
        {ID_WRKACTJOB_QZKMVKSUM, O::Jobs, "", "QZKMVKSUM", "", false, "", "*ALL"},
        {ID_WRKACTJOB_QZKMVKSUM_ACTIVE, O::Jobs, "", "QZKMVKSUM", "", false, "", "*ACTIVE"},
    };
    return shortcuts;
}

const WorkWithShortcut* FindWorkWithShortcut(unsigned int command)
{
    for (const WorkWithShortcut& shortcut : GetWorkWithShortcuts())
        if (shortcut.m_nCommand == command)
            return &shortcut;
    return nullptr;
}
