// The graph window on a real data viewer frame, offscreen, made through the frame's
// report-window routine with test views under the graph and legend class names: its
// rows and legend column, compare layouts and their pane definitions, the splitters'
// hints, the window-set block and reconnection.
#include "GraphFrameFixture.h"
#include "GraphWindowDoubles.h"

#include "CCreateContext.h"
#include "FramesResourceIds.h"
#include "GraphDefinitions.h"
#include "GraphWindowView.h"
#include "Globals.h"
#include "ReportDefinitionServices.h"
#include "MessageRouting.h"
#include "NumberReleaseText.h"
#include "ReportWindowClasses.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphWnd.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace graphwndtest
{
class ResettableManager : public TestDataManager
{
public:
    explicit ResettableManager(const CString& system) { m_strSystemName = system; }
    void Reset() override
    {
        ++m_nResets;
        TestDataManager::Reset();
    }
    int m_nResets = 0;
};

struct GraphWindowTest : GraphFrameTest
{
    void TearDown() override
    {
        g_bGeneratingReports = false;
        GraphFrameTest::TearDown();
    }
    // A graph report of the component over a statement; the window takes it.
    static CVantrelQueryDefinition* Report(int component, const CString& sql, bool graph = true)
    {
        auto* definition = new CVantrelQueryDefinition("SYS1", "", "", "");
        definition->SetSQL(sql);
        definition->m_strDescription = "CPU by interval";
        definition->m_iComponentType = component;
        definition->m_bGraphMode = true;
        if (graph)
        {
            definition->SetGraphDefinition(new CVantrelGraphDefinition);
            definition->m_pGraphDefinition->m_strGraphType = "STRATAVBAR";
        }
        return definition;
    }
    CVantrelGraphWnd* Open(CVantrelQueryDefinition* definition)
    {
        CMDIChildWnd* child = frame->CreateReportWindow(definition);
        QCoreApplication::processEvents();
        return dynamic_cast<CVantrelGraphWnd*>(child);
    }
    static int RowHeight(CSplitterWnd& splitter, int row)
    {
        int current = 0;
        int minimum = 0;
        splitter.GetRowInfo(row, current, minimum);
        return current;
    }
    static int ColumnWidth(CSplitterWnd& splitter, int column)
    {
        int current = 0;
        int minimum = 0;
        splitter.GetColumnInfo(column, current, minimum);
        return current;
    }
    static CRect ClientOf(CWnd& window)
    {
        CRect rect;
        window.GetClientRect(rect);
        return rect;
    }

};
} // namespace graphwndtest

using namespace graphwndtest;

TEST_F(GraphWindowTest, TheGraphRowTakesTheHeightUnlessEditModeShowsTheEditor)
{
    CVantrelGraphWnd* window = Open(Report(5, "SELECT 1 FROM SYSIBM/SYSDUMMY1"));
    ASSERT_TRUE(window);
    CSplitterWnd& main = window->m_wndMainSplitter;
    const int height = ClientOf(main).Height();
    EXPECT_EQ(RowHeight(main, 0), 0);
    EXPECT_EQ(RowHeight(main, 1), height - main.m_cySplitterGap) << "below the hidden editor's bar";
    EXPECT_EQ(RowHeight(main, 2), 0);
    EXPECT_TRUE(dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0))) << "a CS report falls back";
    EXPECT_TRUE(dynamic_cast<CVantrelLegendView*>(window->GetLegendView(0)));
    EXPECT_EQ(window->GetFrameView(FrameViewRole::GraphView), window->GetGraphView(0));
    EXPECT_EQ(window->GetPaneDefinitionCount(), 1);

    CVantrelQueryDefinition* edited = Report(5, "SELECT 2 FROM SYSIBM/SYSDUMMY1");
    edited->m_bIsEditMode = true;
    CVantrelGraphWnd* editing = Open(edited);
    ASSERT_TRUE(editing);
    EXPECT_EQ(RowHeight(editing->m_wndMainSplitter, 0), CVantrelGraphWnd::kEditorHeight);
    EXPECT_TRUE(editing->m_wndMainSplitter.GetPane(0, 0)->IsWindowVisible());
}

TEST_F(GraphWindowTest, AComponentWithItsOwnGraphViewGetsItAndAReportWithoutGraphIsRefused)
{
    CVantrelGraphWnd* disk = Open(Report(7, "SELECT 1 FROM SYSIBM/SYSDUMMY1"));
    ASSERT_TRUE(disk);
    EXPECT_TRUE(dynamic_cast<CVantrelQXGraphView*>(disk->GetGraphView(0)));

    EXPECT_EQ(Open(Report(5, "SELECT 1 FROM SYSIBM/SYSDUMMY1", false)), nullptr);
    ASSERT_FALSE(frame->m_vecTexts.empty());
    EXPECT_EQ(frame->m_vecTexts.back().Left(21), "Graph definition for ");
    EXPECT_EQ(frame->m_vecTexts.back().Right(9), " not set.");
}

