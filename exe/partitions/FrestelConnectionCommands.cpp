#include "FrestelConnectionCommands.h"

#include "ActiveExplorerLink.h"
#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "ConnectionKeys.h"
#include "ConnectionListHost.h"
#include "ConnectionPrograms.h"
#include "CoreMessages.h"
#include "ErrorTexts.h"
#include "HostNames.h"
#include "SettingTexts.h"
#include "Folder.h"
#include "FolderFQConnection.h"
#include "FolderFQLPAR.h"
#include "FolderTovkLPAR.h"
#include "FolderTovkMSystem.h"
#include "FolderTovkSubRoot.h"
#include "FTPTreeView.h"
#include "FrestelConnectionIds.h"
#include "PuttyLocation.h"
#include "RegistryKeyTree.h"
#include "RemoteCommand.h"
#include "SystemCache.h"
#include "TovkDiscoverConnectionsDlg.h"
#include "VantrelAddFrestelConnectionDlg.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelErrorDlg.h"
#include "VantrelListView.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "VantrelSignonDlg.h"
#include "VantrelTreeView.h"
#include "WindowRouting.h"

#include "CFileDialogEx.h"

#include <typeinfo>

namespace
{
constexpr const char* kFrestelCommandsCaption = "KVD Vantrel for Halvos";
// What the main window's transfer test answers when it refused the test.
constexpr int kTransferTestRefused = 70000;
constexpr int kTransferTestIcon = 4828;
constexpr const char* kOdbcIni = "Software\\ODBC\\ODBC.INI\\";
constexpr const char* kOdbcDataSources = "Software\\ODBC\\ODBC.INI\\ODBC Data Sources";

void DeleteDataSource(const CString& name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kOdbcDataSources, 0, KEY_WRITE, &key) == ERROR_SUCCESS)
    {
        RegDeleteValueA(key, name.GetString());
        RegCloseKey(key);
    }
    DeleteRegistryKeyTree(HKEY_CURRENT_USER, CString(kOdbcIni) + name);
}

// A name that reaches a command as its host argument must be a system name.
bool RefuseInvalidName(const CString& system, IVantrelWindow* window)
{
    if (FrestelConnections::IsValidSystemName(system) && system.Left(1) != "-")
        return false;
    MsgBox(window, "The connection '" + system + "' is not a valid system name.", MB_OK | MB_ICONINFORMATION,
           kFrestelCommandsCaption);
    return true;
}
} // namespace

