// The connection list's commands that manage connections and open things for the
// selected systems.
#include "VantrelConnectionListView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CCmdUI.h"
#include "CFileDialogEx.h"
#include "ClientAccessInstall.h"
#include "ConnectionDialogs.h"
#include "ConnectionKeys.h"
#include "ConnectionListHost.h"
#include "ConnectionPrograms.h"
#include "ConnectionsIds.h"
#include "CoreMessages.h"
#include "DocumentOpener.h"
#include "ErrorTexts.h"
#include "FramePaneIds.h"
#include "HostNames.h"
#include "Registry.h"
#include "SignonFiles.h"
#include "SignonPrompt.h"
#include "SystemCache.h"
#include "SystemPaneCommandIds.h"
#include "TableCommands.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelErrorSheet.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"
#include "Workstation.h"
#include "fklco.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr const char* kConnectionCommandsCaption = "KVD Vantrel for Halvos";
constexpr const char* kConnectionDefaultSignon = "default_vantrel_signon";
constexpr const char* kConnectionEmulatorName = "KVD Plimbor";

bool ConnectionAnsweredYes(int answer)
{
    return answer == IDYES || answer == ID_MESSAGE_BAR_YES;
}

CString ConnectionFolderWithBackslash(CString folder)
{
    if (!folder.IsEmpty() && folder.Right(1) != "\\" && folder.Right(1) != "/")
        folder += "\\";
    return folder;
}

// Paths of the preferences are Windows paths; here a backslash is a folder separator.
CString ConnectionLocalFolder(const CString& folder)
{
    CString path = folder;
    path.Replace('\\', '/');
    return path;
}

CString ConnectionLastErrorText()
{
    return GetLastErrorText();
}