TEST_F(GraphWindowTest, TheTableSplitsTheGraphRowAndGivesItBack)
{
    CVantrelGraphWnd* window = Open(Report(5, "SELECT 1 FROM SYSIBM/SYSDUMMY1"));
    ASSERT_TRUE(window);
    CVantrelSplitterWnd& main = window->m_wndMainSplitter;
    const int graph = RowHeight(main, 1);
    const int height = ClientOf(main).Height();
    ASSERT_GT(graph, 100);
    ASSERT_EQ(graph, height - main.m_cySplitterGap);

    window->ShowTable(TRUE, FALSE);
    EXPECT_TRUE(window->m_bTableSplit);
    EXPECT_NEAR(RowHeight(main, 1), height / 2, main.m_cySplitterGap);
    EXPECT_EQ(RowHeight(main, 1) + RowHeight(main, 2), height - 2 * main.m_cySplitterGap)
        << "the hidden editor's bar and the one between them take their gaps";
    EXPECT_FALSE(window->IsTableHidden());

    window->ShowTable(FALSE, FALSE);
    EXPECT_EQ(RowHeight(main, 1), graph);
    EXPECT_EQ(RowHeight(main, 2), 0);
    EXPECT_TRUE(window->IsTableHidden());
}

TEST_F(GraphWindowTest, TheLegendTakesItsShareOfTheFrameAndShowLegendFollowsItsState)
{
    struct Case
    {
        int percent;
        bool generating;
        int expected;
    };
    for (const Case& c : {Case{20, false, 200}, Case{60, false, 200}, Case{50, false, 500}, Case{-5, false, 200},
                          Case{45, true, 300}})
    {
        SCOPED_TRACE(c.percent);
        CVantrelPreferences::SetInt("DefaultLegendPct", c.percent, TRUE);
        g_bGeneratingReports = c.generating;
        EXPECT_EQ(GetLegendPaneWidth(1000), c.expected);
    }
    g_bGeneratingReports = false;
    CVantrelPreferences::SetInt("DefaultLegendPct", 20, TRUE);

    CVantrelGraphWnd* window = Open(Report(5, "SELECT 1 FROM SYSIBM/SYSDUMMY1"));
    ASSERT_TRUE(window);
    CRect rect;
    window->GetWindowRect(rect);
    CSplitterWnd& graph = window->m_wndGraphSplitter;
    const int graphWidth = ColumnWidth(graph, 0);
    EXPECT_TRUE(window->GetLegendView(0)->IsWindowVisible());
    window->ShowLegend(TRUE, FALSE);
    EXPECT_EQ(ColumnWidth(graph, 0), graphWidth) << "a new window's legend counts as shown";

    window->ShowLegend(FALSE, FALSE);
    EXPECT_FALSE(window->m_bLegendShown);
    EXPECT_EQ(ColumnWidth(graph, 1), 0);
    EXPECT_FALSE(window->GetLegendView(0)->IsWindowVisible());
    window->ShowLegend(FALSE, FALSE);
    EXPECT_EQ(ColumnWidth(graph, 1), 0) << "the same call again changes nothing";
    window->ShowLegend(TRUE, TRUE);
    EXPECT_FALSE(window->m_bLegendShown) << "a forced column keeps the remembered state";
    EXPECT_TRUE(window->GetLegendView(0)->IsWindowVisible());
    window->GetWindowRect(rect);
    EXPECT_EQ(ColumnWidth(graph, 0),
              std::min(rect.Width() - GetLegendPaneWidth(rect.Width()), ClientOf(graph).Width()));
}

TEST_F(GraphWindowTest, AResizeKeepsAFrozenLegendAtItsShareAndAHiddenOneHidden)
{
    CVantrelGraphWnd* window = Open(Report(5, "SELECT 1 FROM SYSIBM/SYSDUMMY1"));
    ASSERT_TRUE(window);
    auto* view = dynamic_cast<GraphViewDouble*>(window->GetGraphView(0));
    ASSERT_TRUE(view);
    CSplitterWnd& graph = window->m_wndGraphSplitter;
    auto resize = [&](int width)
    {
        QWidget* widget = window->GetWidget();
        widget->resize(width, widget->height());
        QCoreApplication::processEvents();
        CRect rect;
        window->GetWindowRect(rect);
        EXPECT_EQ(rect.Width(), width);
    };
    struct Case
    {
        BOOL frozen;
        BOOL hidden;
    };
    for (const Case c : {Case{TRUE, FALSE}, Case{TRUE, TRUE}, Case{FALSE, FALSE}})
    {
        SCOPED_TRACE(testing::Message() << "frozen " << c.frozen << ", hidden " << c.hidden);
        view->m_bLegendFrozen = c.frozen;
        window->ShowLegend(TRUE, TRUE);
        resize(500);
        window->ShowLegend(!c.hidden, TRUE);
        const int before = ColumnWidth(graph, 0);
        for (const int width : {900, 640})
        {
            resize(width);
            const int graphWidth = ColumnWidth(graph, 0);
            if (c.hidden)
                EXPECT_EQ(ColumnWidth(graph, 1), 0) << width;
            else if (c.frozen)
                EXPECT_EQ(graphWidth, std::min(width - GetLegendPaneWidth(width), ClientOf(graph).Width())) << width;
            else
                EXPECT_EQ(graphWidth, std::min(before, ClientOf(graph).Width())) << width;
        }
    }
}

