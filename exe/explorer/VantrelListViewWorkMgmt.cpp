// Work management from the explorer list: views of the running collection for a job, the
// job log and printer output, the immediate end of jobs after one question, job queues
// held and released, subsystems started and ended, spooled files copied, and JVM jobs.
#include "ExplorerListFamilies.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ExplorerAnalysisEntries.h"
#include "ExplorerLinks.h"
#include "FolderBaseMember.h"
#include "FolderKinds.h"
#include "FolderStats.h"
#include "JobHelpers.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "TreeLinks.h"
#include "Util.h"
#include "VantrelListView.h"
#include "VantrelRPCMgr.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int kWorkMgmtJobLength = 26;
constexpr int kJvmJobsView = 12;

void OnActiveJobHelper(CVantrelListView& list, UINT id)
{
    int component = 0;
    int view = 0;
    if (CFolder* folder = list.GetFolderAt(-1); folder && CFolder::FindActiveJobCommand(id, component, view))
        folder->OpenActiveCollection(component, view);
}

// The first selected live statistics list counts the host's statistics anew at its next build.
void OnResetStats(CVantrelListView& list, UINT)
{
    if (auto* stats = dynamic_cast<CFolderStats*>(list.GetFolderAt(-1)))
        stats->m_strResetStats.Empty();
}

void OnBrowseJVMs(CVantrelListView& list, UINT)
{
    if (CVantrelAppWndLink* app = GetAppWnd())
    {
        list.SyncCurrentSystem();
        app->WorkWithJobs("*ALL", CString(), CString(), CString(), list.GetListSystemName(), kJvmJobsView);
    }
}

// The first selected row, a job, analyses its JVM.
void OnAnalyzeJVM(CVantrelListView& list, UINT)
{
    AnalyzeJobJVM(list.GetFolderAt(-1), &list);
}

void ShowJobSpooledFile(CVantrelListView& list, const char* spooledFile)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder)
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    const CString job = folder->GetJobName();
    list.SetListSystemName(folder->GetSystem());
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(list.GetListSystemName(), &list, error, 0);
    if (!session)
    {
        list.SetError("No connection", 0);
        return;
    }
    if (job.GetLength() != kWorkMgmtJobLength)
    {
        list.SetError("Unable to determine active job information", 0);
        return;
    }
    DisplayJobLog(session, &list, job, spooledFile);
}

void OnDisplayJobLog(CVantrelListView& list, UINT)
{
    ShowJobSpooledFile(list, "QPJOBLOG");
}

void OnDisplayQPRINT(CVantrelListView& list, UINT)
{
    ShowJobSpooledFile(list, "QPRINT");
}

// The selected folders of one kind, in list order.
template <class Kind> std::vector<Kind*> SelectedOfKind(CVantrelListView& list)
{
    std::vector<Kind*> found;
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    for (const int row : rows)
        if (auto* folder = dynamic_cast<Kind*>(list.GetFolderAt(row)))
            found.push_back(folder);
    return found;
}

void OnEndJobImmed(CVantrelListView& list, UINT)
{
    const std::vector<IJobFolder*> jobs = SelectedOfKind<IJobFolder>(list);
    if (jobs.empty())
        return;
    // Ending jobs immediately loses their work: only an explicit Yes ends them.
    if (!ListCommands::Consents(list,
                                "Are you sure you wish to end all selected job(s) immediately on system " +
                                    list.GetListSystemName() + "?",
                                "End job immediate"))
        return;
    for (IJobFolder* job : jobs)
        job->EndJobImmediately();
    ListCommands::StartRemoteCommands(list);
}

void OnHold(CVantrelListView& list, UINT)
{
    for (IJobQueueFolder* queue : SelectedOfKind<IJobQueueFolder>(list))
        queue->HoldJobQueue();
    ListCommands::StartRemoteCommands(list);
}

void OnRelease(CVantrelListView& list, UINT)
{
    if (list.GetListCtrl().GetSelectedCount() == 0)
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    for (IJobQueueFolder* queue : SelectedOfKind<IJobQueueFolder>(list))
        queue->ReleaseJobQueue();
    ListCommands::StartRemoteCommands(list);
}

void OnStartSubsystem(CVantrelListView& list, UINT)
{
    if (!list.GetFolderAt(-1))
        return;
    for (ISubsystemFolder* subsystem : SelectedOfKind<ISubsystemFolder>(list))
    {
        subsystem->StartSubsystem();
        ListCommands::StartRemoteCommands(list);
    }
}

void OnEndSubsystem(CVantrelListView& list, UINT)
{
    const std::vector<ISubsystemFolder*> subsystems = SelectedOfKind<ISubsystemFolder>(list);
    const auto dialog = EndSubsystemsDialogLink().Get();
    if (subsystems.empty() || !dialog)
        return;
    std::vector<CFolder*> rows;
    for (ISubsystemFolder* subsystem : subsystems)
        if (auto* folder = dynamic_cast<CFolder*>(subsystem))
            rows.push_back(folder);
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnEndSubsystem");
    CString command;
    if (!dialog(&list, list.GetListSystemName(), rows, command))
        return;
    for (ISubsystemFolder* subsystem : subsystems)
    {
        CString name = subsystem->GetSubsystemName();
        TrimUpper(name);
        CString text = command;
        text.Replace("<<NAME>>", name);
        CRemoteCommand::AddCommand(list.GetListSystemName(), text, "Ending of subsystem " + name + " in progress");
    }
    ListCommands::StartRemoteCommands(list);
}

void CopySpoolFiles(CVantrelListView& list, UINT id)
{
    const int mode = id == 33642 ? 0 : id == 33640 ? 1 : 2;
    if (!list.GetFolderAt(-1))
        return;
    list.SetActiveViews();
    const std::vector<CFolderBaseSpoolFile*> files = SelectedOfKind<CFolderBaseSpoolFile>(list);
    CUtil util(list.GetListSystemName(), ListCommands::kSpooledFileComponent, &list);
    util.CopySpoolFile(files, mode);
}

const ListFamilyCommand kWorkRows[] = {
    {37507, 37514, "CVantrelListView::OnActiveJobHelper", OnActiveJobHelper},
    {37516, 37520, "CVantrelListView::OnActiveJobHelper", OnActiveJobHelper},
    {38394, 38398, "CVantrelListView::OnActiveJobHelper", OnActiveJobHelper},
    {37264, 37264, "CVantrelListView::OnBrowseJVMs", OnBrowseJVMs},
    {37263, 37263, "CVantrelListView::OnAnalyzeJVM", OnAnalyzeJVM},
    {33070, 33070, "CVantrelListView::OnDisplayJobLog", OnDisplayJobLog},
    {33542, 33542, "CVantrelListView::OnDisplayQPRINT", OnDisplayQPRINT},
    {37085, 37085, "CVantrelListView::OnEndJobImmed", OnEndJobImmed},
    {37382, 37382, "CVantrelListView::OnHold", OnHold},
    {37383, 37383, "CVantrelListView::OnRelease", OnRelease},
    {33424, 33424, "CVantrelListView::OnStartSubsystem", OnStartSubsystem},
    {33425, 33425, "CVantrelListView::OnEndSubsystem", OnEndSubsystem},
    {33640, 33642, "CVantrelListView::CopySpoolFile", CopySpoolFiles},
    {33293, 33293, "CVantrelListView::OnResetStats", OnResetStats},
};
} // namespace

std::span<const ListFamilyCommand> WorkManagementCommands()
{
    return kWorkRows;
}