struct ConnectionPaneCommand
{
    UINT id;
    SystemPaneKind kind;
    const char* library;
    const char* object;
    const char* type;
    const char* filter;
    const char* status;
    const char* extra;
    BOOL refresh;
};
constexpr ConnectionPaneCommand kConnectionPaneCommands[] = {
    {ID_VIEW_LOCKS, SystemPaneKind::Locks, "", "", "", "", "", "", FALSE},
    {ID_EDIT_WORK_WITH_USRPRF_LOCKS, SystemPaneKind::UserProfileLocks, "", "", "", "", "", "", FALSE},
    {ID_WRKOBJLCK_QZKMGUI, SystemPaneKind::ObjectLocks, "QSYS", "QZKMGUI", "*LIB", "", "", "", FALSE},
    {ID_WRKOBJLCK_ROVADEZ, SystemPaneKind::ObjectLocks, "QSYS", "ROVADEZ", "*LIB", "", "", "", FALSE},
    {ID_WRKOBJLCK_QZKMGV, SystemPaneKind::ObjectLocks, "QSYS", "QZKMGV", "*LIB", "", "", "", FALSE},
    {ID_WRKOBJLCK_QZGTOOLS, SystemPaneKind::ObjectLocks, "QSYS", "QZGTOOLS", "*LIB", "", "", "", FALSE},
    {ID_VIEW_OBJECTS, SystemPaneKind::Objects, "", "", "", "", "", "", FALSE},
    {ID_WRKOBJ_QZKMGUI, SystemPaneKind::Objects, "QZKMGUI", "*ALL", "*ALL", "", "", "", FALSE},
    {ID_WRKOBJ_QZGTOOLS, SystemPaneKind::Objects, "QZGTOOLS", "*ALL", "*ALL", "", "", "", FALSE},
    {ID_WRKOBJ_QZKMGV, SystemPaneKind::Objects, "QZKMGV", "*ALL", "*ALL", "", "", "", FALSE},
    {ID_WRKOBJ_ROVADEZ, SystemPaneKind::Objects, "ROVADEZ", "*ALL", "*ALL", "", "", "", FALSE},
    {ID_WRKOBJ_QZKMTMP, SystemPaneKind::Objects, "QZKMTMP", "*ALL", "*ALL", "", "", "", FALSE},
    {ID_VIEW_IFS, SystemPaneKind::IFS, "", "", "", "", "", "", FALSE},
    {ID_FRAME_VIEW_WRKACTJOB, SystemPaneKind::ActiveJobs, "", "", "", "", "", "", FALSE},
    {ID_VIEW_USERS, SystemPaneKind::Users, "", "", "", "", "", "", FALSE},
    {ID_VIEW_TABLES, SystemPaneKind::Tables, "", "", "", "", "", "", FALSE},
    {ID_WRKOBJLCK_QAZKMCOLS, SystemPaneKind::ObjectLocks, "QUSRSYS", "QAZKMCOLS", "*FILE", "", "", "", FALSE},
    {ID_TABLES_QZKMGUI, SystemPaneKind::Tables, "QZKMGUI", "", "", "", "", "", FALSE},
    {ID_TABLES_QZKMGV, SystemPaneKind::Tables, "QZKMGV", "", "", "", "", "", FALSE},
    {ID_TABLES_QZGTOOLS, SystemPaneKind::Tables, "QZGTOOLS", "", "", "", "", "", FALSE},
    {ID_TABLES_ROVADEZ, SystemPaneKind::Tables, "ROVADEZ", "", "", "", "", "", FALSE},
    {ID_TABLES_QAPYVK, SystemPaneKind::Tables, "QSYS", "", "", "QAPYVK*", "", "", FALSE},
    {ID_TABLES_QAYPE, SystemPaneKind::Tables, "QSYS", "", "", "QAYPE*", "", "", FALSE},
    {ID_TABLES_QAPM, SystemPaneKind::Tables, "QSYS", "", "", "QAPM*", "", "", FALSE},
    {ID_TABLES_QAPYQX, SystemPaneKind::Tables, "QSYS", "", "", "QAPYQX*", "", "", FALSE},
    {ID_WRKACTJOB_QZKMVKSUM, SystemPaneKind::ActiveJobs, "", "", "", "QZKMVKSUM", "*ALL", "", FALSE},
    {ID_WRKACTJOB_QZKMVKSUM_ACTIVE, SystemPaneKind::ActiveJobs, "", "", "", "QZKMVKSUM", "*ACTIVE", "", FALSE},
    {ID_SEARCH_OBJECTS, SystemPaneKind::Objects, "", "", "", "", "", "", TRUE},
    {ID_SEARCH_OBJECT_LOCKS, SystemPaneKind::ObjectLocks, "", "", "", "", "", "", TRUE},
    {ID_SEARCH_LINKS, SystemPaneKind::Links, "", "", "", "", "", "", TRUE},
    {ID_SEARCH_ACTIVE_JOBS, SystemPaneKind::ActiveJobs, "", "", "", "", "", "", TRUE},
    {ID_SEARCH_USERS, SystemPaneKind::Users, "", "", "", "", "", "", TRUE},
    {ID_SEARCH_TABLES, SystemPaneKind::Tables, "", "", "", "", "", "", TRUE},
    {ID_VIEW_GRAPHS, SystemPaneKind::Graphs, "", "", "", "", "", "", FALSE},
    {ID_VIEW_FILTERS, SystemPaneKind::Filters, "", "", "", "", "", "", FALSE},
    {ID_VIEW_OUTPUT_QUEUES, SystemPaneKind::OutputQueues, "", "", "", "", "", "", FALSE},
    {ID_WRKOBJ_QZKMGUI_PROGRAMS, SystemPaneKind::Objects, "QZKMGUI", "*ALL", "*PGM", "", "",
     "AND OBJOWNER <> 'QSECOFR' ", TRUE},
    {ID_WRKOBJ_INSTALL_LIBRARIES, SystemPaneKind::Objects, "QSYS", "QZKMINST*", "*LIB", "", "", "", TRUE},
    {ID_VIEW_SPOOL_FILES, SystemPaneKind::SpoolFiles, "", "", "", "", "", "", FALSE},
};

const ConnectionPaneCommand* FindConnectionPaneCommand(UINT id)
{
    for (const ConnectionPaneCommand& command : kConnectionPaneCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}
} // namespace

void CVantrelConnectionListView::NewConnection(const CString& system)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelConnectionListView::NewConnection");
    IConnectionDialogs* dialogs = GetConnectionDialogs();
    if (dialogs && dialogs->RunAddConnection(system, this) == IDOK)
    {
        GetConnectionListHost().RefreshSystemPanes();
        OnViewRefresh();
    }
}

