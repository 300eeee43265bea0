// The connection list's commands that change something on the selected hosts: the SSH
// key set-up, the SSH daemon's start and end, the stored routines and the uninstall.
// Except the routines' creation they queue host commands and start the queue.
#include "VantrelConnectionListView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ConnectionListHost.h"
#include "CoreMessages.h"
#include "HostApi.h"
#include "HostMaintenance.h"
#include "HostNames.h"
#include "PreferenceDefaults.h"
#include "ProgramRunner.h"
#include "RemoteCommand.h"
#include "Shell.h"
#include "StoredProcedureMgrLink.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cstdlib>

namespace
{
bool MaintenanceAnsweredYes(int answer)
{
    return answer == IDYES || answer == ID_MESSAGE_BAR_YES;
}

void MaintenanceQueue(const CString& system, const std::vector<HostMaintenanceCommand>& commands)
{
    for (const HostMaintenanceCommand& command : commands)
        CRemoteCommand::AddCommand(system, command.m_strCommand, command.m_strSuccess);
}

// The user's SSH folder: the Windows profile's ".ssh" is the home folder's here.
CString MaintenanceSSHFolder()
{
    return CString(QDir::homePath()) + "/.ssh";
}

struct MaintenanceRoutineComponent
{
    const char* name;
    const char* pattern;
};
constexpr MaintenanceRoutineComponent kMaintenanceRoutineComponents[] = {
    {"Zyvanth", "QZKMCS%"}, {"Vorsker", "QZKMVK%"}, {"Quexil", "QZKMQX%"}, {"Gavrex", "QZKMGV%"}};
} // namespace

void CVantrelConnectionListView::OnSetupSSHKeys()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnSetupSSHKeys"))
        return;
    if (GetFirstSelected(TRUE) == 0)
        return;
    char found[1024] = {};
    if (FindExecutable("scp", nullptr, found) <= 32)
    {
        ShowMessage("scp.exe was not found on the PC.  OpenSSH must be installed on your Windows system in order to "
                    "use this file transfer method to any Halvos.",
                    0);
        return;
    }
    const CString folder = MaintenanceSSHFolder();
    const CString publicKey = folder + "/id_rsa.pub";
    const CString privateKey = folder + "/id_rsa";
    const bool keyExists = QFileInfo::exists(publicKey.Q());
    const CString question = "Would you like Vantrel to transfer the public key to /home/<user>/.ssh/authorized_keys "
                             "and setup key-based authentication on the selected system(s)?  "
                             "\r\n\r\nWARNING: Any existing authorized_keys file wil be REPLACED.";
    const CString keyFileText =
        keyExists ? "An SSH key file \"" + publicKey + "\" was located.  "
                  : "The default SSH key file \"" + publicKey +
                        "\" was not found.  A new public key pair will need to be created using ssh-keygen.  ";
    if (!MaintenanceAnsweredYes(MsgBox(this, keyFileText + question, MB_YESNO, "Setup key-based authentication?")))
        return;
    if (!keyExists)
    {
        // ssh-keygen writes into an existing folder only.
        QDir().mkpath(folder.Q());
        QFile::setPermissions(folder.Q(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const std::vector<CString> arguments = {"-t", "rsa", "-f", privateKey, "-q", "-N", ""};
        const CString command = "ssh-keygen -t rsa -f \"" + privateKey + "\" -q -N \"\"";
        DWORD exitCode = 0;
        if (!RunProcess("ssh-keygen", arguments, folder, SW_HIDE, &exitCode, nullptr, TRUE))
        {
            VANTREL_LOG("Unable to create key pair using command " + command, LOG_ERROR,
                        "CVantrelConnectionListView::OnSetupSSHKeys");
            ShowMessage("Unable to create key pair using command\r\n" + command, 0);
            return;
        }
        if (!QFileInfo::exists(publicKey.Q()))
        {
            MsgBox(this, "ssh-keygen completed but unable to locate key file " + publicKey, MB_OK,
                   "Key pair creation failed!");
            return;
        }
    }
    QFile file(publicKey.Q());
    const CString keyLine =
        file.open(QIODevice::ReadOnly) ? SSHKeyLine(CString(QString::fromUtf8(file.readAll()))) : CString();
    if (keyLine.IsEmpty())
    {
        ShowMessage("The SSH key file \"" + publicKey + "\" holds no key.", 0);
        return;
    }

    BeginWaitCursor();
    CVantrelAppWndLink* app = GetAppWnd();
    for (const CString& system : GetSelectedSystems())
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, this, error, 0);
        if (!session)
            continue;
        const ConnectionInfoPtr info = app ? app->GetConnectionInfo(system) : nullptr;
        CString user = info && !info->m_strUserID.IsEmpty() ? info->m_strUserID : session->m_strUserID;
        user.Trim();
        user.MakeUpper();
        // The name goes into shell commands and a profile change: only a host profile name does.
        if (!IsHostProfileName(user))
        {
            VANTREL_LOG(system + ": the user ID is not a valid user profile name", LOG_ERROR,
                        "CVantrelConnectionListView::OnSetupSSHKeys");
            ShowMessage(system + ": the user ID \"" + user +
                            "\" is not a valid user profile name; no key was set up for this system.",
                        0);
            continue;
        }
        const CString home = SSHKeyHomeDirectory(user);
        CUtil util(system, 0, this);
        const bool homeExists = util.IFSPathExists(system, home) != FALSE;
        const bool sshExists = homeExists && util.IFSPathExists(system, home + ".ssh/") != FALSE;
        MaintenanceQueue(system, SSHKeySetupCommands(user, keyLine, homeExists, sshExists));
    }
    EndWaitCursor();
    CRemoteCommand::StartThread();
}

