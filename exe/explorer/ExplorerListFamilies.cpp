#include "ExplorerListFamilies.h"

#include "CoreMessages.h"
#include "Folder.h"
#include "FolderKinds.h"
#include "HostNames.h"
#include "ModuleTexts.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "VantrelListView.h"
#include "WindowRouting.h"

#include <algorithm>

const ListFamilyCommand* FindListFamilyCommand(UINT id)
{
    for (const std::span<const ListFamilyCommand> family :
         {ObjectActionCommands(), SaveRestoreCommands(), CompileCommands(), LockAndPaneCommands(), FolderCommands(),
          WorkManagementCommands(), IfsCommands(), GraphCommands(), CollectionActionCommands(),
          CollectionCacheCommands(), PlanCacheCommands(), AnalysisCommands(), ListMonitorCommands(),
          ScheduledJobCommands(), TableStorageCommands(), TransferCollectionCommands(), VKDefinitionCommands(),
          HostObjectRowCommands()})
    {
        const auto row = std::find_if(family.begin(), family.end(),
                                      [id](const ListFamilyCommand& r) { return id >= r.first && id <= r.last; });
        if (row != family.end())
            return &*row;
    }
    return nullptr;
}

CString ListJobText(CFolder& folder)
{
    const auto* job = dynamic_cast<const IJobFolder*>(&folder);
    return job ? job->GetJobText() : CString();
}

namespace ListCommands
{
CString SelectedJobs(CVantrelListView& list, int limit, const std::function<void(const CString&)>& overLimit)
{
    CString jobs;
    if (!dynamic_cast<IJobFolder*>(list.GetFolderAt(-1)))
        return jobs;
    bool complete = true;
    int counted = 0;
    for (CFolder* folder : SelectedFolders(list, complete))
    {
        if (!dynamic_cast<IJobFolder*>(folder))
            continue;
        if (++counted > limit)
        {
            overLimit(CString::Formatted("Only the first %d jobs can be included.", limit));
            break;
        }
        jobs += ListJobText(*folder) + ", ";
    }
    return jobs;
}

std::vector<CFolder*> SelectedFolders(CVantrelListView& list, bool& complete)
{
    complete = true;
    std::vector<CFolder*> folders;
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    for (const int row : rows)
    {
        CFolder* folder = list.GetFolderAt(row);
        if (!folder)
        {
            complete = false;
            break;
        }
        folders.push_back(folder);
    }
    return folders;
}

bool Consents(CVantrelListView& list, const CString& text, const CString& caption)
{
    return MsgBox(&list, text, MB_YESNO | MB_ICONQUESTION, caption) == ID_MESSAGE_BAR_YES;
}

void Inform(CVantrelListView& list, const CString& text)
{
    MsgBox(&list, text, MB_ICONINFORMATION, g_strProductTitle);
}

void StartRemoteCommands(CVantrelListView& list)
{
    list.SetActiveViews();
    CRemoteCommand::StartThread();
}

void StartBothQueues(CVantrelListView& list)
{
    list.SetActiveViews();
    CRemoteCommand::StartThread();
    CRemoteDBCommand::StartThread();
}

void FollowResult(CVantrelListView& list, int result)
{
    constexpr int kDoneInline = 1;
    constexpr int kSqlQueued = 2;
    constexpr int kCommandsQueued = 3;
    if (result == kDoneInline)
    {
        list.ViewRefresh();
        return;
    }
    list.SetActiveViews();
    if (result == kCommandsQueued)
        CRemoteCommand::StartThread();
    else if (result == kSqlQueued)
        CRemoteDBCommand::StartThread();
}
} // namespace ListCommands
