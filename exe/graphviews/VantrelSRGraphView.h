#pragma once
// The view that draws one report as a graph: its graph data manager runs the report's
// statement on a worker and fills the kit graph one page of bars at a time; the view pages,
// selects, zooms, filters by a dragged time range and shows flyovers. While the graph
// cannot be drawn it paints the load state instead.
#include "ChildFrameView.h"
#include "GraphLabelHost.h"
#include "GraphOptionCommands.h"
#include "GraphSettings.h"
#include "GraphViewRules.h"
#include "GraphViewHost.h"
#include "GraphViewLinks.h"
#include "GraphWindowView.h"
#include "PropertySheetOwner.h"
#include "SRGraphView.h"
#include "VantrelToolTipCtrl.h"
#include "VantrelView.h"
#include "VantrelWindow.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

class CVantrelGraphDefinition;
// The zoom of a captured graph in the report's mark-up, for its window's width.
CString GraphCaptureZoomText(int windowWidth);
// The file a graph image chosen under that path is written to: ".jpg" is added to a name
// without an extension only.
CString GraphImageFilePath(const CString& chosen);
// A frame title as a file name: its last 150 characters, without \ * ? < > | [ ] ( ) { }
// and line breaks, slash and colon as "_".
CString FileSafeTitle(const CString& title);
// The save-as dialog of a graph image, owned by the view, then the frame's picture as a
// JPEG at the chosen name; nothing on cancel or once the frame is gone.
class CWnd;
void SaveGraphFrameImage(CWnd* view, CWnd* frame, const CString& initialName);
class CVantrelGraphDataManager;
class CVantrelGraphNewDataManager;
class CVantrelQueryDefinition;
class CSituationRecord;

// Timers and messages of the graph view.
inline constexpr UINT_PTR kGraphRealTimeTimer = 5787;
inline constexpr UINT_PTR kGraphStatusTimer = 5790;
inline constexpr UINT_PTR kGraphTipCloseTimer = 3862;
inline constexpr UINT kMsgRunSQLFinished = 32914;
inline constexpr UINT kMsgChildClosing = 1045;
inline constexpr UINT kMsgGraphShown = 32898;
// Commands of the graph view.
inline constexpr UINT ID_GRAPH_FIRST_PAGE = 37010;
inline constexpr UINT ID_GRAPH_PREV_PAGE = 37011;
inline constexpr UINT ID_GRAPH_NEXT_PAGE = 37012;
inline constexpr UINT ID_GRAPH_LAST_PAGE = 37014;
inline constexpr UINT ID_GRAPH_ZOOMOUT = 32940;
inline constexpr UINT ID_GRAPH_ZOOMOUT_ALL = 37001;
inline constexpr UINT ID_GRAPH_SELECT_ALL = 57642;
inline constexpr UINT ID_GRAPH_GOTO_RECORD = 33173;
inline constexpr UINT ID_GRAPH_PRINT = 57607;
inline constexpr UINT ID_GRAPH_COPY_BOOKMARK = 33460;
inline constexpr UINT ID_GRAPH_SAVE_IMAGE = 32852;
inline constexpr UINT ID_GRAPH_DUPLICATE_TABLE = 33161;
inline constexpr UINT ID_GRAPH_DUPLICATE_GRAPH = 38205;