void CVantrelConnectionListView::SSHDHelper(BOOL bStart)
{
    if (GetFirstSelected(TRUE) == 0)
        return;
    const CString question =
        bStart ? "This option will START the SSHD server on the selected system(s).  Continue?"
               : "WARNING:  This option will END the SSHD server on the selected system(s).  Continue?";
    if (!MaintenanceAnsweredYes(MsgBox(this, question, MB_YESNO, bStart ? "Start SSHD server" : "End SSHD server")))
        return;
    const HostMaintenanceCommand command = SSHDCommand(bStart != FALSE);
    for (const CString& system : GetSelectedSystems())
        if (std::atoi(GetServerVRMBySystem(system).GetString()) > 609)
            CRemoteCommand::AddCommand(system, command.m_strCommand, command.m_strSuccess);
    CRemoteCommand::StartThread();
}

void CVantrelConnectionListView::OnStartSSHD()
{
    if (!RefuseWhenBusy("CVantrelConnectionListView::OnStartSSHD"))
        SSHDHelper(TRUE);
}

void CVantrelConnectionListView::OnEndSSHD()
{
    if (!RefuseWhenBusy("CVantrelConnectionListView::OnEndSSHD"))
        SSHDHelper(FALSE);
}

CString CVantrelConnectionListView::ConnectedSelectedSystem()
{
    if (GetFirstSelected(TRUE) == 0)
        return CString();
    CString system = GetFirstSelectedText();
    system.Trim();
    system.MakeUpper();
    CVantrelAppWndLink* app = GetAppWnd();
    CString user;
    CString password;
    if (!app || !app->CheckConnectionForWindow(this, system, user, password, TRUE, TRUE, 0))
    {
        ShowMessage(system + ": No connection", 0);
        return CString();
    }
    return system;
}

void CVantrelConnectionListView::OnLoadStoredProcedures()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnLoadStoredProcedures"))
        return;
    const CString system = ConnectedSelectedSystem();
    if (system.IsEmpty())
        return;
    if (!MaintenanceAnsweredYes(MsgBox(this,
                                       "All Vantrel stored procedures will be created in library QZKMGUI.  It is "
                                       "recommended to reinstall the server builds instead.  Continue anyway?",
                                       MB_YESNO, "Load Vantrel stored procedures on system " + system)))
        return;
    StoredProcedureMgrRequest request;
    request.owner = this;
    request.ownerHandle = GetSafeHwnd();
    request.system = system;
    const std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    bool failed = false;
    for (const MaintenanceRoutineComponent& component : kMaintenanceRoutineComponents)
        if (!manager || !manager->CreateRoutines(component.pattern))
        {
            failed = true;
            ShowMessage(CString("Errors occurred while creating the stored procedures for ") + component.name, 0);
        }
    if (!failed &&
        CVantrelPreferences::GetInt("ShowSQLScriptsAtStartup", PreferenceDefaults::kShowSQLScriptsAtStartup) == 0)
        ShowMessage("All Vantrel stored procedures have been loaded successfully.", 1);
}

void CVantrelConnectionListView::OnClearStoredProcedures()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnClearStoredProcedures"))
        return;
    const CString system = ConnectedSelectedSystem();
    if (system.IsEmpty())
        return;
    if (!MaintenanceAnsweredYes(MsgBox(this,
                                       "All Vantrel stored procedures will be removed from library QZKMGUI.  They will "
                                       "be reloaded by the GUI at a later time but this could cause problems.  "
                                       "Continue?",
                                       MB_YESNO, "Clear Vantrel stored procedures on system " + system)))
        return;
    MaintenanceQueue(system, ClearRoutinesCommands());
    GetConnectionListHost().SetActiveListView(nullptr);
    CRemoteCommand::StartThread();
}

void CVantrelConnectionListView::OnUninstall()
{
    if (RefuseWhenBusy("CVantrelConnectionListView::OnUninstall"))
        return;
    if (GetFirstSelected(TRUE) == 0)
        return;
    if (!MaintenanceAnsweredYes(MsgBox(this,
                                       "All Vantrel installed libraries and objects will be removed from all selected "
                                       "systems.  Continue?  \n\nVantrel created analysis files are NOT deleted and "
                                       "should be removed before performing this operation.",
                                       MB_YESNO, "Uninstall Vantrel on selected systems")))
        return;
    CVantrelAppWndLink* app = GetAppWnd();
    for (const CString& system : GetSelectedSystems())
    {
        CString user;
        CString password;
        if (!app || !app->CheckConnectionForWindow(this, system, user, password, TRUE, TRUE, 0))
        {
            // Commands queued for earlier systems wait for the queue's next start.
            ShowMessage(system + ": No connection", 0);
            return;
        }
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, this, error, 0);
        if (!session)
            continue;
        if (!CheckObject_CHKOBJ(session, "QZKMGUI", "QZKMUNINST", "*PGM", CString(), TRUE))
        {
            ShowMessage("The required uninstall program QZKMUNINST was not found in library QZKMGUI on partition " +
                            system + ".",
                        0);
            return;
        }
        CVantrelDBConnectionMap::DisconnectAll(system);
        CVantrelRPCMgr::DisconnectAll(system, TRUE);
        MaintenanceQueue(system, UninstallCommands());
        GetConnectionListHost().SetActiveListView(nullptr);
    }
    CRemoteCommand::StartThread();
}
