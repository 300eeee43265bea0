#include "FolderDQMonitoredLib.h"

#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "ConnectionListHost.h"
#include "PartitionDataIds.h"
#include "PartitionDataText.h"
#include "RemoteCommand.h"
#include "AppLog.h"
#include "VantrelAddMonitorDirDlg.h"

IMPLEMENT_DYNAMIC(CFolderDQMonitoredLib, CFolderDQLib)

CFolderDQMonitoredLib::CFolderDQMonitoredLib(CFolder* parent, const LibraryListEntry& row)
    : CFolderDQLib(parent, row, 0)
{
    // The entry's columns are its parent's fields.
    m_pFieldDefs.reset();
}

int CFolderDQMonitoredLib::GetImageIndex() const
{
    return PartitionDataIds::kMonitoredLibIcon;
}

void CFolderDQMonitoredLib::LoadFromRow(const CCachedRowReader& row)
{
    m_strDirectory = row("DIRECTORY");
    m_strFilePrefix = row("FILEPREFIX");
    m_strTargetLib = row("TARGETLIB");
    m_strCollection = row("TARGETPREFIX").Left(6);
    m_strIFSDays = row("IFSDAYS");
    m_strDBDays = row("DBDAYS");
    m_strMapFiles = row("MAPFILES");
    m_strImportMode = row("IMPORTMODE");
    const std::pair<const char*, const CString*> shown[] = {
        {"DIRECTORY", &m_strDirectory}, {"FILEPREFIX", &m_strFilePrefix}, {"TARGETPREFIX", &m_strCollection},
        {"IFSDAYS", &m_strIFSDays},     {"DBDAYS", &m_strDBDays},         {"MAPFILES", &m_strMapFiles},
        {"IMPORTMODE", &m_strImportMode}};
    for (const auto& [column, value] : shown)
        SetValueByName(column, *value);
}

BOOL CFolderDQMonitoredLib::RemoveMonitor()
{
    CRemoteCommand::AddCommand(m_strSystem, PartitionDataText::RemoveMonitorCommand(m_strDirectory, m_strFilePrefix),
                               "Removed monitored directory entry");
    CRemoteCommand::StartThread();
    return TRUE;
}

void CFolderDQMonitoredLib::WorkWithFiles()
{
    if (!GetAppWnd())
        return;
    SystemPaneRequest request;
    request.m_kind = SystemPaneKind::Links;
    request.m_strSystem = m_strSystem;
    request.m_strObject = PartitionDataText::MonitorFilesPath(m_strDirectory, m_strFilePrefix);
    GetConnectionListHost().OpenSystemPane(request);
}

UINT CFolderDQMonitoredLib::GetMenuId()
{
    return PartitionDataIds::kMonitoredDirMenu;
}

BOOL CFolderDQMonitoredLib::Edit(CWnd* owner)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderDQMonitoredLib::Edit");
    CVantrelAddMonitorDirDlg dialog(owner, m_strSystem, m_strTargetLib, m_strCollection, m_strDirectory,
                                    m_strFilePrefix, m_strImportMode, m_strIFSDays, m_strDBDays, m_strMapFiles);
    return dialog.DoModal() == IDOK ? TRUE : FALSE;
}
