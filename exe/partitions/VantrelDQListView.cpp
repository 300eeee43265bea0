#include "VantrelDQListView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "DQCommandTexts.h"
#include "DQFolderCommands.h"
#include "DeleteObjectDlg.h"
#include "FolderDQCore.h"
#include "FolderDQFile.h"
#include "FolderDQMonitoredLib.h"
#include "FolderDQMonitors.h"
#include "FolderLib.h"
#include "FolderPellorMapping.h"
#include "FrestelConnectionCommands.h"
#include "FrestelWizIds.h"
#include "HostNames.h"
#include "PartitionDataIds.h"
#include "PartitionDialogIds.h"
#include "PartitionImportIds.h"
#include "PartitionMenuIds.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "VantrelAddMonitorDirDlg.h"
#include "VantrelComponentDoc.h"
#include "VantrelImportFrestelDataDlg.h"
#include "VantrelRunZebrunCommandsDlg.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CVantrelDQListView, CVantrelListView)

namespace
{
constexpr UINT kDeleteCommand = 37713;
} // namespace

CVantrelDQListView::CVantrelDQListView() : m_helper(nullptr, CString(), -1, FALSE) {}

CVantrelDQListView::~CVantrelDQListView() = default;

BOOL CVantrelDQListView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    static const DQFolderCommands::Entry<CVantrelDQListView> kCommands[] = {
        {33492, &CVantrelDQListView::OnChangeModeRead},
        {33493, &CVantrelDQListView::OnChangeModeReadWrite},
        {33494, &CVantrelDQListView::OnChangeModeAll},
        {33497, &CVantrelDQListView::OnChangeModeNone},
        {33498, &CVantrelDQListView::OnChangeModeNoExecute},
        {33499, &CVantrelDQListView::OnChangeModeNoWriteExecute},
        {kDeleteCommand, &CVantrelDQListView::OnFolderDelete},
        {33644, &CVantrelDQListView::OnCopyTo},
        {33682, &CVantrelDQListView::OnCreateDir},
        {33713, &CVantrelDQListView::OnDisplay},
        {PartitionMenuIds::kQuickViewCommand, &CVantrelDQListView::OnQuickView},
        {PartitionMenuIds::kQuickViewAltCommand, &CVantrelDQListView::OnQuickView},
        {PartitionDialogIds::kRunScriptCommand, &CVantrelDQListView::OnRunScript},
        {PartitionDialogIds::kRunCommandsCommand, &CVantrelDQListView::OnRunCommands},
        {PartitionDialogIds::kFindNmonCommand, &CVantrelDQListView::OnFindNmonData},
        {PartitionDialogIds::kFindAdvisorCommand, &CVantrelDQListView::OnFindAdvisorData},
        {33685, &CVantrelDQListView::OnChangeDir},
        {33312, &CVantrelDQListView::OnUploadFromPC},
        {PartitionImportIds::kAnalyzeDataCommand, &CVantrelDQListView::OnAnalyzeData},
        {PartitionImportIds::kAnalyzeFilesCommand, &CVantrelDQListView::OnAnalyzeFiles},
        {PartitionImportIds::kStartMonitorCommand, &CVantrelDQListView::OnStartMonitor},
        {PartitionImportIds::kEndMonitorDelayCommand, &CVantrelDQListView::OnEndMonitorDelayed},
        {PartitionImportIds::kEndMonitorImmediateCommand, &CVantrelDQListView::OnEndMonitorImmediately},
        {PartitionImportIds::kAddMonitoredDirCommand, &CVantrelDQListView::OnAddMonitoredDir},
        {PartitionImportIds::kEditMonitoredDirCommand, &CVantrelDQListView::OnEditMonitoredDir},
        {FrestelWizIds::kStartWizardView, &CVantrelDQListView::OnStartNMON},
        {FrestelWizIds::kStartWizardModal, &CVantrelDQListView::OnStartNMONModal},
        {PartitionDataIds::kCreateDiskMappingCommand, &CVantrelDQListView::OnCreateDiskMapping},
        {PartitionDataIds::kResetDiskMappingCommand, &CVantrelDQListView::OnResetDiskMapping},
        {PartitionDataIds::kDefaultMappingCommand, &CVantrelDQListView::OnSetDefaultMapping},
        {PartitionDataIds::kEndMappingJobCommand, &CVantrelDQListView::OnEndMappingJob},
        {PartitionDataIds::kMonitorTraceOnCommand, &CVantrelDQListView::OnMonitorTraceOn},
        {PartitionDataIds::kMonitorTraceOffCommand, &CVantrelDQListView::OnMonitorTraceOff},
        {PartitionDataIds::kRemovedFeatureCommand, &CVantrelDQListView::OnRemovedFeature},
        {PartitionDataIds::kChooseAnalysisSystemCommand, &CVantrelDQListView::OnChooseAnalysisSystem},
        {PartitionDataIds::kCheckServerScriptsCommand, &CVantrelDQListView::OnCheckServerScripts},
        {PartitionDataIds::kDisplayMonitorTraceCommand, &CVantrelDQListView::OnDisplayMonitorTrace},
        {PartitionDataIds::kRemoveMonitoredDirsCommand, &CVantrelDQListView::OnRemoveMonitoredDirs},
        {PartitionDataIds::kMonitoredDirLinksCommand, &CVantrelDQListView::OnMonitoredDirLinks},
        {PartitionDataIds::kDeleteMonitorTraceCommand, &CVantrelDQListView::OnDeleteMonitorTrace},
        {PartitionDataIds::kRebuildConfigurationCommand, &CVantrelDQListView::OnRebuildConfiguration},
    };
    if (DQFolderCommands::RunFromTable(*this, kCommands, id, code, handlerInfo))
        return TRUE;
    if (code == CN_COMMAND && FrestelConnections::IsConsoleRowCommand(id))
    {
        // The console's own commands: no system is taken from the selection.
        if (!handlerInfo)
            FrestelConnections::RunConsoleRowCommandInList(id, *this, [this] { ViewRefresh(); });
        return TRUE;
    }
    if (code == CN_COMMAND && DQFolderCommands::IsScriptStart(id))
    {
        if (!handlerInfo && IsValid() && !RefuseWhenBusy("CVantrelDQListView::StartScript"))
        {
            SyncSystemFromSelection();
            SetActiveViews();
            DQFolderCommands::RunScriptStart(id, m_helper);
        }
        return TRUE;
    }
    return CVantrelListView::OnCmdMsg(id, code, extra, handlerInfo);
}

