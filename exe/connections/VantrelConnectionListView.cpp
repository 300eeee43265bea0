#include "VantrelConnectionListView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "CMenu.h"
#include "ConnectionListHost.h"
#include "ConnectionRows.h"
#include "ConnectionsIds.h"
#include "ConnectionsResourceIds.h"
#include "CoreMessages.h"
#include "HostNames.h"
#include "NumberReleaseText.h"
#include "SystemCache.h"
#include "SystemPaneCommandIds.h"
#include "UiIds.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "VantrelToolTipCtrl.h"
#include "ViewRecords.h"
#include "VirtualHeaderCtrl.h"
#include "WindowRouting.h"
#include "Workstation.h"
#include "fklco.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNCREATE(CVantrelConnectionListView, CVirtualListView)

BEGIN_MESSAGE_MAP(CVantrelConnectionListView, CVirtualListView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_KEYUP()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_CONTEXTMENU()
ON_NOTIFY(NM_RETURN, CListView::kListId, OnListReturn)
ON_MESSAGE(WM_VANTREL_CHECK_RESULT, OnDataReady)
ON_MESSAGE(WM_VANTREL_PROGRESS_RECORD, OnProgressRecord)
ON_COMMAND(ID_VIEW_REFRESH_CONNECTIONS, OnViewRefresh)
ON_COMMAND(ID_CONNECTION_NEW, OnNewConnection)
ON_COMMAND(ID_CONNECTION_PROPERTIES, OnEditConnection)
ON_COMMAND(ID_CONNECTION_OPEN, OnOpenConnection)
ON_COMMAND(ID_CONNECTION_HOST_EXPLORER, OnOpenHostExplorer)
ON_COMMAND(ID_CONNECTION_DELETE, OnDeleteConnection)
ON_COMMAND(ID_CONNECTION_CHANGE_ENVIRONMENT, OnChangeEnvironment)
ON_COMMAND(ID_CONNECTION_CHANGE_PASSWORD, OnChangePassword)
ON_COMMAND(ID_CONNECTION_SET_DEFAULT, OnSetDefaultSystem)
ON_COMMAND(ID_CONNECTION_SAVE_PASSWORDS, OnToggleSavePasswords)
ON_COMMAND(ID_CONNECTION_CLEAR_PASSWORDS, OnClearPasswordCache)
ON_COMMAND(ID_CONNECTION_CLEAR_ALL_PASSWORDS, OnClearAllPasswordCache)
ON_COMMAND(ID_CONNECTION_SIGNON_ALL_DIALOG, OnSignonAllDialog)
ON_COMMAND(ID_CONNECTION_SIGNON_DIALOG, OnSignonDialog)
ON_COMMAND(ID_CONNECTION_PROMPT_ALL, OnPromptAll)
ON_COMMAND(ID_CONNECTION_PROMPT, OnPrompt)
ON_COMMAND(ID_CONNECTION_EXPORT_SYSTEMS, OnExportSystems)
ON_COMMAND(ID_CONNECTION_EXPORT_OWN, OnExportOwn)
ON_COMMAND(ID_CONNECTION_EXPORT_PREFERENCES, OnExportPreferences)
// The check marks of the main window's panes for the selected system; the pane commands
// themselves are the rows of their table (OnCmdMsg).
ON_UPDATE_COMMAND_UI(ID_VIEW_LOCKS, OnUpdateSystemPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_OBJECTS, OnUpdateSystemPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_IFS, OnUpdateSystemPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_FILTERS, OnUpdateSystemPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_OUTPUT_QUEUES, OnUpdateSystemPane)
ON_COMMAND_RANGE(ID_CONNECTION_CERTIFICATES, ID_CONNECTION_CERTIFICATES, OnWebPage)
ON_COMMAND_RANGE(ID_CONNECTION_HTTP_ADMIN, ID_CONNECTION_HTTP_ADMIN, OnWebPage)
ON_COMMAND_RANGE(ID_CONNECTION_WEB_CONSOLE, ID_CONNECTION_WEB_CONSOLE, OnWebPage)
ON_COMMAND(ID_CONNECTION_PUTTY_SSH, OnPuttySSH)
ON_COMMAND(ID_CONNECTION_PUTTY_TELNET, OnPuttyTelnet)
ON_COMMAND(ID_CONNECTION_EMULATOR_SESSIONS, OnLaunchEmulatorSessions)
ON_COMMAND(ID_CONNECTION_CLIENT_SESSIONS, OnLaunchClientSessions)
ON_COMMAND(ID_CONNECTION_SESSIONS_FOLDER, OnOpenSessionsFolder)
ON_COMMAND(ID_CONNECTION_SSL_CONFIG, OnSecureSocketsConfig)
ON_COMMAND(ID_CONNECTION_END_EMULATORS, OnEndEmulators)
ON_COMMAND(ID_CONNECTION_END_PUTTY, OnEndPutty)
ON_COMMAND(ID_CONNECTION_SETUP_SSH_KEYS, OnSetupSSHKeys)
ON_COMMAND(ID_CONNECTION_START_SSHD, OnStartSSHD)
ON_COMMAND(ID_CONNECTION_END_SSHD, OnEndSSHD)
ON_COMMAND(ID_CONNECTION_LOAD_ROUTINES, OnLoadStoredProcedures)
ON_COMMAND(ID_CONNECTION_CLEAR_ROUTINES, OnClearStoredProcedures)
ON_COMMAND(ID_CONNECTION_UNINSTALL, OnUninstall)
ON_COMMAND(ID_CONNECTION_REBUILD_HISTORY, OnRebuildUpdateHistory)
ON_COMMAND(ID_CONNECTION_REBUILD_HISTORY_COMPLETE, OnRebuildUpdateHistoryComplete)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_REBUILD_HISTORY, OnUpdateRebuildUpdateHistory)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_REBUILD_HISTORY_COMPLETE, OnUpdateRebuildUpdateHistory)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_SETUP_SSH_KEYS, OnUpdateSomeSystems)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_START_SSHD, OnUpdateSomeSystems)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_END_SSHD, OnUpdateSomeSystems)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_UNINSTALL, OnUpdateSomeSystems)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_PROPERTIES, OnUpdateOneSystem)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_OPEN, OnUpdateOneSystem)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_SET_DEFAULT, OnUpdateOneSystem)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_LOAD_ROUTINES, OnUpdateOneSystem)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_CLEAR_ROUTINES, OnUpdateOneSystem)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_ONE_SYSTEM_COMMAND, OnUpdateOneSystem)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_HOST_EXPLORER, OnUpdateSomeSystems)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_DELETE, OnUpdateSomeSystems)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_SAVE_PASSWORDS, OnUpdateToggleSavePasswords)
// Background checks and the PTF search of the selected systems.
ON_COMMAND_RANGE(ID_CONNECTION_CHECK_TRANSFER, ID_CONNECTION_CHECK_TRANSFER_OPTION, OnBackgroundCheck)
ON_COMMAND_RANGE(ID_CONNECTION_CHECK_CONNECTION, ID_CONNECTION_CHECK_IP_ADDRESS, OnBackgroundCheck)
ON_COMMAND_RANGE(ID_CONNECTION_SET_QZKMVRM, ID_CONNECTION_SET_QZKMVRM, OnBackgroundCheck)
ON_COMMAND_RANGE(ID_CONNECTION_CHECK_PTFS, ID_CONNECTION_CHECK_PTFS, OnBackgroundCheck)
ON_COMMAND_RANGE(ID_CONNECTION_CHECK_TOOLS_VERSION, ID_CONNECTION_CHECK_TOOLS_VERSION, OnBackgroundCheck)
ON_COMMAND_RANGE(ID_CONNECTION_CHECK_CACHE_BATTERY, ID_CONNECTION_CHECK_CACHE_BATTERY_VARIANT, OnBackgroundCheck)
ON_COMMAND_RANGE(ID_CONNECTION_CHECK_TOOLS_PTFS, ID_CONNECTION_CHECK_TOOLS_PTFS, OnBackgroundCheck)
ON_COMMAND(ID_CONNECTION_PTF_SEARCH, OnPTFSearch)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_CHECK_TRANSFER, OnUpdateSomeSystems)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_CHECK_TRANSFER_OPTION, OnUpdateSomeSystems)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_CHECK_CONNECTION, OnUpdateSomeSystems)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_CHECK_IP_ADDRESS, OnUpdateSomeSystems)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_SET_QZKMVRM, OnUpdateSomeSystems)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_CHECK_PTFS, OnUpdateSomeSystems)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_CHECK_TOOLS_PTFS, OnUpdateSomeSystems)
ON_UPDATE_COMMAND_UI(ID_CONNECTION_PTF_SEARCH, OnUpdateSomeSystems)
END_MESSAGE_MAP()

