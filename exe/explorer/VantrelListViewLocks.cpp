// Locks, authority and the main window's panes from the explorer list: the object-lock
// pane for a library, a collection's files or a server library, the pane commands run by
// the main window's own handlers, and the grant of performance data authority to users.
#include "ExplorerListFamilies.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CCmdUI.h"
#include "ConnectionListHost.h"
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "FolderLib.h"
#include "HostNames.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "VantrelInputDlg.h"
#include "VantrelListView.h"

#include <algorithm>
#include <iterator>

namespace
{
// The performance files of a collection, by the component that made it.
struct CollectionFiles
{
    int componentType;
    const char* object;
};
const CollectionFiles kCollectionFiles[] = {{1, "QAPYVK*"}, {5, "QAPM*"}, {7, "QAPYQX*"}, {9, "QAYPE*"}};

// The file patterns of the performance data a grant covers.
const char* const kPerformanceFiles[] = {"QAYPE*", "QAPM*", "QAPY*", "QAZKM*", "PEX*", "CS*"};

struct PaneCommand
{
    UINT id;
    SystemPaneKind kind;
};
const PaneCommand kPaneCommands[] = {
    {37068, SystemPaneKind::UserProfileLocks}, {37075, SystemPaneKind::Objects},  {37129, SystemPaneKind::Tables},
    {37127, SystemPaneKind::Users},            {37065, SystemPaneKind::Locks},    {37081, SystemPaneKind::IFS},
    {37419, SystemPaneKind::OutputQueues},     {37528, SystemPaneKind::SpoolFiles}, {37088, SystemPaneKind::ActiveJobs},
    {37225, SystemPaneKind::Graphs},           {37348, SystemPaneKind::Filters},
};

void OpenLibraryLocks(const CString& library, const CString& system)
{
    SystemPaneRequest request;
    request.m_kind = SystemPaneKind::Locks;
    request.m_strSystem = system;
    request.m_strLibrary = library;
    GetConnectionListHost().OpenSystemPane(request);
}

void OnAllObjectLocks(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder || !GetAppWnd())
        return;
    if (auto* library = dynamic_cast<CFolderLib*>(folder))
    {
        ListCommands::OpenObjectLocks(list, library->GetLibraryName(), "*ALL", "*ALL");
        return;
    }
    auto* collection = dynamic_cast<CFolderCollection*>(folder);
    if (!collection)
        return;
    const int component = static_cast<int>(collection->GetDocument().m_iComponentType);
    const auto files = std::find_if(std::begin(kCollectionFiles), std::end(kCollectionFiles),
                                    [&](const CollectionFiles& row) { return row.componentType == component; });
    if (files != std::end(kCollectionFiles))
        ListCommands::OpenObjectLocks(list, collection->m_strCollectionLib, files->object, "*FILE");
}

void OnLibraryLocks(CVantrelListView& list, UINT)
{
    auto* library = dynamic_cast<CFolderLib*>(list.GetFolderAt(-1));
    if (library && GetAppWnd())
        OpenLibraryLocks(library->GetLibraryName(), list.GetListSystemName());
}

void WorkWithLibLocks(CVantrelListView& list, UINT id)
{
    static const char* const kServerLibraries[] = {"QZKMGUI", "ROVADEZ", "QZKMGV", "QZGTOOLS"};
    if (!GetAppWnd())
        return;
    OpenLibraryLocks(kServerLibraries[id - 37070], list.SyncCurrentSystem());
}

// The main window's own handler of the pane command, for the selection's system.
void RunPaneCommand(CVantrelListView& list, UINT id)
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return;
    list.SyncCurrentSystem();
    app->RunPaneCommand(id);
}

void OnGrantAuthority(CVantrelListView& list, UINT)
{
    if (!list.GetFolderAt(-1))
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnGrantAuthority");
    CVantrelInputDlg input("Grant authority to library",
                           "Use this option to give authority to all performance data in the specified library.  "
                           "Note: All active collections/jobs accessing this data must be ended before using this "
                           "option.  Some errors are normal, since not all file types will exist in a library.",
                           "Library", CString(), &list, 0, TRUE, TRUE, ListCommands::kObjectNameLength);
    if (input.DoModal() != IDOK || !IsHostObjectName(input.m_strValue))
        return;
    const CString library = input.m_strValue;
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    for (const int row : rows)
    {
        CFolder* folder = list.GetFolderAt(row);
        auto* user = dynamic_cast<IUserProfileFolder*>(folder);
        if (!user)
            continue;
        for (const char* files : kPerformanceFiles)
            CRemoteCommand::AddCommand(folder->GetSystem(),
                                       "QSYS/GRTOBJAUT OBJ(" + ClWord(library) + "/" + files +
                                           ") OBJTYPE(*FILE) USER(" + ClWord(user->GetUserName()) +
                                           ") AUT(*OBJEXIST *OBJMGT *OBJOPR *OBJREF *READ *EXECUTE) REPLACE(*YES)",
                                       "Authorities granted");
    }
    ListCommands::StartRemoteCommands(list);
}

const ListFamilyCommand kLockRows[] = {
    {37601, 37601, "CVantrelListView::OnAllObjectLocks", OnAllObjectLocks},
    {37600, 37600, "CVantrelListView::OnLibraryLocks", OnLibraryLocks},
    {37070, 37073, "CVantrelListView::WorkWithLibLocks", WorkWithLibLocks},
    {37068, 37068, "CVantrelListView::OnEditWorkWithUserPrfLocks", RunPaneCommand},
    {37075, 37075, "CVantrelListView::OnViewObjects", RunPaneCommand},
    {37129, 37129, "CVantrelListView::OnViewTables", RunPaneCommand},
    {37127, 37127, "CVantrelListView::OnViewUsers", RunPaneCommand},
    {37065, 37065, "CVantrelListView::OnViewLocks", RunPaneCommand},
    {37081, 37081, "CVantrelListView::OnViewIFS", RunPaneCommand},
    {37419, 37419, "CVantrelListView::OnViewOutputQueues", RunPaneCommand},
    {37528, 37528, "CVantrelListView::OnViewSpoolFiles", RunPaneCommand},
    {37088, 37088, "CVantrelListView::OnViewWRKACTJOB", RunPaneCommand},
    {37225, 37225, "CVantrelListView::OnViewGraphs", RunPaneCommand},
    {37348, 37348, "CVantrelListView::OnViewFilters", RunPaneCommand},
    {37563, 37563, "CVantrelListView::OnGrantAuthority", OnGrantAuthority},
};
} // namespace

std::span<const ListFamilyCommand> LockAndPaneCommands()
{
    return kLockRows;
}

bool UpdatePaneCommand(UINT id, CCmdUI& command)
{
    const auto pane = std::find_if(std::begin(kPaneCommands), std::end(kPaneCommands),
                                   [id](const PaneCommand& row) { return row.id == id; });
    if (pane == std::end(kPaneCommands))
        return false;
    command.Enable(TRUE);
    command.SetCheck(GetConnectionListHost().IsSystemPaneVisible(pane->kind) ? 1 : 0);
    return true;
}

void ListCommands::OpenObjectLocks(CVantrelListView& list, const CString& library, const CString& object,
                                   const CString& type)
{
    SystemPaneRequest request;
    request.m_kind = SystemPaneKind::ObjectLocks;
    request.m_strSystem = list.GetListSystemName();
    request.m_strLibrary = library;
    request.m_strObject = object;
    request.m_strType = type;
    GetConnectionListHost().OpenSystemPane(request);
}
