// The tree's opening and pane commands: the main window's panes for the selected
// folder's system, the product libraries' locks and the placeholders that only answer.
#include "VantrelTreeView.h"

#include "AppWndLink.h"
#include "BusyGuard.h"
#include "ConnectionListHost.h"
#include "Folder.h"
#include "FolderMonitor.h"
#include "Util.h"

#include <algorithm>

namespace
{
struct TreePaneCommand
{
    UINT id;
    SystemPaneKind kind;
    const char* library;
    const char* object;
    const char* type;
};
constexpr TreePaneCommand kTreePaneCommands[] = {
    {37348, SystemPaneKind::Filters, "", "", ""},
    {37225, SystemPaneKind::Graphs, "", "", ""},
    {37081, SystemPaneKind::Links, "", "", ""},
    {37065, SystemPaneKind::Locks, "", "", ""},
    {37075, SystemPaneKind::Objects, "", "", ""},
    {37419, SystemPaneKind::OutputQueues, "", "", ""},
    {37528, SystemPaneKind::SpoolFiles, "", "", ""},
    {37129, SystemPaneKind::Tables, "", "", ""},
    {37127, SystemPaneKind::Users, "", "", ""},
    {37088, SystemPaneKind::ActiveJobs, "", "", ""},
    {37068, SystemPaneKind::UserProfileLocks, "", "", ""},
    // The product libraries' object locks.
    {37070, SystemPaneKind::ObjectLocks, "QSYS", "QZKMGUI", "*LIB"},
    {37071, SystemPaneKind::ObjectLocks, "QSYS", "ROVADEZ", "*LIB"},
    {37072, SystemPaneKind::ObjectLocks, "QSYS", "QZKMGV", "*LIB"},
    {37073, SystemPaneKind::ObjectLocks, "QSYS", "QZGTOOLS", "*LIB"},
};
} // namespace

bool CVantrelTreeView::IsPaneCommand(UINT id)
{
    return std::any_of(std::begin(kTreePaneCommands), std::end(kTreePaneCommands),
                       [id](const TreePaneCommand& row) { return row.id == id; });
}

void CVantrelTreeView::OnPaneCommand(UINT id)
{
    const auto row = std::find_if(std::begin(kTreePaneCommands), std::end(kTreePaneCommands),
                                  [id](const TreePaneCommand& entry) { return entry.id == id; });
    if (row == std::end(kTreePaneCommands))
        return;
    const CString system = SyncFrameToSelection();
    if (CVantrelAppWndLink* app = AppWnd(); app && !system.IsEmpty())
    {
        const CFolder* folder = GetSelectedFolder();
        const FolderSelection selection = folder ? folder->MakeFolderSelection() : FolderSelection();
        app->SetCurrentSystem(system, folder ? &selection : nullptr, m_iComponentType);
    }
    SystemPaneRequest request;
    request.m_kind = row->kind;
    request.m_strSystem = system;
    request.m_strLibrary = row->library;
    request.m_strObject = row->object;
    request.m_strType = row->type;
    GetConnectionListHost().OpenSystemPane(request);
}

void CVantrelTreeView::OnViewDfn()
{
    if (!BeginCommand("CVantrelTreeView::OnViewDfn"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolderOrSay();
    if (!folder)
        return;
    if (auto* monitor = dynamic_cast<CFolderMonitor*>(folder))
        monitor->DisplayDfnProperties(this);
    else
        ShowMessage("This function not yet implemented.", 0);
}

void CVantrelTreeView::OnEditFields()
{
    if (!BeginCommand("CVantrelTreeView::OnEditFields"))
        return;
    {
        CBusyGuard<CVantrelTreeView> guard(this, FALSE);
        CFolder* folder = GetSelectedFolder();
        if (!folder)
            return;
        const CString sortColumn = folder->GetSortColumn();
        if (folder->DisplayFieldSelection() != 1)
            return;
        // The field selection made the field definitions anew.
        if (!sortColumn.IsEmpty())
            folder->SetSortColumn(sortColumn);
    }
    RefreshSelected();
}

void CVantrelTreeView::OnPlaceholderCommand(UINT id)
{
    if (!BeginCommand(id == kCreateFilterCommand ? "CVantrelTreeView::OnCreateFilter"
                                                 : "CVantrelTreeView::OnEditReportFolder"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (id == kCreateFilterCommand)
    {
        CUtil util(static_cast<IVantrelWindow*>(this));
        util.MsgBox(this, "This option is not available", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos", 0, 0,
                    FALSE);
        return;
    }
    ShowMessage("This function not yet implemented.", 0);
}
