#pragma once
// The main window's docking pane "Objects": the objects of one host system by library, name and
// type, with an SQL condition over the list's rows. Its search saves them for the explorer's
// "Objects" list and shows that list, or, while its results window shows that system's
// libraries, the libraries; its table view opens the server library's object list as an SQL
// report.
#include "ObjectSearch.h"
#include "SystemSearchPane.h"

class CVantrelWRKOBJ2Pane : public CVantrelSystemSearchPane
{
    DECLARE_DYNAMIC(CVantrelWRKOBJ2Pane)
public:
    explicit CVantrelWRKOBJ2Pane(const CString& system);

    BOOL InitPane() override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;

    // The table view refuses every object even in libraries mode.
    void OnSearch2();
    // Whether the results window shows this system's libraries, with no new window asked.
    void UpdateLibrariesMode();

    void SetField(SystemPaneField field, const CString& text) override;

    ObjectSearchCriteria m_criteria;
    // Only Reset and bookmarks set it.
    CString m_strOrderBy;
    BOOL m_bLibrariesMode = FALSE;

protected:
    // "Objects", or the libraries in libraries mode.
    void SelectResultFolder(CVantrelTreeView& tree) override;
    bool PrepareSearch() override;
    CString TableViewStatement(CString& description) override;
    // The product's files in QUSRSYS, or every object in libraries mode; the system stays.
    void ResetCriteria() override;

private:
    bool m_bRefuseEveryObject = false;
};

// Registers the pane's docking class "CVantrelWRKOBJ2Pane" and the objects list's bookmark hook.
void RegisterObjectsPaneClass();
