#include "VantrelPCGraphView.h"

#include "AppLog.h"
#include "GraphCollectionSheet.h"
#include "CCmdUI.h"
#include "MainFrameLink.h"
#include "PlanCacheDataDefinition.h"
#include "SqlPerfIds.h"
#include "SqlPerfResourceIds.h"
#include "VantrelGraphNewDataManager.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CVantrelPCGraphView, CVantrelSRGraphView)
IMPLEMENT_DYNCREATE(CVantrelDBGraphView, CVantrelPCGraphView)

namespace
{
constexpr unsigned int kExtractCommand = 33423;
constexpr unsigned int kPropertiesCommand = 32860;
} // namespace

BEGIN_MESSAGE_MAP(CVantrelPCGraphView, CVantrelSRGraphView)
ON_WM_CONTEXTMENU()
ON_COMMAND(kExtractCommand, OnExtract)
ON_COMMAND(SqlPerfIds::kCopyStatement, OnCopySQLStatements)
ON_COMMAND(SqlPerfIds::kCopyStatementWithValues, OnCopySQLStatementsWithValues)
ON_COMMAND(SqlPerfIds::kRunStatement, OnRunSQLScripts)
ON_COMMAND(SqlPerfIds::kRunStatementWithValues, OnRunSQLScriptsWithValues)
ON_COMMAND(kPropertiesCommand, OnCollectionProperties)
ON_UPDATE_COMMAND_UI(SqlPerfIds::kCopyStatement, OnUpdateSQLCommands)
ON_UPDATE_COMMAND_UI(SqlPerfIds::kCopyStatementWithValues, OnUpdateSQLCommands)
ON_UPDATE_COMMAND_UI(SqlPerfIds::kRunStatement, OnUpdateSQLCommands)
ON_UPDATE_COMMAND_UI(SqlPerfIds::kRunStatementWithValues, OnUpdateSQLCommands)
END_MESSAGE_MAP()

CPlanCacheDataDefinition* CVantrelPCGraphView::PlanCacheDefinition()
{
    return dynamic_cast<CPlanCacheDataDefinition*>(GetReportDefinition());
}

std::vector<int> CVantrelPCGraphView::SelectedRows()
{
    std::vector<int> rows;
    if (CVantrelGraphNewDataManager* manager = GetDataManager())
        manager->GetSelectedRows(rows);
    return rows;
}

BOOL CVantrelPCGraphView::SelectPointAt(CPoint point, BOOL updateLegend)
{
    const BOOL result = CVantrelSRGraphView::SelectPointAt(point, updateLegend);
    m_strSQLStmt.Empty();
    // A click beside the bars makes no row current: the manager's row is then an old one.
    CVantrelGraphNewDataManager* manager = m_bPointSelected ? GetDataManager() : nullptr;
    if (manager)
    {
        manager->GetFieldValue("SQLSTMT", m_strSQLStmt, -1);
        m_strSQLStmt.TrimRight();
    }
    return result;
}

UINT CVantrelPCGraphView::GetContextMenuID()
{
    return IDR_PC_GRAPH_MENU;
}

void CVantrelPCGraphView::OnUpdateSQLCommands(CCmdUI* ui)
{
    ui->Enable(!m_strSQLStmt.IsEmpty());
}

void CVantrelPCGraphView::TakePlanHash()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!PlanCacheDefinition() || !manager || !m_bPointSelected)
        return;
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    CString hash;
    manager->GetFieldValue("PLANHASH", hash, rows.front());
    hash.Trim();
    if (hash.IsEmpty())
        return;
    // The report and the last run's copy, which the menu and its drill-downs use.
    for (CVantrelQueryDefinition* each : PointDefinitions())
        if (auto* definition = dynamic_cast<CPlanCacheDataDefinition*>(each))
            definition->SetPlanHash(hash);
}

void CVantrelPCGraphView::OnContextMenu(CWnd* window, CPoint point)
{
    if (!IsValid() || RefuseWhenBusy("CVantrelPCGraphView::OnContextMenu"))
        return;
    if (!GetReportDefinition() || !GetDataManager())
        return;
    TakePlanHash();
    CVantrelSRGraphView::OnContextMenu(window, point);
}

void CVantrelPCGraphView::ShowGraphContextMenu(CPoint)
{
    OnContextMenu(this, CPoint(-1, -1));
}

void CVantrelPCGraphView::CopyStatements(bool values)
{
    CMainFrameLink* frame = GetMainFrame();
    CPlanCacheDataDefinition* definition = PlanCacheDefinition();
    if (!frame || !definition)
        return;
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
    {
        frame->ShowMessageBarText("Nothing selected", GetSafeHwnd(), 0);
        return;
    }
    CString errorText;
    if (!definition->CopyStatementText(rows, GetDataManager(), values, errorText) && !errorText.IsEmpty())
        frame->ShowMessageBarText(errorText, GetSafeHwnd(), 0);
}

void CVantrelPCGraphView::RunStatements(bool values)
{
    CPlanCacheDataDefinition* definition = PlanCacheDefinition();
    if (!definition)
        return;
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
    {
        SetError("A selection must be made before using this function.");
        return;
    }
    definition->OpenInRunSQLScripts(rows, GetDataManager(), values);
}

void CVantrelPCGraphView::OnExtract()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelPCGraphView::OnExtract"))
        return;
    CPlanCacheDataDefinition* definition = PlanCacheDefinition();
    if (!definition)
        return;
    const std::vector<int> rows = SelectedRows();
    definition->SplitCollection(this, CString(), CString(), CString(), CString(), CString(), CString(), &rows,
                                GetDataManager());
}

void CVantrelPCGraphView::OnCollectionProperties()
{
    auto* definition = dynamic_cast<CPlanCacheDataDefinition*>(GetReportDefinition());
    if (definition && definition->m_bSnapshotCollection)
    {
        OpenGraphCollectionSheet(this, "CVantrelPCGraphView::OnCollectionProperties", "CPCColPropertiesSheet");
        return;
    }
    if (!IsValid() || RefuseWhenBusy("CVantrelPCGraphView::OnCollectionProperties") || !GetMainFrame())
        return;
    // The live plan cache and the SQL monitors have no collection properties.
    MsgBox(this, "This function not yet implemented.", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
}
