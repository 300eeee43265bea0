#pragma once
// The data manager of every graph: the report's result in the row cache, and on top of it
// the page of bars shown, its X labels and values, the Y1 and Y2 series, the selection,
// the marks, the page's situations, the group starts of flattened graphs and the label
// fonts. The series builder subclass fills the page and builds the chart.
// User-interface thread; only the report's SQL runs on the base's worker.
#include "GraphDisplayFactory.h"
#include "GraphField.h"
#include "ODBCDataManager.h"
#include "SituationRecord.h"

#include <map>
#include <memory>
#include <vector>

class CListCtrl;
class CVantrelGraphDefinition;
class IGraphLegend;
class IGraphViewHost;

class CVantrelGraphDataManager : public CODBCDataManager, public IGraphDisplayData
{
public:
    CVantrelGraphDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner, int dataSourceKind,
                             const CString& schema, BYTE asynchronous, BYTE noRowLimit, HWND ownerFrame,
                             CODBCConnection* connection, BYTE waitForWorker, int unused);
    ~CVantrelGraphDataManager() override;

    // Base overrides.
    BOOL Requery() override;
    BOOL GetCellText(int column, CString& text, long row = -1, int flattenedLookup = 0) override;
    BOOL GetFieldValue(const CString& column, CString& value, long row = -1, int flag = 0) override
    {
        return CVirtualDataManager::GetFieldValue(column, value, row, flag);
    }
    BOOL IsGraphData() const override { return TRUE; }
    BOOL IsFlattenedLayout() const override { return m_bGroupedRows; }

    // Runs the report's SQL for the graph; failures are logged.
    virtual void Initialize();
    // Record Quick View (VantrelGraphQuickView.cpp).
    virtual void ShowQuickView(CListCtrl* list, int set, int point, int axis, int reserved, BOOL bX, BOOL bY1, BOOL bY2,
                               BOOL bFlyover, BOOL bOthers);
    virtual void FillQuickView(CListCtrl* list, CVantrelGraphDataManager* manager, int set, int axis, BOOL bX, BOOL bY1,
                               BOOL bY2, BOOL bFlyover, BOOL bOthers);
    virtual BOOL BuildSeries(IGraphViewHost* view, int requestedFirstRow) = 0;
    virtual void BuildGraph(IGraphViewHost* view, BOOL emptyChart, BOOL stylesOnly) = 0;

    // Selection (VantrelGraphSelection.cpp). Rows are bars as the view counts them.
    virtual BOOL IsSelected(int row, int series) const;
    virtual void Select(int row, int series);
    virtual void Deselect(int row, int series);
    virtual void SelectRange(int a, int b);
    virtual void ClearSelection(bool redraw);
    virtual void ClearSavedYFields();
    virtual BOOL GetSelectedRange(std::vector<int>& rows) const;
    virtual BOOL GetSelectedRows(std::vector<int>& rows) const;
    virtual const std::map<CString, int>& GetSelection() const { return m_mapSelection; }

    // The page.
    virtual CString GetXLabel(int bar) const;
    virtual double GetXValue(int bar) const;
    virtual int IsXValueMarked(double x) const;
    virtual BOOL GetSituation(const CString& key, CSituationRecord& record) const;
    virtual double GetY1Value(int series, int bar) const;
    virtual double GetY2Value(int series, int bar) const;
    virtual int GetY1SeriesCount() const { return static_cast<int>(m_vecY1Series.size()); }
    virtual int GetY2SeriesCount() const { return static_cast<int>(m_vecY2Series.size()); }
    virtual void CalculateFlattenedPositions();
    virtual void AdjustToWindowSize(IGraphViewHost* view);
    virtual void SetXLabel(int bar, const CString& label, const CString& valueText);
    virtual void SetY1Value(int bar, int series, double value);
    virtual void SetY2Value(int bar, int series, double value, const CString& fieldName, int lookupArgument);
    virtual void MarkXValue(double x);
    virtual void AddSituation(const CString& key, CSituationRecord record);

    int GetPageBarCount() const { return m_iLastRow - m_iFirstRow + 1; }
    void ResetSeries();
    void ResolveFieldColumns();
    BOOL FailBuild(const CString& text);
    // No bars: bar count 0 and an empty page window.
    void EmptyPage();
    void SetBarsPerPage(int n);
    CVantrelGraphDefinition* GetGraphDefinition() const;
    BOOL IsHorizontal() const;
    int BarToRecord(int bar) const;
    long GetGroupStartRow(long group);
    CString GetFieldText(int bar, const CString& columnName);
    CString GetPercentOfTotalTime(int bar, const CString& valueText);
    long GetBarCount() const { return m_lBarCount; }

    // Axes, titles and labels (VantrelGraphAxes.cpp).
    void SetupAxisScales(CGraphCompoundDisplayBase* display, IGraphViewHost* view);
    void SetupTitles(CGraphCompoundDisplayBase* display, SRGraph* chart, IGraphViewHost* view);
    CString GetShortXLabel(int bar) const;
    CString ResolveTitle(const CString& text);
    void AddQuickViewFieldRow(CListCtrl* list, CVantrelGraphDataManager* manager, int column, CString label,
                              CString valueText);

    // IGraphDisplayData
    BOOL IsUsingVarWidths() const override { return m_bUseVarWidths; }
    int GetBarsPerPage() const override { return m_iBarsPerPage; }
    long GetGraphRecordCount() const override { return m_lBarCount; }
    int GetFirstRecord() const override { return m_iFirstRecord; }
    int GetFirstRow() const override { return m_iFirstRow; }
    BOOL HasSituations() const override { return !m_mapSituations.empty(); }
    BOOL IsRowMarked(double bar) const override { return IsXValueMarked(bar) != 0; }
    CString GetIntervalEnd(long record) override;

    // The statement that reads the first ROW_NUM of every bar of a flattened graph from
    // the report's statement and the X field list.
    static CString BuildGroupStartStatement(CString sql, const CString& xList);

    // Members, in the order the class keeps them.
    int m_iFirstRow = 1;
    int m_iLastRow = 0;
    int m_iFirstRecord = 0;
    int m_iLastRecord = 0;
    std::vector<CString> m_vecXLabels;
    std::vector<double> m_vecXValues;
    std::vector<std::unique_ptr<std::vector<double>>> m_vecY1Series;
    std::vector<std::unique_ptr<std::vector<double>>> m_vecY2Series;
    std::map<CString, int> m_mapSelection;
    int m_iLastSelectedRow = -1;
    std::unique_ptr<CVantrelQueryDefinition> m_pGroupDefinition;
    std::unique_ptr<CODBCDataManager> m_pGroupDataManager;
    IGraphLegend* m_pLegendView = nullptr;
    BOOL m_bZoomable = TRUE;
    BOOL m_bShowAxisLabels = TRUE;
    BOOL m_bShowXTitle = TRUE;
    BOOL m_bShowYTitles = TRUE;
    BOOL m_bShowXLabels = TRUE;
    BOOL m_bY1HasValues = FALSE;
    BOOL m_bY2HasValues = FALSE;
    BOOL m_bNormalize = FALSE;
    BOOL m_bUseVarWidths = FALSE;
    int m_iAxisFontSize = 11;
    int m_iFontSize = 11;
    BOOL m_bAutoFontSize = TRUE;
    int m_iGDIHandleQuota = 10000;
    BOOL m_bAutoScaling = TRUE;
    int m_iBarOffset = 0;
    int m_iBarsPerPageVert = 288;
    int m_iBarsPerPageHorz = 20;
    BOOL m_bEnableWidgets = TRUE;
    CString m_strWidgetSize = "10";
    int m_iChartObjectCount = 0;
    std::map<int, int> m_mapListedColumns;
    std::map<double, int> m_mapMarkedX;
    std::map<CString, CSituationRecord> m_mapSituations;
    CString m_strBuildError;
    CString m_strFlattenedFilter;
    double m_dXMin = 0;
    double m_dXMax = 0;
    int m_iMaxLabelLenVert = 30;
    int m_iMaxLabelLenHorz = 50;
    BOOL m_bUseHatchings = FALSE;
    bool m_bShowY2Scale = true;
    int m_iBarsPerPage = 288;
    std::vector<CGraphField> m_vecSavedY1Fields;
    std::vector<CGraphField> m_vecSavedY2Fields;
    CString m_strMinTime;
    CString m_strMaxTime;
    // Bars of the whole result: rows, or groups of a flattened graph; -1 until counted.
    long m_lBarCount = -1;
    // The rows of one bar are consecutive rows of a flattened graph.
    BOOL m_bGroupedRows = FALSE;

protected:
    void Log(const CString& text, int level, const char* function) const;

private:
    std::vector<double>* SeriesArray(std::vector<std::unique_ptr<std::vector<double>>>& series, int index);
    static double SeriesValue(const std::vector<std::unique_ptr<std::vector<double>>>& series, int index, int bar);
    bool m_bCalculatingPositions = false;
};
