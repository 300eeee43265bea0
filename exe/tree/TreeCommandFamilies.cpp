#include "TreeCommandFamilies.h"

#include "CoreMessages.h"
#include "HostNames.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "StoredProcedureMgrLink.h"
#include "VantrelTreeView.h"
#include "WindowRouting.h"

#include <algorithm>
#include <cctype>

const TreeFamilyCommand* FindTreeFamilyCommand(UINT id)
{
    for (const std::span<const TreeFamilyCommand> family :
         {CollectionServicesCommands(), MonitorCommands(), LibraryCommands(), CacheCommands(), JobCommands(),
          CollectionStartCommands(), CollectionStopCommands(), ZipCommands(), SnapshotCommands(), LockCommands(),
          TransferCommands(), TreeAnalysisCommands(), CollectionTableCommands(), DefinitionCommands()})
    {
        const auto row = std::find_if(family.begin(), family.end(),
                                      [id](const TreeFamilyCommand& r) { return id >= r.first && id <= r.last; });
        if (row != family.end())
            return &*row;
    }
    return nullptr;
}

namespace TreeCommands
{
int Ask(CVantrelTreeView& tree, const CString& text, const CString& caption)
{
    return MsgBox(&tree, text, MB_YESNO | MB_ICONQUESTION, caption);
}

bool Consents(CVantrelTreeView& tree, const CString& text, const CString& caption)
{
    return Ask(tree, text, caption) == ID_MESSAGE_BAR_YES;
}

void StartRemoteCommands(CVantrelTreeView& tree)
{
    tree.RegisterActiveViews();
    CRemoteCommand::StartThread();
}

void StartSqlCommands(CVantrelTreeView& tree)
{
    tree.RegisterActiveViews();
    CRemoteDBCommand::StartThread();
}

std::unique_ptr<IStoredProcedureMgr> CreateProcedureMgr(CVantrelTreeView& tree, const CString& system,
                                                        const CString& release, int componentType)
{
    StoredProcedureMgrRequest request;
    request.owner = &tree;
    request.ownerHandle = tree.GetSafeHwnd();
    request.system = system;
    request.release = release;
    request.componentType = componentType;
    return CreateStoredProcedureMgr(request);
}

CString CollectorFilesOf(const CString& code)
{
    static const std::pair<const char*, const char*> kFiles[] = {
        {"VK", "QAPYVK*"}, {"CS", "QAPM*"}, {"QX", "QAPYQX*"}, {"GV", "QAYPE*"}};
    for (const auto& [collector, files] : kFiles)
        if (code == collector)
            return files;
    return CString();
}

int ReleaseNumber(const CString& release)
{
    CString trimmed = release;
    const std::string text = trimmed.Trim().ToStdString();
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    return std::atoi(text.c_str());
}
} // namespace TreeCommands