// The main frame's progress record of a connection check: the list is its receiver and
// frees it.
LRESULT CVantrelConnectionListView::OnProgressRecord(WPARAM, LPARAM lParam)
{
    delete reinterpret_cast<CProgressRecord*>(lParam);
    return 0;
}

namespace
{
struct ConnectionListColumn
{
    const char* heading;
    int format;
};
constexpr ConnectionListColumn kConnectionListColumns[] = {
    {"System", LVCFMT_LEFT},
    {"Alias", LVCFMT_LEFT},
    {"VRM", LVCFMT_RIGHT},
    {"Default user mode", LVCFMT_LEFT},
    {"User", LVCFMT_LEFT},
    {"Description", LVCFMT_LEFT},
    {"ASP group", LVCFMT_LEFT},
    {"Relational database name", LVCFMT_LEFT},
    {"Transfer method", LVCFMT_LEFT},
    {"SSL", LVCFMT_LEFT},
    {"Collection Services PTFs missing", LVCFMT_LEFT},
    {"PEX PTFs missing", LVCFMT_LEFT},
    {"Vorsker PTFs missing", LVCFMT_LEFT},
    {"QZGTOOLS version", LVCFMT_LEFT},
    {"PTFs checked on", LVCFMT_LEFT},
    {"IP Address", LVCFMT_LEFT},
};
constexpr ULONG kConnectionListEnvChars = 51;
constexpr DWORD kConnectionListNoSort = 0xFFFFFFFF;
// The one-system commands the context menu enables only over a row of a single selection.
constexpr UINT kConnectionListRowCommands[] = {ID_CONNECTION_OPEN,          ID_CONNECTION_PROPERTIES,
                                               ID_CONNECTION_HOST_EXPLORER, ID_CONNECTION_CLEAR_ROUTINES,
                                               ID_CONNECTION_LOAD_ROUTINES, ID_CONNECTION_OUTSIDE_VIEW};
} // namespace

