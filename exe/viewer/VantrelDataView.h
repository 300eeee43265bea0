#pragma once
// The table of an opened report: the lower pane of an SQL window. It makes the data
// manager of the report's component, runs the report's statement on the manager's
// worker and pages the rows in from the row cache. Reports on a running collection
// refresh themselves on a timer while the frame says so; the record it was last moved
// to is what the frame's compared windows follow.
#include "ChildFrameView.h"
#include "RecordPositionTarget.h"
#include "VirtualListView.h"

#include <memory>
#include <vector>

class CMenu;
class CODBCDataManager;
class CVantrelDataViewerFrm;
class CVantrelQueryDefinition;

class CVantrelDataView : public CVirtualListView, public IChildFrameView, public IRecordPositionTarget
{
    DECLARE_DYNCREATE(CVantrelDataView)
public:
    static constexpr UINT_PTR kAutoRefreshTimer = 5787;

    CVantrelDataView();
    ~CVantrelDataView() override;
    CVantrelDataView(const CVantrelDataView&) = delete;
    CVantrelDataView& operator=(const CVantrelDataView&) = delete;

    // A report definition of intact signature, a manager, a frame, a live window.
    BOOL IsValid() const override;

    int OnCreate(LPCREATESTRUCT create);
    void OnInitialUpdate() override;
    // Active, the table hands itself to the frame's panes.
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    void OnDestroy();
    void OnClose();
    void OnTimer(UINT_PTR id);
    // The editor's statement, when the window has one and it was typed, replaces the
    // definition's; a statement that never ran starts now, else it runs again.
    void ViewRefresh() override;
    // A host table of the report's rows beside the collection, opened as a table window.
    void OnDuplicateTable();
    // 33089: a graph over the report, defined in the graph definition sheet, opens in a
    // window of its own; none over QTEMP files.
    void OnCreateGraph();
    // The report's row menu (5050) with its report entries; a chosen report entry opens
    // its report about the selected rows.
    void OnContextMenu(CWnd* window, CPoint point);
    void OnReportMenuCommand(UINT id);
    void OnSplitCollection();
    // "Collection": the collection's properties, opened by the report's component.
    void OnCollectionProperties();
    // A failed run's record goes to the SQL window's editor while it shows, which marks
    // the error; otherwise it is only freed.
    LRESULT OnEditorErrorPosition(WPARAM wParam, LPARAM lParam);
    // The SQL window's editor pane shown or hidden; checked while it shows.
    void OnViewSQL();
    void OnUpdateViewSQL(CCmdUI* ui);
    // The record sheet of the selected row at the command's page; a command that is for
    // another kind of report does nothing.
    void OnRecordSheetCommand(UINT id);
    void OnPageCommand(UINT id);
    void OnUpdatePageCommand(CCmdUI* ui);
    // A double click runs the row menu's first report entry, or shows the call stack
    // where the preference says so; a row menu without one keeps the list's own answer.
    void OnLButtonDblClk(UINT flags, CPoint point);
    // 0 all jobs, 1 the selected jobs, 2 a generic job asked for; kept as the preference.
    void SetJobFilterMode(int mode);
    void OnJobFilterCommand(UINT id);
    void OnUpdateJobFilterCommand(CCmdUI* ui);
    // Record and Y-axis synchronisation; in a data viewer the other compared tables take
    // the new setting (record synchronisation only when it is turned on).
    void OnSyncCommand(UINT id);
    void OnUpdateSyncCommand(CCmdUI* ui);
    // Turns the frame's real-time refresh on or off and starts or stops this table's timer.
    void OnViewAutoRefresh();
    // The report's bookmark text written to a ".zkm" file the analyst names.
    void OnCreateShortcut();
    void OnSaveViewerShortcut();
    void OnNotImplemented();
    void OnToggleDataPane();
    void OnUpdateToggleDataPane(CCmdUI* ui);
    // The owning window closes: a running statement is asked once to stop.
    LRESULT OnCancelRunningSQL(WPARAM wParam, LPARAM lParam);

    CVantrelQueryDefinition* GetDefinition() const;
    CODBCDataManager* GetManager() const { return m_pManager.get(); }
    CVantrelDataViewerFrm* GetDataViewerFrame();
    // System, number, user and name of the row's job from its "JOB_NAME"
    // (number/user/name); TRUE when the row's "ACTIVEJOB" is not empty.
    BOOL GetSelectedJob(CString& system, CString& name, CString& user, CString& number, BOOL& flag,
                        int row) override;

    // Moves to the record and, unless told not to and while the view is compared with
    // synchronised scrolling, moves the frame's other compared tables there too.
    void SetRecPosition(long record, bool doNotPropagate) override;
    long GetRecPosition() const override { return m_iCurrentRecord; }
    void SetCompared(BOOL compared) { m_bCompared = compared != FALSE; }
    void SetSyncScroll(BOOL sync) { m_bSyncScroll = sync != FALSE; }
    void SetSyncYAxis(BOOL sync, BOOL secondary);
    BOOL IsCompared() const { return m_bCompared; }
    BOOL IsSyncScroll() const { return m_bSyncScroll; }

    CVirtualDataManager* GetCloseDataManager(CWnd*& cancelTarget) override;
    CVirtualList* GetRefreshList() override { return this; }
    // The table's pages in the frame's report of its windows; each window's images carry
    // its place among the report's captures, so windows never share a file.
    BOOL AppendReportPart(BOOL bFullContent, BOOL bPdf, CString& strMessage, const CString& strBaseName,
                          CString& strHtml) override;
    const char* GetPreviewPreference() const override { return "IncludeTables"; }

    bool m_bCompared = false;
    bool m_bSyncScroll = true;
    bool m_bSyncY1 = true;
    bool m_bSyncY2 = false;
    long m_iCurrentRecord = 0;
    bool m_bSyncing = false;
    CString m_strTitle;
    int m_iJobFilterMode = 1;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The row menu prepared for the first selected row; FALSE without a report.
    BOOL PrepareRowMenu(CMenu& menu);
    // The command of the menu's first item, a submenu standing for its own first item.
    static UINT DefaultRowMenuCommand(CMenu& menu);
    std::vector<CVantrelDataView*> OtherComparedTables();
    // Timer 5787 again when the frame refreshes real-time data and the collection runs.
    void RestartAutoRefresh();
    // Before the first run: the change-parameters dialog while the statement holds markers.
    void AskChangedParameters(CVantrelQueryDefinition& definition);
    // The editor's statement into the definition; TRUE when it changed the statement.
    BOOL TakeEditorSQL();

    std::unique_ptr<CODBCDataManager> m_pManager;
    // The manager has run its statement at least once.
    bool m_bRan = false;
};
