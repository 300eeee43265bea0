#pragma once
// The main window's docking pane "User profiles": the user profiles of one host system by
// name and an SQL condition. Its search saves them for the explorer's user-profile list under
// the system folder and shows that list; its table view opens the same profiles as an SQL
// report.
#include "SystemSearchPane.h"

class CVantrelWRKUSRPRFPane : public CVantrelSystemSearchPane
{
    DECLARE_DYNAMIC(CVantrelWRKUSRPRFPane)
public:
    explicit CVantrelWRKUSRPRFPane(const CString& system);

    BOOL InitPane() override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    void SetField(SystemPaneField field, const CString& text) override;

    CString m_strUserName;
    CString m_strSQLFilter;

protected:
    // The user-profile list under the system folder.
    void SelectResultFolder(CVantrelTreeView& tree) override;
    bool PrepareSearch() override;
    CString TableViewStatement(CString& description) override;
    // Every profile; the system stays.
    void ResetCriteria() override;
};

// Registers the pane's docking class "CVantrelWRKUSRPRFPane".
void RegisterUserProfilesPaneClass();