void CVantrelDQListView::OnInitialUpdate()
{
    CVantrelListView::OnInitialUpdate();
    m_helper.SetSystem(m_strSystemName);
}

CFolder* CVantrelDQListView::SyncSystemFromSelection()
{
    CFolder* folder = GetFolderAt(-1);
    if (!folder)
        return nullptr;
    DQFolderCommands::TakeSystem(*folder, m_helper, m_strSystemName);
    return folder;
}

void CVantrelDQListView::ChangeMode(const CString& option)
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::ChangeMode"))
        return;
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    if (!dynamic_cast<CFolderDQCore*>(SyncSystemFromSelection()))
        return;
    std::vector<CString> commands;
    for (CFolder* folder : GetSelectedFolders())
        if (auto* node = dynamic_cast<CFolderDQCore*>(folder))
            commands.push_back(DQCommandTexts::ChangeMode(
                option, dynamic_cast<CFolderDQFile*>(node) ? node->GetFullPath() : node->GetDirPath()));
    CString input;
    CString output;
    m_helper.RunSSHCommands(commands, input, output, false, true, false, 2, true, true);
    ViewRefresh();
}

void CVantrelDQListView::OnFolderDelete()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnFolderDelete"))
        return;
    CFolder* first = SyncSystemFromSelection();
    if (!first)
        return;
    if (!dynamic_cast<CFolderDQCore*>(first))
    {
        CVantrelListView::OnCmdMsg(kDeleteCommand, CN_COMMAND, nullptr, nullptr);
        return;
    }
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    DQFolderCommands::Delete(this, m_helper, GetSelectedFolders(), [this] { ViewRefresh(); });
}

void CVantrelDQListView::OnCopyTo()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnCopyTo"))
        return;
    if (!dynamic_cast<CFolderDQCore*>(SyncSystemFromSelection()))
        return;
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    SetActiveViews();
    DQFolderCommands::Copy(*this, m_helper, m_strSystemName, GetSelectedFolders(), [this] { ViewRefresh(); });
}

void CVantrelDQListView::OnCreateDir()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnCreateDir"))
        return;
    auto* node = dynamic_cast<CFolderDQCore*>(SyncSystemFromSelection());
    if (!node)
        return;
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    if (node->CreateDir())
        ViewRefresh();
}

void CVantrelDQListView::OnDisplay()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnDisplay"))
        return;
    if (auto* file = dynamic_cast<CFolderDQFile*>(SyncSystemFromSelection()))
        file->Display();
}

void CVantrelDQListView::OnQuickView()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnQuickView"))
        return;
    if (auto* file = dynamic_cast<CFolderDQFile*>(SyncSystemFromSelection()))
        file->ShowQuickView();
}

void CVantrelDQListView::OnRunScript()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnRunScript"))
        return;
    // A host's files are not run by a partition shell.
    if (auto* node = dynamic_cast<CFolderDQCore*>(SyncSystemFromSelection()); node && !node->IsHost())
        RunZebrunCommands("sh " + ShellWord(node->GetFullPath()));
}

