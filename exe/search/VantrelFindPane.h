#pragma once
// The docking pane "Find": finds a text in the list the user last worked in (a report's
// table, the table of a graph) and steps through its hits, first, next, previous and
// last; the frame's F3 and Shift+F3 run it. The hits are the list's own, so each list
// keeps its hits across activations.
#include "FindPaneLink.h"
#include "FindPaneSearch.h"
#include "FindRules.h"
#include "VantrelCStatic.h"
#include "VantrelPane.h"

#include <functional>
#include <memory>
#include <vector>

struct DockingPaneRequest;
class CMainFrame;
class CListCtrl;
class CVirtualList;
class CVantrelSQLView;
class CODBCDataManager;
class CVantrelQueryDefinition;
class CVantrelSRGraphView;
class CVantrelLegendView;
class CVantrelTreeListView;
class CVantrelDlg;
class CEdit;
class QObject;
class QWidget;

class CVantrelFindPane : public CVantrelPane, public IFindPane, public IFindPaneSearch
{
    DECLARE_DYNAMIC(CVantrelFindPane)
public:
    CVantrelFindPane();
    ~CVantrelFindPane() override;

    BOOL CreatePane(const DockingPaneRequest& request);

    // What the lists and frames ask of the pane.
    BOOL IsPaneVisible() const override { return GetSafeHwnd() && IsPaneShown() ? TRUE : FALSE; }
    void Reset() override { ResetFind(true, true); }
    void SetSearchText(const CString& text) override;
    void SetSearchedWindow(int kind, const CString& caption) override { SetTarget(kind, caption); }
    void SetSearchColumn(int column, const CString& heading) override { SetSelectedColumn(column, heading); }
    void SearchEditText() override { OnFindNext(); }
    void FindNext() override { OnFindNext(); }
    // With All data, the target list's hits of the hit statement's rows first..last.
    void FillHitsFromAllData(int first, int last) override;
    // The frame's F3 and Shift+F3.
    void Search(BOOL bForward, int, int, int) override;

    // The kind of what is searched and the target line.
    void SetTarget(int kind, const CString& caption);
    // The column last clicked in the list, for "Column N only"; its heading names it.
    void SetSelectedColumn(int column, const CString& heading);
    // The view the user last worked in (else the frame's active view) becomes the target:
    // a list, an SQL editor (kind 2 in an SQL window, 8 elsewhere), a graph (5) or its
    // legend (7), a tree table (21), a sheet's page (9), a wizard's page (13) or a dialog
    // pressed in last (17), each with its list, edit box or rich edit box pressed last;
    // FALSE without one.
    bool DetectTarget();
    // With the same text as last time the hits are stepped, else found anew.
    void DoFind(bool forward, bool first, bool last);
    void ResetFind(bool keepFindText, bool clearHighlights);
    BOOL UpdateData(BOOL save = TRUE);
    // Which option boxes show for the target, and the match box's caption.
    void UpdateOptionControls();
    // The view that holds the widget the user pressed a mouse button on is the one the
    // user works in.
    void RememberWorkedView(QWidget* pressed);
    // Writes the history, entries without their commas, to the preference store.
    void SaveHistory();

    // The pane's commands; each refuses while the pane is busy.
    void OnFindNext();
    void OnFirst();
    void OnLast();
    void OnReset();
    void OnResetKeepFindWhat();
    void OnDeltaSpinPos(int delta);
    // The target report table's duplicate, else why there is none.
    void OnDuplicate();