namespace FrestelConnections
{
FrestelConnectionInfo NewRecordFor(CFolder* selected)
{
    FrestelConnectionInfo record;
    record.m_strType = "Tovk";
    record.m_dwAllowPerfCollection = 1;
    // The root and the consoles carry no system type: the default type stays.
    if (CFolder::IsValidFolder(selected) && !selected->GetDocument().m_strSystemType.IsEmpty())
        record.m_strType = selected->GetDocument().m_strSystemType;
    return record;
}

int RunDialog(CVantrelAddFrestelConnectionDlg& dialog, const char* function, const char* source)
{
    VANTREL_LOG(CString("Creating modal dialog (") + source + ")", LOG_DEBUG, function);
    return static_cast<int>(dialog.DoModal());
}

void DisconnectSystem(const CString& system)
{
    CVantrelDBConnectionMap::Disconnect(system, 0);
    CVantrelRPCMgr::Disconnect(system, 0, TRUE);
}

void DeleteListed(const CString& name, const CString& type)
{
    if (type == "SQLite")
        DeleteDataSource(name);
    else
        DeleteKey(name);
}

void DeleteFromTree(const CString& name, const CString& type)
{
    if (type == "SQLite")
    {
        DeleteDataSource(name);
        return;
    }
    if (type == "Halvos")
    {
        CString system = name;
        system.MakeUpper();
        DeleteConnectionKeys(CVantrelPreferences::GetActiveEnvironmentName(), system);
        DisconnectSystem(system);
        return;
    }
    DeleteKey(name);
}

void ExportConnections(CWnd* parent, IVantrelWindow* window)
{
    CFileDialogEx dialog(FALSE, "reg", "*.reg", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         "Windows registry files(*.reg)|*.reg||", parent);
    dialog.m_strInitialDir = CVantrelPaths::AppDataDir();
    dialog.m_strTitle = "Select output file for Vantrel connections";
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName().TrimRight();
    const CString subKey = ConnectionsKey();
    const CString command = "reg export \"HKEY_CURRENT_USER\\" + subKey + "\" \"" + path + "\" ";
    if (platform::RegExportKey(HKEY_CURRENT_USER, subKey.ToStdString(), path.ToStdString()) == ERROR_SUCCESS)
        return;
    MsgBox(window, "Unable to export connections using command " + command + "\r\n\r\n" + GetLastErrorText(),
           MB_OK | MB_ICONINFORMATION, kFrestelCommandsCaption);
}

void LaunchPutty(const std::vector<CString>& systems, bool ssh, IVantrelWindow* window)
{
    if (systems.empty())
        return;
    const CString folder = GetPuttyDir();
    if (folder.IsEmpty())
    {
        MsgBox(window,
               "Putty is not installed in the expected location.  See the Preferences -> Frestel tab to tell Vantrel "
               "the location where Putty is installed.",
               MB_OK | MB_ICONINFORMATION, kFrestelCommandsCaption);
        return;
    }
    if (systems.size() > 1)
    {
        const int answer =
            MsgBox(window, "Would you like to launch a Putty terminal session for all selected systems?", MB_YESNO,
                   CString::Formatted("Launch putty for %d systems?", static_cast<int>(systems.size())));
        if (answer != IDYES && answer != ID_MESSAGE_BAR_YES)
            return;
    }
    for (const CString& system : systems)
    {
        if (RefuseInvalidName(system, window))
            return;
        CString address = CVantrelPreferences::GetConnectionString(system, "IP Address", TRUE).Trim();
        if (address.IsEmpty())
            address = system;
        std::vector<CString> arguments;
        if (ssh)
        {
            const ConnectionInfoPtr info = GetConnectionListHost().IsSSHConnectionAvailable(system);
            if (!info)
                return;
            arguments = {"-ssh"};
            const CString pin = CVantrelPreferences::GetConnectionString(system, "SSHHostKey", TRUE).Trim();
            if (!pin.IsEmpty())
                arguments.insert(arguments.end(), {"-hostkey", pin});
            const CString port = CVantrelPreferences::GetConnectionString(system, "SSHPort", TRUE).Trim();
            if (!port.IsEmpty())
                arguments.insert(arguments.end(), {"-P", port});
            // PuTTY asks for the password itself: it never goes on the command line.
            arguments.push_back(info->m_strUserID + "@" + address);
        }
        else
            arguments = {"-telnet", address};
        if (!StartConnectionProgram("PUTTY.EXE", "putty", arguments, folder))
        {
            MsgBox(window, "Unable to launch putty.exe for system " + system + "\r\n\r\n" + GetLastErrorText(),
                   MB_OK | MB_ICONINFORMATION, kFrestelCommandsCaption);
            return;
        }
    }
}

void PingSystems(const std::vector<CString>& systems, IVantrelWindow* window)
{
    for (const CString& system : systems)
        if (!RefuseInvalidName(system, window))
            GetConnectionListHost().PingInWindow(system);
}

void RefreshAddresses(const std::vector<CString>& systems, IVantrelWindow* window)
{
    for (const CString& system : systems)
    {
        if (RefuseInvalidName(system, window))
            continue;
        CString report;
        GetConnectionListHost().RefreshAddress(system, report, TRUE);
    }
}

void TestTransferMethods(const CString& system, BOOL option, CWnd* parent, const char* function)
{
    if (RefuseInvalidName(system, dynamic_cast<IVantrelWindow*>(parent)))
        return;
    const CString headline = "Test FTP Connection(s) on " + system;
    CString report;
    if (GetConnectionListHost().TestTransferMethods(system, option, report, TRUE) >= kTransferTestRefused)
        return;
    const CString details = "Each type of FTP connection available has been attempted to system " + system +
                            ".  The results are shown below:  \r\n\r\n" + report;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, function);
    CVantrelErrorDlg dialog(headline, details, kTransferTestIcon, parent, CString(), CString());
    dialog.m_strTitle = "Check Transfer Methods";
    dialog.DoModal();
}

