// The chart of a page on the kit's own classes, offscreen: styles per graph type, values
// read back from the chart, Y2 lines and the threshold, borders, the creator's calls,
// the GDI guard, GANTT segments, axes and titles, and the Record Quick View.
#include "GraphHostSuite.h"

#include "CListCtrl.h"
#include "CWnd.h"
#include "Gdi.h"
#include "MessageRouting.h"
#include "ReportCatalog.h"
#include "SRGraph.h"
#include "SRGraphLabel.h"
#include "SqlDataManagerFactory.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

namespace
{
class GraphChartHostTest : public GraphHostSuite
{
protected:
    // 400 intervals: A = N, B = 2N, C = 3N, W = N mod 7.
    void MakeChartTable()
    {
        ASSERT_TRUE(EnsureTable(
            "GCHART",
            {"CREATE TABLE QGPL/GCHART (INTNUM INTEGER, DTETIM VARCHAR(40), A INTEGER, B INTEGER, C "
             "INTEGER, W INTEGER)",
             "INSERT INTO QGPL/GCHART SELECT N, 'I' || N, N, 2 * N, 3 * N, N - (N / 7) * 7 FROM (SELECT P.D + "
             "10 * Q.D + 100 * R.D AS N FROM QGPL/GDIGITS P, QGPL/GDIGITS Q, QGPL/GDIGITS R) X WHERE N "
             "BETWEEN 1 AND 400"}));
    }
    std::unique_ptr<Graph> Built(const CString& type, int bars, const CString& y1 = "A,B,C", const CString& y2 = "",
                                 std::function<void(CVantrelGraphDefinition&)> shape = nullptr)
    {
        MakeChartTable();
        auto g = Open("SELECT INTNUM, DTETIM, A, B, C, W FROM QGPL/GCHART WHERE INTNUM <= " + IntToString(bars) +
                          " ORDER BY INTNUM",
                      type, "DTETIM", y1, y2, bars, shape);
        EXPECT_TRUE(g->manager->BuildSeries(g->view.get(), 1)) << g->manager->m_strBuildError.ToStdString();
        return g;
    }
    // Brushes that bring the process's GDI objects to the count; deleted with the holder.
    struct Brushes
    {
        explicit Brushes(DWORD count)
        {
            while (GetGDIObjectCount() < count)
                m_brushes.push_back(CreateSolidBrush(RGB(1, 2, 3)));
        }
        ~Brushes()
        {
            for (HBRUSH brush : m_brushes)
                DeleteObject(reinterpret_cast<HGDIOBJ>(brush));
        }
        std::vector<HBRUSH> m_brushes;
    };
};
} // namespace

TEST_F(GraphChartHostTest, EachTypeGetsItsStyleNumberAndTypeText)
{
    struct Case
    {
        const char* type;
        int style;
        const char* text;
        bool horizontal;
    };
    for (const Case& c : {Case{"VBAR", 3, "VBAR", false}, Case{"STRATAHBAR", 38, "STRATAHBAR", true},
                          Case{"HBAR", 2, "HBAR", true}, Case{"AREA", 14, "AREA", false},
                          Case{"STACKVBAR", 11, "STACKVBAR", false}, Case{"STACKHBAR", 12, "STACKHBAR", true},
                          Case{"LINE", 1, "LINE", false}, Case{"STEP", 37, "STRATAVBAR", false},
                          Case{"STRATAVBAR", 37, "STRATAVBAR", false}, Case{"PIE", 13, "PIE", false}})
    {
        SCOPED_TRACE(c.type);
        auto g = Built(c.type, 20);
        g->manager->BuildGraph(g->view.get(), FALSE, FALSE);
        ASSERT_NE(g->view->m_pPrimary, nullptr);
        EXPECT_EQ(g->view->m_pPrimary->GetChartSubtype(), c.style);
        EXPECT_EQ(g->graph->m_strGraphType, c.text);
        if (CString(c.type) == "PIE")
        {
            EXPECT_EQ(g->view->m_pCompound, nullptr);
            EXPECT_EQ(std::count(m_factory.m_calls.begin(), m_factory.m_calls.end(), "CreateIndexScale"), 0)
                << "a pie gets no scales";
            EXPECT_FALSE(g->manager->m_bShowY2Scale);
        }
        else
        {
            ASSERT_NE(g->view->m_pCompound, nullptr);
            EXPECT_EQ(g->view->m_pCompound->IsHorizontal(), c.horizontal);
        }
        m_factory.m_calls.clear();
    }
}

