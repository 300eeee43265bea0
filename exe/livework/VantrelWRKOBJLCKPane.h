#pragma once
// The main window's docking pane "Object lock info": the objects (library, name, type,
// member, ASP device, an SQL condition) whose locks are searched on one host system. Its
// search saves them for the explorer's lock list under work management and shows that list;
// its table view opens the same locks as an SQL report. The lock commands fill it through
// ISystemPane.
#include "SystemSearchPane.h"

class CVantrelWRKOBJLCKPane : public CVantrelSystemSearchPane
{
    DECLARE_DYNAMIC(CVantrelWRKOBJLCKPane)
public:
    explicit CVantrelWRKOBJLCKPane(const CString& system);

    BOOL InitPane() override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    void SetField(SystemPaneField field, const CString& text) override;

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
    // The lock list under work management.
    void SelectResultFolder(CVantrelTreeView& tree) override;
    // The checked system, the search normalised, checked and saved.
    bool PrepareSearch() override;
    // The saved search's locks, by holder.
    CString TableViewStatement(CString& description) override;
    // Back to the collections cache file's locks.
    void ResetCriteria() override;
};

// Registers the pane's docking class "CVantrelWRKOBJLCKPane".
void RegisterObjectLocksPaneClass();
