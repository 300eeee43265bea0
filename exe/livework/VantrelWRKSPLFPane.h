#pragma once
// The main window's docking pane "Spool files": the spooled files of one host system by output
// queue and library, creating user, user data, file name, creating job and age. Its search
// saves them for the explorer's spool-file list under work management and shows that list;
// its table view opens the same files as an SQL report.
#include "SpoolFileSearch.h"
#include "SystemSearchPane.h"

class CVantrelWRKSPLFPane : public CVantrelSystemSearchPane
{
    DECLARE_DYNAMIC(CVantrelWRKSPLFPane)
public:
    explicit CVantrelWRKSPLFPane(const CString& system);

    BOOL InitPane() override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    void SetField(SystemPaneField field, const CString& text) override;

    // The criteria; lastDay is the last-24-hours box.
    SpoolFileFilter m_criteria;

protected:
    // The spool-file list under work management.
    void SelectResultFolder(CVantrelTreeView& tree) override;
    bool PrepareSearch() override;
    // The files of the saved search for the signed-on user, the newest first.
    CString TableViewStatement(CString& description) override;
    // The signed-on user's files of the last day; the system stays.
    void ResetCriteria() override;
};

// Registers the pane's docking class "CVantrelWRKSPLFPane".
void RegisterSpoolFilesPaneClass();
