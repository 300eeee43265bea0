#pragma once
// The main window's docking pane "Tables": the SQL tables, physical and logical files, aliases
// and views of one host system by library and file name. Its search saves them for the
// explorer's "Tables" list and shows that list; its table view opens the same files with their
// sizes and row counts as an SQL report.
#include "SystemSearchPane.h"
#include "TableSearch.h"

class CVantrelTABLESPane : public CVantrelSystemSearchPane
{
    DECLARE_DYNAMIC(CVantrelTABLESPane)
public:
    explicit CVantrelTABLESPane(const CString& system);

    BOOL InitPane() override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    void SetField(SystemPaneField field, const CString& text) override;

    TableSearchCriteria m_criteria;

protected:
    // The "Tables" list under the explorer root.
    void SelectResultFolder(CVantrelTreeView& tree) override;
    bool PrepareSearch() override;
    CString TableViewStatement(CString& description) override;
    // The product's files in QUSRSYS; the system stays.
    void ResetCriteria() override;
};

// Registers the pane's docking class "CVantrelTABLESPane" and the tables list's bookmark hook.
void RegisterTablesPaneClass();
