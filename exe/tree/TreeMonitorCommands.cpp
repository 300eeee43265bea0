// Holding and releasing a collection monitor from the tree: the product's monitor commands
// of library ROVADEZ, a GV monitor's hold as a submitted job; a monitor's definition
// opened in its collector's wizard, and its record copied to a new name; the FTP transfer
// definitions the monitors send with.
#include "TreeCommandFamilies.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "FolderMonitor.h"
#include "HostNames.h"
#include "RemoteCommand.h"
#include "TreeLinks.h"
#include "AppWndLink.h"
#include "VantrelComponentDoc.h"
#include "VantrelRPCMgr.h"
#include "VantrelTreeView.h"

namespace
{
const char* const kMonitorLibrary = "ROVADEZ";

const TreeFamilyCommand kMonitorRows[] = {
    {33143, 33143, [](CVantrelTreeView& tree, UINT) { tree.OnHoldMonitor(); }},
    {37588, 37588, [](CVantrelTreeView& tree, UINT) { tree.OnEditDfn(); }},
    {37707, 37707, [](CVantrelTreeView& tree, UINT) { tree.OnCopyMonitorRecord(); }},
    {33265, 33265, [](CVantrelTreeView& tree, UINT) { tree.OnStartMonitor(); }},
    {33144, 33144, [](CVantrelTreeView& tree, UINT) { tree.OnRestartMonitor(); }},
    {37579, 37579, [](CVantrelTreeView& tree, UINT) { tree.OnAddFTPDefinition(); }},
    {37586, 37586, [](CVantrelTreeView& tree, UINT) { tree.OnEditFTPDfn(); }},
};
} // namespace

std::span<const TreeFamilyCommand> MonitorCommands()
{
    return kMonitorRows;
}

CString CVantrelTreeView::BuildMonitorHoldCommand(const CString& system, const CString& collector,
                                                  const CString& monitor, const CString& status, CString& completion)
{
    // Only "Held" exactly is held: any other status text holds the monitor again.
    if (status == "Held")
    {
        completion = "Monitor released successfully";
        return CString(kMonitorLibrary) + "/RLS" + collector + "MON MONITOR(" + monitor + ") ";
    }
    completion = "Monitor held successfully";
    if (collector != "GV")
        return CString(kMonitorLibrary) + "/HLD" + collector + "MON MONITOR(" + monitor + ") ";
    CString command = "QSYS/SBMJOB CMD(CALL PGM(ROVADEZ/QZKMHLDGVM) PARM('" + monitor +
                      "') ) JOB(QENDGVM) ALWMLTTHD(*YES) ";
    if (const CString group = GetSystemASPGroup(system); !group.IsEmpty())
        command += " INLASPGRP(" + group + ") ";
    return command;
}