void CVantrelConnectionListView::OnEditConnection()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnEditConnection"))
        return;
    if (GetFirstSelected(TRUE) == 0)
        return;
    NewConnection(GetFirstSelectedText());
}

void CVantrelConnectionListView::OnOpenConnection()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnOpenConnection"))
        return;
    if (GetFirstSelected(TRUE) == 0)
        return;
    const CString system = GetFirstSelectedText();
    if (system.Find(' ') >= 0)
    {
        ShowMessage("The system '" + system + "' contains blank characters and must be corrected.", 0);
        return;
    }
    GetConnectionListHost().OpenConnectionDlg(system);
}

void CVantrelConnectionListView::OnOpenHostExplorer()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnOpenHostExplorer"))
        return;
    if (GetFirstSelected(TRUE) == 0)
        return;
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return;
    CListCtrl& list = GetListCtrl();
    const int row = list.GetNextItem(-1, LVNI_SELECTED);
    const CString system = list.GetItemText(row, 0);
    if (!app->IsFTPConnectionAvailable(system, 0))
        return;
    GetConnectionListHost().OpenHostExplorer(system, list.GetItemText(row, 1));
}

void CVantrelConnectionListView::OnDeleteConnection()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnDeleteConnection"))
        return;
    if (GetFirstSelected(TRUE) == 0)
        return;
    if (!ConnectionAnsweredYes(MsgBox(this, "Are you sure you want to delete the selected connection(s)?", MB_YESNO,
                                      kConnectionCommandsCaption)))
        return;
    for (CString system : GetSelectedSystems())
    {
        system.MakeUpper();
        DeleteConnectionKeys(m_strEnvironment, system);
        CVantrelDBConnectionMap::Disconnect(system, 0);
        CVantrelRPCMgr::Disconnect(system, 0, TRUE);
    }
    CVantrelPreferences::Cleanup();
    CSystemCache::GetCache(TRUE);
    GetConnectionListHost().RefreshSystemPanes();
    OnViewRefresh();
}

void CVantrelConnectionListView::OnChangeEnvironment()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelConnectionListView::OnChangeEnvironment");
    IConnectionDialogs* dialogs = GetConnectionDialogs();
    if (dialogs && dialogs->RunChangeEnvironment(this) == IDOK)
        FillList();
}

void CVantrelConnectionListView::OnChangePassword()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnChangePassword"))
        return;
    if (GetFirstSelected(TRUE) == 0)
        return;
    if (GetListCtrl().GetSelectedCount() > 1)
    {
        ShowMessage("This option is only available for 1 system at a time.", 0);
        return;
    }
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return;
    const CString system = GetFirstSelectedText();
    CString user;
    CString password;
    if (!app->CheckConnectionForWindow(this, system, user, password, TRUE, TRUE, 0))
    {
        ShowMessage(system + ": No connection", 0);
        return;
    }
    const ConnectionInfoPtr info = app->GetConnectionInfo(system);
    GetConnectionListHost().ChangePassword(system, info ? info->m_strUserID : user);
}

void CVantrelConnectionListView::OnSetDefaultSystem()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnSetDefaultSystem"))
        return;
    if (GetFirstSelected(TRUE) == 0)
        return;
    CSystemCache::SetDefaultSystem(GetFirstSelectedText(), m_strEnvironment);
    CSystemCache::GetDefaultSystem(TRUE);
    OnViewRefresh();
}

void CVantrelConnectionListView::OnToggleSavePasswords()
{
    m_nSavePasswords = m_nSavePasswords != 1 ? 1 : 0;
    CVantrelPreferences::SetInt("FKLLOGON", m_nSavePasswords, TRUE);
    ShowMessage(m_nSavePasswords == 1 ? "Passwords will be saved to the FRK cache"
                                      : "Passwords will NOT be saved to the FRK cache.",
                0);
}

void CVantrelConnectionListView::OnUpdateToggleSavePasswords(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_nSavePasswords == 1 ? 1 : 0);
}