CVantrelConnectionListView::CVantrelConnectionListView() : m_util(this)
{
    m_strSortKey = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\DataViewer\\CVantrelConnectionListView";
}

CVantrelConnectionListView::~CVantrelConnectionListView() = default;

BOOL CVantrelConnectionListView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CVirtualListView::PreCreateWindow(cs))
        return FALSE;
    cs.style &= ~static_cast<DWORD>(LVS_OWNERDATA | LVS_OWNERDRAWFIXED);
    return TRUE;
}

int CVantrelConnectionListView::OnCreate(LPCREATESTRUCT create)
{
    // A pane of the main window, not a child frame's view.
    if (CListView::OnCreate(create) == -1)
        return -1;
    SetOwnWnd(this);
    AttachListWindow(&GetListCtrl());
    GetHeaderCtrl();
    m_nSavePasswords = CVantrelPreferences::GetInt("FKLLOGON", 1);
    return 0;
}

void CVantrelConnectionListView::OnInitialUpdate()
{
    CVirtualListView::OnInitialUpdate();
    {
        CBusyGuard<CVantrelConnectionListView> busy(this, FALSE);
        if (GetColumnCount() == 0)
            AddIconsAndColumns();
    }
    FillList();
    if (CWnd* frame = GetParentFrame())
        if (frame != GetParent())
            frame->SetWindowText(CString());
}