TEST_F(GraphChartHostTest, ValuesY2LinesAndTheThresholdGoIntoTheChartInTheBuildersOrder)
{
    auto g = Built("VBAR", 20, "A,B,C", "W",
                   [](CVantrelGraphDefinition& graph)
                   {
                       graph.m_dY2Threshold = 5;
                       graph.m_strY2ThresholdColor = "255,0,0";
                       graph.m_vecY2Fields[0].m_iLineStyle = 2;
                       graph.m_vecY2Fields[0].m_strColor = "0,0,255";
                   });
    g->manager->BuildGraph(g->view.get(), FALSE, FALSE);
    ASSERT_TRUE(g->manager->m_strBuildError.IsEmpty()) << g->manager->m_strBuildError.ToStdString();
    const SRGraph& chart = g->view->m_graph;
    for (int bar = 1; bar <= 20; ++bar)
    {
        for (int series = 0; series < 3; ++series)
            ASSERT_EQ(chart.GetValue(bar - 1, series), g->manager->GetY1Value(series, bar)) << bar << " " << series;
        EXPECT_EQ(chart.GetValue(bar - 1, 0), bar);
        EXPECT_EQ(chart.GetValue(bar - 1, 3), bar % 7) << "the Y2 field after the Y1 series";
        EXPECT_EQ(chart.GetValue(bar - 1, 4), 5.0) << "the threshold after the Y2 fields";
    }
    SRGraphStyle* y2 = g->view->m_graph.GetGroupStyle(3);
    ASSERT_NE(y2, nullptr);
    EXPECT_EQ(y2->GetLineKind(), 6);
    EXPECT_EQ(y2->GetFrameColor(), RGB(0, 0, 255));
    SRGraphStyle* threshold = g->view->m_graph.GetGroupStyle(4);
    ASSERT_NE(threshold, nullptr);
    EXPECT_EQ(threshold->GetFrameWidth(), 2);
    EXPECT_EQ(threshold->GetFrameColor(), RGB(255, 0, 0));
    EXPECT_EQ(threshold->GetLineKind(), 6) << "the threshold takes the last Y2 pen";
    EXPECT_EQ(chart.GetHeader(1), "Desc B");
    EXPECT_EQ(m_factory.m_calls,
              (std::vector<std::string>{"CreateCompoundDisplay", "CreateDisplay", "CreateDisplay", "CreateIndexScale",
                                        "CreateLabel", "CreateLabel", "CreateLabel", "CreateLabel"}));
    ASSERT_NE(g->view->m_pSecondary, nullptr);
    EXPECT_EQ(g->view->m_legend.m_iRedraws, 1);
}

TEST_F(GraphChartHostTest, BordersFollowTheFieldsTheBarCountAndTheLegendSelection)
{
    // A line field with border code 3 is outlined in its own fill colour.
    auto line = Built("LINE", 20, "A", "",
                      [](CVantrelGraphDefinition& graph)
                      {
                          graph.m_vecY1Fields[0].m_iBorderColor = 3;
                          graph.m_vecY1Fields[0].m_strColor = "10,20,30";
                      });
    line->manager->BuildGraph(line->view.get(), FALSE, FALSE);
    EXPECT_EQ(line->graph->m_vecY1Fields[0].m_iBorderColor, 1);
    ASSERT_NE(line->view->m_graph.GetGroupStyle(0), nullptr);
    EXPECT_EQ(line->view->m_graph.GetGroupStyle(0)->GetFrameColor(), RGB(10, 20, 30));

    // 400 bars, more than BorderMax: bars are outlined in their fill, width 1, unless selected.
    auto many = Built("VBAR", 400, "A,B", "",
                      [](CVantrelGraphDefinition& graph)
                      {
                          for (CGraphField& field : graph.m_vecY1Fields)
                          {
                              field.m_iBorderColor = 2;
                              field.m_iBorderWidth = 3;
                          }
                          graph.m_vecY1Fields[1].m_strSelOrder = "1";
                      });
    many->manager->BuildGraph(many->view.get(), FALSE, FALSE);
    SRGraphStyle* plain = many->view->m_graph.GetGroupStyle(0);
    SRGraphStyle* selected = many->view->m_graph.GetGroupStyle(1);
    ASSERT_TRUE(plain && selected);
    EXPECT_EQ(plain->GetFrameColor(), RGB(200, 100, 50));
    EXPECT_EQ(plain->GetFrameWidth(), 1);
    EXPECT_EQ(selected->GetFrameColor(), many->view->m_legend.GetSelOrderColor(1));
    EXPECT_EQ(selected->GetFrameWidth(), 2);

    // At 20 bars the border code's colour and width hold.
    auto few = Built("VBAR", 20, "A", "",
                     [](CVantrelGraphDefinition& graph)
                     {
                         graph.m_vecY1Fields[0].m_iBorderColor = 2;
                         graph.m_vecY1Fields[0].m_iBorderWidth = 3;
                     });
    few->manager->BuildGraph(few->view.get(), FALSE, FALSE);
    EXPECT_EQ(few->view->m_graph.GetGroupStyle(0)->GetFrameColor(), RGB(255, 0, 0));
    EXPECT_EQ(few->view->m_graph.GetGroupStyle(0)->GetFrameWidth(), 3);
}

