#include "DQFolderCommands.h"

#include "AppLog.h"
#include "DQCommandTexts.h"
#include "DeleteObjectDlg.h"
#include "FTPUploadDlg.h"
#include "FolderDQCore.h"
#include "FolderDQIFSRoot.h"
#include "FolderDQSubRoot.h"
#include "FolderLib.h"
#include "FrestelWizSheet.h"
#include "MappingsBuilder.h"
#include "PartitionDialogIds.h"
#include "PartitionHelper.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "VantrelChangeDirDlg.h"
#include "VantrelComponentDoc.h"
#include "VantrelCopyFileDlg.h"
#include "VantrelPreferences.h"
#include "VantrelTreeView.h"
#include "WindowRouting.h"

namespace DQFolderCommands
{
namespace
{
constexpr const char* kCaption = "KVD Vantrel for Halvos";

void Inform(CWnd& owner, const CString& text, const CString& caption = kCaption)
{
    MsgBox(dynamic_cast<IVantrelWindow*>(&owner), text, MB_OK | MB_ICONINFORMATION, caption);
}

// The commands at once in the system's console session, each result in the status view.
void RunNow(CPartitionHelper& helper, const std::vector<CString>& commands, bool wrapForPellor)
{
    CString input;
    CString output;
    helper.RunSSHCommands(commands, input, output, false, true, false, 2, wrapForPellor, true);
}
} // namespace

void TakeSystem(CFolder& folder, CPartitionHelper& helper, CString& viewSystem)
{
    viewSystem = folder.GetSystem();
    helper.SetConnectionKind(static_cast<int>(folder.GetDocument().m_iComponentType));
    helper.SetSystem(viewSystem);
}

void Delete(CWnd* owner, CPartitionHelper& helper, const std::vector<CFolder*>& folders,
            const std::function<void()>& refresh)
{
    if (folders.empty())
        return;
    std::vector<IFolderListItem*> items(folders.begin(), folders.end());
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "DQFolderCommands::Delete");
    CDeleteObjectDlg dialog(&items, nullptr, owner, folders.front()->GetSystem());
    if (dialog.DoModal() != IDOK)
        return;
    std::vector<CString> commands;
    bool lastOverSSH = false;
    for (CFolder* folder : folders)
    {
        // A refresh of the list while the dialog was up took the row away.
        if (!CFolder::IsValidFolder(folder))
            continue;
        auto* node = dynamic_cast<CFolderDQCore*>(folder);
        lastOverSSH = node && node->IsListedByShell();
        if (lastOverSSH)
        {
            commands.push_back(DQCommandTexts::Remove(node->GetFullPath()));
            continue;
        }
        if (!folder->Delete())
        {
            // What this delete queued before the refusal runs now, not with some later start.
            CRemoteCommand::StartThread();
            refresh();
            return;
        }
    }
    if (lastOverSSH)
        RunNow(helper, commands, true);
    else
        CRemoteCommand::StartThread();
    refresh();
}

void Copy(CWnd& owner, CPartitionHelper& helper, const CString& system, const std::vector<CFolder*>& folders,
          const std::function<void()>& refresh)
{
    auto* first = folders.empty() ? nullptr : dynamic_cast<CFolderDQCore*>(folders.front());
    if (!first)
        return;
    auto* last = dynamic_cast<CFolderDQCore*>(folders.back());
    const bool overSSH = last && last->IsListedByShell();
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "DQFolderCommands::Copy");
    CVantrelCopyFileDlg dialog(system, folders, &owner);
    const bool host = first->IsHost();
    if (dialog.DoModal() != IDOK)
        return;
    std::vector<CString> commands;
    for (CFolder* folder : folders)
        if (auto* node = CFolder::IsValidFolder(folder) ? dynamic_cast<CFolderDQCore*>(folder) : nullptr)
            commands.push_back(DQCommandTexts::Copy(node->GetFullPath(), dialog.m_strTarget));
    if (overSSH)
    {
        RunNow(helper, commands, false);
        refresh();
    }
    else if (host)
    {
        for (const CString& command : commands)
            CRemoteCommand::AddCommand(system, DQCommandTexts::HostShell(command), "Copy successful");
        CRemoteCommand::StartThread();
    }
    else
        Inform(owner, "This function is not supported.");
}

