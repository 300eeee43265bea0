#pragma once
// The main window's docking pane "Tables": the SQL tables, physical and logical files, aliases
// and views of one host system by library and file name. Its search saves them for the
// explorer's "Tables" list and shows that list; its table view opens the same files with their
// sizes and row counts as an SQL report.
#include "SystemPane.h"
#include "TableSearch.h"
#include "VantrelSysPane.h"

struct DockingPaneRequest;

class CVantrelTABLESPane : public CVantrelSysPane, public ISystemPane
{
    DECLARE_DYNAMIC(CVantrelTABLESPane)
public:
    explicit CVantrelTABLESPane(const CString& system);
    BOOL CreatePane(const DockingPaneRequest& request);

    BOOL InitPane() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnSearch() override;
    // Opens the files as an SQL report.
    void OnSearch2();
    // The product's own files in QUSRSYS, then the search.
    void OnReset();

    // ISystemPane
    void SetSystem(const CString& system) override { CVantrelSysPane::SetSystem(system); }
    BOOL IsWorking() const override { return IsBusy(); }
    void SetField(SystemPaneField field, const CString& text) override;
    void SetChoice(SystemPaneChoice, int) override {}
    void SetNewWindow(BOOL newWindow) override { m_bNewWindow = newWindow; }
    void Search() override { OnSearch(); }

    TableSearchCriteria m_criteria;

protected:
    DECLARE_MESSAGE_MAP()
    // The "Tables" list under the explorer root.
    void SelectResultFolder(CVantrelTreeView& tree) override;

private:
    bool PrepareSearch();
};

// Registers the pane's docking class "CVantrelTABLESPane" and the tables list's bookmark hook.
void RegisterTablesPaneClass();