void OpenComponents(const CString& system, IVantrelWindow* window, bool fromList)
{
    if (system.Find(' ') >= 0)
    {
        if (fromList)
            MsgBox(window, "The connection '" + system + "' contains a space and must be removed.", MB_OK,
                   "Connection contains a space");
        else
            MsgBox(window, "The connection '" + system + "' contains a space.", MB_OK | MB_ICONINFORMATION,
                   kFrestelCommandsCaption);
        return;
    }
    if (RefuseInvalidName(system, window))
        return;
    // A partition's components open over its console: the dialog's launch checks it.
    if (!CSystemCache::GetConsolePartitionType(system).IsEmpty())
    {
        GetConnectionListHost().OpenConnectionDlg(system);
        return;
    }
    CVantrelAppWndLink* app = GetAppWnd();
    CString user;
    CString password;
    if (app && app->CheckConnectionForWindow(window, system, user, password, FALSE, FALSE, 0))
        GetConnectionListHost().OpenConnectionDlg(system);
}

void OpenPartitionWindow(const CString& system, const CString& type, IVantrelWindow* window, bool fromList)
{
    if (fromList && type != "Pellor" && !IsInternalMode())
    {
        MsgBox(window,
               "This function is not yet available for external use.  If you wish to beta test this function, "
               "please contact " +
                   GetSupportContact(),
               MB_OK | MB_ICONINFORMATION, kFrestelCommandsCaption);
        return;
    }
    if (RefuseInvalidName(system, window))
        return;
    if (type != "Tovk" && type != "Pellor")
    {
        MsgBox(window, "Connection type '" + type + "' not yet implemented.", MB_OK, kFrestelCommandsCaption);
        return;
    }
    CWaitCursorOnUIThread wait(window);
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->OpenComponentWindow(system, type == "Pellor" ? FrestelIds::kPellorComponentType : 3);
}

void Explore(const CString& system, const CString& type, bool filesOnly, IVantrelWindow* window)
{
    if (!filesOnly)
    {
        OpenPartitionWindow(system, type, window, false);
        return;
    }
    if (RefuseInvalidName(system, window))
        return;
    CWaitCursorOnUIThread wait(window);
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->OpenComponentWindow(system, CFTPTreeView::kComponentType);
}

void EndPuttySessions()
{
    EndStartedConnectionPrograms("PUTTY.EXE");
}

void DiscoverConnections(CFolder* folder, CWnd* parent, const char* function)
{
    auto* connection = dynamic_cast<CFolderFQConnection*>(folder);
    if (!connection || connection->GetConnectionInfo().m_strType != "Tovk")
        return;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, function);
    CTovkDiscoverConnectionsDlg dialog(connection->GetValue(0), parent);
    dialog.DoModal();
}

void EditDefaultSignon(CWnd* parent)
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return;
    const CString system = CString("DEFAULT_VANTREL_SIGNON").MakeLower();
    const ConnectionInfoPtr record = app->GetConnectionInfo(system);
    if (!record)
        return;
    CString user = record->m_strUserID;
    user.Trim();
    CVantrelSignonDlg dialog(system, user, parent, CString(), false);
    if (dialog.DoModal() != IDOK)
        return;
    record->m_strPassword = dialog.m_strPassword;
    record->m_strUserID = dialog.m_strUserID;
    // The dialog keeps a sign-on file of what it took: this one lives in memory only.
    dialog.ClearSavedSignon();
}
} // namespace FrestelConnections

namespace
{
struct ConsoleRateCommand
{
    UINT id;
    int seconds;
};
constexpr ConsoleRateCommand kConsoleRateCommands[] = {{FrestelIds::ID_FRESTEL_RATE_60_MINUTES, 3600},
                                                       {FrestelIds::ID_FRESTEL_RATE_30_MINUTES, 1800},
                                                       {FrestelIds::ID_FRESTEL_RATE_5_MINUTES, 300},
                                                       {FrestelIds::ID_FRESTEL_RATE_1_MINUTE, 60},
                                                       {FrestelIds::ID_FRESTEL_RATE_DISABLED, 0}};
// The console's commands are given a moment before the rows are read again.
constexpr DWORD kConsoleSettleMs = 100;

int RateOf(UINT id)
{
    for (const ConsoleRateCommand& command : kConsoleRateCommands)
        if (command.id == id)
            return command.seconds;
    return -1;
}

// The console's change on one row; false ends the walk.
bool ConsoleRowStep(UINT id, CFolder& folder)
{
    if (const int seconds = RateOf(id); seconds >= 0)
    {
        if (auto* configuration = dynamic_cast<CFolderTovkSubRoot*>(&folder))
            configuration->SetSampleRate(seconds);
        else if (auto* managed = dynamic_cast<CFolderTovkMSystem*>(&folder))
            managed->SetSampleRate(seconds);
        else
            return false;
        return true;
    }
    if (auto* lpar = dynamic_cast<CFolderTovkLPAR*>(&folder))
        lpar->EnablePerfCollection(id == FrestelIds::ID_FRESTEL_ALLOW_PERF);
    else if (auto* connection = dynamic_cast<CFolderFQLPAR*>(&folder))
        connection->SetAllowPerfCollection(id == FrestelIds::ID_FRESTEL_ALLOW_PERF ? TRUE : FALSE);
    return true;
}
} // namespace

