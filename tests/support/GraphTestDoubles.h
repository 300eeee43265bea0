#pragma once
// Stand-ins for the graph views beside the graph data managers: a view host with a real
// chart of the kit, a legend double and a display factory whose displays and scales are
// the kit's classes and record what the builder asks of them, in order.
#include "GraphDisplayFactory.h"
#include "GraphLegend.h"
#include "GraphViewHost.h"
#include "SRGraph.h"

#include <QtGui/QImage>

#include <map>
#include <string>
#include <vector>

class RecordingDisplay : public CGraphDisplayBase
{
public:
    explicit RecordingDisplay(std::vector<std::string>* calls) : m_pCalls(calls) {}
    void ClearIntervals() override;
    void AddInterval(const CString& text, std::int64_t lengthMicroseconds) override;
    bool IntervalsAscending() const override;
    void AddTimeBreak(double index) override;
    void AddSituation(const CString& key, const CSituationRecord& record) override;
    void SetGanttRange(double minimum, double maximum) override;
    void SetTablePosition(int first, int last) override;

    std::vector<std::pair<CString, std::int64_t>> m_intervals;
    std::vector<double> m_timeBreaks;
    std::map<CString, CSituationRecord> m_situations;
    double m_dGanttMin = 0;
    double m_dGanttMax = 0;
    int m_iTableFirst = -1;
    int m_iTableLast = -1;

private:
    void Note(const char* call) const;
    std::vector<std::string>* m_pCalls;
};

class RecordingDisplayFactory : public IGraphDisplayFactory
{
public:
    CGraphCompoundDisplayBase* CreateCompoundDisplay() override;
    CGraphDisplayBase* CreateDisplay(CVantrelGraphDefinition*, CVantrelGraphNewDataManager*, IGraphViewHost*) override;
    CGraphDateScaleBase* CreateDateScale(IGraphViewHost*) override;
    SRGIndexScale* CreateIndexScale(IGraphViewHost*) override;
    SRGraphLabel* CreateLabel(IGraphViewHost*) override;

    // Every creation and every display operation, in order ("CreateDisplay", "AddTimeBreak", …).
    std::vector<std::string> m_calls;
    std::vector<RecordingDisplay*> m_displays;
    std::vector<CGraphDateScaleBase*> m_dateScales;
};

class TestGraphLegend : public IGraphLegend
{
public:
    COLORREF GetSelOrderColor(int n) const override { return RGB(10 * n, 200, 30); }
    void RedrawLegend() override { ++m_iRedraws; }
    IGraphViewHost* GetGraphViewHost() override { return m_pHost; }
    void ClearFilterValues() override { ++m_iFilterClears; }

    IGraphViewHost* m_pHost = nullptr;
    int m_iRedraws = 0;
    int m_iFilterClears = 0;
};

class TestGraphViewHost : public IGraphViewHost
{
public:
    TestGraphViewHost(CVantrelQueryDefinition* definition, IVantrelWindow* owner)
        : m_pDefinition(definition), m_pOwner(owner)
    {
        m_legend.m_pHost = this;
    }
    CVantrelQueryDefinition* GetQueryDefinition() override { return m_pDefinition; }
    IVantrelWindow* GetOwnerWindow() override { return m_pOwner; }
    CRect GetGraphClientRect() const override { return m_rect; }
    int GetBarsPerPageHorz() const override { return m_iBarsPerPageHorz; }
    int GetBarsPerPageVert() const override { return m_iBarsPerPageVert; }
    BOOL HasCommonScales() const override { return m_bCommonScales; }
    int GetZoomedBarCount() const override { return 0; }
    void SetZoomable(BOOL zoomable) override { m_bZoomable = zoomable; }
    int GetHeldGDIObjects() const override { return m_iHeldGDIObjects; }
    CGraphBuildSettings GetBuildSettings() const override { return m_settings; }
    SRGraph* GetGraph() override { return &m_graph; }
    void ResetChartState() override;
    void TakeDisplays(CGraphCompoundDisplayBase* compound, CGraphDisplayBase* primary,
                      CGraphDisplayBase* secondary) override;
    CGraphCompoundDisplayBase* GetCompoundDisplay() override { return m_pCompound; }
    CGraphDisplayBase* GetPrimaryDisplay() override { return m_pPrimary; }
    CGraphDisplayBase* GetSecondaryDisplay() override { return m_pSecondary; }
    BOOL GetTableRange(int& first, int& last) override;
    void VariableWidthFailed() override { ++m_iVariableWidthFailures; }
    CString GetComponentCode() const override { return m_strComponentCode; }
    IGraphLegend* GetGraphLegendView() override { return m_bHasLegend ? &m_legend : nullptr; }
    void SelectPoint(int bar) override { m_vecSelectedPoints.push_back(bar); }
    BOOL LoadFirstPage1() override { return m_pDefinition != nullptr; }
    // The chart drawn offscreen over the view's rectangle into a white image.
    QImage Draw();

    CVantrelQueryDefinition* m_pDefinition;
    IVantrelWindow* m_pOwner;
    CRect m_rect{0, 0, 1000, 600};
    int m_iBarsPerPageHorz = 20;
    int m_iBarsPerPageVert = 288;
    BOOL m_bCommonScales = FALSE;
    BOOL m_bZoomable = FALSE;
    int m_iHeldGDIObjects = 0;
    CGraphBuildSettings m_settings;
    SRGraph m_graph;
    CGraphCompoundDisplayBase* m_pCompound = nullptr;
    CGraphDisplayBase* m_pPrimary = nullptr;
    CGraphDisplayBase* m_pSecondary = nullptr;
    int m_iChartResets = 0;
    int m_iVariableWidthFailures = 0;
    bool m_bTableShown = false;
    int m_iTableFirst = 0;
    int m_iTableLast = 0;
    CString m_strComponentCode = "CS";
    bool m_bHasLegend = true;
    TestGraphLegend m_legend;
    std::vector<int> m_vecSelectedPoints;
};