    // Enter in the find box finds the next hit.
    void OnSearch() override { OnFindNext(); }
    BOOL InitPane() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Ctrl+C in the find box copies its selected text, or all of it when none is selected.
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CString m_strFindWhat;
    CString m_strLastFind;
    CString m_strStatus;
    CString m_strTargetCaption;
    int m_iStartsWith = 0;
    int m_iMatchCell = 0;
    int m_iMatchCase = 0;
    int m_iSelectedColumnOnly = 0;
    // The column headings are searched instead of the list.
    int m_iHeader = 0;
    // With no hits a list search fetches m_strN more rows once and searches again.
    int m_iLoad = 0;
    CString m_strN = "1000";
    // Hits by an SQL statement over the report's whole result instead of its cached rows.
    int m_iAllData = 0;
    // The hit statement's rows read when it runs; the rest in blocks of this size.
    int m_iAllDataRows = 1000;
    // The selected column's name when the hit statement ran.
    CString m_strLastColumnName;
    // The history entries that come back at the start.
    int m_iMaxHistory = 20;
    int m_iSelectedColumn = -1;
    // The selected column's SQL name, from its heading.
    CString m_strSelectedColumnName;
    CString m_strSelectedColumnCaption = "Column N only";
    int m_iDirection = 1;
    int m_iKind = 0;
    bool m_bNoHits = false;
    // The find history as stored, entries separated by ",".
    CString m_strHistory;

private:
    CMainFrame* OwningFrame() const;
    CVirtualList* TargetList() const;
    void AddToHistory(const CString& text);
    // Every entry equal to the text leaves the history and the text goes to its top.
    void MoveToHistoryTop(const CString& text);
    // The headings of the target list, with the hits held by its header.
    void FindInHeadings(CVirtualList& list, bool forward, bool first, bool last);
    // The editor's text: every occurrence is a hit, held by the editor; the current one is
    // selected.
    void FindInSQLEditor(bool forward, bool first, bool last);
    CVantrelSQLView* TargetEditor() const;
    // Steps through the hits among numbered texts, or finds them anew: the numbers of the
    // texts that match; the status follows.
    void FindInTexts(std::vector<int>& hits, int& current, int texts, const std::function<CString(int)>& text,
                     bool forward, bool first, bool last);
    // The tree table's cells, parent rows in their first two columns only; the hits are the
    // view's, its current row selected.
    void FindInTreeTable(bool forward, bool first, bool last);
    CVantrelTreeListView* TargetTreeTable() const;
    // The page's controls (their window texts), or the text of its edit box; the hits are
    // the page's as (control id, position). Stepping on a page whose one hit is in a
    // multi-line edit box narrows the search to that box.
    void FindInPage(bool forward, bool first, bool last);
    // The property page, wizard page or dialog searched, while it lives.
    CWnd* TargetPage() const;
    // Its edit box or rich edit box searched on its own.
    CEdit* TargetPageEdit() const;
    // 9 for a property page, 13 a wizard page, 17 a dialog, else 0; their list, edit box
    // and rich edit box kinds follow in that order.
    static int PageFamilyKind(CWnd* window);
    // The dialog that holds the control pressed last, while it shows.
    CVantrelDlg* PressedDialog() const;
    // The page becomes the target: the list or box of it pressed last, else the page.
    bool TakePageTarget(CWnd* page, const CString& title);
    // The labels the graph drew last, and the legend's entries; the hits are theirs.
    void FindInGraph(bool forward, bool first, bool last);
    void FindInLegend(bool forward, bool first, bool last);
    CVantrelSRGraphView* TargetGraph() const;
    CVantrelLegendView* TargetLegend() const;
    // The target window while it lives, else null.
    CWnd* LiveTarget() const;
    // The target becomes the view of the kind, the child frame's caption on the target line.
    void TakeTarget(CWnd* view, int kind, CWnd* child);
    // That view while it lives in the child frame given, else null.
    CWnd* WorkedView(CWnd* child) const;
    // All data: the hit statement's rows give the list's hits, stepped as the list's own;
    // a refusal or failure is told on the message line.
    void FindWithAllData(CVirtualList& list, bool forward, bool first, bool last);
    // Runs the hit statement unless the one that ran is for this text and column (then its
    // hits stay); FALSE when the find ends there. fresh tells whether it ran now.
    bool RunAllDataSearch(CVirtualList& list, bool& fresh);
    // The report gets a RELRECNBR column and its table is refreshed; FALSE when it cannot.
    bool AddRelRecNbrColumn(CVirtualList& list);
    // Hits from the hit statement's rows first..last (both included), fetched first.
    void FillHitsFromAllData(CVirtualList& list, long first, long last);
    // The hit statement's definition and manager are dropped, its cursor closed first.
    void ReleaseHitSearch();
    // The target is a report's table in its SQL window (kind 1).
    bool IsReportTableTarget() const;
    // The matching options as the boxes are set.
    FindRules::Options Options() const;
    // The commands' run under the pane's busy guard; false when refused.
    bool RunGuarded(const char* handler, const std::function<void()>& run);

    // The status text, in the error colour while a find has no hits or was reset.
    void ShowStatus();

    CVantrelCStatic m_status;
    CWnd* m_pTarget = nullptr;
    HWND m_hTarget = nullptr;
    CWnd* m_pWorkedView = nullptr;
    HWND m_hWorkedView = nullptr;
    // The control pressed last, and the page's edit box searched.
    CWnd* m_pWorkedControl = nullptr;
    HWND m_hWorkedControl = nullptr;
    CWnd* m_pPageEdit = nullptr;
    HWND m_hPageEdit = nullptr;
    // The find text of the page's last search.
    CString m_strPageLastFind;
    // The SQL hit search: a copy of the report's definition with the hit statement, and its
    // manager; the report columns of its FIELDLIST, and the selected column's among them.
    std::unique_ptr<CVantrelQueryDefinition> m_pHitDefinition;
    std::unique_ptr<CODBCDataManager> m_pHitManager;
    int m_iHitColumn = -1;
    // A fill of hits runs (a list's fetch inside it asks for none).
    bool m_bFillingHits = false;
    // Watches the application's mouse presses for RememberWorkedView.
    std::unique_ptr<QObject> m_pressWatch;
};

// Registers the pane's docking class "CVantrelFindPane" and how the frames' windows reach
// their frame's find pane.
void RegisterFindPaneClass();
