#pragma once
// The main window's docking pane "IFS": the integrated file system objects of one host system
// under a path, with an SQL condition, and the paths searched before. Its search saves the path
// for the explorer's IFS folder and shows it; its table view opens the path's directory as an
// SQL report.
#include "SystemSearchPane.h"

#include <vector>

class CVantrelWRKLNKPane : public CVantrelSystemSearchPane
{
    DECLARE_DYNAMIC(CVantrelWRKLNKPane)
public:
    explicit CVantrelWRKLNKPane(const CString& system);

    BOOL InitPane() override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;

    // The path becomes the pane's; a path the box does not hold in any case is added to it and
    // to the end of the history.
    void AddPathToHistory(const CString& path);

    void SetField(SystemPaneField field, const CString& text) override;

    CString m_strPath = "/";
    CString m_strSQLFilter;
    std::vector<CString> m_history;

protected:
    // The explorer's IFS folder, or a message while the build has none.
    void SelectResultFolder(CVantrelTreeView& tree) override;
    bool PrepareSearch() override;
    CString TableViewStatement(CString& description) override;
    // "/" without a condition; the system stays.
    void ResetCriteria() override;
};

// Registers the pane's docking class "CVantrelWRKLNKPane".
void RegisterLinksPaneClass();