void CVantrelDQListView::OnRunCommands()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnRunCommands"))
        return;
    auto* node = dynamic_cast<CFolderDQCore*>(SyncSystemFromSelection());
    if (!node || !node->IsHost())
        RunZebrunCommands(CString());
}

void CVantrelDQListView::FindPartitionData(int kind, bool ask)
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::FindPartitionData"))
        return;
    CFolder* folder = SyncSystemFromSelection();
    if (!folder)
        return;
    if (m_helper.FindData(kind, folder->GetDocument().IsHalvosSystem() != FALSE, ask, this))
        ViewRefresh();
}

void CVantrelDQListView::RunZebrunCommands(const CString& command)
{
    std::vector<CString> commands;
    if (!command.IsEmpty())
        commands.push_back(command);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelDQListView::RunZebrunCommands");
    CVantrelRunZebrunCommandsDlg dialog(m_strSystemName, &commands, this);
    if (dialog.DoModal() != IDOK)
        return;
    for (const CString& each : commands)
        CRemoteCommand::AddCommand(m_strSystemName, each, "Completed successfully", COMMAND_KIND_PARTITION_NOTEPAD);
    if (!commands.empty())
        CRemoteCommand::StartThread();
}

void CVantrelDQListView::OnChangeDir()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnChangeDir"))
        return;
    CFolder* folder = SyncSystemFromSelection();
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    if (DQFolderCommands::ChangeDirectory(*this, m_helper, m_strSystemName, folder))
        ViewRefresh();
}

void CVantrelDQListView::OnUploadFromPC()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnUploadFromPC"))
        return;
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    CFolder* folder = SyncSystemFromSelection();
    SetActiveViews();
    DQFolderCommands::UploadFromPC(*this, m_helper, m_strSystemName, folder);
}

void CVantrelDQListView::OnAnalyzeData()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnAnalyzeData"))
        return;
    CFolder* first = SyncSystemFromSelection();
    if (!first || !GetSplitterFrame())
        return;
    const auto* library = dynamic_cast<CFolderLib*>(first);
    const CString sourceKind = first->m_doc->IsHalvosSystem() ? CString("Halvos") : first->m_doc->m_strSystemType;
    SetActiveViews();
    std::vector<CString> files;
    for (CFolder* folder : GetSelectedFolders())
        if (auto* node = dynamic_cast<CFolderDQCore*>(folder))
            files.push_back(node->GetFullPath());
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelDQListView::OnAnalyzeData");
    CVantrelImportFrestelDataDlg dialog(first->GetSystem(), sourceKind, &files, first->GetSystem(), nullptr, this,
                                        library ? library->m_strLibrary : CString());
    dialog.DoModal();
}

void CVantrelDQListView::OnAnalyzeFiles()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnAnalyzeFiles"))
        return;
    auto* file = dynamic_cast<CFolderDQFile*>(SyncSystemFromSelection());
    if (!file)
    {
        MsgBox(this, "Option not supported.", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return;
    }
    std::vector<CString> files;
    CFolderDQCore* last = file;
    for (CFolder* folder : GetSelectedFolders())
        if (auto* node = dynamic_cast<CFolderDQCore*>(folder))
        {
            files.push_back(node->GetFullPath());
            last = node;
        }
    SetActiveViews();
    last->Analyze(files, this);
}

void CVantrelDQListView::OnStartMonitor()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnStartMonitor"))
        return;
    SyncSystemFromSelection();
    CRemoteCommand::AddCommand(m_strSystemName, "QZKMGUI/STRDIRMON", "Monitor started");
    CRemoteCommand::StartThread();
}

void CVantrelDQListView::EndDirMonitor(const CString& option)
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::EndDirMonitor"))
        return;
    SyncSystemFromSelection();
    CRemoteCommand::AddCommand(m_strSystemName, "QZKMGUI/ENDDIRMON OPTION(" + option + ")",
                               "Request sent to end the monitor (if active)");
    CRemoteCommand::StartThread();
}

void CVantrelDQListView::OnAddMonitoredDir()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnAddMonitoredDir"))
        return;
    SyncSystemFromSelection();
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelDQListView::OnAddMonitoredDir");
    CVantrelAddMonitorDirDlg dialog(this, m_strSystemName, CString(), CString(), CString(), CString(), CString(),
                                    CString(), CString(), CString());
    dialog.DoModal();
}

void CVantrelDQListView::OnEditMonitoredDir()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnEditMonitoredDir"))
        return;
    if (auto* entry = dynamic_cast<CFolderDQMonitoredLib*>(SyncSystemFromSelection()))
        entry->Edit(this);
}