void CVantrelConnectionListView::AddIconsAndColumns()
{
    AddImage(IDI_CONNECTION_SYSTEM, TRUE);
    AddImage(IDI_CONNECTION_DEFAULT_SYSTEM, TRUE);
    AddImage(IDI_CONNECTION_USER_DB_SYSTEM, TRUE);
    for (const ConnectionListColumn& column : kConnectionListColumns)
        AddColumn(column.heading, column.format);
}

void CVantrelConnectionListView::FillList()
{
    CListCtrl& list = GetListCtrl();
    ClearFindState(FALSE, FALSE);
    list.DeleteAllItems();
    CUtil util(this);

    char buffer[kConnectionListEnvChars] = {};
    ULONG length = kConnectionListEnvChars;
    const UINT rc = fklCO_GetActiveEnvironment(buffer, &length);
    m_strEnvironment = rc == FKL_NO_ACTIVE_ENVIRONMENT ? CString("Halvos Connections") : CString(buffer);

    const std::vector<CString>* cache = CSystemCache::GetCache(TRUE);

    if (CWnd* pane = GetParent())
    {
        const CString paneText =
            m_strEnvironment == "My Connections" ? CString("Halvos Connections") : m_strEnvironment;
        CString current;
        pane->GetWindowText(current);
        if (current != paneText)
            pane->SetWindowText(paneText);
    }

    const CString defaultSystem = CapitalizeSystemName(CSystemCache::GetDefaultSystem(FALSE));
    CString userDBSystem;
    if (CVantrelPreferences::GetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1) == 0)
        userDBSystem =
            CapitalizeSystemName(CVantrelPreferences::GetString("CVantrelChangeUserDBDlg_m_strSystemName", ""));
    const CString windowsUser = GetWindowsUserName();

    const int count = cache ? static_cast<int>(cache->size()) : 0;
    for (int row = 0; row < count; ++row)
    {
        CString name;
        CString release;
        SplitSystemCacheEntry((*cache)[static_cast<size_t>(row)], name, release);
        name = CapitalizeSystemName(name);
        int icon = 0;
        if (!defaultSystem.IsEmpty() && name == defaultSystem)
            icon = 1;
        else if (!userDBSystem.IsEmpty() && name == userDBSystem)
            icon = 2;
        list.InsertItem(row, name.GetString(), icon);

        const auto text = [&name](const char* value)
        { return CVantrelPreferences::GetConnectionString(name, value, FALSE); };
        const auto number = [&name](const char* value)
        { return CVantrelPreferences::GetConnectionDWORD(name, value, FALSE); };
        const CString alias = text("Server Alias");
        const CString description = text("Description");
        const CString aspGroup = text("ASPGroup");
        const CString rdbName = text("RDBName");
        const CString transfer = text("FTPMethod");
        const CString address = text("IP Address");
        if (release.IsEmpty())
            release = ReleaseFromLevelNumber(number("Version Release Level"));
        const DWORD ssl = number("Secure Sockets Layer");
        const CString csMissing = text("CSMissingPTFs");
        const CString gvMissing = text("GVMissingPTFs");
        const CString vkMissing = text("VKMissingPTFs");
        const CString toolsVersion = text("QZGTOOLSVersion");
        const CString checkedOn = text("PTFsCheckedOn");
        const DWORD mode = number("Signon Mode");
        const CString userId = mode == 1 ? text("User ID") : CString();

        const CString cells[] = {alias,
                                 release.IsEmpty() ? CString() : FormatReleaseText(release),
                                 SignonModeText(mode),
                                 SignonModeUser(mode, windowsUser, userId),
                                 description,
                                 aspGroup,
                                 rdbName,
                                 TransferMethodCellText(transfer),
                                 ssl != 0 ? CString("Yes") : CString(),
                                 csMissing,
                                 gvMissing,
                                 vkMissing,
                                 toolsVersion,
                                 checkedOn,
                                 address};
        for (int column = 1; column <= 15; ++column)
            list.SetItemText(row, column, cells[column - 1].GetString());
    }
    // The list keeps the configuration's order until a sort has been saved.
    if (CVantrelPreferences::GetDWORD("SortIndex", kConnectionListNoSort, HKEY_CURRENT_USER, m_strSortKey) !=
        kConnectionListNoSort)
        RestoreSortState();
    EndFill(TRUE);
}