CString FrestelConnections::RowIdentity(CFolder& folder)
{
    CString identity = typeid(folder).name();
    for (CFolder* at = &folder; CFolder::IsValidFolder(at); at = at->GetParent())
        identity += "\n" + at->GetValue(0);
    return identity;
}

int FrestelConnections::SampleRateOf(UINT id)
{
    return RateOf(id);
}

bool FrestelConnections::IsConsoleRowCommand(UINT id)
{
    return RateOf(id) >= 0 || id == FrestelIds::ID_FRESTEL_ALLOW_PERF || id == FrestelIds::ID_FRESTEL_DISALLOW_PERF ||
           id == FrestelIds::ID_FRESTEL_OPEN_PARTITION;
}

bool FrestelConnections::RunConsoleRowCommand(UINT id, const std::vector<CFolder*>& rows, HWND window,
                                              const std::function<CFolder*(const CString&)>& find)
{
    if (id == FrestelIds::ID_FRESTEL_OPEN_PARTITION)
    {
        if (auto* lpar = rows.empty() ? nullptr : dynamic_cast<CFolderTovkLPAR*>(rows.front()))
            lpar->OpenConnection();
        else if (auto* connection = rows.empty() ? nullptr : dynamic_cast<CFolderFQLPAR*>(rows.front()))
            connection->OpenConnection();
        return false;
    }
    std::vector<CString> identities;
    for (CFolder* row : rows)
        if (CFolder::IsValidFolder(row))
            identities.push_back(RowIdentity(*row));
    {
        // The switches' status notes end their queue without a refresh, and a refresh the
        // queue still owes is left out: the rows stay as they are until the walk's end,
        // which reads them once.
        const CRemoteCommand::CNoRefreshScope noQueueRefresh;
        const CExplorerCommandScope walking;
        for (const CString& identity : identities)
        {
            if (!IsWindow(window))
                return false;
            // A rate on a row that takes none ends the walk; the rows before it changed.
            if (CFolder* folder = find(identity); folder && !ConsoleRowStep(id, *folder))
                break;
        }
    }
    if (!IsWindow(window))
        return false;
    Sleep(kConsoleSettleMs);
    return IsWindow(window) != FALSE;
}

void FrestelConnections::RunConsoleRowCommandInList(UINT id, CVantrelListView& list,
                                                    const std::function<void()>& refresh)
{
    std::vector<CFolder*> rows;
    for (const int row : list.GetSelectedRowsInOrder())
        if (CFolder* folder = list.GetFolderAt(row))
            rows.push_back(folder);
    const auto find = [&list](const CString& identity) -> CFolder*
    {
        for (CFolder* row : list.GetFolderArray())
            if (CFolder::IsValidFolder(row) && RowIdentity(*row) == identity)
                return row;
        return nullptr;
    };
    if (RunConsoleRowCommand(id, rows, list.GetSafeHwnd(), find))
        refresh();
}

void FrestelConnections::RunConsoleRowCommandInTree(UINT id, CVantrelTreeView& tree)
{
    CFolder* selected = tree.GetSelectedFolder();
    if (!selected)
        return;
    // The selected folder again: a refresh during the console's wait rebuilds the items.
    const auto find = [&tree](const CString& identity) -> CFolder*
    {
        CFolder* folder = tree.GetSelectedFolder();
        return folder && RowIdentity(*folder) == identity ? folder : nullptr;
    };
    if (RunConsoleRowCommand(id, {selected}, tree.GetSafeHwnd(), find))
        tree.RefreshSelected();
}
