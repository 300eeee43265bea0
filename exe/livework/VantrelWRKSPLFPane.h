#pragma once
// The main window's docking pane "Spool files": the spooled files of one host system by output
// queue and library, creating user, user data, file name, creating job and age. Its search
// saves them for the explorer's spool-file list under work management and shows that list;
// its table view opens the same files as an SQL report.
#include "SpoolFileSearch.h"
#include "SystemPane.h"
#include "VantrelSysPane.h"

struct DockingPaneRequest;

class CVantrelWRKSPLFPane : public CVantrelSysPane, public ISystemPane
{
    DECLARE_DYNAMIC(CVantrelWRKSPLFPane)
public:
    explicit CVantrelWRKSPLFPane(const CString& system);
    BOOL CreatePane(const DockingPaneRequest& request);

    BOOL InitPane() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnSearch() override;
    // Opens the files as an SQL report, the newest first.
    void OnSearch2();
    // The signed-on user's files of the last day, then the search.
    void OnReset();

    // ISystemPane
    void SetSystem(const CString& system) override { CVantrelSysPane::SetSystem(system); }
    BOOL IsWorking() const override { return IsBusy(); }
    void SetField(SystemPaneField field, const CString& text) override;
    void SetChoice(SystemPaneChoice, int) override {}
    void SetNewWindow(BOOL newWindow) override { m_bNewWindow = newWindow; }
    void Search() override { OnSearch(); }

    // The criteria; lastDay is the last-24-hours box.
    SpoolFileFilter m_criteria;

protected:
    DECLARE_MESSAGE_MAP()
    // The spool-file list under work management.
    void SelectResultFolder(CVantrelTreeView& tree) override;

private:
    bool PrepareSearch();
};

// Registers the pane's docking class "CVantrelWRKSPLFPane".
void RegisterSpoolFilesPaneClass();
