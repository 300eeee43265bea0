#pragma once
// The graph view of a CSV graph window: it draws the graph of its CSV document, the X
// labels from the X field's column and one series per Y1 field from its column, without
// running any SQL. While it cannot draw it paints its state instead. Its class-wide
// settings are its own, apart from the report graph view's.
#include "GraphLabelHost.h"
#include "GraphSettings.h"
#include "GraphViewHost.h"
#include "SRGraphView.h"
#include "VantrelView.h"

#include <vector>

class CCSVGraphDocLink;
class CMenu;
class CGraphCompoundDisplayBase;
class CGraphField;
class SRGraphStyle;
class CVantrelGraphDefinition;
class SRGraph;
class SRGraphDisplay;

class CVantrelCSVGraphView : public SRGraphView, public CVantrelView, public IGraphLabelHost, public IGraphViewHost
{
    DECLARE_DYNCREATE(CVantrelCSVGraphView)
public:
    // The refusal shown while the process's GDI objects would pass their limit.
    static constexpr const char* kGDILimitText =
        "This graph cannot be opened because the GDI limit has been exceeded or would be by proceeding.  You should "
        "close down several graphs immediately to avoid crashing.  Also from the Main Window use the Edit -> Increase "
        "Windows GDI limit option to increase the # of graphs you can open at once.";
    static constexpr const char* kNotImplementedText = "This function not yet implemented.";
    static constexpr UINT kContextMenuID = 4940;
    static constexpr UINT kDefaultMenuID = 6364;
    static constexpr UINT_PTR kRealTimeTimer = 5787;
    // Posted to the frame once a graph is shown.
    static constexpr UINT kMsgCSVGraphShown = 32898;

    CVantrelCSVGraphView();
    ~CVantrelCSVGraphView() override;

    static CGraphViewSettings& Settings();

    // The document when it is a CSV graph document, and its graph definition.
    CCSVGraphDocLink* GetCSVDocument() const;
    CVantrelGraphDefinition* GetGraphDefinition() const;
    CString GetGraphTitle(int maxChars = 100) const;
    // The frame's title as a file name: its last 150 characters, without \ * ? < > | [ ] ( ) { }
    // and line breaks, slash and colon as "_".
    CString GetFileSafeTitle() const;

    // The data read from the document; rows from 1, and a row or series outside reads "" or 0.
    CString GetXLabel(int row) const;
    double GetY1Value(int series, int row) const;
    bool IsY1Null(int series, int row) const;
    int GetY1SeriesCount() const { return static_cast<int>(m_vecY1Series.size()); }
    // The Y2 fields' values, read like the Y1 ones; a field without a column has none.
    double GetY2Value(int series, int row) const;
    bool IsY2Null(int series, int row) const;
    int GetY2SeriesCount() const { return static_cast<int>(m_vecY2Series.size()); }
    int GetRowCount() const { return static_cast<int>(m_vecXLabels.size()); }

    // The X label of a row as drawn: leading blanks removed; within its limit (the horizontal
    // one for horizontal graphs, else the vertical one) it gets three leading blanks, beyond
    // it it is cut to the limit without trailing blanks; empty while labels are off.
    static CString AxisLabelText(const CString& label, bool horizontal, bool show, int horizontalLimit,
                                 int verticalLimit);

    // Reads the document's grid and builds the graph; FALSE when nothing could be built.
    BOOL LoadFirstPage1() override;

    // IGraphViewHost: what the legend beside the view asks. The view reads no report and
    // builds its chart itself, so no graph data manager hands it displays.
    CVantrelQueryDefinition* GetQueryDefinition() override { return nullptr; }
    IVantrelWindow* GetOwnerWindow() override;
    CRect GetGraphClientRect() const override;
    int GetBarsPerPageHorz() const override { return m_iBarsPerPageHorz; }
    int GetBarsPerPageVert() const override { return m_iBarsPerPageVert; }
    BOOL HasCommonScales() const override { return FALSE; }
    int GetZoomedBarCount() const override { return m_iSelStart >= 0 ? m_iSelEnd - m_iSelStart + 1 : 0; }
    void SetZoomable(BOOL) override {}
    int GetHeldGDIObjects() const override { return 0; }
    CGraphBuildSettings GetBuildSettings() const override;
    SRGraph* GetGraph() override { return SRGraphView::GetGraph(); }
    void ResetChartState() override {}
    void TakeDisplays(CGraphCompoundDisplayBase*, CGraphDisplayBase*, CGraphDisplayBase*) override {}
    CGraphCompoundDisplayBase* GetCompoundDisplay() override { return nullptr; }
    CGraphDisplayBase* GetPrimaryDisplay() override { return nullptr; }
    CGraphDisplayBase* GetSecondaryDisplay() override { return nullptr; }
    BOOL GetTableRange(int&, int&) override { return FALSE; }
    void VariableWidthFailed() override {}
    CString GetComponentCode() const override;
    IGraphLegend* GetGraphLegendView() override;
    void SelectPoint(int) override {}
    CVantrelGraphDefinition* GetGraphDefinition() override
    {
        return static_cast<const CVantrelCSVGraphView*>(this)->GetGraphDefinition();
    }
    BOOL IsViewBusy() override { return IsBusy(); }
    void SetViewBusy(BOOL busy) override { SetBusy(busy, FALSE); }
    void RedrawGraph() override { RedrawGraph(0, FALSE); }
    CString GetLoadStateText() override { return m_strErrorText; }
    // Builds the kit graph from the lists read: one point per row and series, in the
    // program's display with its value and index scales and titles.
    void BuildSeries();
    void BuildScales(CGraphCompoundDisplayBase* compound);
    // A Y1 field's fill and border: hatched while hatchings are on or the definition forces
    // patterns; its border colour and width up to the border limit of rows, else its fill's.
    // A field selected in the legend (its selection order 1 or more) is bordered in the
    // legend's colour of that order with the selection width; a pie takes the definition's pie style.
    // The border limit is compared with the bars shown: the rows, or the zoom's bars.
    void StyleY1Field(CGraphField& field, SRGraphStyle& style, bool line, int shown);
    // A Y2 field's line with its markers: its width (6 more when selected), its line kind,
    // and its widget while widgets are on.
    void StyleY2Field(const CGraphField& field, SRGraphStyle& style);
    void BuildTitles(CGraphCompoundDisplayBase* compound, SRGraph* chart);