void CVantrelConnectionListView::OnClearPasswordCache()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnClearPasswordCache"))
        return;
    if (GetFirstSelected(TRUE) == 0)
        return;
    if (!ConnectionAnsweredYes(
            MsgBox(this, "This option will clear all saved user IDs and passwords for all selected systems.  Continue?",
                   MB_YESNO, "Clear password cache for selected systems?")))
        return;
    for (const CString& system : GetSelectedSystems())
    {
        CSignonFiles::ClearClientAccessCache(system);
        const CString errors = CSignonFiles::DeleteSystemFiles(system);
        if (!errors.IsEmpty())
            ShowMessage(errors, 0);
    }
}

void CVantrelConnectionListView::OnClearAllPasswordCache()
{
    if (!ConnectionAnsweredYes(MsgBox(this, "This option will clear all saved user IDs and passwords.  Continue?",
                                      MB_YESNO, "Clear password cache for ALL systems?")))
        return;
    CSignonFiles::ClearClientAccessCache(CString());
    const CString errors = CSignonFiles::DeleteSystemFiles(CString());
    if (!errors.IsEmpty())
        ShowMessage(errors, 0);
}

void CVantrelConnectionListView::SetSignonMode(BOOL bDialogOption, BOOL bAllSystems, BOOL bPrompt)
{
    if (RefuseWhenBusy("CVantrelConnectionListView::SetSignonMode"))
        return;
    std::vector<int> selected;
    GetSelectedRows(selected);
    CVantrelAppWndLink* app = GetAppWnd();
    const ConnectionInfoPtr info = app ? app->GetConnectionInfo(kConnectionDefaultSignon) : nullptr;
    if (!bPrompt)
    {
        if (!info)
            return;
        ISignonPrompt* dialog = GetSignonPrompt();
        if (!dialog)
            return;
        SignonPrompt prompt;
        prompt.m_strSystem = kConnectionDefaultSignon;
        prompt.m_strUserID = info->m_strUserID;
        prompt.m_strUserID.Trim();
        prompt.m_bIgnoreSaved = bDialogOption ? FALSE : TRUE;
        prompt.m_hWndOwner = GetSafeHwnd();
        if (dialog->Run(prompt) != IDOK)
            return;
        info->m_strUserID = prompt.m_strUserID;
        info->m_strPassword = prompt.m_strPassword;
    }
    if (bAllSystems)
    {
        CListCtrl& list = GetListCtrl();
        for (int row = 0; row < list.GetItemCount(); ++row)
        {
            const CString system = list.GetItemText(row, 0);
            CVantrelPreferences::SetConnectionDWORD(system, "Signon Mode", bPrompt ? 2 : 1, FALSE);
            CVantrelPreferences::SetConnectionString(system, "User ID",
                                                     bPrompt || !info ? CString() : info->m_strUserID, FALSE);
        }
    }
    OnViewRefresh();
    CListCtrl& list = GetListCtrl();
    for (const int row : selected)
        list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

void CVantrelConnectionListView::ExportHelper(int nKind)
{
    CFileDialogEx dialog(FALSE, "reg", "*.reg", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         "Windows registry files(*.reg)|*.reg||", this);
    dialog.m_strInitialDir = CVantrelPaths::AppDataDir();
    dialog.m_strTitle =
        nKind == 2 ? "Select output file for Vantrel GUI preferences" : "Select output file for Vantrel connections";
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    CString subKey;
    if (nKind == 0)
        subKey = CString(kFerrolinkCurrentVersionKey) + "\\Environments";
    else if (nKind == 1)
        subKey = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\DataViewer\\Connections";
    else
        subKey = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX";
    const CString key = "HKEY_CURRENT_USER\\" + subKey;
    const CString command = "reg export \"" + key + "\" \"" + path + "\" ";
    if (platform::RegExportKey(HKEY_CURRENT_USER, subKey.ToStdString(), path.ToStdString()) == ERROR_SUCCESS)
    {
        ShowMessage("Export OK of " + key + " to " + path, 1);
        return;
    }
    VANTREL_LOG("Unable to export connections: " + command, LOG_ERROR, "CVantrelConnectionListView::ExportHelper");
    CVantrelErrorSheet sheet("Unable to export connections", "Command: " + command, 0, this, CString(), CString(),
                             "Export Error");
    sheet.DoModal();
}

void CVantrelConnectionListView::OnSystemPane(UINT nId)
{
    const ConnectionPaneCommand* command = FindConnectionPaneCommand(nId);
    if (!command)
        return;
    const CString system = SelectSystemInMainWindow();
    SystemPaneRequest request;
    request.m_kind = command->kind;
    request.m_strSystem = system;
    request.m_strLibrary = command->library;
    request.m_strObject = command->object;
    request.m_strType = command->type;
    request.m_strFilter = command->filter;
    request.m_strStatus = command->status;
    request.m_strExtra = command->extra;
    request.m_bRefresh = command->refresh;
    GetConnectionListHost().OpenSystemPane(request);
}

BOOL CVantrelConnectionListView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CVirtualListView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return RouteTableCommand(this, nCode, FindConnectionPaneCommand(nID) != nullptr, pHandlerInfo,
                             [&] { OnSystemPane(nID); });
}