TEST_F(GraphWindowTest, CompareValuesLayOutOneGraphEachWithTheirOwnSQL)
{
    struct Case
    {
        std::vector<const char*> values;
        int rows;
        int columns;
        bool grid;
    };
    for (const Case& c : {Case{{"1"}, 1, 1, false}, Case{{"1", "2"}, 2, 1, true}, Case{{"1", "2", "3"}, 3, 1, true},
                          Case{{"1", "2", "3", "4"}, 2, 2, true}, Case{{"1", "2", "3", "4", "5"}, 2, 2, true}})
    {
        SCOPED_TRACE(c.values.size());
        CVantrelQueryDefinition* definition =
            Report(5, "SELECT ASP, NAME FROM QGPL/QAPMDISK WHERE DSASP = '<<DSASP>>' OR NAME = '1'");
        definition->m_iCompareType = 1;
        for (const char* value : c.values)
            definition->m_vecASPSelection.push_back(value);
        definition->SetParameter("<<DSASP>>", c.values.front(), 1);
        CVantrelGraphWnd* window = Open(definition);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->m_bGrid, c.grid);
        EXPECT_EQ(window->m_wndMainSplitter.GetRowCount(), c.rows);
        EXPECT_EQ(window->m_wndMainSplitter.GetColumnCount(), c.columns);
        const int graphs = std::min<int>(static_cast<int>(c.values.size()), CVantrelGraphWnd::kMaxCompareValues);
        ASSERT_EQ(window->GetPaneDefinitionCount(), graphs);
        for (int i = 0; i < graphs; ++i)
        {
            auto* view = dynamic_cast<GraphViewDouble*>(window->GetGraphView(i));
            ASSERT_TRUE(view) << i;
            EXPECT_EQ(view->m_pDefinition, window->GetPaneDefinition(i)) << "graph i works on pane definition i";
            const CString sql = window->GetPaneDefinition(i)->m_strSQL;
            EXPECT_GE(sql.Find("DSASP = '" + CString(c.values[static_cast<size_t>(i)]) + "'"), 0) << sql.GetString();
            EXPECT_GE(sql.Find("NAME = '1'"), 0) << "a literal equal to the first value stays";
            EXPECT_EQ(window->GetPaneDefinition(i)->m_iCompareIndex, i);
        }
        if (c.grid)
        {
            EXPECT_EQ(window->GetLegendView(0), window->m_wndOuterSplitter.GetPane(0, 1));
            EXPECT_EQ(window->GetLegendView(1), window->GetLegendView(0)) << "one shared legend";
        }
        else
            EXPECT_NE(window->GetLegendView(0), nullptr);
        if (graphs == 4)
        {
            EXPECT_EQ(window->GetGraphView(0), window->m_wndMainSplitter.GetPane(0, 0));
            EXPECT_EQ(window->GetGraphView(1), window->m_wndMainSplitter.GetPane(1, 0));
            EXPECT_EQ(window->GetGraphView(2), window->m_wndMainSplitter.GetPane(0, 1));
            EXPECT_EQ(window->GetGraphView(3), window->m_wndMainSplitter.GetPane(1, 1));
        }
        window->DestroyWindow();
        QCoreApplication::processEvents();
    }
}

// The frame's report asks every graph of a compare window, in order; the later graphs'
// images get their own prefix, since compared graphs share one graph id.
TEST_F(GraphWindowTest, AReportOfACompareWindowHoldsEachOfItsGraphs)
{
    CVantrelQueryDefinition* definition =
        Report(5, "SELECT ASP, NAME FROM QGPL/QAPMDISK WHERE DSASP = '<<DSASP>>'");
    definition->m_iCompareType = 1;
    definition->m_vecASPSelection = {"1", "2"};
    definition->SetParameter("<<DSASP>>", "1", 1);
    CVantrelGraphWnd* window = Open(definition);
    ASSERT_TRUE(window);
    auto* first = dynamic_cast<GraphViewDouble*>(window->GetGraphView(0));
    auto* second = dynamic_cast<GraphViewDouble*>(window->GetGraphView(1));
    ASSERT_TRUE(first && second);
    CString message;
    CString html;
    EXPECT_TRUE(window->GenerateReport(TRUE, FALSE, message, "Rep", html));
    EXPECT_EQ(first->m_vecReportPrefixes, std::vector<CString>{"Rep"});
    EXPECT_EQ(second->m_vecReportPrefixes, std::vector<CString>{"Rep_1_"});
    EXPECT_GE(html.Find("<img src=\"Rep\"><img src=\"Rep_1_\">"), 0) << html.ToStdString();
    window->DestroyWindow();
    QCoreApplication::processEvents();
}

