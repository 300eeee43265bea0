// Collection monitors from the explorer list: the first selected one held or released, its
// collector definition opened in its collector's wizard or shown in its sheet, its FTP definition in the FTP
// definition dialog, its record copied to a new name, and every selected one ended,
// delayed or at once, on each system it runs on.
#include "ExplorerListFamilies.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FolderMonitor.h"
#include "HostNames.h"
#include "MonitorSystems.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "TreeHelperTexts.h"
#include "TreeLinks.h"
#include "VantrelListView.h"
#include "VantrelRPCMgr.h"
#include "VantrelTreeView.h"

namespace
{
constexpr UINT kEndMonitorImmediate = 33141;

// The monitor's collector code: its record's, else its component's.
CString MonitorCode(CFolderMonitor& monitor)
{
    const CString collector = monitor.GetRecord().m_strCollector;
    return collector.IsEmpty() ? monitor.GetDocument().m_strComponentCode : collector;
}

void OnHoldMonitor(CVantrelListView& list, UINT)
{
    auto* monitor = dynamic_cast<CFolderMonitor*>(list.GetFolderAt(-1));
    if (!monitor)
        return;
    const MonitorRecord& record = monitor->GetRecord();
    if (!IsHostObjectName(record.m_strMonitor))
        return;
    CString completion;
    const CString command = CVantrelTreeView::BuildMonitorHoldCommand(
        list.GetListSystemName(), MonitorCode(*monitor), record.m_strMonitor, record.m_strStatusText, completion);
    CRemoteCommand::AddCommand(list.GetListSystemName(), command, completion);
    ListCommands::StartRemoteCommands(list);
}

void OnEditDfn(CVantrelListView& list, UINT)
{
    auto* monitor = dynamic_cast<CFolderMonitor*>(list.GetFolderAt(-1));
    if (!monitor || !list.GetMainFrame())
        return;
    list.SetListSystemName(monitor->GetSystem());
    list.m_strDefinitionName = monitor->GetRecord().m_strDefinition;
    // A system-collection monitor has no definition wizard.
    const CString code = MonitorCode(*monitor);
    if (code != "VK" && code != "QX" && code != "GV")
        return;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnEditDfn");
    if (code == "VK")
    {
        if (const auto wizard = AddVKDefinitionWizardLink().Get())
            wizard(&list, list.GetListSystemName(), list.m_strDefinitionName, CString());
    }
    else if (const auto wizard = (code == "QX" ? DiskDefinitionWizardLink() : TraceDefinitionWizardLink()).Get())
        wizard(&list, list.GetListSystemName(), list.m_strDefinitionName);
}

void OnViewDfn(CVantrelListView& list, UINT)
{
    list.m_strDefinitionName.Empty();
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder)
        list.SetError("Nothing selected", 0);
    else if (auto* monitor = dynamic_cast<CFolderMonitor*>(folder))
        monitor->DisplayDfnProperties(&list);
    else
        list.SetError("This function not yet implemented.", 0);
}

void OnAddFTPDefinition(CVantrelListView& list, UINT)
{
    if (!list.GetFolderAt(-1))
        return;
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__,
                          "CVantrelListView::OnAddFTPDefinition");
    if (const auto dialog = FTPDefinitionDialogLink().Get())
        dialog(&list, list.GetListSystemName(), CString(), FALSE);
}

void OnEditFTPDfn(CVantrelListView& list, UINT)
{
    auto* monitor = dynamic_cast<CFolderMonitor*>(list.GetFolderAt(-1));
    if (!monitor)
        return;
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnEditFTPDfn");
    if (const auto dialog = FTPDefinitionDialogLink().Get())
        dialog(&list, list.GetListSystemName(), monitor->GetRecord().m_strTransferDefinition, FALSE);
}

void EndMonitor(CVantrelListView& list, UINT id)
{
    CString error;
    if (!CVantrelRPCMgr::GetConnection(list.GetListSystemName(), &list, error, 0))
        return;
    const bool immediate = id == kEndMonitorImmediate;
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    for (const int row : rows)
    {
        auto* monitor = dynamic_cast<CFolderMonitor*>(list.GetFolderAt(row));
        if (!monitor || !IsHostObjectName(monitor->GetRecord().m_strMonitor))
            continue;
        const CString name = monitor->GetRecord().m_strMonitor;
        const TreeHelperTexts::MonitorEndRequest request =
            TreeHelperTexts::MonitorEnd(MonitorCode(*monitor), name, immediate);
        for (const CString& system : MonitorSystems(*monitor, name, list.GetListSystemName(), &list))
        {
            VANTREL_LOG(system + " - ending monitor " + name + ": " + request.text, LOG_INFO,
                        "CVantrelListView::EndMonitor");
            if (request.clCommand)
                CRemoteDBCommand::AddCLCommand(system, request.text, request.expectedResult);
            else
                CRemoteDBCommand::AddCommand(system, request.text, request.expectedResult, 0, FALSE);
        }
    }
    list.SetActiveViews();
    CRemoteDBCommand::StartThread();
}

void OnCopyMonitorRecord(CVantrelListView& list, UINT)
{
    CString error;
    if (!CVantrelRPCMgr::GetConnection(list.GetListSystemName(), &list, error, 0))
        return;
    auto* monitor = dynamic_cast<CFolderMonitor*>(list.GetFolderAt(-1));
    if (monitor && monitor->CopyRecord())
        list.ViewRefresh();
}

// A new monitor from the one selected definition row, or one started again from its row.
void OnStartMonitor(CVantrelListView& list, UINT id)
{
    CVantrelAppWndLink* app = GetAppWnd();
    CString error;
    CVantrelRPC* session = app ? CVantrelRPCMgr::GetConnection(list.GetListSystemName(), &list, error, 0) : nullptr;
    CFolder* folder = list.GetFolderAt(-1);
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    const bool restart = id == 33144;
    if (!session || !folder || (!restart && rows.size() != 1) ||
        (restart && !dynamic_cast<CFolderMonitor*>(folder)) || !app->CheckSubsystemActive(session))
        return;
    CVantrelLog::AddToLog("OpenPropertySheet", LOG_DEBUG, __FILE__, __LINE__,
                          restart ? "CVantrelListView::OnRestartMonitor" : "CVantrelListView::OnStartMonitor");
    if (const auto wizard = MonitorWizardLink().Get())
        wizard(&list, CVantrelTreeView::MonitorWizardValues(*folder, list.GetListSystemName(), list.GetComponentType()));
}

const ListFamilyCommand kMonitorRows[] = {
    {33143, 33143, "CVantrelListView::OnHoldMonitor", OnHoldMonitor},
    {33141, 33142, "CVantrelListView::EndMonitor", EndMonitor},
    {37588, 37588, "CVantrelListView::OnEditDfn", OnEditDfn},
    {37584, 37584, "CVantrelListView::OnViewDfn", OnViewDfn},
    {37707, 37707, "CVantrelListView::OnCopyMonitorRecord", OnCopyMonitorRecord},
    {33265, 33265, "CVantrelListView::OnStartMonitor", OnStartMonitor},
    {33144, 33144, "CVantrelListView::OnRestartMonitor", OnStartMonitor},
    {37579, 37579, "CVantrelListView::OnAddFTPDefinition", OnAddFTPDefinition},
    {37586, 37586, "CVantrelListView::OnEditFTPDfn", OnEditFTPDfn},
};
} // namespace

std::span<const ListFamilyCommand> ListMonitorCommands()
{
    return kMonitorRows;
}
