#pragma once
// The main window's docking pane "Indexes": a host system, a library and a table (each may
// be generic) and the kinds of indexes to include; the indexes open as an SQL report over
// the host catalogue. The frames' openers fill it through ISystemPane.
#include "SystemPane.h"
#include "VantrelSysPane.h"

struct DockingPaneRequest;

class CVantrelIndexesPane : public CVantrelSysPane, public ISystemPane
{
    DECLARE_DYNAMIC(CVantrelIndexesPane)
public:
    explicit CVantrelIndexesPane(const CString& system);
    BOOL CreatePane(const DockingPaneRequest& request);

    BOOL InitPane() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Shows the matching indexes in the indexes folder of the host explorer: in the remembered
    // component window when it still suits, else in a new one.
    void OnSearch() override;
    // Opens the matching indexes as an SQL report in a report window.
    void OnSearch2();
    // Back to SQL indexes of QSYS2 only, then the search.
    void OnReset();
    // Reset, Search and Open as table view are offered while the pane is not busy.
    void OnUpdateNotBusy(CCmdUI* pCmdUI);

    // ISystemPane
    void SetSystem(const CString& system) override { CVantrelSysPane::SetSystem(system); }
    BOOL IsWorking() const override { return IsBusy(); }
    void SetField(SystemPaneField field, const CString& text) override;
    void SetChoice(SystemPaneChoice, int) override {}
    void SetNewWindow(BOOL newWindow) override { m_bNewWindow = newWindow; }
    void Search() override { OnSearch(); }

    CString m_strLibraryName;
    CString m_strFileName;
    int m_iSQLIndex = 1;
    int m_iPF = 1;
    int m_iLF = 0;
    int m_iOthers = 0;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Steps shared by both searches: the checked system, the library and table upper-cased
    // ("*ALL" for empty) and saved, an existing library. FALSE with the reason shown.
    bool PrepareSearch();
    // The frame's tree selects its explorer's indexes folder and the frame comes to the front;
    // false when the frame is of another system or its tree has no selected folder.
    bool ShowResultsIn(CWnd* frame);
};

// Registers the pane's docking class "CVantrelIndexesPane".
void RegisterIndexesPaneClass();
