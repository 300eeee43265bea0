#pragma once
// The tree's command families: each family's file keeps its commands as rows of
// (first id, last id, handler) that the tree's command map walks after its own rows,
// and the steps every family shares: the question, the queues and their workers.
#include "CString.h"
#include "Win32Types.h"

#include <memory>
#include <span>

class CVantrelTreeView;
class IStoredProcedureMgr;

struct TreeFamilyCommand
{
    UINT first;
    UINT last;
    void (*run)(CVantrelTreeView& tree, UINT id);
};

// The rows of each family, in the order the map walks them.
std::span<const TreeFamilyCommand> CollectionServicesCommands();
std::span<const TreeFamilyCommand> MonitorCommands();
std::span<const TreeFamilyCommand> LibraryCommands();
std::span<const TreeFamilyCommand> CacheCommands();
std::span<const TreeFamilyCommand> JobCommands();
std::span<const TreeFamilyCommand> CollectionStartCommands();
std::span<const TreeFamilyCommand> CollectionStopCommands();
std::span<const TreeFamilyCommand> ZipCommands();
std::span<const TreeFamilyCommand> SnapshotCommands();
std::span<const TreeFamilyCommand> LockCommands();
std::span<const TreeFamilyCommand> TransferCommands();
std::span<const TreeFamilyCommand> TreeAnalysisCommands();
std::span<const TreeFamilyCommand> CollectionTableCommands();
std::span<const TreeFamilyCommand> DefinitionCommands();

// The first family row that holds the id; null when none does.
const TreeFamilyCommand* FindTreeFamilyCommand(UINT id);

namespace TreeCommands
{
// A qualified job: name (10), user (10) and number (6).
constexpr int kQualifiedJobLength = 26;
// A Yes/No question in the tree's frame: 1169 Yes, 1129 No, 1 when nothing could be shown.
int Ask(CVantrelTreeView& tree, const CString& text, const CString& caption);
// Only an explicit Yes counts as consent.
bool Consents(CVantrelTreeView& tree, const CString& text, const CString& caption);
// The tree and its list become the main window's active views, then the queue's worker starts.
void StartRemoteCommands(CVantrelTreeView& tree);
void StartSqlCommands(CVantrelTreeView& tree);
// The stored-procedure manager for the tree, the system, the release and the component type.
std::unique_ptr<IStoredProcedureMgr> CreateProcedureMgr(CVantrelTreeView& tree, const CString& system,
                                                        const CString& release, int componentType);
// The collector's own files by its component code ("QAPYVK*"); "" for other collectors.
CString CollectorFilesOf(const CString& code);
// The host's release text as a number; text that is not a number counts as 0.
int ReleaseNumber(const CString& release);
} // namespace TreeCommands
