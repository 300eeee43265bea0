#pragma once
// The editor pane of an SQL window: the report's statement in a rich edit that fills
// the view. A refresh of the window's table runs what the editor holds.
#include "CView.h"
#include "PropertySheetOwner.h"
#include "VantrelRichEditCtrl.h"

#include <vector>

class CCmdUI;
class CDC;
struct CPrintInfo;
class CODBCDataManager;
class CVantrelQueryDefinition;

class CVantrelSQLView : public CView, public IPropertySheetOwner
{
    DECLARE_DYNCREATE(CVantrelSQLView)
public:
    static constexpr UINT kEditorId = 1001;

    CVantrelSQLView() = default;
    // The live-job sheets opened from the view close with it.
    ~CVantrelSQLView() override;
    CVantrelSQLView(const CVantrelSQLView&) = delete;
    CVantrelSQLView& operator=(const CVantrelSQLView&) = delete;

    int OnCreate(LPCREATESTRUCT create);
    void OnSize(UINT type, int cx, int cy);
    void OnSetFocus(CWnd* previous);
    // A refresh chosen while the editor is active (also F4) runs the editor's text in the
    // window's table.
    void OnViewRefresh();
    void OnRefresh() { OnViewRefresh(); }
    // A connection that is gone or has lost its cursor connects anew and runs the text.
    void OnViewReconnect();
    BOOL CanReconnect() const;
    void OnUpdateViewReconnect(CCmdUI* cmd);
    // F4 released in the editor runs its text, as a refresh does.
    BOOL PreTranslateMessage(MSG* message) override;
    // Only hint 1 (0 counts as 1) is taken: the definition's statement comes in, its error
    // position is selected, the editor stays editable.
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    // The commands of the data viewer's table go to the window's table.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    static bool IsForwardedCommand(UINT id);
    static bool IsForwardedCommandUpdate(UINT id);
    // The print dialog; a printer set to landscape is refused with the program's box.
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    // The editor's text on the printer's pages.
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    // The clipboard's text pasted as plain text only.
    void OnEditPaste();
    void OnUpdateEditPaste(CCmdUI* cmd);
    // The editor's context menu: the edit commands, the runs, the conversions, copy, the
    // server job's actions and the bookmarks (point in screen coordinates).
    void ShowContextMenu(CPoint point);
    // The bookmark text of the editor, its title "SQL Editor".
    CString GetBookmarkInfo(CString& title) const;
    // The editor's part of a report of the windows: its text in a capture block; FALSE
    // when the view is not valid or busy (error names why).
    BOOL GenerateReportHelper(BOOL bPDF, CString& error, int unused, CString& html);
    // Shown, live, not busy and its splitter row open.
    BOOL IsSQLPaneShown() const;

    // Handlers run one at a time: while one runs the others are refused, told on the
    // frame's message line.
    void SetBusy(BOOL busy, BOOL) { m_bBusy = busy != FALSE; }
    BOOL IsBusy() const { return m_bBusy ? TRUE : FALSE; }
    BOOL IsValid() const;
    // The text on the message line of the frame that owns the view.
    void SetError(const CString& text);
    // A read-only editor (it should not be) is told and made editable again.
    void KeepEditable();
    // The editor pane's toggle, chosen while the editor is active.
    void OnViewSQL();
    // Print margins of the editor's pages, in twips.
    static constexpr RECT kPrintMargins = {720, 720, 720, 720};
    // The editor's text between system naming ("/") and SQL naming (".").
    void ConvertNaming(BOOL bToSQLNaming);
    void OnConvertNaming() { ConvertNaming(FALSE); }
    void OnConvertNaming2() { ConvertNaming(TRUE); }
    // A host table of the editor's query with its rows, named in the create-table dialog;
    // the editor shows the query again unless the dialog keeps the statement.
    void OnCreateTable();
    // The editor's text, trimmed, inside the markup of the copy format: for CF_TEXT the
    // CSV format when CopyCSV2 is 1, else the tab-separated one; the HTML format for
    // the registered HTML clipboard format; "" without an editor.
    CString BuildCopyText(UINT format) const;
    // The text as plain text and as HTML on the clipboard.
    void OnCopyWindow();
    // The job log (QPJOBLOG) of the host job that runs the result view's statements;
    // a message while that job is not known (no statement has run yet).
    void OnDisplayJobLog();
    // The actions on the host job of the connection: kinds 1 to 4 its job-log reports
    // (1 and 2 the log, 3 its requests, 4 its errors), 5 and 6 the active-jobs pane on it
    // (active jobs, all jobs).
    void ActionHelper(int kind);
    // The live-job sheet of that host job, at the page (0 its start page).
    void ActiveJobPropertiesHelper(int page);
    void OnLiveJobProperties() { ActiveJobPropertiesHelper(0); }
    void OnLiveJobDetails() { ActiveJobPropertiesHelper(1); }
    void OnLiveJobLocks() { ActiveJobPropertiesHelper(3); }
    void OnLiveJobOpenFiles() { ActiveJobPropertiesHelper(5); }
    void OnLiveJobSQL() { ActiveJobPropertiesHelper(8); }
    void RemoveOpenedSheet(HWND sheet) override { m_mapSheets.erase(sheet); }
    // The qualified job of the result view's connection, split; FALSE while unknown.
    BOOL GetJobInfo(CString& system, CString& job, CString& user, CString& number) const;
    // The definition's statement into the editor.
    void OnInitialUpdate() override;

    CVantrelQueryDefinition* GetDefinition() const;
    // The editor's text, line breaks as "\r\n"; empty without an editor.
    CString GetSQLText() const;
    void SetSQLText(const CString& text);
    // Whether the editor's text differs from the last text put into it; not while a run of
    // a part of it goes to the table.
    BOOL IsSQLChanged() const;
    // The statement around the selection runs in the table below.
    void OnExecuteSelected();
    // Every statement of the text, or of the statements around the selection, goes to the
    // background statement queue, whose worker runs them in turn.
    void OnBatchExecuteSQL();
    void OnBatchSelExecuteSQL();
    // The editor's text counts as shown: an edit that was run is no longer a change.
    void MarkSQLShown() { m_strShownSQL = GetSQLText(); }
    void SelectRange(int start, int end);
    CVantrelRichEditCtrl& GetEditor() { return m_wndEditor; }

    // A failed run's record (position and host message), freed here; null does nothing.
    LRESULT OnSQLErrorPosition(WPARAM wParam, LPARAM lParam);
    // Selects what the host refused: the word at the error position (1-based in the
    // statement that ran, from the result view's statement offset on), or the token the
    // message quotes when the word is another; position 0 is the first character.
    void MarkErrorToken(int position, const CString& message);

    // The find pane's hits in the editor: positions in its text, and the current one (-1:
    // none); the pane sets both.
    std::vector<int> m_vecFindHits;
    int m_iFindHit = -1;

private:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The result view's data manager job text, "" without one.
    CString ConnectionJob() const;
    CODBCDataManager* GetDataManager() const;
    // False when the handler may not run: no window, or another handler runs (told and
    // logged with the handler's name).
    bool MayRun(const char* handler);
    // The text the window's table runs.
    void RunText(const CString& text);

    // The statement of the text around the selection, untrimmed.
    CString SelectedStatement() const;
    void QueueStatements(const CString& text);

    CVantrelRichEditCtrl m_wndEditor;
    CString m_strShownSQL;
    SheetMap m_mapSheets;
    bool m_bRunningPart = false;
    bool m_bBusy = false;

protected:
    DECLARE_MESSAGE_MAP()
};
