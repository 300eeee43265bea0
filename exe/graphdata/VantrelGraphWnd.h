#pragma once
// The child frame of a report in graph mode. The normal layout stacks the SQL editor,
// the graph beside its legend and the graph's table; a report that compares values gets
// one graph per value, sharing one legend in a grid or each with its own.
#include "FrameCommandHooks.h"
#include "GraphSplitterHints.h"
#include "GraphWindowViews.h"
#include "VantrelMDIChildWnd.h"
#include "VantrelSplitterWnd.h"

#include <vector>

class CVantrelQueryDefinition;
class CVirtualDataManager;

// The legend's width in a frame of that width: the "DefaultLegendPct" share ("RG" form
// while reports are generated); a share above 50 or below 0 counts as 20.
int GetLegendPaneWidth(int frameWidth);

// The SQL the compare panes start from: the report's parameterised (else original) SQL
// while it still holds the marker, else the current SQL with the first value's quoted
// literal made the marker.
CString CompareGraphSQL(const CString& parameterizedSQL, const CString& originalSQL, const CString& sql,
                        const CString& marker, const CString& firstValue);
// The parameter marker of a compare type (1 pools, 2 partitions, 3 processors).
CString CompareMarker(int compareType, int componentType);

class CVantrelGraphWnd : public CVantrelMDIChildWnd,
                         public IGraphWindowViews,
                         public IGraphSplitterHints,
                         public IWindowSetSource
{
    DECLARE_DYNCREATE(CVantrelGraphWnd)
public:
    static constexpr int kEditorHeight = 200;
    // At most this many compared values get a graph; the grid has room for four.
    static constexpr int kMaxCompareValues = 4;

    CVantrelGraphWnd();
    ~CVantrelGraphWnd() override;
    CVantrelGraphWnd(const CVantrelGraphWnd&) = delete;
    CVantrelGraphWnd& operator=(const CVantrelGraphWnd&) = delete;

    WindowKind GetWindowKind() const override { return WindowKind::GraphWnd; }
    BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context) override;
    BOOL Reconnect(CString system) override;
    // The title formats reach the first graph view: the tab format always, the graph title
    // format only for an overview graph.
    void ApplyTitleFormat() override;
    void ApplyGraphTitleFormat() override;
    int GetGraphKind() override;
    BOOL OwnsView(CView* view) override;
    CWnd* GetFrameView(FrameViewRole role) override;

    BOOL CreateGraphViews(CCreateContext* context);
    CWnd* GetGraphView(int index) override;
    CWnd* GetLegendView(int index) override;
    CWnd* GetSecondGraphView() { return GetGraphView(1); }
    CVantrelSplitterWnd* GetGraphSplitter(int index);
    CWnd* GetSQLView();
    CWnd* GetDataView();
    void GetGraphViews(std::vector<CWnd*>& views) override;
    // The frame's report of the window: its title, then each visible graph view's part in order.
    BOOL GenerateReport(BOOL bFullContent, BOOL bPdf, CString& strMessage, const CString& strBaseName,
                        CString& strHtml) override;
    CVantrelQueryDefinition* GetPaneDefinition(int index) override;
    int GetPaneDefinitionCount() override { return static_cast<int>(m_vecPaneDefinitions.size()); }
    void SetPaneDefinition(CVantrelQueryDefinition* definition, int index);
    void ShowLegend(BOOL show, BOOL force) override;
    void ShowSecondLegend(BOOL show, BOOL force) override;
    void ShowSQLEditor(BOOL show, int cy);
    void ShowTable(BOOL show, BOOL maximize);
    void ShowDataRow(BOOL show, int cy);

    // The splitters' questions.
    BOOL HasSingleGraphView() override;
    BOOL IsSQLEditorHidden() override { return !m_bSQLEditorShown; }
    BOOL IsTableHidden() override { return !m_bTableSplit && !m_bTableMaximized; }
    BOOL IsLegendFrozen() override;
    // The graph view's report definition as bookmark text, ending its last line.
    CString GetWindowSetBlock() override;

    CVantrelSplitterWnd m_wndOuterSplitter{CVantrelSplitterWnd::kGraphColumnStyle};
    CVantrelSplitterWnd m_wndMainSplitter{CVantrelSplitterWnd::kGraphColumnStyle};
    CVantrelSplitterWnd m_wndGraphSplitter{CVantrelSplitterWnd::kLegendStyle};
    CCreateContext* m_pCreateContext = nullptr;
    BOOL m_bLegendShown = TRUE;
    BOOL m_bSecondLegendShown = TRUE;
    BOOL m_bTableSplit = FALSE;
    BOOL m_bTableMaximized = FALSE;
    BOOL m_bFirstTableShow = TRUE;
    BOOL m_bSQLEditorShown = FALSE;
    BOOL m_bDataRowShown = FALSE;
    BOOL m_bCompareMode = FALSE;
    BOOL m_bCreated = FALSE;
    bool m_bGrid = false;
    int m_nCompareValues = 1;
    std::vector<CVantrelQueryDefinition*> m_vecPaneDefinitions;
    std::vector<CVantrelSplitterWnd*> m_vecRowSplitters;

protected:
    // A frozen legend keeps its share of the new width (the splitter alone would give
    // its last column all the window grew or shrank by).
    void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void SetLegendColumn(CVantrelSplitterWnd* splitter, BOOL show);
    // The splitters whose legend column was last hidden.
    std::vector<CVantrelSplitterWnd*> m_vecHiddenLegendColumns;
    // The graph and table rows of a split or maximised table; FALSE when neither.
    BOOL SizeTableRows(int height);
    void ShowLegendColumn(CVantrelSplitterWnd* splitter, BOOL& shown, BOOL show, BOOL force);
    CVirtualDataManager* DataManagerOf(CWnd* graphView);
    int FrameHeight();
    int FrameWidth();
};

// The classes of the editor and the graph-data panes.
const CRuntimeClass* GraphEditorViewClass();
const CRuntimeClass* GraphDataViewClass();

// Registers the graph window as the report window class "CVantrelGraphWnd" and the
// alternate-views pane's docking class.
void RegisterGraphWindowClasses();
// The graph views fill the window class's graph-view entries: now when it is registered
// already, and again each time it is registered.
void SetGraphWindowClassCompleter(void (*complete)());
