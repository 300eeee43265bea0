// The statement commands of a plan-cache report's data view: the view routes its row menu's
// commands to its document, this definition, which reads the view's selection.
#include "PlanCacheDataDefinition.h"

#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "VantrelDataView.h"

BEGIN_MESSAGE_MAP(CPlanCacheDataDefinition, CVantrelQueryDefinition)
ON_COMMAND(SqlPerfIds::kCopyStatement, OnCopyStatement)
ON_COMMAND(SqlPerfIds::kCopyStatementWithValues, OnCopyStatementWithValues)
ON_COMMAND(SqlPerfIds::kRunStatement, OnRunStatement)
ON_COMMAND(SqlPerfIds::kRunStatementWithValues, OnRunStatementWithValues)
END_MESSAGE_MAP()

void CPlanCacheDataDefinition::RunListStatementCommand(UINT command)
{
    CVantrelDataView* view = nullptr;
    for (POSITION position = GetFirstViewPosition(); position && !view;)
        view = dynamic_cast<CVantrelDataView*>(GetNextView(position));
    if (!view || !view->GetManager() || view->RefuseWhenBusy("CPlanCacheDataDefinition::RunListStatementCommand"))
        return;
    std::vector<int> rows;
    view->GetSelectedRows(rows);
    const bool values =
        command == SqlPerfIds::kCopyStatementWithValues || command == SqlPerfIds::kRunStatementWithValues;
    if (command == SqlPerfIds::kRunStatement || command == SqlPerfIds::kRunStatementWithValues)
    {
        OpenInRunSQLScripts(rows, view->GetManager(), values);
        return;
    }
    CString errorText;
    if (!CopyStatementText(rows, view->GetManager(), values, errorText) && !errorText.IsEmpty())
        if (CMainFrameLink* frame = view->GetMainFrame())
            frame->ShowMessageBarText(errorText, view->GetSafeHwnd(), 0);
}