void CVantrelConnectionListView::ViewRefresh()
{
    FillList();
}

void CVantrelConnectionListView::OnViewRefresh()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnViewRefresh"))
        return;
    CBusyGuard<CVantrelConnectionListView> busy(this, FALSE);
    FillList();
}

CString CVantrelConnectionListView::GetFirstSelectedText()
{
    CListCtrl& list = GetListCtrl();
    const int row = list.GetNextItem(-1, LVNI_SELECTED);
    return row < 0 ? CString() : list.GetItemText(row, 0);
}

std::vector<CString> CVantrelConnectionListView::GetSelectedSystems()
{
    std::vector<CString> systems;
    CListCtrl& list = GetListCtrl();
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
        systems.push_back(list.GetItemText(row, 0));
    return systems;
}

CString CVantrelConnectionListView::SelectSystemInMainWindow()
{
    const CString system = GetFirstSelectedText();
    if (!system.IsEmpty())
        GetConnectionListHost().SelectCurrentSystem(system);
    return system;
}

void CVantrelConnectionListView::OnSize(UINT nType, int cx, int cy)
{
    CVirtualListView::OnSize(nType, cx, cy);
    // Filled before its frame gave it a size, the list formatted no headings: it does once it has one.
    CVirtualHeaderCtrl* header = GetHeaderCtrl();
    if (cx > 0 && cy > 0 && header && header->GetHeadingHeight() == -1 && GetListCtrl().GetItemCount() > 0 &&
        !IsBusy())
        SizeColumns();
}

void CVantrelConnectionListView::OnDestroy()
{
    m_bClosing = TRUE;
    GetConnectionListHost().ForgetConnectionListView(GetSafeHwnd());
    CVirtualListView::OnDestroy();
}

void CVantrelConnectionListView::OnKeyUp(UINT nChar, UINT nRepeat, UINT nFlags)
{
    CVirtualListView::OnKeyUp(nChar, nRepeat, nFlags);
    switch (nChar)
    {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_UP:
    case VK_DOWN:
        SelectSystemInMainWindow();
        break;
    default:
        break;
    }
}

void CVantrelConnectionListView::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The click's selection is in place once the button is up.
    CVirtualListView::OnLButtonUp(nFlags, point);
    SelectSystemInMainWindow();
}

void CVantrelConnectionListView::OnLButtonDblClk(UINT, CPoint)
{
    Default();
    // Runs once the click's selection is in place.
    PostMessage(WM_COMMAND, ID_CONNECTION_OPEN, 0);
}

void CVantrelConnectionListView::OnListReturn(NMHDR*, LRESULT* result)
{
    *result = 0;
    PostMessage(WM_COMMAND, ID_CONNECTION_OPEN, 0);
}

void CVantrelConnectionListView::OnMouseMove(UINT nFlags, CPoint point)
{
    CVirtualListView::OnMouseMove(nFlags, point);
    if (point == m_ptLastStatus || IsBusy())
        return;
    m_ptLastStatus = point;
    const int row = GetListCtrl().HitTest(point);
    if (row < 0)
        return;
    HideTips();
    const CString system = GetListCtrl().GetItemText(row, 0);
    const CString text =
        CVantrelRPCMgr::GetConnectionText(system, 0) + "  " + CVantrelDBConnectionMap::GetConnectionText(system, 0);
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetStatusBarText(text, 0, TRUE);
}

