#pragma once
// The main window's docking pane "Output queues": the output queues of one host system by
// name and library. Its search saves them for the explorer's output-queue list under work
// management and shows that list; its table view opens the same queues as an SQL report, the
// fullest first.
#include "SystemSearchPane.h"

class CVantrelWRKOUTQPane : public CVantrelSystemSearchPane
{
    DECLARE_DYNAMIC(CVantrelWRKOUTQPane)
public:
    explicit CVantrelWRKOUTQPane(const CString& system);

    BOOL InitPane() override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    void SetField(SystemPaneField field, const CString& text) override;

    CString m_strName;
    CString m_strLibrary;

protected:
    // The output-queue list under work management.
    void SelectResultFolder(CVantrelTreeView& tree) override;
    bool PrepareSearch() override;
    CString TableViewStatement(CString& description) override;
    // Every queue of every library; the system stays.
    void ResetCriteria() override;
};

// Registers the pane's docking class "CVantrelWRKOUTQPane".
void RegisterOutputQueuesPaneClass();
