#pragma once
// A legend made by its class name inside a test graph window beside test graph views,
// over a report of interval CPU fields, painted on the offscreen platform.
#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "GraphTestDoubles.h"
#include "GraphWindowViews.h"
#include "RoutingTestSupport.h"
#include "VantrelGraphDefinition.h"
#include "VantrelLegendView.h"
#include "VantrelQueryDefinition.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

class LegendTestGraphView : public CView, public TestGraphViewHost
{
public:
    explicit LegendTestGraphView(CVantrelQueryDefinition* report) : TestGraphViewHost(report, nullptr) {}
    BOOL GetSituations(std::map<CString, CSituationRecord>& situations) override
    {
        situations = m_situations;
        return !situations.empty();
    }
    int GetSituationCount() override { return static_cast<int>(m_situations.size()); }
    int GetSituationOccurrenceCount(const CString& key) override { return m_counts[key]; }
    void RefreshGraph() override { ++m_iRefreshes; }
    void RedrawGraph() override { ++m_iRedraws; }
    void RebuildGraph() override { ++m_iRebuilds; }
    CVantrelGraphDataManager* GetGraphDataManager() override { return m_pManager; }
    void DisplayGraphDefinition(int page) override { m_vecDefinitionPages.push_back(page); }
    void OnChangeGraphType(UINT command) override { m_vecGraphTypeCommands.push_back(command); }
    void ChangeSQLParms() override { ++m_nParameterChanges; }
    // Keys that reach the view, and one graph command (next page) with its menu state.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN || message == WM_KEYUP)
            m_vecKeys.emplace_back(message, static_cast<UINT>(wParam));
        return CView::WindowProc(message, wParam, lParam);
    }
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override
    {
        if (id != kNextPage)
            return CView::OnCmdMsg(id, code, extra, info);
        if (info)
            info->pTarget = this;
        if (code == CN_COMMAND && !info)
            ++m_nNextPages;
        if (code == CN_UPDATE_COMMAND_UI && !info)
            static_cast<CCmdUI*>(extra)->SetCheck(1);
        return TRUE;
    }
    static constexpr UINT kNextPage = 37012;

    std::map<CString, CSituationRecord> m_situations;
    std::map<CString, int> m_counts;
    int m_iRefreshes = 0;
    int m_iRedraws = 0;
    int m_iRebuilds = 0;
    CVantrelGraphDataManager* m_pManager = nullptr;
    std::vector<int> m_vecDefinitionPages;
    std::vector<UINT> m_vecGraphTypeCommands;
    std::vector<std::pair<UINT, UINT>> m_vecKeys;
    int m_nNextPages = 0;
    int m_nParameterChanges = 0;
};

// A graph window as the legend sees it: its graph views and, shared or one per graph,
// its legends.
class LegendTestWindow : public CFrameWnd, public IVantrelWindow, public IGraphWindowViews
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::GraphWnd; }
    CWnd* GetGraphView(int index) override { return At(m_views, index); }
    CWnd* GetLegendView(int index) override { return m_bShared ? At(m_legends, 0) : At(m_legends, index); }
    void GetGraphViews(std::vector<CWnd*>& views) override { views.assign(m_views.begin(), m_views.end()); }
    CVantrelQueryDefinition* GetPaneDefinition(int) override { return nullptr; }
    int GetPaneDefinitionCount() override { return 0; }
    void ShowLegend(BOOL, BOOL) override {}
    void ShowSecondLegend(BOOL, BOOL) override {}

    std::vector<CWnd*> m_views;
    std::vector<CWnd*> m_legends;
    bool m_bShared = false;

private:
    static CWnd* At(const std::vector<CWnd*>& windows, int index)
    {
        return index >= 0 && index < static_cast<int>(windows.size()) ? windows[static_cast<size_t>(index)] : nullptr;
    }
};

struct LegendGraph
{
    std::unique_ptr<CVantrelQueryDefinition> report;
    std::unique_ptr<CVantrelGraphDefinition> graph;
    std::unique_ptr<LegendTestGraphView> view;
    ~LegendGraph();
};

class LegendViewFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The CPU-by-interval report: X DTETIM, primary SYSPTU and SYSIFUS, flyover INTNUM,
    // sorted on INTNUM, and the report field JOBCNT.
    std::unique_ptr<LegendGraph> MakeGraph(const CString& type);
    // A graph view for the graph and a legend made by class name, both in the window.
    LegendTestGraphView* AddView(LegendGraph& graph);
    CVantrelLegendView* AddLegend();
    // The window without its legends and views, for the next case of a table.
    void ClearWindow();
    static void AddFilter(CVantrelQueryDefinition& report, const CString& column, const CString& op,
                          const CString& value);
    // Paints the legend through its widget and returns the picture.
    QImage Paint(CVantrelLegendView* legend);
    // The document y of the n-th drawn line.
    static int LineTop(CVantrelLegendView* legend, const CString& text);

    TestAppWnd m_appWnd;
    LegendTestWindow m_window;
    std::vector<std::unique_ptr<LegendGraph>> m_graphs;
};