void CVantrelConnectionListView::OnContextMenu(CWnd*, CPoint point)
{
    if (!IsValid() || IsBusy())
        return;
    ClearFindState(FALSE, FALSE);
    HideTips();
    if (m_bHeaderRightClicked)
    {
        m_bHeaderRightClicked = FALSE;
        return;
    }
    CListCtrl& list = GetListCtrl();
    // From the keyboard (no point) the menu is the selected row's and opens under it.
    const bool fromKeyboard = point.x == -1 && point.y == -1;
    CPoint client = point;
    ScreenToClient(&client);
    m_nRightClickRow = fromKeyboard ? list.GetNextItem(-1, LVNI_SELECTED) : list.HitTest(client);
    CString clicked = m_nRightClickRow >= 0 ? list.GetItemText(m_nRightClickRow, 0) : CString();
    clicked.MakeLower();

    CMenu menu;
    if (!menu.LoadMenu(IDR_CONNECTION_LIST_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    const bool oneRow = m_nRightClickRow >= 0 && list.GetSelectedCount() == 1;
    for (const UINT command : kConnectionListRowCommands)
        popup->EnableMenuItem(command, MF_BYCOMMAND | (oneRow ? MF_ENABLED : MF_GRAYED));
    m_bContextMenuOnOneRow = oneRow;

    CMenu internal;
    CMenu build;
    if (IsInternalMode() && internal.LoadMenu(IDR_CONNECTION_LIST_INTERNAL))
    {
        if (CMenu* sub = internal.GetSubMenu(0))
            popup->InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "Internal");
        if (IsInternalBuildSystem(clicked) && build.LoadMenu(IDR_CONNECTION_LIST_BUILD))
            if (CMenu* sub = build.GetSubMenu(0))
                popup->InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "Build");
    }

    CString viewInfo;
    for (const CString& system : GetSelectedSystems())
        viewInfo += "sys=" + system + ";";
    m_util.AddBookmarksMenu(popup, viewInfo, CString(), 0);
    popup->SetMenuDefaultItem(ID_CONNECTION_OPEN, FALSE);
    CPoint cursor;
    GetCursorPos(&cursor);
    if (CRect row; fromKeyboard && m_nRightClickRow >= 0 && list.GetItemRect(m_nRightClickRow, row, LVIR_LABEL))
    {
        cursor = CPoint(row.left, row.bottom);
        list.ClientToScreen(&cursor);
    }
    const HWND self = GetSafeHwnd();
    m_bInContextMenu = TRUE;
    TrackContextMenu(popup, this, cursor.x, cursor.y, FALSE, FALSE);
    if (IsWindow(self))
        m_bInContextMenu = FALSE;
}

BOOL CVantrelConnectionListView::UpdateByContextMenuRow(CCmdUI* pCmdUI)
{
    const UINT id = pCmdUI->m_nID;
    const bool rowCommand = std::find(std::begin(kConnectionListRowCommands), std::end(kConnectionListRowCommands),
                                      id) != std::end(kConnectionListRowCommands);
    if (!m_bInContextMenu || !rowCommand)
        return FALSE;
    pCmdUI->Enable(m_bContextMenuOnOneRow);
    return TRUE;
}

void CVantrelConnectionListView::OnUpdateOneSystem(CCmdUI* pCmdUI)
{
    if (!UpdateByContextMenuRow(pCmdUI))
        pCmdUI->Enable(GetListCtrl().GetSelectedCount() == 1);
}

void CVantrelConnectionListView::OnUpdateSomeSystems(CCmdUI* pCmdUI)
{
    if (!UpdateByContextMenuRow(pCmdUI))
        pCmdUI->Enable(GetListCtrl().GetSelectedCount() >= 1);
}
