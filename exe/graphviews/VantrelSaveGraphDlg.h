#pragma once
// The save-query dialog's twin for a graph: the graph's report and its graph definition are
// kept under the typed name as a user-defined graph, through the catalogue's graph save.
#include "VantrelSaveQueryDlg.h"

class CVantrelGraphDefinition;

class CVantrelSaveGraphDlg : public CVantrelSaveQueryDlg
{
    DECLARE_DYNAMIC(CVantrelSaveGraphDlg)
public:
    static constexpr UINT kTemplate = 795;
    static constexpr UINT kIcon = 4878;

    CVantrelSaveGraphDlg(CVantrelQueryDefinition* pDefinition, CVantrelGraphDefinition* pGraph, CWnd* pParent);

    // The graph view's save-graph-definition command opens this dialog.
    static void Install();

    CVantrelGraphDefinition* m_pGraph = nullptr;

protected:
    bool HasDefinitions() const override { return m_pDefinition && m_pGraph; }
    CString MissingText() const override { return "Graph or query definition is NULL"; }
    BOOL Save(ReportDefinitionLink& link) override;
    CString SavedText() const override { return "Saved graph definition '" + m_strName + "' successfully"; }
};