void CVantrelTreeView::OnHoldMonitor()
{
    if (!BeginCommand("CVantrelTreeView::OnHoldMonitor"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    auto* monitor = dynamic_cast<CFolderMonitor*>(GetSelectedFolder());
    if (!monitor)
        return;
    const MonitorRecord& record = monitor->GetRecord();
    CString completion;
    const CString command =
        BuildMonitorHoldCommand(m_strSystemName, record.m_strCollector, record.m_strMonitor,
                                record.m_strStatusText, completion);
    CRemoteCommand::AddCommand(m_strSystemName, command, completion);
    TreeCommands::StartRemoteCommands(*this);
}

void CVantrelTreeView::OnEditDfn()
{
    if (!BeginCommand("CVantrelTreeView::OnEditDfn"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    auto* monitor = dynamic_cast<CFolderMonitor*>(GetSelectedFolder());
    if (!monitor || !GetOwnerFrame())
        return;
    const MonitorRecord& record = monitor->GetRecord();
    m_strSystemName = monitor->GetSystem();
    m_strDefinitionName = record.m_strDefinition;
    // A Collection Services monitor has no definition wizard.
    const CString& collector = record.m_strCollector;
    if (collector != "VK" && collector != "QX" && collector != "GV")
        return;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CVantrelTreeView::OnEditDfn");
    if (collector == "VK")
    {
        if (const auto wizard = AddVKDefinitionWizardLink().Get())
            wizard(this, m_strSystemName, m_strDefinitionName, CString());
    }
    else if (const auto wizard = (collector == "QX" ? DiskDefinitionWizardLink() : TraceDefinitionWizardLink()).Get())
        wizard(this, m_strSystemName, m_strDefinitionName);
}

void CVantrelTreeView::OnCopyMonitorRecord()
{
    if (!BeginCommand("CVantrelTreeView::OnCopyMonitorRecord"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CString error;
    if (!CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0))
        return;
    auto* monitor = dynamic_cast<CFolderMonitor*>(GetSelectedFolder());
    if (monitor && monitor->CopyRecord())
        RefreshSelected();
}

MonitorWizardArgs CVantrelTreeView::MonitorWizardValues(CFolder& folder, const CString& system, int componentType)
{
    constexpr int kCollectorDefinitionFolder = 21;
    MonitorWizardArgs args;
    args.system = system;
    args.componentType = componentType;
    if (const ServerLevelRecord* level = folder.EditDocument().GetServerVRM(FALSE))
        args.buildStamp = level->m_strBuildStamp;
    CString definition;
    int kind = static_cast<int>(folder.GetDocument().m_iComponentType);
    if (auto* monitor = dynamic_cast<CFolderMonitor*>(&folder))
    {
        const MonitorRecord& record = monitor->GetRecord();
        args.monitor = record.m_strMonitor;
        args.library = record.m_strMonitorLibrary;
        args.dataOption = record.m_strDataOption;
        args.partitionCount = record.m_strPartitionCount;
        args.ftpDefinition = record.m_strTransferDefinition;
        definition = record.m_strDefinition;
        kind = record.m_strCollector == "VK" ? 1 : record.m_strCollector == "QX" ? 7 : 0;
    }
    else if (folder.GetFolderType() == kCollectorDefinitionFolder)
        definition = folder.GetValue(0);
    (kind == 1 ? args.vkDefinition : kind == 7 ? args.qxDefinition : args.gvDefinition) = definition;
    return args;
}

void CVantrelTreeView::OnStartMonitor()
{
    if (!BeginCommand("CVantrelTreeView::OnStartMonitor"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CVantrelAppWndLink* app = GetAppWnd();
    CString error;
    CVantrelRPC* session = app ? CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0) : nullptr;
    CFolder* folder = GetSelectedFolder();
    if (!session || !folder || !app->CheckSubsystemActive(session))
        return;
    MonitorWizardArgs args = MonitorWizardValues(*folder, m_strSystemName, m_iComponentType);
    // From the tree the wizard starts with every monitor value empty.
    args.vkDefinition.Empty();
    args.qxDefinition.Empty();
    args.gvDefinition.Empty();
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CVantrelTreeView::OnStartMonitor");
    if (const auto wizard = MonitorWizardLink().Get())
        wizard(this, args);
}

void CVantrelTreeView::OnRestartMonitor()
{
    if (!BeginCommand("CVantrelTreeView::OnRestartMonitor"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    auto* monitor = dynamic_cast<CFolderMonitor*>(GetSelectedFolder());
    CVantrelAppWndLink* app = GetAppWnd();
    CString error;
    CVantrelRPC* session =
        monitor && app ? CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0) : nullptr;
    if (!session || !app->CheckCollectionPTFs(session) || !app->CheckSubsystemActive(session) ||
        monitor->GetRecord().m_strMonitor.IsEmpty())
        return;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CVantrelTreeView::OnRestartMonitor");
    if (const auto wizard = MonitorWizardLink().Get())
        wizard(this, MonitorWizardValues(*monitor, m_strSystemName, m_iComponentType));
}

void CVantrelTreeView::OnAddFTPDefinition()
{
    if (!BeginCommand("CVantrelTreeView::OnAddFTPDefinition"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (!GetSelectedFolder())
        return;
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__,
                          "CVantrelTreeView::OnAddFTPDefinition");
    if (const auto dialog = FTPDefinitionDialogLink().Get())
        dialog(this, m_strSystemName, CString(), FALSE);
}

void CVantrelTreeView::OnEditFTPDfn()
{
    if (!BeginCommand("CVantrelTreeView::OnEditFTPDfn"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    auto* monitor = dynamic_cast<CFolderMonitor*>(GetSelectedFolder());
    if (!monitor)
        return;
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CVantrelTreeView::OnEditFTPDfn");
    if (const auto dialog = FTPDefinitionDialogLink().Get())
        dialog(this, m_strSystemName, monitor->GetRecord().m_strTransferDefinition, FALSE);
}
