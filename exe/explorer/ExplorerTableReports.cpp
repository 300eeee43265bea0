#include "ExplorerTableReports.h"

#include "ConnectionListHost.h"
#include "ExplorerOpenerSupport.h"
#include "ExplorerReportHost.h"
#include "ExplorerTableRows.h"
#include "MainFrameLink.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <memory>


void CExplorerTableReports::TableReportHelper(int commandId)
{
    const std::vector<CFolder*> folders = m_host.GetSelectedFolders();
    if (folders.empty() || !folders.front())
    {
        m_host.SetListError("Nothing selected");
        return;
    }
    ExplorerTableRow row;
    if (!ExplorerTableRowOf(folders.front(), row))
    {
        m_host.SetListError("This function is not available for the selected folder.");
        return;
    }
    if (!m_host.GetListMainFrame())
        return;
    const ExplorerTableReport report = BuildTableReport(commandId, row);
    if (!report.refusal.IsEmpty())
    {
        m_host.SetListError(report.refusal);
        return;
    }
    if (report.indexesPane)
    {
        SystemPaneRequest request;
        request.m_kind = SystemPaneKind::Indexes;
        request.m_strSystem = row.system;
        request.m_strLibrary = row.library;
        request.m_strObject = row.systemTable;
        GetConnectionListHost().OpenSystemPane(request);
        return;
    }
    auto definition = std::make_unique<CVantrelQueryDefinition>(row.system, CString(), CString(), CString());
    definition->SetSQL(report.sql);
    definition->SetReportDesc(report.title);
    const CString system = m_host.GetListSystemName();
    CMainFrameLink* frame =
        m_host.GetDataViewerForReport(system, -1, CString(), system, CString(), m_host.GetComponentType());
    if (!frame || !HandReportToFrame(frame, m_host.GetReportParent(), std::move(definition)))
        m_host.SetListError("Unable to create report since Data Viewer could not be created.");
}

bool CExplorerTableReports::OpenTableReport(CString library, CString table, CString description, CString orderBy)
{
    if (!m_host.IsListReady() || m_host.GetSelectedFolders().empty())
        return false;
    CString system = m_host.GetListSystemName();
    system.MakeLower();
    m_host.SetListSystemName(system);
    const CString sql = BuildOpenTableStatement(library, table, orderBy);
    if (sql.IsEmpty())
    {
        m_host.SetListError("This function is not available for the selected folder type.");
        return false;
    }
    auto definition = std::make_unique<CVantrelQueryDefinition>(system, library, CString(), CString());
    definition->SetSQL(sql);
    definition->SetReportDesc(description);
    CMainFrameLink* frame = m_host.GetDataViewerForReport(system, -1, CString(), system, CString(), 1);
    MsgBox(m_host.GetReportParent(), "Ready", 0);
    return frame && HandReportToFrame(frame, m_host.GetReportParent(), std::move(definition));
}
