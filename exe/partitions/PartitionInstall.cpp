// Puts the server scripts on partitions: asks, makes the script directory at once and
// queues the package upload and its unpacking.
#include "PartitionHelper.h"

#include "AppWndLink.h"
#include "ConnectionInfo.h"
#include "CoreMessages.h"
#include "FTPTransfer.h"
#include "PartitionTexts.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtCore/QFile>

namespace
{
constexpr int kRequiredBuild = 31;

bool AnsweredNo(int answer)
{
    return answer == IDNO || answer == ID_MESSAGE_BAR_NO;
}
} // namespace

bool CPartitionHelper::InstallServerScripts(const CString& systems)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd || m_iConnectionKind == 11)
        return true;
    InitSettings();
    const CString remembered = m_strSystem;
    const CString scriptDir = CVantrelPreferences::GetString("DQScriptDir", "/tmp/vantrel/");
    std::vector<CString> list;
    if (systems.IsEmpty())
        GetSystemList(&list);
    else
        SplitDelimitedString(systems, &list, false, ",", false, true);
    const CString packageFolder = GetExeDir() + "/ServerUpdates/Zebrun/";
    const CString home = m_iConnectionKind == 10 ? CString() : CString("~/");
    const CString dir = ShellWord(scriptDir);
    // The window the helper works for asks (a modal wizard its own page), else the main window.
    const auto ask = [this](const CString& text, UINT type, const CString& caption)
    {
        IVantrelWindow* owner = GetOwnerWnd();
        return owner ? MsgBox(owner, text, type, caption) : MsgBoxAppWnd(text, type, caption);
    };
    for (const CString& system : list)
    {
        // The console session the directory run uses; its start reports its own errors.
        if (!EnsureSSHSession(system, m_iSession))
            break;
        SetSystem(system);
        const int build = TextToInt(CheckServerBuild());
        CString question;
        if (build >= 1 && build < kRequiredBuild)
            question = "The Vantrel server build number installed on system " + system + " is " +
                       CString::Formatted("%d", build) + ", but build number " +
                       CString::Formatted("%d", kRequiredBuild) +
                       " or higher is required.  Would you like to install it now?";
        else if (build == 0)
            question = "The Vantrel server build (scripts) are not installed yet on system " + system +
                       " (in directory " + scriptDir + ").  Would you like to install it now?";
        else
            continue;
        if (AnsweredNo(ask(question, MB_YESNO | MB_ICONQUESTION, "Install Vantrel scripts?")))
            return false;

        const ConnectionInfoPtr record = appWnd->GetConnectionInfo(system);
        DWORD error = 0;
        CString details;
        const ConnectionInfoPtr transfer = appWnd->IsFTPConnectionAvailable(
            system, FALSE, &error, details, -1, FALSE, record && record->m_bIsHalvos ? FALSE : TRUE);
        if (!transfer)
        {
            ask("Unable to install Vantrel scripts because the file transfer method is not working properly.  "
                "Choose another file transfer method in the connection settings or update your system to "
                "enable it.",
                MB_OK | MB_ICONINFORMATION, "File transfer method not available");
            return false;
        }
        const int method = transfer->m_pTransferSession ? transfer->m_pTransferSession->GetMethod() : -1;
        if (!QFile::exists((packageFolder + "vantrel.tar").Q()))
        {
            ask("The required files were NOT found in " + packageFolder + ".  Unable to continue.",
                MB_OK | MB_ICONINFORMATION, "Vantrel install scripts failed");
            return false;
        }
        CString input = GetAppDataDir() + "/" + system + "InstallVantrel.txt";
        CString output = GetAppDataDir() + "/" + system + "InstallVantrel.out";
        if (!RunSSHCommands({"mkdir -p " + dir, "chmod 777 " + dir}, input, output, true, true, false, 2, true, true))
            break;
        UploadFile("vantrel.tar", packageFolder, CString(), method, 0, 0, 1, 0, 0, -1.0);
        const std::pair<CString, const char*> steps[] = {
            {"cp " + home + "vantrel.tar " + dir, "Completed successfully"},
            {"chmod ug+rwx " + ShellWord(scriptDir + "vantrel.tar"), "Completed successfully"},
            {"rm " + home + "vantrel.tar", "Completed successfully"},
            {"cd " + dir + "; tar xvf vantrel.tar", "Install successful"},
        };
        for (const auto& [command, completion] : steps)
            CRemoteCommand::AddCommand(system, WrapForPellor(command), completion, COMMAND_KIND_PARTITION);
    }
    CRemoteCommand::StartThread();
    SetSystem(remembered);
    return true;
}
