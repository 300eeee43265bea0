#pragma once
// The main window's docking pane "IFS": the integrated file system objects of one host system
// under a path, with an SQL condition, and the paths searched before. Its search saves the path
// for the explorer's IFS folder and shows it; its table view opens the path's directory as an
// SQL report.
#include "SystemPane.h"
#include "VantrelSysPane.h"

#include <vector>

struct DockingPaneRequest;

class CVantrelWRKLNKPane : public CVantrelSysPane, public ISystemPane
{
    DECLARE_DYNAMIC(CVantrelWRKLNKPane)
public:
    explicit CVantrelWRKLNKPane(const CString& system);
    BOOL CreatePane(const DockingPaneRequest& request);

    BOOL InitPane() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnSearch() override;
    // Opens the path's directory as an SQL report.
    void OnSearch2();
    // "/" without a condition, then the search.
    void OnReset();
    void OnEditFilters();
    // The path becomes the pane's; a path the box does not hold in any case is added to it and
    // to the end of the history.
    void AddPathToHistory(const CString& path);

    // ISystemPane
    void SetSystem(const CString& system) override { CVantrelSysPane::SetSystem(system); }
    BOOL IsWorking() const override { return IsBusy(); }
    void SetField(SystemPaneField field, const CString& text) override;
    void SetChoice(SystemPaneChoice, int) override {}
    void SetNewWindow(BOOL newWindow) override { m_bNewWindow = newWindow; }
    void Search() override { OnSearch(); }

    CString m_strPath = "/";
    CString m_strSQLFilter;
    std::vector<CString> m_history;

protected:
    DECLARE_MESSAGE_MAP()
    // The explorer's IFS folder, or a message while the build has none.
    void SelectResultFolder(CVantrelTreeView& tree) override;

private:
    bool PrepareSearch();
};

// Registers the pane's docking class "CVantrelWRKLNKPane".
void RegisterLinksPaneClass();