class CVantrelSRGraphView : public SRGraphView,
                            public CVantrelView,
                            public IVantrelWindow,
                            public IChildFrameView,
                            public ILinkedGraphView,
                            public IRerunnableGraphView,
                            public IGraphLabelHost,
                            public IGraphViewHost,
                            public IGraphWindowView,
                            public IPropertySheetOwner
{
    DECLARE_DYNCREATE(CVantrelSRGraphView)
public:
    static constexpr DWORD kSignature = 0x474F4F44;

    CVantrelSRGraphView();
    ~CVantrelSRGraphView() override;
    CVantrelSRGraphView(const CVantrelSRGraphView&) = delete;
    CVantrelSRGraphView& operator=(const CVantrelSRGraphView&) = delete;

    // IVantrelWindow
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::GraphView; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }
    CString GetSystemName() override;

    // Lookups.
    BOOL IsValid() const override;
    CVantrelQueryDefinition* GetReportDefinition();
    // The copy of the report definition taken when the last run's data arrived: the context
    // menu is built on it and its own drill-downs use it. Null before the first run ends.
    CVantrelQueryDefinition* GetLastRunDefinition();
    CVantrelGraphDefinition* GetGraphDefinition();
    CVantrelGraphNewDataManager* GetDataManager();
    CString GetGraphTitle(int maxChars = 100);
    CString GetPageText();
    CString GetBarsText();
    CString GetSelectionText();
    int GetSelectedRowOffset();
    BOOL HasStackedField();
    // The page's series from its first bar, the manager's bar offset set to it.
    BOOL BuildPageSeries(int first);
    // The graph definition's type is GANTT.
    bool IsGantt();
    BOOL IsConnectionBusy();
    int GetSituationCount();
    BOOL GetSituationList(std::map<CString, CSituationRecord>* list);
    static int GetSituationHitCount(const CString& key);

    // Loading.
    virtual BOOL IsSQLRunning();
    virtual void ReportConnectionInUse(const CString& action);
    virtual void SetError(const CString& text, int kind = 0);
    virtual void RefreshGraph();
    virtual void ReloadGraph();
    virtual void Reconnect();
    void OnReconnectCommand(UINT) { Reconnect(); }
    void OnRefreshCommand(UINT) { RefreshGraph(); }
    virtual void ApplyGraphOptions(BOOL focus);
    virtual BOOL CheckGraphResult();
    virtual void RedrawGraph(int ignored, BOOL focus);
    virtual void StartTiming();
    virtual void BuildGraph(int pageFlag, int unused = 0);
    // After a run: a stopped run shows the SQL pane above the graph, otherwise it hides
    // unless the analyst toggled it; in a merged window the graph column's rows follow.
    void ShowSQLPaneAfterRun(BOOL stopped);
    // Active, the graph hands itself and its table to the frame's panes.
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    // The frame's SQL editor while it is shown and usable; null otherwise.
    CWnd* GetShownSQLEditor();
    // An edit of the shown editor's statement becomes the report's statement.
    void TakeEditedSQL();
    virtual void ResetFind(BOOL repaint);
    virtual void ReloadPreferences();
    // The per-view font, hatching and bars-per-page preferences.
    void ReadViewPreferences();
    virtual void LogMsg(const CString& text, int kind);
    void ResortGraph(const CString& columns, BOOL ascending);
    LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam);
    LRESULT OnChildClosing(WPARAM wParam, LPARAM lParam);
    // The data manager's posted records: a stopped run's error position (freed here), a
    // message-bar text, and the owner frame it asks for while connecting.
    LRESULT OnSQLErrorPosition(WPARAM wParam, LPARAM lParam);
    LRESULT OnMessageBarTextMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnOwnerFrameMsg(WPARAM wParam, LPARAM lParam);

    // Paging.
    void ScrollGraph(int code, int step);
    void SetRecPosition(int position, BOOL force, BOOL updateViews, BOOL noSync);
    void ShowPosition(int position, BOOL build, BOOL reset, BOOL updateViews, BOOL noSync);
    void OnMoveFirstPage();
    void OnMovePrevPage();
    void OnMoveNextPage();
    void OnMoveLastPage();
    void OnGoToRecord();

    // Selection and zoom.
    virtual BOOL SelectPointAt(CPoint point, BOOL updateLegend);
    virtual BOOL SelectPoint(int group, int index, double value, BOOL updateLegend);
    void ZoomOut(BOOL all, BOOL redraw);
    void OnGraphZoomout();
    void OnGraphZoomoutAll();
    void OnSelectAll();
    void MoveThreshold(UINT key);
    CString GetIntervalText(long row);

    // Flyovers.
    void OnFlyover(SRGraphPosition* position) override;
    CString BuildFlyoverText(int kind);
    // The flyover's last lines, after the selected columns' (the trace view's call stack).
    virtual CString GetExtraPropertiesText() { return CString(); }
    void ShowFlyoverText(const CString& text);
    void CloseTooltip();
    int CheckFlyoverFields();

    // Situations: the marks of the page shown or left out.
    void ShowSituations(BOOL show) override;

    // IChildFrameView
    CVirtualDataManager* GetCloseDataManager(CWnd*& cancelTarget) override;
    BOOL IsViewSQLRunning() override { return IsSQLRunning(); }
    const char* GetPreviewPreference() const override { return "IncludeGraphs"; }
    void RefreshViewGraph(int mode) override;

    // ILinkedGraphView
    void OnListRowsHinted(long first, long last, bool backward) override;
    // IRerunnableGraphView: the filter dialog's Apply.
    void RerunGraphReport() override { RefreshGraph(); }

    // IGraphLabelHost
    BOOL IsWindowReady() const override { return GetSafeHwnd() != nullptr; }
    BOOL GetShownTableRows(int& first, int& last) override { return GetTableRange(first, last); }
    const std::vector<int>& GetFoundLabels() const override { return m_vecFound; }
    int GetFindPosition() const override { return m_iFindPosition; }
    int GetDrawnLabelCount() const override { return static_cast<int>(m_vecCells.size()); }
    void AddDrawnLabelText(int number, const CString& text) override;

    // IGraphViewHost
    CVantrelQueryDefinition* GetQueryDefinition() override { return GetReportDefinition(); }
    IVantrelWindow* GetOwnerWindow() override { return this; }
    CRect GetGraphClientRect() const override;
    int GetBarsPerPageHorz() const override { return m_iBarsPerPageHorz; }
    int GetBarsPerPageVert() const override { return m_iBarsPerPageVert; }
    BOOL HasCommonScales() const override { return FALSE; }
    int GetZoomedBarCount() const override;
    void SetZoomable(BOOL zoomable) override { m_bZoomable = zoomable; }
    int GetHeldGDIObjects() const override { return 0; }
    CGraphBuildSettings GetBuildSettings() const override;
    SRGraph* GetGraph() override;
    void ResetChartState() override;
    void TakeDisplays(CGraphCompoundDisplayBase* compound, CGraphDisplayBase* primary,
                      CGraphDisplayBase* secondary) override;
    CGraphCompoundDisplayBase* GetCompoundDisplay() override { return m_pCompound; }
    CGraphDisplayBase* GetPrimaryDisplay() override { return m_pPrimary; }
    CGraphDisplayBase* GetSecondaryDisplay() override { return m_pSecondary; }
    BOOL GetTableRange(int& first, int& last) override;
    void VariableWidthFailed() override { m_bVarWidth = FALSE; }
    CString GetComponentCode() const override { return m_strComponentCode; }
    IGraphLegend* GetGraphLegendView() override;
    void SelectPoint(int bar) override;
    BOOL LoadFirstPage1() override;
    BOOL GetSituations(std::map<CString, CSituationRecord>& situations) override;
    // The legend asks by component code and number; the counts are kept under the collection's key.
    int GetSituationOccurrenceCount(const CString& key) override;
    BOOL IsRunning() override { return IsSQLRunning(); }
    BOOL IsViewBusy() override { return IsBusy(); }
    void SetViewBusy(BOOL busy) override { SetBusy(busy, FALSE); }
    void RedrawGraph() override { RedrawGraph(0, FALSE); }
    CString GetLoadStateText() override { return m_strStateText; }
    // The legend changed the definition's fields or the definition itself: the page's
    // series and the chart are built again from the fetched rows.
    void RebuildGraph() override { ShowPosition(m_iPage, TRUE, TRUE, FALSE, TRUE); }
    CWnd* GetGraphDataView() override;
    CVantrelGraphDataManager* GetGraphDataManager() override;
    void DisplayGraphDefinition(int page) override;

    // IGraphWindowView
    CVantrelQueryDefinition* GetViewQueryDefinition() override { return GetReportDefinition(); }
    CVantrelGraphDefinition* GetViewGraphDefinition() override { return GetGraphDefinition(); }
    CVirtualDataManager* GetViewDataManager() override;
    void SetTableRange(int first, int last) override { OnListRowsHinted(first, last, false); }
    void ClickBar(int bar) override { SelectPoint(bar); }
    void RestartGraph() override { ReloadGraph(); }
    void ShowPosition(long record, BOOL rebuild, BOOL reset, BOOL redraw, BOOL sync) override
    {
        ShowPosition(static_cast<int>(record), rebuild, reset, redraw, sync);
    }

    // Option and setting commands (VantrelSRGraphViewCommands.cpp).
    void OnGraphOption(UINT id);
    void SetBarsPerPage(int bars, BOOL redraw);
    void SetBarsDefault();
    void SetBorderLimit(int bars);
    void SetPieStyle(int style);
    void SetSelectionWidth(int pixels);
    void SetSituationsWidth(int width);
    void SetWidgetSize(int size);
    void ToggleSetting(GraphToggle toggle);
    // Busy-or-gone or without a main frame: the quiet commands do nothing.
    BOOL IsQuietlyRefused();
    // Not valid, or busy with "Interface already in use." + the method shown and logged.
    BOOL RefuseWhenBusy(const char* method);
    void ShowOptionText(const CString& text);

    // Graph type, format and scale commands (VantrelSRGraphViewTypes.cpp).
    void OnChangeGraphType(int type);
    void OnChangeGraphType(UINT command) override;
    void OnGraphTypeCommand(UINT id);
    void OnPieOfSelection();
    void OnToggleGraphFormat();
    void OnNormalizeView();
    void OnVarWidthView();
    // The wait buckets as the graph's series, or the catalogue's series back; the report
    // runs again with the columns they need.
    void OnWaitsToggle();
    void OnGraphScaleCommand(UINT id);
    void ScaleY1(double factor);
    void ResetY1Scale();
    void ScaleY2(double factor);
    // The fixed maximum of an axis times the factor (from the page's while automatic).
    void ScaleAxis(CString& fixed, const CString& pageMaximum, double factor, const char* axis);
    void SetY2Maximum(double maximum);
    void ResetY2Scale();
    void SetY2Threshold(double fraction);
    void SetStackedFilterLimit(int limit);
    void OnJobFilterCommand(UINT id);
    void SetJobFilterMode(int mode);

    // Axis label, font and margin commands (VantrelSRGraphViewTitles.cpp).
    void OnGraphLabelCommand(UINT id);
    void SetXFormatHelper(int kind);
    void SetXAxisLabelLimit(BOOL horizontal, int limit);
    void SetFontSize(int size);
    void SetTabFormatHelper() override;
    void SetTitleFormatHelper() override;
    void SetTitleMargin(int choice, BOOL propagate);
    void SetViewTitleMargin(int choice) override { SetTitleMargin(choice, FALSE); }

    // Legend commands (VantrelSRGraphViewLegend.cpp).
    void ShowLegend(BOOL show, BOOL force);
    BOOL IsSingleGraph() override;
    BOOL IsLegendWidthFrozen() override;
    void OnGraphLegendCommand(UINT id);
    void OnViewLegend();
    void OnFreezeLegend();
    void OnShowLegendMenu();
    void SetLegendWidth(int percent);
    BOOL m_bShowLegend = TRUE;
    BOOL m_bShowLegend2 = TRUE;

    // Sheets and host actions (VantrelSRGraphViewSheets.cpp).
    void RemoveOpenedSheet(HWND sheet) override { m_mapSheets.erase(sheet); }
    // The job of the row ("nnnnnn/user/name" in JOB_NAME) and its ACTIVEJOB text.
    BOOL GetSelectedJob(long row, CString& system, CString& name, CString& user, CString& number, CString& active);
    void OnGraphJobCommand(UINT id);
    void OnActiveJobProperties();
    void OnDisplayJobLog();
    // The commands queued.
    int EndSelectedJobs(BOOL immediate);
    // The sheets opened from the view, closed with it.
    SheetMap m_mapSheets;

    // Time-range grouping (VantrelSRGraphViewTimeRange.cpp).
    void OnShowTimeRangeMenu();
    void OnSetTimeRange(UINT id);
    void OnShowBarsMenu();

    // Reports from a graph (VantrelSRGraphViewReports.cpp).
    virtual void OnOpenDetailReport(UINT id);
    void OnOpenInDataViewer(UINT id);
    // Index -2: a new data viewer.
    virtual void OpenReportsInDataViewer(BOOL asGraph, int index);
    void OnAdjacentCollection(UINT id);
    void ShowAdjacentCollection(BOOL next);
    // The report prepared again for the collection its statement names, and the graph run.
    void OnChangeCollection();

    // Pane and view commands (VantrelSRGraphViewPanes.cpp).
    void OnGraphPaneCommand(UINT id);
    void OnViewSQL();
    // The data table below the graph, or the table alone.
    void ShowDataTable(BOOL alone);
    void OnSwitchView(UINT id);
    // Shows or hides the frame's Alternate Views pane; shown, the pane follows this view.
    void OnAlternateView();
    void ChangeSQLParms() override;
    void ChangeSQLParms(BOOL rerun);
    BOOL m_bShowSQLPane = FALSE;
    BOOL m_bShowSQLPane2 = FALSE;
    BOOL m_bSQLPaneToggled = FALSE;

    // The frame's report of its windows (VantrelSRGraphViewCapture.cpp): the report window's
    // picture at the first page, and with all pages at each further one.
    BOOL AppendReportPart(BOOL fullContent, BOOL pdf, CString& message, const CString& baseName,
                          CString& html) override;
    virtual BOOL GenerateReportHelper(BOOL allPages, BOOL pdf, CString& errorText, const CString& imagePrefix,
                                      CString& html);
    // The save-as command: a JPEG of the graph's window at the path chosen.
    void OnSaveGraphImage();
    // The save-graph dialog over the report's definition, its release stamped first.
    void OnSaveGraphDefinition();
    // The knowledge base's document dialog for the report; greyed while the program has none.
    void OnSaveToKB();
    void OnUpdateSaveToKB(CCmdUI* ui);
    void OnUpdateSaveGraphDefinition(CCmdUI* ui);
    // The view's frame window to the clipboard.
    void OnCopyScreenCommand();
    // The component code and graph id that name the report's images ("VK12").
    CString GetReportKey();

    // The bookmark of the graph and the print command (VantrelSRGraphViewBookmark.cpp).
    CString GetBookmarkText(CString& description);
    CString GetViewInfoText(const CString& title) override;
    void OnCopyBookmark();
    void OnPrintGraph();
    // Duplicate (VantrelSRGraphViewDuplicate.cpp): the report's rows into a new host table,
    // opened as a graph or a table.
    void DuplicateToTable(BOOL asGraph);
    void OnDuplicateAsTable();
    void OnDuplicateAsGraph();

    // Compare mode (VantrelSRGraphViewCompare.cpp).
    void SetCompareOptions(BOOL compare, BOOL scroll, BOOL y1, BOOL y2);
    void OnCompareCommand(UINT id);
    // The position shown goes to the frame's other compared windows.
    void PassPositionOn(int position);
    // Every compared graph takes the largest page maxima for the scales it shares.
    void SyncCompareScales();
    BOOL m_bCompareLinked = FALSE;
    BOOL m_bSyncY1 = TRUE;
    BOOL m_bSyncY2 = FALSE;

    // Enabling and check marks (VantrelSRGraphViewUpdate.cpp).
    void OnUpdateGraphCommand(CCmdUI* ui);

    // The context menu and its own commands (VantrelSRGraphContextMenu.cpp).
    void OnContextMenu(CWnd* window, CPoint point);
    void ShowGraphContextMenu(CPoint screen) override;
    virtual UINT GetContextMenuID();
    // Shows the popup at the cursor and returns the chosen command, which the caller sends
    // once its busy mark is gone.
    UINT TrackMenuAtCursor(CMenu& menu);
    void SendChosenCommand(UINT command);
    void EnablePointMenuItems(CMenu& menu);
    void OnGraphMenuCommand(UINT id);
    void OnSelectShown();
    virtual void OnCollectionProperties();
    // The report's property sheet for the clicked record at a page, shown in the main frame
    // and kept in the view's map of open sheets.
    virtual void OpenRecordProperties(const CString& recordKey, int pageId, const CString& pageTitle);
    // The call stack of the clicked record; the base opens the sheet at record "1".
    virtual void OnDisplayCallStack();
    // The "Properties" commands of a bar: the record's sheet at the command's page.
    void OnRecordPropertiesCommand(UINT id);
    // The drill-down reports of the clicked bar in the context menu.
    virtual void BuildPointMenu(CVantrelQueryDefinition& definition, HMENU menu, CVantrelGraphNewDataManager* manager);
    // After a graph has been shown: the views of some collection kinds move to where their
    // report starts.
    virtual void OnGraphShown() {}
    // The shown menu's handle while it is built and tracked.
    HMENU m_hMenu = nullptr;
    CString m_strMenuComponent;
    // The collections of other components that the selected row names, in the menu's
    // order: system collection, job-wait, disk-wait, trace.
    static constexpr int kRelatedKinds = 4;
    std::array<graphview::RelatedCollection, kRelatedKinds> m_related;
    // Each related collection's report definition, made by its component's folder for
    // the menu and kept for the drill-down of its submenu.
    std::array<std::unique_ptr<CVantrelQueryDefinition>, kRelatedKinds> m_relatedDefinitions;
    // The submenus while the menu is shown: the report's own reports and each related one's.
    HMENU m_hOwnReportsMenu = nullptr;
    // The item the menu selection last took, and the menu it was in.
    UINT m_nLastSelectId = 0;
    HMENU m_hLastSelectMenu = nullptr;
    std::array<HMENU, kRelatedKinds> m_hRelatedMenus{};
    // The LIBNAME, MBRNAME and OSVRM of the selected row.
    CString m_strSelLibrary;
    CString m_strSelMember;
    CString m_strSelRelease;
    CString m_strSelDiskGroupType;
    // The related collections of the row.
    void ReadRowCollections(long record);
    // The objects (OBJNAME, OBJVALUE) of the selected rows, else of the point's row.
    void ReadSelectedObjects(long record, const std::vector<int>& rows, int series);
    // The "SELECTED: " lines of the flyover fields for the point's row.
    CString SelectedSummary(long record);
    bool HasRelatedCollection() const;
    // The reports of the related collections as submenus of the menu from position top on.
    void AddRelatedMenus(CMenu& menu, CVantrelQueryDefinition& definition, CVantrelGraphNewDataManager* manager,
                         int& top);
    // The last-run copy replaced by a new copy of the definition, or brought up to its state.
    void TakeLastRunDefinition(CVantrelQueryDefinition* source);
    void RefreshLastRunDefinition();
    // The report definition and, when there is one, the last-run copy: what a clicked point
    // tells the report also reaches the definition its menu is built on.
    std::vector<CVantrelQueryDefinition*> PointDefinitions();
    std::unique_ptr<CVantrelQueryDefinition> m_pLastRunDef;
    // The place (from 1) of the selected series' field among the Y1 fields, else its number.
    int GetSelectedFieldPosition();
    // A system-collection definition of graph history: its category is "CPS", or it is marked
    // as the system collection of a graph-history report.
    static bool IsGraphHistoryDefinition(CVantrelQueryDefinition& definition);
    // The clicked point's bucket, groupings and objects put into a definition the menu is built on.
    void PrepareForPoint(CVantrelQueryDefinition& definition);
    // The definition whose reports the chosen command belongs to.
    CVantrelQueryDefinition* GetMenuDefinition();
    void OnMenuSelect(UINT id, UINT flags, HMENU menu);
    void OnGraphSearchCommand(UINT id);
    // The last Y2 threshold fraction chosen (-1: none) and the normalised state.
    double m_dY2ThresholdFraction = -1;
    BOOL m_bNormalized = FALSE;
    // The waits shown by the last toggle or run.
    BOOL m_bWaitsToggle = FALSE;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    void OnDraw(CDC* dc) override;
    // Hints 1 and 2 of a paired view: the graph moves to the table's first row, or takes
    // the table's selected rows as its selected bars.
    void FollowPairedView(CView* sender, LPARAM hint);

    // Members the other Parts of the view read.
    DWORD m_dwSignature = kSignature;
    BOOL m_bInitializing = TRUE;
    std::unique_ptr<CVantrelGraphNewDataManager> m_pDataManager;
    CString m_strSituationKey;
    int m_iPage = 1;
    int m_iLoadedPage = -1;
    int m_iScrollTrack = -1;
    int m_iSelStart = -1;
    int m_iSelEnd = -1;
    CString m_strClientNote;
    CString m_strComponentCode;
    CString m_strFlyoverHit;
    CString m_strSelPointText;
    CString m_strSelMinTime;
    CString m_strSelMaxTime;
    CString m_strSelTimeInt;
    CString m_strSelJobGroupType;
    CString m_strSelInterval;
    CString m_strSelSeriesDesc;
    CString m_strSelSeriesColumn;
    CString m_strSelXLabel;
    double m_dSelValue = 0;
    std::vector<double> m_vecSelValues;
    BOOL m_bSelOnY2 = FALSE;
    BOOL m_bSelSpecial = FALSE;
    int m_iSelSeries = 0;
    int m_iSelPoint = 0;
    int m_iSelY2Index = 0;
    int m_iScrollBar = 0;
    BOOL m_bPointSelected = FALSE;
    CString m_strSelSummary;
    // The selected rows' objects as quoted lists, the drill-down's group names and values.
    CString m_strSelObjectNames;
    CString m_strSelObjectValues;
    // The wait bucket of the series last selected (the system collection's view finds it).
    CString m_strSelBucketID;
    CString m_strFirstRowText;
    CVantrelToolTipCtrl m_toolTip;
    CString m_strTipText;
    CString m_strTipTitle;
    BOOL m_bSQLGroupCheck = FALSE;
    int m_iPrevRowCount = 0;
    int m_iRowCount = 0;
    int m_iGraphIndex = 1;
    BOOL m_bCompareApplied = FALSE;
    // Set while the view tells the others of its position: their answers are not followed.
    BOOL m_bUpdatingViews = FALSE;
    BOOL m_bSyncScroll = TRUE;
    BOOL m_bHasSituations = FALSE;
    BOOL m_bResultReady = FALSE;
    BOOL m_bShowDataTable = FALSE;
    BOOL m_bDataTableOnly = FALSE;
    // A stopped run showed the SQL pane: the next good run hides it again.
    BOOL m_bSQLPaneShownByRun = FALSE;
    // The SQL editor's height above the graph, whoever shows it.
    static constexpr int kSQLPaneHeight = 100;
    BOOL m_bLeftClick = TRUE;
    BOOL m_bUseHatchings = FALSE;
    BOOL m_bShowXAxis = TRUE;
    BOOL m_bShowY2Axis = TRUE;
    BOOL m_bVarWidth = FALSE;
    BOOL m_bZoomable = TRUE;
    BOOL m_bSituationsShown = TRUE;
    int m_iFontSize = 11;
    BOOL m_bFontSizeAuto = TRUE;
    int m_iBarsPerPageHorz = 20;
    int m_iBarsPerPageVert = 288;
    CString m_strFlyoverFields;
    std::vector<int> m_vecFound;
    std::vector<CString> m_vecCells;
    int m_iFindPosition = -1;
    // The last status texts the mouse wrote: selection, hover and information.
    CString m_strSelectionText;
    CString m_strHoverText;
    CString m_strInfoText;
    // The state text painted last (empty while the graph is drawn).
    CString m_strStateText;
    CString m_strCancelStarted;
    // The rows of the graph-data list shown (-1 when none).
    int m_iTableFirst = -1;
    int m_iTableLast = -1;

    static CGraphViewSettings& Settings();

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    void OnPaint();
    void OnSize(UINT type, int cx, int cy);
    void OnTimer(UINT_PTR id);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    BOOL PreTranslateMessage(MSG* message) override;
    void OnHScroll(UINT code, UINT position, CWnd* bar);
    void OnVScroll(UINT code, UINT position, CWnd* bar);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void ZoomToSelection(CPoint from, CPoint to) override;
    // The white dotted frames of the selected bars of the page.
    void DrawSelectedBars(CDC& dc);
    DECLARE_MESSAGE_MAP()

    // The drawing of the load state; the text of the state painted.
    void PaintLoadState(CDC& dc);
    BOOL CanDrawGraph();
    void LoadSituations();
    void SetStatusTexts();

private:
    CGraphCompoundDisplayBase* m_pCompound = nullptr;
    CGraphDisplayBase* m_pPrimary = nullptr;
    CGraphDisplayBase* m_pSecondary = nullptr;
    CPoint m_ptLastMouse{-1, -1};
    // The keys held when the left button went up, for the range filter.
    UINT m_nUpFlags = 0;
};

struct CReportWindowClass;
// The graph window class's compare hooks, answered by its first graph view.
void CompleteGraphCompareHooks(CReportWindowClass& windowClass);
// Completes the graph window's registered entry (when one is registered) with this view
// class and its busy and connection-in-use answers.
void CompleteGraphWindowClass();