bool ChangeDirectory(CWnd& owner, CPartitionHelper& helper, const CString& system, CFolder* folder)
{
    const CString key = system + "_CurrentDir";
    CString directory = CVantrelPreferences::GetString(key, CString());
    if (auto* node = dynamic_cast<CFolderDQCore*>(folder))
        directory = node->GetDirPath();
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "DQFolderCommands::ChangeDirectory");
    CVantrelChangeDirDlg dialog(directory, system, &owner);
    if (dialog.DoModal() != IDOK)
        return false;
    if (!CPartitionHelper::IsSSHSessionRunning(system, 0))
    {
        Inform(owner, "This function is not yet supported.");
        return false;
    }
    CVantrelPreferences::SetString(key, dialog.m_strDirectory, TRUE);
    CString result;
    return helper.RunSSHCommand("cd " + ShellWord(dialog.m_strDirectory), &result, false, false, true);
}

void QueuePartitionCommands(CPartitionHelper& helper, const std::vector<CString>& commands, bool forPellor)
{
    for (const CString& command : commands)
        CRemoteCommand::AddCommand(helper.GetSystem(), forPellor ? helper.WrapForPellor(command) : command,
                                   "Completed successfully", COMMAND_KIND_PARTITION);
    CRemoteCommand::StartThread();
}

namespace
{
struct ScriptPreferences
{
    CString dataPath = CVantrelPreferences::GetString("CFrestelWizData_m_strDataPath", "/tmp/");
    CString scriptDir = CVantrelPreferences::GetString("DQScriptDir", "/tmp/vantrel/");
    CString searchPath = CVantrelPreferences::GetString("FindPellorDataSearchPath", "/tmp /home");
};
} // namespace

void StartNmon(CPartitionHelper& helper, const CString& interval, const CString& snapshots)
{
    const ScriptPreferences preferences;
    QueuePartitionCommands(helper,
                           DQCommandTexts::StartNmon(preferences.dataPath, preferences.scriptDir,
                                                     preferences.searchPath, interval, snapshots),
                           true);
}

void StartAdvisor(CPartitionHelper& helper, const CString& interval, int option)
{
    const ScriptPreferences preferences;
    QueuePartitionCommands(helper,
                           DQCommandTexts::StartAdvisor(preferences.dataPath, preferences.scriptDir,
                                                        preferences.searchPath, interval, option),
                           true);
}

namespace
{
struct ScriptStartCommand
{
    UINT id;
    bool advisor;
    const char* interval;
    const char* snapshots;
    int option;
};
const ScriptStartCommand kScriptStarts[] = {
    {33728, false, "5", "12", 0},   {33729, false, "60", "60", 0}, {33730, false, "300", "288", 0},
    {33731, false, "900", "96", 0}, {33719, true, "10", "", 0},    {33720, true, "10", "", 1},
    {33722, true, "30", "", 0},     {33723, true, "30", "", 1},    {33724, true, "60", "", 0},
    {33725, true, "60", "", 1},
};

const ScriptStartCommand* FindScriptStart(UINT id)
{
    for (const ScriptStartCommand& start : kScriptStarts)
        if (start.id == id)
            return &start;
    return nullptr;
}
} // namespace

bool IsScriptStart(UINT id)
{
    return FindScriptStart(id) != nullptr;
}

void RunScriptStart(UINT id, CPartitionHelper& helper)
{
    const ScriptStartCommand* start = FindScriptStart(id);
    if (!start)
        return;
    if (start->advisor)
        StartAdvisor(helper, start->interval, start->option);
    else
        StartNmon(helper, start->interval, start->snapshots);
}

void StartCollectionWizard(CWnd& view, const CString& system, CVantrelComponentDoc* document, bool modal,
                           int modalStartMode, const std::function<void()>& refresh)
{
    if (!modal)
    {
        CFrestelWizSheet::OpenView(&view, system, document);
        return;
    }
    if (CFrestelWizSheet::RunModal(&view, system, document, modalStartMode) && refresh)
        refresh();
}

void RemovedFeature(CWnd& owner)
{
    Inform(owner, "Sorry this feature has been removed.");
}

void RebuildConfiguration(CWnd& owner, CFolder* folder)
{
    auto* subRoot = dynamic_cast<CFolderDQSubRoot*>(folder);
    if (!subRoot)
        return;
    CWaitCursorOnUIThread wait(dynamic_cast<IVantrelWindow*>(&owner));
    if (subRoot->GetValue(0) == "NPIV")
        subRoot->RebuildNPIVConfig(true);
    else
        subRoot->RebuildConfigSummary(true);
}

namespace
{
// The data kind of the nearest partition-data folder above the folder (0 nmon, 5 advisor);
// -1 when there is none.
int SubRootKind(CFolder& folder)
{
    for (CFolder* above = folder.GetParent(); above; above = above->GetParent())
        if (auto* subRoot = dynamic_cast<CFolderDQSubRoot*>(above))
            return subRoot->m_iDataKind;
    return -1;
}
} // namespace