TEST_F(GraphChartHostTest, TheLightFormRestylesTheShownChartOnly)
{
    auto g = Built("VBAR", 20, "A,B");
    g->manager->BuildGraph(g->view.get(), FALSE, FALSE);
    const size_t components = g->view->m_graph.GetComponentList().size();
    CGraphDisplayBase* primary = g->view->m_pPrimary;
    m_factory.m_calls.clear();
    g->graph->m_vecY1Fields[1].m_strColor = "1,2,3";
    g->view->m_bTableShown = true;
    g->view->m_iTableFirst = 4;
    g->view->m_iTableLast = 9;
    g->manager->BuildGraph(g->view.get(), FALSE, TRUE);
    EXPECT_EQ(g->view->m_graph.GetGroupStyle(1)->GetFillColor(), RGB(1, 2, 3));
    EXPECT_EQ(g->view->m_pPrimary, primary) << "the displays stay";
    EXPECT_EQ(g->view->m_graph.GetComponentList().size(), components);
    auto* display = dynamic_cast<RecordingDisplay*>(primary);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->m_iTableFirst, 4);
    EXPECT_EQ(display->m_iTableLast, 9);
    EXPECT_EQ(std::count(m_factory.m_calls.begin(), m_factory.m_calls.end(), "CreateDisplay"), 0);
    EXPECT_EQ(g->view->m_graph.GetValue(3, 1), 8.0) << "the values stay";

    // A full build again replaces the displays it added, not more.
    g->manager->BuildGraph(g->view.get(), FALSE, FALSE);
    EXPECT_EQ(g->view->m_graph.GetComponentList().size(), components);
}

TEST_F(GraphChartHostTest, WithoutAFactoryOrALegendNothingIsDrawn)
{
    auto g = Built("VBAR", 20);
    g->view->m_bHasLegend = false;
    g->manager->BuildGraph(g->view.get(), FALSE, FALSE);
    EXPECT_TRUE(m_factory.m_calls.empty());
    EXPECT_TRUE(g->view->m_graph.GetComponentList().empty());
    EXPECT_TRUE(g->manager->m_strBuildError.IsEmpty());

    g->view->m_bHasLegend = true;
    SetGraphDisplayFactory(nullptr);
    g->manager->BuildGraph(g->view.get(), FALSE, FALSE);
    EXPECT_EQ(g->manager->m_strBuildError, "Graph displays are not available");
    EXPECT_TRUE(g->view->m_graph.GetComponentList().empty());
    EXPECT_EQ(g->manager->GetPageBarCount(), 0);
}

TEST_F(GraphChartHostTest, TheGDIGuardRefusesAPageThatWouldPassTheQuota)
{
    auto bars = Built("VBAR", 20);
    bars->manager->m_iGDIHandleQuota = 10000;
    {
        const Brushes held(9500);
        ASSERT_EQ(GetGDIObjectCount(), 9500u);
        bars->manager->BuildGraph(bars->view.get(), FALSE, FALSE);
    }
    EXPECT_TRUE(bars->manager->m_strBuildError.IsEmpty());
    EXPECT_EQ(bars->manager->m_iChartObjectCount, 80);
    EXPECT_FALSE(bars->view->m_graph.GetComponentList().empty());

    m_factory.m_calls.clear();
    auto line = Built("LINE", 20);
    line->manager->m_iGDIHandleQuota = 10000;
    {
        const Brushes held(9800);
        line->manager->BuildGraph(line->view.get(), FALSE, FALSE);
    }
    EXPECT_EQ(line->manager->m_strBuildError.Left(63),
              "This graph cannot be opened because the GDI limit has been exce");
    EXPECT_TRUE(m_factory.m_calls.empty());
    EXPECT_TRUE(line->view->m_graph.GetComponentList().empty());
}

