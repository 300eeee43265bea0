#pragma once
// The main window's docking pane "Objects": the objects of one host system by library, name and
// type, with an SQL condition over the list's rows. Its search saves them for the explorer's
// "Objects" list and shows that list, or, while its results window shows that system's
// libraries, the libraries; its table view opens the server library's object list as an SQL
// report.
#include "ObjectSearch.h"
#include "SystemPane.h"
#include "VantrelSysPane.h"

struct DockingPaneRequest;

class CVantrelWRKOBJ2Pane : public CVantrelSysPane, public ISystemPane
{
    DECLARE_DYNAMIC(CVantrelWRKOBJ2Pane)
public:
    explicit CVantrelWRKOBJ2Pane(const CString& system);
    BOOL CreatePane(const DockingPaneRequest& request);

    BOOL InitPane() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnSearch() override;
    // Opens the server library's object list as an SQL report.
    void OnSearch2();
    // The product's files in QUSRSYS, or every object while a libraries window is the results
    // window; then the search.
    void OnReset();
    void OnEditFilters();
    // Whether the results window shows this system's libraries, with no new window asked.
    void UpdateLibrariesMode();

    // ISystemPane
    void SetSystem(const CString& system) override { CVantrelSysPane::SetSystem(system); }
    BOOL IsWorking() const override { return IsBusy(); }
    void SetField(SystemPaneField field, const CString& text) override;
    void SetChoice(SystemPaneChoice, int) override {}
    void SetNewWindow(BOOL newWindow) override { m_bNewWindow = newWindow; }
    void Search() override { OnSearch(); }

    ObjectSearchCriteria m_criteria;
    // Only Reset and bookmarks set it.
    CString m_strOrderBy;
    BOOL m_bLibrariesMode = FALSE;

protected:
    DECLARE_MESSAGE_MAP()
    // "Objects", or the libraries in libraries mode.
    void SelectResultFolder(CVantrelTreeView& tree) override;

private:
    // The checks both searches make; every object is refused unless allowEvery.
    bool PrepareSearch(bool allowEvery);
};

// Registers the pane's docking class "CVantrelWRKOBJ2Pane" and the objects list's bookmark hook.
void RegisterObjectsPaneClass();
