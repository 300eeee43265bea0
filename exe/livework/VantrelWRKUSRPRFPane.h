#pragma once
// The main window's docking pane "User profiles": the user profiles of one host system by
// name and an SQL condition. Its search saves them for the explorer's user-profile list under
// the system folder and shows that list; its table view opens the same profiles as an SQL
// report.
#include "SystemPane.h"
#include "VantrelSysPane.h"

struct DockingPaneRequest;

class CVantrelWRKUSRPRFPane : public CVantrelSysPane, public ISystemPane
{
    DECLARE_DYNAMIC(CVantrelWRKUSRPRFPane)
public:
    explicit CVantrelWRKUSRPRFPane(const CString& system);
    BOOL CreatePane(const DockingPaneRequest& request);

    BOOL InitPane() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnSearch() override;
    // Opens the profiles as an SQL report.
    void OnSearch2();
    // Every profile, then the search.
    void OnReset();
    // The conditions file beside the program in the text editor.
    void OnEditFilters();

    // ISystemPane
    void SetSystem(const CString& system) override { CVantrelSysPane::SetSystem(system); }
    BOOL IsWorking() const override { return IsBusy(); }
    void SetField(SystemPaneField field, const CString& text) override;
    void SetChoice(SystemPaneChoice, int) override {}
    void SetNewWindow(BOOL newWindow) override { m_bNewWindow = newWindow; }
    void Search() override { OnSearch(); }

    CString m_strUserName;
    CString m_strSQLFilter;

protected:
    DECLARE_MESSAGE_MAP()
    // The user-profile list under the system folder.
    void SelectResultFolder(CVantrelTreeView& tree) override;

private:
    bool PrepareSearch();
};

// Registers the pane's docking class "CVantrelWRKUSRPRFPane".
void RegisterUserProfilesPaneClass();
