#pragma once
// The main window's docking pane "Output queues": the output queues of one host system by
// name and library. Its search saves them for the explorer's output-queue list under work
// management and shows that list; its table view opens the same queues as an SQL report.
#include "SystemPane.h"
#include "VantrelSysPane.h"

struct DockingPaneRequest;

class CVantrelWRKOUTQPane : public CVantrelSysPane, public ISystemPane
{
    DECLARE_DYNAMIC(CVantrelWRKOUTQPane)
public:
    explicit CVantrelWRKOUTQPane(const CString& system);
    BOOL CreatePane(const DockingPaneRequest& request);

    BOOL InitPane() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnSearch() override;
    // Opens the queues as an SQL report, the fullest first.
    void OnSearch2();
    // Every queue of every library, then the search.
    void OnReset();

    // ISystemPane
    void SetSystem(const CString& system) override { CVantrelSysPane::SetSystem(system); }
    BOOL IsWorking() const override { return IsBusy(); }
    void SetField(SystemPaneField field, const CString& text) override;
    void SetChoice(SystemPaneChoice, int) override {}
    void SetNewWindow(BOOL newWindow) override { m_bNewWindow = newWindow; }
    void Search() override { OnSearch(); }

    CString m_strName;
    CString m_strLibrary;

protected:
    DECLARE_MESSAGE_MAP()
    // The output-queue list under work management.
    void SelectResultFolder(CVantrelTreeView& tree) override;

private:
    // The checked system, the criteria normalised, checked and saved. FALSE with the reason
    // shown.
    bool PrepareSearch();
};

// Registers the pane's docking class "CVantrelWRKOUTQPane".
void RegisterOutputQueuesPaneClass();