void CVantrelDQListView::StartWizard(bool modal)
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnStartNMON"))
        return;
    SyncSystemFromSelection();
    DQFolderCommands::StartCollectionWizard(*this, m_strSystemName, dynamic_cast<CVantrelComponentDoc*>(GetDocument()),
                                            modal, 1, [this] { ViewRefresh(); });
}

void CVantrelDQListView::OnCreateDiskMapping()
{
    if (DQFolderCommands::CreateDiskMapping(*this, m_helper, CString()))
        ViewRefresh();
}

void CVantrelDQListView::OnResetDiskMapping()
{
    DQFolderCommands::ResetDiskMappingFiles(*this, m_helper, CString());
}

void CVantrelDQListView::OnSetDefaultMapping()
{
    if (auto* mapping = dynamic_cast<CFolderPellorMapping*>(GetFolderAt(-1)); mapping && mapping->SetDefaultMapping())
        ViewRefresh();
}

void CVantrelDQListView::OnEndMappingJob()
{
    if (auto* mapping = dynamic_cast<CFolderPellorMapping*>(GetFolderAt(-1)))
        mapping->EndMappingJob();
}

void CVantrelDQListView::QueueMonitorTrace(const CString& command, const CString& completion)
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::QueueMonitorTrace"))
        return;
    SyncSystemFromSelection();
    SetActiveViews();
    CRemoteCommand::AddCommand(m_strSystemName, command, completion);
    CRemoteCommand::StartThread();
}

void CVantrelDQListView::OnMonitorTraceOn()
{
    QueueMonitorTrace("QSYS/CRTDTAARA DTAARA(QUSRSYS/QZKMMONTRC) TYPE(*CHAR) LEN(1) VALUE(' ') "
                      "TEXT('Vantrel Monitor trace enablement')",
                      "Tracing enabled");
}

void CVantrelDQListView::OnMonitorTraceOff()
{
    QueueMonitorTrace("QSYS/DLTDTAARA DTAARA(QUSRSYS/QZKMMONTRC)", "Tracing disabled");
}

void CVantrelDQListView::OnRemovedFeature()
{
    DQFolderCommands::RemovedFeature(*this);
}

void CVantrelDQListView::OnChooseAnalysisSystem()
{
    DQFolderCommands::ChooseAnalysisSystem(m_helper, GetTreeView());
}

void CVantrelDQListView::MonitorTraceFile(bool remove)
{
    auto* monitors = dynamic_cast<CFolderDQMonitors*>(GetFolderAt(-1));
    if (!monitors)
        return;
    SyncSystemFromSelection();
    // The monitor writes its trace into the host's /tmp while tracing is on.
    CFolderDQFile trace(monitors, CFolderDQCore::kFileType, "qzkmdirmon.txt", nullptr);
    trace.SetSystemName(m_strSystemName, CString());
    trace.SetPath("/tmp/", false);
    trace.SetValue(0, "qzkmdirmon.txt");
    if (!remove)
    {
        trace.Display();
        return;
    }
    trace.Delete();
    CRemoteCommand::StartThread();
}

void CVantrelDQListView::OnRemoveMonitoredDirs()
{
    auto* first = dynamic_cast<CFolderDQMonitoredLib*>(GetFolderAt(-1));
    if (!first)
        return;
    SetActiveViews();
    const std::vector<CFolder*> folders = GetSelectedFolders();
    // Opens the program-call connection the dialog's checks use.
    GetServerVRMBySystem(first->GetSystem());
    std::vector<IFolderListItem*> items(folders.begin(), folders.end());
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelDQListView::OnRemoveMonitoredDirs");
    CDeleteObjectDlg dialog(&items, nullptr, this, first->GetSystem());
    if (dialog.DoModal() != IDOK)
        return;
    // Rows a refresh took away while the dialog was up are left out.
    for (CFolder* folder : folders)
        if (auto* monitored = CFolder::IsValidFolder(folder) ? dynamic_cast<CFolderDQMonitoredLib*>(folder) : nullptr)
            monitored->RemoveMonitor();
    CRemoteCommand::StartThread();
    CRemoteDBCommand::StartThread();
    if (!CRemoteCommand::m_bRunning && !CRemoteDBCommand::m_bRunning)
        ViewRefresh();
}

void CVantrelDQListView::OnMonitoredDirLinks()
{
    if (auto* monitored = dynamic_cast<CFolderDQMonitoredLib*>(GetFolderAt(-1)))
        monitored->WorkWithFiles();
}

void CVantrelDQListView::OnCheckServerScripts()
{
    SyncSystemFromSelection();
    DQFolderCommands::CheckServerScripts(m_helper, GetTreeView());
}

void CVantrelDQListView::OnRebuildConfiguration()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelDQListView::OnRebuildConfiguration"))
        return;
    DQFolderCommands::RebuildConfiguration(*this, SyncSystemFromSelection());
}
