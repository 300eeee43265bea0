// Live work from the tree: a job's log, its immediate end after an explicit Yes, job queue
// hold and release, a subsystem's start and end, and the active-jobs pane for JVMs.
#include "TreeCommandFamilies.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "ExplorerAnalysisEntries.h"
#include "Folder.h"
#include "FolderKinds.h"
#include "JobHelpers.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "TreeLinks.h"
#include "VantrelRPCMgr.h"
#include "VantrelTreeView.h"

namespace
{
constexpr int kJvmJobsView = 12;

const TreeFamilyCommand kJobRows[] = {
    {33070, 33070, [](CVantrelTreeView& tree, UINT) { tree.OnDisplayJobLog(); }},
    {37085, 37085, [](CVantrelTreeView& tree, UINT) { tree.OnEndJobImmed(); }},
    {37382, 37382, [](CVantrelTreeView& tree, UINT) { tree.OnHold(); }},
    {37383, 37383, [](CVantrelTreeView& tree, UINT) { tree.OnRelease(); }},
    {33424, 33424, [](CVantrelTreeView& tree, UINT) { tree.OnStartSubsystem(); }},
    {33425, 33425, [](CVantrelTreeView& tree, UINT) { tree.OnEndSubsystem(); }},
    {37264, 37264, [](CVantrelTreeView& tree, UINT) { tree.OnBrowseJVMs(); }},
    {37263, 37263, [](CVantrelTreeView& tree, UINT) { tree.OnAnalyzeJVM(); }},
    {37507, 37520, [](CVantrelTreeView& tree, UINT id) { tree.OnActiveJobHelper(id); }},
    {38394, 38398, [](CVantrelTreeView& tree, UINT id) { tree.OnActiveJobHelper(id); }},
};
} // namespace

std::span<const TreeFamilyCommand> JobCommands()
{
    return kJobRows;
}

void CVantrelTreeView::OnActiveJobHelper(UINT id)
{
    if (!BeginCommand("CVantrelTreeView::OnActiveJobHelper"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    int component = 0;
    int action = 0;
    CFolder* folder = GetSelectedFolder();
    if (CFolder::IsValidFolder(folder) && CFolder::FindActiveJobCommand(id, component, action))
        folder->OpenActiveCollection(component, action);
}

void CVantrelTreeView::OnDisplayJobLog()
{
    if (!BeginCommand("CVantrelTreeView::OnDisplayJobLog"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return;
    const CString job = folder->GetJobName();
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    if (!session)
    {
        ShowMessage("No connection", 0);
        return;
    }
    if (job.GetLength() != TreeCommands::kQualifiedJobLength)
    {
        ShowMessage("Unable to determine active job information", 0);
        return;
    }
    DisplayJobLog(session, this, job, "QPJOBLOG");
}

void CVantrelTreeView::OnEndJobImmed()
{
    if (!BeginCommand("CVantrelTreeView::OnEndJobImmed"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (auto* job = dynamic_cast<IJobFolder*>(GetSelectedFolder()))
        if (TreeCommands::Consents(*this, "The selected job will be ended immediately.  Continue?",
                                   "End job immediate"))
            job->EndJobImmediately();
    TreeCommands::StartRemoteCommands(*this);
}

void CVantrelTreeView::OnHold()
{
    if (!BeginCommand("CVantrelTreeView::OnHold"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    // The twin of release: a job queue folder's hold.
    if (auto* queue = dynamic_cast<IJobQueueFolder*>(GetSelectedFolder()))
    {
        queue->HoldJobQueue();
        TreeCommands::StartRemoteCommands(*this);
    }
}

void CVantrelTreeView::OnRelease()
{
    if (!BeginCommand("CVantrelTreeView::OnRelease"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (auto* queue = dynamic_cast<IJobQueueFolder*>(GetSelectedFolder()))
        queue->ReleaseJobQueue();
    TreeCommands::StartRemoteCommands(*this);
}

void CVantrelTreeView::OnStartSubsystem()
{
    if (!BeginCommand("CVantrelTreeView::OnStartSubsystem"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    auto* subsystem = dynamic_cast<ISubsystemFolder*>(GetSelectedFolder());
    if (!subsystem)
        return;
    subsystem->StartSubsystem();
    TreeCommands::StartRemoteCommands(*this);
}

void CVantrelTreeView::OnEndSubsystem()
{
    if (!BeginCommand("CVantrelTreeView::OnEndSubsystem"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    auto* subsystem = dynamic_cast<ISubsystemFolder*>(folder);
    const auto dialog = EndSubsystemsDialogLink().Get();
    if (!subsystem || !dialog)
        return;
    CString name = subsystem->GetSubsystemName();
    TrimUpper(name);
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CVantrelTreeView::OnEndSubsystem");
    // The dialog lists the selected subsystem as its one row.
    CString command;
    if (!dialog(this, m_strSystemName, {folder}, command))
        return;
    command.Replace("<<NAME>>", name);
    CRemoteCommand::AddCommand(m_strSystemName, command, "Ending of subsystem " + name + " in progress");
    TreeCommands::StartRemoteCommands(*this);
}

void CVantrelTreeView::OnBrowseJVMs()
{
    if (!BeginCommand("CVantrelTreeView::OnBrowseJVMs"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    SyncFrameToSelection();
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->WorkWithJobs("*ALL", CString(), CString(), CString(), m_strSystemName, kJvmJobsView);
}

void CVantrelTreeView::OnAnalyzeJVM()
{
    if (!BeginCommand("CVantrelTreeView::OnAnalyzeJVM"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    AnalyzeJobJVM(GetSelectedFolder(), this);
}