TEST_F(GraphWindowTest, GraphsShareTheLegendOnlyWithGraphsOfTheFirstOnesType)
{
    CVantrelQueryDefinition* definition = Report(5, "SELECT 1 FROM QGPL/QAPMDISK WHERE DSASP = '1'");
    definition->m_iCompareType = 1;
    definition->m_vecASPSelection = {"1", "2", "3"};
    CVantrelGraphWnd* window = Open(definition);
    ASSERT_TRUE(window);

    std::vector<CWnd*> views;
    window->GetGraphViews(views);
    EXPECT_EQ(views.size(), 3u);
    window->GetPaneDefinition(2)->m_pGraphDefinition->m_strGraphType = "LINE";
    window->GetGraphViews(views);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[1], window->GetGraphView(1));
}

TEST_F(GraphWindowTest, ReconnectResetsTheManagersOfGraphsOnThatSystem)
{
    CVantrelGraphWnd* window = Open(Report(5, "SELECT 1 FROM SYSIBM/SYSDUMMY1"));
    ASSERT_TRUE(window);
    auto* view = dynamic_cast<GraphViewDouble*>(window->GetGraphView(0));
    ASSERT_TRUE(view);
    ResettableManager manager("SYS1");
    view->m_pManager = &manager;
    EXPECT_TRUE(window->Reconnect("sys2"));
    EXPECT_EQ(manager.m_nResets, 0);
    EXPECT_TRUE(window->Reconnect("sys1 "));
    EXPECT_EQ(manager.m_nResets, 1);
    view->m_pManager = nullptr;
}

TEST_F(GraphWindowTest, TheWindowSetBlockIsTheGraphsReportAndTheHintsComeFromTheWindow)
{
    CVantrelGraphWnd* window = Open(Report(5, "SELECT 1 FROM SYSIBM/SYSDUMMY1"));
    ASSERT_TRUE(window);
    const CString block = window->GetWindowSetBlock();
    EXPECT_FALSE(block.IsEmpty());
    EXPECT_EQ(block.Right(2), "\r\n");
    EXPECT_GE(frame->GetWindowSetText().Find(block.Left(block.GetLength() - 2)), 0);
    EXPECT_GE(frame->GetWindowSetText().Find("<<ENDOFVIEW>>"), 0);
    EXPECT_TRUE(window->HasSingleGraphView());
    EXPECT_TRUE(window->IsSQLEditorHidden());
    EXPECT_TRUE(window->IsTableHidden());
    window->ShowSQLEditor(TRUE, 150);
    EXPECT_FALSE(window->IsSQLEditorHidden());
    EXPECT_EQ(RowHeight(window->m_wndMainSplitter, 0), 150);
}

TEST_F(GraphWindowTest, TheShownEditorsBarIsDraggedWithoutAHint)
{
    // The bar below the editor's row, found as the splitter hit-tests it.
    auto barOf = [](CVantrelSplitterWnd& main, int from)
    {
        for (int y = from; y < from + 40; ++y)
            if (main.IsOnSplitterBar(CPoint(100, y)))
                return y;
        return -1;
    };
    CVantrelQueryDefinition* edited = Report(5, "SELECT 2 FROM SYSIBM/SYSDUMMY1");
    edited->m_bIsEditMode = true;
    CVantrelGraphWnd* editing = Open(edited);
    ASSERT_TRUE(editing);
    CVantrelSplitterWnd& shown = editing->m_wndMainSplitter;
    const int bar = barOf(shown, CVantrelGraphWnd::kEditorHeight - 10);
    ASSERT_GE(bar, 0);
    frame->SetStatusBarText("Ready", 0, TRUE);
    QWidget* widget = shown.GetWidget();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, bar));
    QTest::mouseMove(widget, QPoint(100, bar - 60));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, bar - 60));
    QCoreApplication::processEvents();
    EXPECT_LT(RowHeight(shown, 0), CVantrelGraphWnd::kEditorHeight) << "the editor's bar is dragged";
    EXPECT_GT(RowHeight(shown, 0), 0);
    EXPECT_EQ(frame->GetPaneText0(), "Ready");
}