TEST_F(GraphChartHostTest, GanttSegmentsFillTheIntervalAndSkipABackwardRecord)
{
    ASSERT_TRUE(EnsureTable(
        "GGANTT", {"CREATE TABLE QGPL/GGANTT (K INTEGER, MINDTETIM VARCHAR(26), MAXDTETIM VARCHAR(26), W1 INTEGER, "
                   "W2 INTEGER, W3 INTEGER)",
                   "INSERT INTO QGPL/GGANTT VALUES (1, '2026-01-05-10.00.00.000000', '2026-01-05-10.01.00.000000', "
                   "20, 30, 40), (2, '2026-01-05-10.00.00.000000', '2026-01-05-10.01.00.000000', 20, 30, 0), (3, "
                   "'2026-01-05-10.05.00.000000', '2026-01-05-10.04.00.000000', 10, 10, 10)"}));
    auto g = Open("SELECT K, MINDTETIM, MAXDTETIM, W1, W2, W3 FROM QGPL/GGANTT ORDER BY K", "GANTT", "K", "W1,W2,W3");
    ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1));
    g->manager->m_iBarOffset = 1;
    g->manager->BuildGraph(g->view.get(), FALSE, FALSE);
    ASSERT_TRUE(g->manager->m_strBuildError.IsEmpty()) << g->manager->m_strBuildError.ToStdString();
    const SRGraph& chart = g->view->m_graph;
    double start = 0;
    ASSERT_TRUE(HostTimestampToDate("2026-01-05-10.00.00.000000", start));
    auto secondsAt = [&](int index, int group) { return (chart.GetValue(index, group) - start) * 86400.0; };
    // Bar 3 is K 1 (horizontal pages count from the last record): 90 s into 60.
    EXPECT_NEAR(secondsAt(0, 5), 13.333, 0.01);
    EXPECT_NEAR(secondsAt(1, 5), 33.333, 0.01);
    EXPECT_NEAR(secondsAt(2, 5), 60.0, 0.01);
    // Bar 2 is K 2: 50 s of 60.
    EXPECT_NEAR(secondsAt(1, 3), 50.0, 0.01);
    EXPECT_NEAR(secondsAt(2, 3), 50.0, 0.01);
    // Bar 1 is K 3, whose end is before its start: no segments.
    EXPECT_TRUE(chart.IsNull(0, 0));
    EXPECT_TRUE(chart.IsNull(0, 1));
    // Each bar's label area is reserved by blanks, 1.7 times the label's length.
    const CString label = g->manager->GetShortXLabel(3);
    EXPECT_EQ(chart.GetLabelText(2, 0), CString(' ', static_cast<int>(label.GetLength() * 1.7)));
    EXPECT_EQ(chart.GetHeader(4), label);
    auto* display = dynamic_cast<RecordingDisplay*>(g->view->m_pPrimary);
    ASSERT_NE(display, nullptr);
    EXPECT_DOUBLE_EQ(display->m_dGanttMin, start);
    EXPECT_NEAR((display->m_dGanttMax - start) * 86400.0, 61.0, 0.01);

    // A time that is no full timestamp ends the build at its record: the bars after it
    // (upwards, the earlier records) get no segments.
    ASSERT_TRUE(EnsureTable(
        "GGANTTS", {"CREATE TABLE QGPL/GGANTTS (K INTEGER, MINDTETIM VARCHAR(26), MAXDTETIM VARCHAR(26), W1 INTEGER)",
                    "INSERT INTO QGPL/GGANTTS VALUES (1, '2026-01-05-10.00.00.000000', '2026-01-05-10.01.00.000000', "
                    "20), (2, '2026-01-05-10.00.00', '2026-01-05-10.01.00.000000', 20), (3, "
                    "'2026-01-05-10.00.00.000000', '2026-01-05-10.01.00.000000', 20)"}));
    auto cut = Open("SELECT K, MINDTETIM, MAXDTETIM, W1 FROM QGPL/GGANTTS ORDER BY K", "GANTT", "K", "W1");
    ASSERT_TRUE(cut->manager->BuildSeries(cut->view.get(), 1));
    cut->manager->m_iBarOffset = 1;
    cut->manager->BuildGraph(cut->view.get(), FALSE, FALSE);
    const SRGraph& cutChart = cut->view->m_graph;
    EXPECT_FALSE(cutChart.IsNull(0, 0)) << "K 3, the first bar, is drawn";
    EXPECT_NEAR((cutChart.GetValue(0, 1) - start) * 86400.0, 20.0, 0.01);
    EXPECT_TRUE(cutChart.IsNull(0, 2)) << "K 2's short start time";
    EXPECT_TRUE(cutChart.IsNull(0, 4)) << "K 1, after it";
}

