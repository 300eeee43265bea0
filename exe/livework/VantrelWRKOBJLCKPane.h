#pragma once
// The main window's docking pane "Object lock info": the objects (library, name, type,
// member, ASP device, an SQL condition) whose locks are searched on one host system. Its
// search saves them for the explorer's lock list under work management and shows that list;
// its table view opens the same locks as an SQL report. The lock commands fill it through
// ISystemPane.
#include "SystemPane.h"
#include "VantrelSysPane.h"

struct DockingPaneRequest;

class CVantrelWRKOBJLCKPane : public CVantrelSysPane, public ISystemPane
{
    DECLARE_DYNAMIC(CVantrelWRKOBJLCKPane)
public:
    explicit CVantrelWRKOBJLCKPane(const CString& system);
    BOOL CreatePane(const DockingPaneRequest& request);

    BOOL InitPane() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Saves the search and shows the explorer's lock list for it, in the last results
    // window when it still fits, else in a new host explorer window.
    void OnSearch() override;
    // Opens the locks as an SQL report in a report window.
    void OnSearch2();
    // Back to the collections cache file's locks, then the search.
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

    CString m_strLibraryName;
    CString m_strObjectName;
    // The type box's text as shown: "type  description" for an entry of its list.
    CString m_strObjectType;
    CString m_strMemberName;
    CString m_strASPDevice;
    // Only bookmarks carry the job: no search uses it.
    CString m_strJobName;
    CString m_strJobUser;
    CString m_strJobNumber;
    CString m_strSQLFilter;

protected:
    DECLARE_MESSAGE_MAP()
    // The lock list under work management.
    void SelectResultFolder(CVantrelTreeView& tree) override;

private:
    // Steps shared by both searches: the checked system, the search normalised, checked
    // and saved. FALSE with the reason shown.
    bool PrepareSearch();
};

// Registers the pane's docking class "CVantrelWRKOBJLCKPane".
void RegisterObjectLocksPaneClass();
