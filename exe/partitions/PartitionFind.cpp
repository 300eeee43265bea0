// The partition helper's search for performance data: the kind's find script started on
// every system of the helper, or on a host inside a host command.
#include "PartitionHelper.h"

#include "AppLog.h"
#include "PartitionDialogIds.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "VantrelFindPellorDataDlg.h"
#include "VantrelPreferences.h"

namespace
{
constexpr const char* kHostScriptDir = "/QKVD/ProdData/Vantrel/scripts/";
constexpr int kFindLimitMs = 10000;

const char* FindScriptOf(int kind)
{
    using namespace PartitionDialogIds;
    if (kind == static_cast<int>(kFindNmonKind))
        return "findnmon";
    if (kind == static_cast<int>(kFindOvelkKind))
        return "findovelk";
    return "findadvisor";
}
} // namespace

CString CPartitionHelper::FindCommand(int kind, bool onHost, const CString& scriptDir, const CString& directories)
{
    // The directories are one argument whatever they hold.
    const CString command = scriptDir + FindScriptOf(kind) + ".sh " + ShellWord(directories);
    if (!onHost)
        return command;
    CString doubled = command;
    doubled.Replace("'", "''");
    return "QSH CMD('" + doubled + "')";
}

namespace
{
CString ScriptDirFor(bool onHost)
{
    return onHost ? CString(kHostScriptDir) : CVantrelPreferences::GetString("DQScriptDir", "/tmp/vantrel/");
}
} // namespace

void CPartitionHelper::QueueFindData(int kind, bool onHost)
{
    const CString directories = CVantrelPreferences::GetString(CVantrelFindPellorDataDlg::PathKey(kind, m_strSystem),
                                                               CVantrelFindPellorDataDlg::kDefaultPath);
    if (directories.FindOneOf("\r\n") >= 0)
        return;
    const CString command = FindCommand(kind, onHost, ScriptDirFor(onHost), directories);
    if (onHost)
    {
        CRemoteCommand::AddCommand(m_strSystem, command, "Find completed", COMMAND_KIND_HOST);
        return;
    }
    std::vector<CString> systems;
    GetSystemList(&systems);
    for (const CString& system : systems)
        CRemoteCommand::AddCommand(system, WrapForPellor(command), "Completed successfully", COMMAND_KIND_PARTITION);
}

bool CPartitionHelper::FindData(int kind, bool onHost, bool ask, CWnd* parent)
{
    std::vector<CString> systems;
    GetSystemList(&systems);
    const CString scriptDir = ScriptDirFor(onHost);
    CString directories = CVantrelPreferences::GetString(CVantrelFindPellorDataDlg::PathKey(kind, m_strSystem),
                                                         CVantrelFindPellorDataDlg::kDefaultPath);
    if (ask)
    {
        VANTREL_LOG("Creating modal dialog", LOG_INFO, "CZebrunHelper::FindData");
        CVantrelFindPellorDataDlg dialog(m_strSystem, CString(), kind, parent);
        if (dialog.DoModal() != IDOK)
            return false;
        directories = dialog.m_strPath;
    }
    if (directories.FindOneOf("\r\n") >= 0)
        return false;
    const CString command = FindCommand(kind, onHost, scriptDir, directories);
    if (onHost)
    {
        CRemoteCommand::AddCommand(m_strSystem, command, "Find completed", COMMAND_KIND_HOST);
        CRemoteCommand::StartThread();
        return true;
    }
    return RunCommandsOnSystems(systems, {command}, kFindLimitMs);
}