    // What the labels read of the view: no data list, no find marks.
    BOOL IsWindowReady() const override { return GetSafeHwnd() != nullptr; }
    BOOL GetShownTableRows(int&, int&) override { return FALSE; }
    const std::vector<int>& GetFoundLabels() const override { return m_vecFoundLabels; }
    int GetFindPosition() const override { return -1; }
    int GetDrawnLabelCount() const override { return static_cast<int>(m_vecDrawnLabels.size()); }
    void AddDrawnLabelText(int, const CString& text) override { m_vecDrawnLabels.push_back(text); }
    // The refresh command: the document reads its source again, then the graph is built again.
    void OnViewRefresh();
    // Undoes the last zoom, or all of them, and restyles the graph when rebuild is set.
    void ZoomOut(BOOL all, BOOL rebuild);
    // A full build, or with keepDisplays a restyle of the displays the last build made.
    void BuildGraph(BOOL keepDisplays);
    void ReloadGraph();
    void ReloadPreferences();
    void RedrawGraph(int ignored, BOOL focus);
    void ApplyGraphOptions(BOOL focus);
    void SetError(const CString& text, int kind = 0);
    // The title size and the graph font size follow the window's size while the size is automatic.
    void AutoSizeFonts();
    void ShowLegend(BOOL show, BOOL redraw);
    BOOL IsHorizontal() const;
    // The default menu of the view at the cursor.
    void ShowDefaultContextMenu();

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    void OnDraw(CDC* dc) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    UINT GetContextMenuId() const override { return kContextMenuID; }
    void OnContextMenu(CWnd* window, CPoint point) override;

    // The GDI object limit the check uses (the machine's quota unless a test sets it).
    static DWORD s_dwGDILimit;

    BOOL m_bReady = FALSE;
    BOOL m_bInitializing = TRUE;
    CString m_strErrorText;
    CString m_strSystemName;
    int m_iRecordCount = 200;
    int m_iFirstRecord = 0;
    int m_iLastRecord = 200;
    int m_iBarsPerPage = 200;
    int m_iHoveredPoint = -1;
    // The bars of the current zoom, -1 while not zoomed.
    int m_iSelStart = -1;
    int m_iSelEnd = -1;
    int m_iViewMode = 1;
    DWORD m_dwGDIAtStart = 0;
    SRGraphDisplay* m_pDisplay = nullptr;

    // Per-view settings.
    int m_bUseHatchings = 0;
    int m_iGraphFontSize = 11;
    int m_bFontSizeAuto = 1;
    int m_iTitleFontSize = 11;
    int m_iBarsPerPageHorz = 20;
    int m_iBarsPerPageVert = 288;
    int m_bShowXLabels = 1;
    int m_bShowXTitle = 1;
    int m_bShowAxisTitles = 1;
    int m_bShowY2Axis = 1;
    BOOL m_bShowLegend = TRUE;
    BOOL m_bShowLegend2 = TRUE;
    // Never switched on in this view; they block a change of the graph type.
    int m_iNormalizedView = 0;
    int m_iVariableWidth = 0;
    // Computed by LoadFirstPage1 for the enabling rules.
    BOOL m_bNormalizeAllowed = FALSE;
    BOOL m_bVarWidthAllowed = FALSE;
    BOOL m_bFormatToggleAllowed = FALSE;
    BOOL m_bFormatChanged = FALSE;
    BOOL m_bWaitToggleAllowed = FALSE;

protected:
    DECLARE_MESSAGE_MAP()
    int OnCreate(LPCREATESTRUCT create);
    void OnTimer(UINT_PTR id);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnDestroy();
    void OnLButtonUp(UINT flags, CPoint point);
    // The band's bars become the display's scope, unless fewer than the fewest zoom bars.
    void ZoomToSelection(CPoint from, CPoint to) override;

private:
    void ReadViewSettings();
    void StartTiming();
    void LogMsg(const CString& text, int kind);
    void NotifyLinkedWindows();
    // After the build: the status cleared, the linked windows told and the time shown.
    void FinishGraph();
    // The busy refusal of a command: TRUE when the view is not valid or busy (shown and logged).
    BOOL RefuseWhenBusy(const char* method);
    // TRUE while the option commands do nothing: not valid, busy or no main frame.
    BOOL IsQuietlyRefused();
    void ReportConnectionInUse(const char* action);
    void ShowOptionText(const CString& text);
    BOOL OnCSVCommand(UINT id);
    void OnGraphOption(UINT id);
    void OnChangeGraphType(int code);
    void OnToggleGraphFormat();
    void OnRealTimeRefresh();
    void RestartRealTimeTimer();
    void OnGraphZoomout(BOOL all);
    void RestyleSeries();

    UINT m_nUpFlags = 0;
    std::vector<int> m_vecFoundLabels;
    std::vector<CString> m_vecDrawnLabels;
    std::vector<CString> m_vecXLabels;
    std::vector<std::vector<double>> m_vecY1Series;
    std::vector<std::vector<bool>> m_vecY1Null;
    std::vector<std::vector<double>> m_vecY2Series;
    std::vector<std::vector<bool>> m_vecY2Null;
};
