#pragma once
// The graph view of plan-cache and SQL monitor reports: the general graph view with the
// commands on the statements behind the selected bars (copy, Run SQL Scripts, extract),
// the collection's properties, and a context menu that hands the first selected bar's plan
// hash to the report definition for the drill-down reports it offers.
#include "VantrelSRGraphView.h"

class CPlanCacheDataDefinition;

class CVantrelPCGraphView : public CVantrelSRGraphView
{
    DECLARE_DYNCREATE(CVantrelPCGraphView)
public:
    BOOL SelectPointAt(CPoint point, BOOL updateLegend) override;
    UINT GetContextMenuID() override;
    void OnCollectionProperties() override;
    void ShowGraphContextMenu(CPoint screen) override;

    void OnContextMenu(CWnd* window, CPoint point);
    void OnExtract();
    void OnCopySQLStatements() { CopyStatements(false); }
    void OnCopySQLStatementsWithValues() { CopyStatements(true); }
    void OnRunSQLScripts() { RunStatements(false); }
    void OnRunSQLScriptsWithValues() { RunStatements(true); }
    void OnUpdateSQLCommands(CCmdUI* ui);

    // The current row's statement text, "" for none.
    CString m_strSQLStmt;

protected:
    CPlanCacheDataDefinition* PlanCacheDefinition();
    std::vector<int> SelectedRows();
    // The first selected bar's PLANHASH into the definition, when it has one.
    void TakePlanHash();
    void CopyStatements(bool values);
    void RunStatements(bool values);
    DECLARE_MESSAGE_MAP()
};

// A graph of an SQL monitor report (code "DB") opens in the plan-cache graph view.
class CVantrelDBGraphView : public CVantrelPCGraphView
{
    DECLARE_DYNCREATE(CVantrelDBGraphView)
};