TEST_F(GraphChartHostTest, FontsLabelsTitlesAndPlacementsFitTheWindow)
{
    auto g = Built("VBAR", 20, "A");
    CVantrelGraphNewDataManager& m = *g->manager;
    g->view->m_rect = CRect(0, 0, 150, 600);
    m.AdjustToWindowSize(g->view.get());
    EXPECT_FALSE(m.m_bShowXLabels);
    EXPECT_FALSE(m.m_bShowXTitle);
    EXPECT_FALSE(m.m_bShowYTitles);

    m.m_bShowXLabels = TRUE;
    m.m_iFontSize = 11;
    g->view->m_rect = CRect(0, 0, 1000, 600);
    m.AdjustToWindowSize(g->view.get());
    EXPECT_EQ(m.m_iAxisFontSize, 12);
    EXPECT_EQ(m.m_iFontSize, 12);

    m.SetXLabel(1, "  " + CString('x', 29) + "yz", "");
    m.SetXLabel(2, "twelve chars", "");
    EXPECT_EQ(m.GetShortXLabel(1), CString('x', 29) + "y");
    EXPECT_EQ(m.GetShortXLabel(2), "   twelve chars");

    g->graph->m_strTitle = "Jobs / users";
    g->report->m_strReportDesc = "window";
    m.BuildGraph(g->view.get(), FALSE, FALSE);
    EXPECT_EQ(g->report->m_strReportDesc, "window") << "a title with / leaves the window title";
    g->graph->m_strTitle = "Jobs by CPU";
    m.BuildGraph(g->view.get(), FALSE, FALSE);
    EXPECT_EQ(g->report->m_strReportDesc, "Jobs by CPU");
    BOOL horizontal = FALSE, vertical = FALSE;
    g->view->m_pCompound->GetLabelPlacement(horizontal, vertical);
    EXPECT_TRUE(horizontal && !vertical);

    // A rankings report's horizontal bars name the time range they rank under their Y1 title.
    auto h = Built("HBAR", 20, "A", "", [](CVantrelGraphDefinition& graph) { graph.m_strY1Title = "Milliseconds"; });
    h->report->m_strReportRankings = "1";
    h->report->SetParameter("<<MINDTETIM>>", "2026-01-05-10.00.00", 1);
    h->report->SetParameter("<<MAXDTETIM>>", "2026-01-05-11.00.00", 1);
    h->manager->BuildGraph(h->view.get(), FALSE, FALSE);
    ASSERT_NE(h->view->m_pCompound, nullptr);
    h->view->m_pCompound->GetLabelPlacement(horizontal, vertical);
    EXPECT_TRUE(!horizontal && vertical);
    ASSERT_NE(h->view->m_pCompound->GetXAxisA()->GetTitle(), nullptr);
    EXPECT_EQ(h->view->m_pCompound->GetXAxisA()->GetTitle()->GetAnnotation(),
              "Milliseconds\n2026-01-05-10.00.00 to 2026-01-05-11.00.00");
}

