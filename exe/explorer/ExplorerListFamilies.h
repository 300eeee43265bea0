#pragma once
// The explorer list's command families: each family's file keeps its commands as rows of
// (first id, last id, handler) that the list's command map walks after its own rows, and
// the steps every family shares: the selection walk, the question and the queue hand-off.
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <span>
#include <vector>

class CFolder;
class CVantrelListView;

struct ListFamilyCommand
{
    UINT first;
    UINT last;
    // The name a busy list reports, "CVantrelListView::OnClear".
    const char* handler;
    void (*run)(CVantrelListView& list, UINT id);
    // The handler checks and holds the list's busy state itself (it calls an operation
    // of the list that does).
    bool ownGuard = false;
};

// The rows of each family, in the order the map walks them.
std::span<const ListFamilyCommand> ObjectActionCommands();
std::span<const ListFamilyCommand> SaveRestoreCommands();
std::span<const ListFamilyCommand> CompileCommands();
std::span<const ListFamilyCommand> LockAndPaneCommands();
std::span<const ListFamilyCommand> FolderCommands();
std::span<const ListFamilyCommand> WorkManagementCommands();
std::span<const ListFamilyCommand> IfsCommands();
std::span<const ListFamilyCommand> GraphCommands();
std::span<const ListFamilyCommand> CollectionActionCommands();
std::span<const ListFamilyCommand> CollectionCacheCommands();
std::span<const ListFamilyCommand> PlanCacheCommands();
std::span<const ListFamilyCommand> AnalysisCommands();
std::span<const ListFamilyCommand> ListMonitorCommands();
std::span<const ListFamilyCommand> ScheduledJobCommands();
std::span<const ListFamilyCommand> TableStorageCommands();
std::span<const ListFamilyCommand> TransferCollectionCommands();
std::span<const ListFamilyCommand> VKDefinitionCommands();
std::span<const ListFamilyCommand> HostObjectRowCommands();

class CCmdUI;
// The state of a pane command: enabled, checked while the main window shows its pane;
// false for other ids.
bool UpdatePaneCommand(UINT id, CCmdUI& command);

// The first family row that holds the id; null when none does.
const ListFamilyCommand* FindListFamilyCommand(UINT id);

// The job text of a live-job row: "name / user / number"; empty for other rows.
CString ListJobText(CFolder& folder);

namespace ListCommands
{
// A host object name from a dialog or prompt: valid and at most 10 characters.
constexpr int kObjectNameLength = 10;
// The component of the spooled-file copies the list starts.
constexpr int kSpooledFileComponent = 11;
// The folders of the selected rows in list order; a row whose folder cannot be obtained
// ends the walk with complete false.
std::vector<CFolder*> SelectedFolders(CVantrelListView& list, bool& complete);
// A Yes/No question in the list's frame; only an explicit Yes counts as consent.
bool Consents(CVantrelListView& list, const CString& text, const CString& caption);
// The information box with the product's caption.
void Inform(CVantrelListView& list, const CString& text);
// When the first selected row is a live job: the job texts of the selected job rows, each
// followed by ", ", at most the limit; a job past it is told "Only the first N jobs can be
// included." and ends the walk. Empty for other rows.
CString SelectedJobs(CVantrelListView& list, int limit, const std::function<void(const CString&)>& overLimit);
// The hand-off to the main window, then the queue workers.
void StartRemoteCommands(CVantrelListView& list);
void StartBothQueues(CVantrelListView& list);
// The object-locks pane for the objects of the library, on the list's system.
void OpenObjectLocks(CVantrelListView& list, const CString& library, const CString& object, const CString& type);
// What a folder operation answered: 1 refreshes the list, 2 and 3 start their queue.
void FollowResult(CVantrelListView& list, int result);
} // namespace ListCommands
