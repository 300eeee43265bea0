// The statement commands of a plan-cache report's data view: the view routes its row menu's
// commands and their update queries to its document, this definition, which reads the view's
// selection.
#include "PlanCacheDataDefinition.h"

#include "CCmdUI.h"
#include "ErrorTexts.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "VantrelDataView.h"

BEGIN_MESSAGE_MAP(CPlanCacheDataDefinition, CVantrelQueryDefinition)
ON_COMMAND(SqlPerfIds::kCopyStatement, OnCopyStatement)
ON_COMMAND(SqlPerfIds::kCopyStatementWithValues, OnCopyStatementWithValues)
ON_COMMAND(SqlPerfIds::kRunStatement, OnRunStatement)
ON_COMMAND(SqlPerfIds::kRunStatementWithValues, OnRunStatementWithValues)
ON_UPDATE_COMMAND_UI(SqlPerfIds::kCopyStatement, OnUpdateStatementCommand)
ON_UPDATE_COMMAND_UI(SqlPerfIds::kCopyStatementWithValues, OnUpdateStatementCommand)
ON_UPDATE_COMMAND_UI(SqlPerfIds::kRunStatement, OnUpdateStatementCommand)
ON_UPDATE_COMMAND_UI(SqlPerfIds::kRunStatementWithValues, OnUpdateStatementCommand)
END_MESSAGE_MAP()

namespace
{
CVantrelDataView* ReportDataView(CDocument& document)
{
    CVantrelDataView* view = nullptr;
    for (POSITION position = document.GetFirstViewPosition(); position && !view;)
        view = dynamic_cast<CVantrelDataView*>(document.GetNextView(position));
    return view;
}
} // namespace

void CPlanCacheDataDefinition::OnUpdateStatementCommand(CCmdUI* ui)
{
    CVantrelDataView* view = ReportDataView(*this);
    if (!view)
        return;
    std::vector<int> rows;
    if (view->GetManager())
        view->GetSelectedRows(rows);
    if (rows.empty())
    {
        ui->Enable(FALSE);
        return;
    }
    const PlanCacheStatements::CommandStates states = RowStatementStates(view->GetManager(), rows.front(), true);
    switch (ui->m_nID)
    {
    case SqlPerfIds::kCopyStatement:
        ui->Enable(states.copy);
        break;
    case SqlPerfIds::kRunStatement:
        ui->Enable(states.run);
        break;
    case SqlPerfIds::kCopyStatementWithValues:
        ui->Enable(states.copyWithValues);
        break;
    default:
        ui->Enable(states.runWithValues);
        break;
    }
}

void CPlanCacheDataDefinition::RunListStatementCommand(UINT command)
{
    CVantrelDataView* view = ReportDataView(*this);
    if (!view || !view->GetManager() || view->RefuseWhenBusy("CPlanCacheDataDefinition::RunListStatementCommand"))
        return;
    std::vector<int> rows;
    view->GetSelectedRows(rows);
    CMainFrameLink* frame = view->GetMainFrame();
    if (rows.empty())
    {
        if (frame)
            frame->ShowMessageBarText("Nothing selected", view->GetSafeHwnd(), 0);
        return;
    }
    const bool values =
        command == SqlPerfIds::kCopyStatementWithValues || command == SqlPerfIds::kRunStatementWithValues;
    if (command == SqlPerfIds::kRunStatement || command == SqlPerfIds::kRunStatementWithValues)
    {
        if (!OpenInRunSQLScripts(rows, view->GetManager(), values) && frame)
            frame->ShowMessageBarText("Error opening Run SQL Scripts: " + GetLastErrorText(), view->GetSafeHwnd(), 0);
        return;
    }
    CString errorText;
    if (!CopyStatementText(rows, view->GetManager(), values, errorText) && !errorText.IsEmpty() && frame)
        frame->ShowMessageBarText(errorText, view->GetSafeHwnd(), 0);
}
