#pragma once
// The graph data manager every graph view uses: builds one page of series from the cached
// rows (plain, flattened per key, dynamic F-columns, situation rows) and the chart of the
// page through the registered display factory, with the GDI guard and the GANTT form.
#include "SRGraphStyle.h"
#include "VantrelGraphDataManager.h"

#include <memory>
#include <vector>

class SRGraph;

class CVantrelGraphNewDataManager : public CVantrelGraphDataManager
{
public:
    CVantrelGraphNewDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner, int dataSourceKind,
                                const CString& schema, BYTE asynchronous, BYTE noRowLimit, HWND ownerFrame,
                                CODBCConnection* connection, BYTE waitForWorker, int unused);
    ~CVantrelGraphNewDataManager() override;

    BOOL BuildSeries(IGraphViewHost* view, int requestedFirstRow) override;
    void BuildGraph(IGraphViewHost* view, BOOL emptyChart, BOOL stylesOnly) override;
    virtual void SetY1ValueByKey(int bar, const CString& valueText, const CString& secondValueText, int wholeValue,
                                 const CString& key, BOOL useWholeValue, int column);
    void SetupPieTitles(CGraphDisplayBase* display, SRGraph* chart, IGraphViewHost* view);
    void BuildGanttChart(IGraphViewHost* view, SRGraph* chart);
    void DeleteSeriesStyles();

    // The kit's graph style of a type and the type text it is rewritten to.
    struct GraphStyleRow
    {
        int style = 37;
        const char* text = "STRATAVBAR";
        bool horizontal = false;
    };
    static GraphStyleRow StyleForType(int typeIndex, const CString& typeText);
    // The kit's pen style of a Y2 line style; -1 keeps the previous one.
    static int PenStyleForLine(int lineStyle);
    static int PieStyleFor(int pieStyle);

    CString m_strComponentCode;
    std::vector<std::unique_ptr<SRGraphStyle>> m_vecY1Styles;
    std::vector<std::unique_ptr<SRGraphStyle>> m_vecY2Styles;
    SRGraphStyle m_styleThreshold;

private:
    // Step helpers of BuildSeries (VantrelGraphSeries.cpp).
    void BuildDynamicFColumns();
    void PrepareFlattened();
    bool PageWindow(int requestedFirstRow, int barsPerPage);
    bool HandleFlattenedRecord(long record, int& bar, const CString& label, CString& previousLabel, double& sum,
                               double& y1Max, double& y1Min, double& y2Max, double& y2Min, int keyColumn);
    void HandleSituationRow(long record);
    // An unnamed field without its column is skipped (true); a named one fails the build.
    bool FailMissingColumn(const CGraphField& field, const char* axis);
    // Styling of BuildGraph (VantrelGraphChart.cpp).
    struct StyleContext
    {
        int bars = 0;
        bool lineGraph = false;
        int borderMax = 300;
        int selectionWidth = 2;
        IGraphLegend* legend = nullptr;
    };
    bool StyleY1Field(CGraphField& field, SRGraphStyle& style, const StyleContext& context, bool fullBuild);
    void StyleY2Field(const CGraphField& field, SRGraphStyle& style, const StyleContext& context, int& penStyle);
    void LightBuild(IGraphViewHost* view, const StyleContext& context);
    // Components this manager added to the chart in its last full build.
    std::vector<SRGraphComponent*> m_vecBuiltComponents;
    SRGraph* m_pBuiltChart = nullptr;
};