// A pie has its title above and its axis titles as labels: the Y1 title at the left, the X
// title with bar 1's label (a pie counts from its last record) at the bottom, each left out
// when hidden.
TEST_F(GraphChartHostTest, APieTakesItsTitleAndItsAxisTitlesAsLabels)
{
    struct Case
    {
        bool hideX;
        std::vector<std::string> labels;
    };
    for (const Case& c :
         {Case{false, {"Milliseconds @3,75", "Interval: I20 @50,95"}}, Case{true, {"Milliseconds @3,75"}}})
    {
        auto g = Built("PIE", 20, "A", "",
                       [&c](CVantrelGraphDefinition& graph)
                       {
                           graph.m_strTitle = "Work by interval";
                           graph.m_strY1Title = "Milliseconds";
                           graph.m_strXTitle = "Interval";
                           graph.m_bHideXTitle = c.hideX;
                       });
        g->manager->BuildGraph(g->view.get(), FALSE, FALSE);
        std::vector<std::string> titles;
        std::vector<std::string> labels;
        for (SRGraphComponent* component : g->view->m_graph.GetComponentList())
        {
            if (component == dynamic_cast<SRGraphComponent*>(g->view->m_pPrimary))
                continue;
            if (auto* label = dynamic_cast<SRGraphLabel*>(component))
                labels.push_back(label->GetAnnotation().ToStdString() + " @" +
                                 std::to_string(label->GetTextPosition().x) + "," +
                                 std::to_string(label->GetTextPosition().y));
            else if (auto* title = dynamic_cast<SRGraphTitle*>(component))
                titles.push_back(title->GetAnnotation().ToStdString());
        }
        EXPECT_EQ(titles, std::vector<std::string>{"Work by interval"});
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(g->view->m_pCompound, nullptr);
        m_factory.m_calls.clear();
    }
}

// With variable widths the date axis spans the page's intervals: labels that are interval
// ends start it one width before the first end, labels that are starts end it one width
// after the start of bar (last row - first row).
TEST_F(GraphChartHostTest, AVariableWidthDateAxisSpansThePagesIntervals)
{
    ASSERT_TRUE(EnsureTable(
        "GVARW", {"CREATE TABLE QGPL/GVARW (N INTEGER, INTSTART VARCHAR(26), INTENDSTR VARCHAR(26), INTSEC INTEGER, "
                  "V INTEGER)",
                  "INSERT INTO QGPL/GVARW VALUES (1, '2026-01-05-10.00.00.000000', '2026-01-05-10.05.00.000000', 300, "
                  "5), (2, '2026-01-05-10.05.00.000000', '2026-01-05-10.15.00.000000', 600, 6), (3, "
                  "'2026-01-05-10.15.00.000000', '2026-01-05-10.30.00.000000', 900, 7)"}));
    double from = 0;
    double to = 0;
    ASSERT_TRUE(HostTimestampToDate("2026-01-05-10.00.00.000000", from));
    ASSERT_TRUE(HostTimestampToDate("2026-01-05-10.15.00.000000", to));
    for (const char* x : {"INTENDSTR", "INTSTART"})
    {
        SCOPED_TRACE(x);
        auto g = Open("SELECT N, INTSTART, INTENDSTR, INTSEC, V FROM QGPL/GVARW ORDER BY N", "VBAR", x, "V", "", -1,
                      [](CVantrelGraphDefinition& graph)
                      {
                          graph.m_bForceVarWidths = TRUE;
                          graph.m_strXWidthFieldName = "INTSEC";
                      });
        ASSERT_TRUE(g->manager->m_bUseVarWidths);
        ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1));
        m_factory.m_dateScales.clear();
        g->manager->BuildGraph(g->view.get(), FALSE, FALSE);
        ASSERT_EQ(m_factory.m_dateScales.size(), 1u);
        EXPECT_NEAR(m_factory.m_dateScales[0]->GetMinValue(), from, 1e-9);
        EXPECT_NEAR(m_factory.m_dateScales[0]->GetMaxValue(), to, 1e-9);
    }
}