void CVantrelConnectionListView::OnUpdateSystemPane(CCmdUI* pCmdUI)
{
    const ConnectionPaneCommand* command = FindConnectionPaneCommand(pCmdUI->m_nID);
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(command && GetConnectionListHost().IsSystemPaneVisible(command->kind) ? 1 : 0);
}

CString CVantrelConnectionListView::WebPageAddress(UINT nId, const CString& system, int release)
{
    switch (nId)
    {
    case ID_CONNECTION_CERTIFICATES:
        return "http://" + system +
               (release > 729 ? CString(":2006/dcm") : CString(":2001/QKVD/ICSS/Cert/Admin/qycucm1.ndm/main0"));
    case ID_CONNECTION_HTTP_ADMIN:
        return "http://" + system + ":2001/HTTPAdmin";
    case ID_CONNECTION_WEB_CONSOLE:
        return "http://" + system + ":2002/Navigator/login";
    default:
        return CString();
    }
}

void CVantrelConnectionListView::OnWebPage(UINT nId)
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnWebPage"))
        return;
    if (GetFirstSelected(TRUE) == 0)
        return;
    const CString system = GetFirstSelectedText();
    int release = 0;
    if (nId == ID_CONNECTION_CERTIFICATES)
        release = std::atoi(GetServerVRMBySystem(system).GetString());
    OpenURLOrFile(this, WebPageAddress(nId, system, release));
}

void CVantrelConnectionListView::LaunchPutty(BOOL bSSH)
{
    if (RefuseWhenBusy("CVantrelConnectionListView::LaunchPutty"))
        return;
    if (GetFirstSelected(TRUE) == 0)
        return;
    IConnectionListHost& host = GetConnectionListHost();
    const CString folder = host.GetPuttyFolder();
    if (folder.IsEmpty())
    {
        ShowMessage("Putty is not installed in the expected location or is not enabled for use.  See the Preferences "
                    "-> Frestel tab to tell Vantrel the location where Putty is installed.",
                    0);
        return;
    }
    const std::vector<CString> systems = GetSelectedSystems();
    if (systems.size() > 1 &&
        !ConnectionAnsweredYes(
            MsgBox(this, "Would you like to launch a Putty terminal session for all selected systems?", MB_YESNO,
                   CString::Formatted("Launch putty for %d systems?", static_cast<int>(systems.size())))))
        return;
    for (const CString& system : systems)
    {
        std::vector<CString> arguments;
        if (bSSH)
        {
            const ConnectionInfoPtr info = host.IsSSHConnectionAvailable(system);
            if (!info)
                return;
            arguments = {"-ssh", info->m_strUserID + "@" + system};
        }
        else
            arguments = {"-telnet", system};
        if (!StartConnectionProgram("PUTTY.EXE", "putty", arguments, folder))
        {
            ShowMessage("Unable to launch putty.exe for system " + system + "\r\n\r\n" + ConnectionLastErrorText(), 0);
            return;
        }
    }
}