void UploadFromPC(CWnd& owner, CPartitionHelper& helper, const CString& system, CFolder* folder)
{
    CString target = CVantrelPreferences::GetString("UploadPath", "/tmp");
    int kind = -1;
    if (auto* node = dynamic_cast<CFolderDQCore*>(folder))
    {
        target = node->GetDirPath();
        kind = SubRootKind(*node);
    }
    else if (auto* subRoot = dynamic_cast<CFolderDQSubRoot*>(folder))
        kind = subRoot->m_iDataKind;
    else if (auto* library = dynamic_cast<CFolderLib*>(folder))
        target = library->GetLibraryName();
    else if (auto* root = dynamic_cast<CFolderDQIFSRoot*>(folder))
        target = root->GetRootPath();
    const bool host = folder && folder->GetDocument().IsHalvosSystem();
    if (CVantrelPreferences::GetConnectionFTPMethod(system, host ? FALSE : TRUE) == 4)
    {
        Inform(owner,
               "FTP use has been disabled to this system within Vantrel.  Edit the connection and set the Transfer "
               "Method to another in order to use this feature.",
               "FTP use disabled to " + system);
        return;
    }
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "DQFolderCommands::UploadFromPC");
    CFTPUploadDlg dialog(&owner, system, target, host ? TRUE : FALSE);
    if (dialog.DoModal() != IDOK)
        return;
    CString chosen = dialog.m_strTargetDirectory;
    chosen.Trim();
    std::vector<CString> remotePaths;
    CString error;
    if (!DQCommandTexts::UploadPaths(dialog.m_files, chosen, DQCommandTexts::IsLibraryTarget(host, chosen),
                                     dialog.m_iNameOption, remotePaths, error))
    {
        Inform(owner, error);
        return;
    }
    const int method = CVantrelPreferences::GetConnectionFTPMethod(system, host ? FALSE : TRUE);
    for (size_t i = 0; i < dialog.m_files.size(); ++i)
    {
        TransferParms parms;
        parms.m_bBinary = dialog.m_bBinary ? 1 : 0;
        parms.m_bOwnSettingsKey = host ? 0 : 1;
        parms.m_iTransferMethod = method;
        parms.m_iBatchIndex = static_cast<int>(i);
        parms.m_iBatchCount = static_cast<int>(dialog.m_files.size());
        parms.m_bTransferOption = dialog.m_bPause;
        parms.m_iShowWindow = dialog.m_bCommandPrompt;
        parms.m_strLocalPath = dialog.m_files[i];
        parms.m_strRemotePath = remotePaths[i];
        CRemoteCommand::AddCommand(system, "put " + dialog.m_files[i] + " " + remotePaths[i], CString(),
                                   COMMAND_KIND_LOCAL, &parms);
    }
    // The uploaded files are searched for once they are there: the search runs after the
    // transfers in the queue.
    if (kind == 0 || kind == 5)
        helper.QueueFindData(static_cast<int>(kind == 0 ? PartitionDialogIds::kFindNmonKind
                                                        : PartitionDialogIds::kFindAdvisorKind),
                             host);
    CRemoteCommand::StartThread();
}
namespace
{
CString DiskMappingHost(CPartitionHelper& helper, const CString& host)
{
    return host.IsEmpty() ? helper.GetDefaultAnalysisSystem(CString(), "Halvos") : host;
}
} // namespace

bool CreateDiskMapping(CWnd& owner, CPartitionHelper& helper, const CString& host)
{
    const CString system = DiskMappingHost(helper, host);
    if (system.IsEmpty())
        return false;
    CMappingsBuilder builder(&owner, system);
    return builder.AddCorrelation() != 0;
}

void ResetDiskMappingFiles(CWnd& owner, CPartitionHelper& helper, const CString& host)
{
    const CString system = DiskMappingHost(helper, host);
    if (system.IsEmpty())
        return;
    CMappingsBuilder builder(&owner, system);
    builder.ResetSystemManagers();
}
void ChooseAnalysisSystem(CPartitionHelper& helper, CVantrelTreeView* tree)
{
    helper.SetDefaultAnalysisSystem(CString());
    if (tree)
        tree->SelectRootAndRefresh();
}
void CheckServerScripts(CPartitionHelper& helper, CVantrelTreeView* tree)
{
    if (helper.GetSystem().IsEmpty())
        return;
    CVantrelPreferences::SetString(helper.GetSystem() + "_Collection_Systems", CString(), TRUE);
    helper.InstallServerScripts(CString());
    if (tree)
        tree->SelectRootAndRefresh();
}
} // namespace DQFolderCommands
