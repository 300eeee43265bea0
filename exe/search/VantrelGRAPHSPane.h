#pragma once
// The main window's docking pane "Graphs": the criteria of the search of the product's graph
// and report catalogues (title, SQL text, category, requirement number, components, releases,
// hidden graphs), saved as preferences; the host explorer's Graphs folder then lists what
// they find.
#include "GraphSearch.h"
#include "SystemSearchPane.h"

class CVantrelGRAPHSPane : public CVantrelSystemSearchPane
{
    DECLARE_DYNAMIC(CVantrelGRAPHSPane)
public:
    explicit CVantrelGRAPHSPane(const CString& system);

    BOOL InitPane() override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void SetField(SystemPaneField, const CString&) override {}
    void OnUpdateNotBusy(CCmdUI* pCmdUI);

    // Hides the category and clears it while only the collection overview is searched.
    void OnSUMOnly();

    GraphSearchCriteria m_criteria;

protected:
    // The category's label and box shown or hidden, the rows wrapped again on a change.
    void ShowCategory(bool shown);
    DECLARE_MESSAGE_MAP()
    // The explorer's "Graphs" folder (folder type 61).
    void SelectResultFolder(CVantrelTreeView& tree) override;
    bool PrepareSearch() override;
    CString TableViewStatement(CString& description) override;
    void ResetCriteria() override;
};

// Registers the pane's docking class "CVantrelGRAPHSPane".
void RegisterGraphsPaneClass();