void CVantrelConnectionListView::OnLaunchEmulatorSessions()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnLaunchEmulatorSessions"))
        return;
    if (GetFirstSelected(TRUE) == 0)
        return;
    const CString folder = ConnectionFolderWithBackslash(
        CVantrelPreferences::GetString("PLIMBDir2", "C:\\Program Files (x86)\\KVD\\Plimbor"));
    const CString sessions = ConnectionFolderWithBackslash(CVantrelPreferences::GetString("PLIMBSessionsDir2", ""));
    const CString emulator = kConnectionEmulatorName;
    if (!QFileInfo::exists((ConnectionLocalFolder(folder) + "plbws.exe").Q()))
    {
        ShowMessage(emulator +
                        " (PLBWS.exe) is not installed in the expected location.  See the Preferences -> Terminal "
                        "Sessions tab to indicate the location where " +
                        emulator + " is installed.",
                    0);
        return;
    }
    const std::vector<CString> systems = GetSelectedSystems();
    if (systems.size() > 1 && !ConnectionAnsweredYes(MsgBox(
                                  this, "Would you like to launch a " + emulator + " session for each selected system?",
                                  MB_YESNO, kConnectionCommandsCaption)))
        return;
    CVantrelAppWndLink* app = GetAppWnd();
    for (const CString& system : systems)
    {
        CString user;
        CString password;
        if (!app || !app->CheckConnectionForWindow(this, system, user, password, TRUE, TRUE, 0))
        {
            ShowMessage(system + ": No connection", 0);
            return;
        }
        if (!StartConnectionProgram("PLBWS.EXE", ConnectionLocalFolder(folder) + "plbws.exe",
                                    {sessions + system + ".WS", "/Q"}, ConnectionLocalFolder(folder)))
        {
            ShowMessage(
                "Unable to launch " + emulator + " for system " + system + "\r\n\r\n" + ConnectionLastErrorText(), 0);
            return;
        }
    }
}

void CVantrelConnectionListView::OnLaunchClientSessions()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnLaunchClientSessions"))
        return;
    if (GetFirstSelected(TRUE) == 0)
        return;
    const std::vector<CString> systems = GetSelectedSystems();
    if (systems.size() > 1 &&
        !ConnectionAnsweredYes(
            MsgBox(this, "Would you like to launch a Ferrolink session for each selected system?", MB_YESNO,
                   CString::Formatted("Launch FRK for %d systems?", static_cast<int>(systems.size())))))
        return;
    const CString command = GetClientAccessLauncherCommand();
    const CString sessions =
        ConnectionLocalFolder(ConnectionFolderWithBackslash(CVantrelPreferences::GetString("PLIMBSessionsDir2", "")));
    for (const CString& system : systems)
    {
        const std::vector<CString> parts = SplitFileTypeCommand(command, system + ".ws");
        BOOL started = FALSE;
        if (!parts.empty())
            started = StartConnectionProgram(QFileInfo(parts.front().Q()).fileName().toUpper(), parts.front(),
                                             std::vector<CString>(parts.begin() + 1, parts.end()), sessions);
        if (!started)
            ShowMessage("Unable to launch Ferrolink for system " + system + "\r\n\r\n" + ConnectionLastErrorText(), 0);
    }
}

void CVantrelConnectionListView::OnOpenSessionsFolder()
{
    const CString sessions = ConnectionFolderWithBackslash(CVantrelPreferences::GetString("PLIMBSessionsDir2", ""));
    if (OpenFileExplorer(this, ConnectionLocalFolder(sessions)) != 0)
        ShowMessage("Unable to open " + sessions + " in File Explorer.  \r\n\r\n" + ConnectionLastErrorText(), 0);
}

void CVantrelConnectionListView::OnSecureSocketsConfig()
{
    const CString folder = GetClientAccessInstallPath();
    if (!StartConnectionProgram("FKLCOSSL.EXE", "fklcossl.exe", {}, folder))
        ShowMessage("Unable to launch fklcossl.exe\r\n\r\n" + ConnectionLastErrorText(), 0);
}

void CVantrelConnectionListView::OnEndEmulators()
{
    EndStartedConnectionPrograms("PLBWS.EXE");
}

void CVantrelConnectionListView::OnEndPutty()
{
    EndStartedConnectionPrograms("PUTTY.EXE");
}