TEST_F(GraphChartHostTest, QuickViewListsTheSelectedRowsWithTheClickedSeriesFirst)
{
    auto g = Built("VBAR", 20, "A,B");
    g->report->m_vecSelectedRows = {5, 9, 12};
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    CListCtrl list;
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 102));
    g->manager->ShowQuickView(&list, 2, 1, 0, 0, TRUE, TRUE, FALSE, FALSE, FALSE);
    ASSERT_EQ(list.GetColumnCount(), 4);
    EXPECT_EQ(list.GetColumnHeading(0), "Description");
    EXPECT_EQ(list.GetColumnHeading(1), "Value_5");
    EXPECT_EQ(list.GetColumnHeading(2), "Value_9");
    EXPECT_EQ(list.GetColumnHeading(3), "Value_12");
    ASSERT_EQ(list.GetItemCount(), 5);
    EXPECT_EQ(list.GetItemText(0, 0), "X-axis:");
    EXPECT_EQ(list.GetItemText(1, 0), "  Desc DTETIM");
    EXPECT_EQ(list.GetItemText(1, 1).Trim(), "I6");
    EXPECT_EQ(list.GetItemText(2, 0), "Primary Y-axis (Y1):");
    EXPECT_EQ(list.GetItemText(3, 0), "  *Clicked* Desc B");
    EXPECT_EQ(list.GetItemText(3, 3).Trim(), "26");
    EXPECT_EQ(list.GetItemText(4, 0), "  Desc A");
}

TEST_F(GraphChartHostTest, TheCataloguesThreadWaitGanttDrawsOverADemoCollection)
{
    CSqlDataManagerFactory::Install();
    LookupRows report;
    LookupRows graph;
    ASSERT_TRUE(CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_VK", "SELECT SQLSTMT FROM QAZKMSQL WHERE SREFNO = 43",
                                                10, report));
    ASSERT_TRUE(CReportCatalog::RunCatalogQuery(
        "LOCAL_VANTREL_VK", "SELECT XFIELDS, Y1FIELDS, GRAPHTYPE FROM QAZKMGPH WHERE GRAPHID = 4", 10, graph));
    ASSERT_EQ(report.rows.size(), 1u);
    ASSERT_EQ(graph.rows.size(), 1u);
    // The collection's files under aliases of the test's, as the report's QTEMP aliases are.
    const auto members = Rows("SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_NAME = 'QAPYVKSTS' AND "
                              "TABLE_SCHEMA = 'VKDATA1' ORDER BY 1");
    ASSERT_FALSE(members.empty());
    CString sql = report.Value(0, "SQLSTMT");
    for (const char* file : {"QAPYVKSTS", "QAPYVKINTI", "QAPYVKTDE"})
    {
        const CString alias = "QGPL/G" + CString(file);
        ASSERT_TRUE(EnsureTable(alias, {"CREATE ALIAS " + alias + " FOR VKDATA1/" + file + "(" + members[0][0] + ")"}));
        sql.Replace("QTEMP/" + CString(file) + "_<<LIBNAME>>_<<MBRNAME>>", alias);
    }
    auto g = Open(sql, graph.Value(0, "GRAPHTYPE"), graph.Value(0, "XFIELDS"), graph.Value(0, "Y1FIELDS"), "", 20);
    ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1)) << g->manager->m_strBuildError.ToStdString();
    const int bars = g->manager->GetPageBarCount();
    ASSERT_GT(bars, 1);
    g->manager->m_iBarOffset = 1;
    g->manager->BuildGraph(g->view.get(), FALSE, FALSE);
    ASSERT_TRUE(g->manager->m_strBuildError.IsEmpty()) << g->manager->m_strBuildError.ToStdString();
    const SRGraph& chart = g->view->m_graph;
    const int start = g->manager->FindColumn("MINDTETIM");
    const int end = g->manager->FindColumn("MAXDTETIM");
    for (int k = 1; k <= bars; ++k)
    {
        // Bar k of the horizontal page is record bars - k; its segments run from its start
        // one after another and stop within its time.
        const long record = bars - k;
        double first = 0;
        double last = 0;
        ASSERT_TRUE(HostTimestampToDate(g->manager->GetCachedValue(record, start).Trim(), first)) << k;
        ASSERT_TRUE(HostTimestampToDate(g->manager->GetCachedValue(record, end).Trim(), last)) << k;
        double previous = first;
        int segments = 0;
        for (int p = 0; p < 4; ++p)
        {
            if (chart.IsNull(p, 2 * (k - 1)))
                continue;
            ++segments;
            EXPECT_NEAR(chart.GetValue(p, 2 * (k - 1)), previous, 1e-9) << k << " " << p;
            previous = chart.GetValue(p, 2 * (k - 1) + 1);
        }
        EXPECT_GT(segments, 0) << k;
        EXPECT_LE(previous, last + 1.0 / 86400 + 1e-9) << k;
    }
    EXPECT_EQ(chart.GetHeader(0), g->manager->GetShortXLabel(1));
}
