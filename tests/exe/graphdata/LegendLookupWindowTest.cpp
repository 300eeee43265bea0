// The program's own legend in real graph windows beside test graph views: which graph a
// legend belongs to in a compare grid that shares one legend, and in two joined graph
// windows where each graph keeps its own.
#include "GraphFrameFixture.h"

#include "JoinedGraphWindows.h"

#include "VantrelGraphDefinition.h"
#include "VantrelLegendView.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace
{
struct LegendLookupWindowTest : GraphFrameTest
{
    void SetUp() override
    {
        GraphFrameTest::SetUp();
        // The legend's own class under its name; the next test's set-up claims it back.
        AfxClassInit(RUNTIME_CLASS(CVantrelLegendView));
        // Joined windows take their legend class from the registration.
        RegisterGraphWindowClasses();
    }
    static CVantrelQueryDefinition* Report(const CString& sql)
    {
        auto* definition = new CVantrelQueryDefinition("SYS1", "", "", "");
        definition->SetSQL(sql);
        definition->m_strDescription = "Disk arms by ASP";
        definition->m_iComponentType = 5;
        definition->m_bGraphMode = true;
        definition->SetGraphDefinition(new CVantrelGraphDefinition);
        definition->m_pGraphDefinition->m_strGraphType = "VBAR";
        return definition;
    }
    CVantrelGraphWnd* Open(CVantrelQueryDefinition* definition)
    {
        CMDIChildWnd* child = frame->CreateReportWindow(definition);
        QCoreApplication::processEvents();
        return dynamic_cast<CVantrelGraphWnd*>(child);
    }
};
} // namespace

TEST_F(LegendLookupWindowTest, TheGridsSharedLegendFindsTheFirstGraphAndIsEveryGraphsLegend)
{
    CVantrelQueryDefinition* definition = Report("SELECT ASP, NAME FROM QGPL/QAPMDISK WHERE DSASP = '<<DSASP>>'");
    definition->m_iCompareType = 1;
    definition->m_vecASPSelection = {"1", "2"};
    definition->SetParameter("<<DSASP>>", "1", 1);
    CVantrelGraphWnd* window = Open(definition);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->m_bGrid);
    auto* legend = dynamic_cast<CVantrelLegendView*>(window->GetLegendView(0));
    ASSERT_TRUE(legend) << "the program's own legend";
    CWnd* first = window->GetGraphView(0);
    CWnd* second = window->GetGraphView(1);
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(legend->GetGraphView(), first);
    EXPECT_EQ(GetGraphLegendView(first), legend);
    EXPECT_EQ(GetGraphLegendView(second), legend);
    window->DestroyWindow();
    QCoreApplication::processEvents();
}

TEST_F(LegendLookupWindowTest, EachLegendOfTwoJoinedGraphWindowsFindsItsOwnGraph)
{
    JoiningAppWindow<CountingFrame> main(frame);
    ASSERT_TRUE(main.Start());
    ASSERT_TRUE(Open(Report("SELECT ASP, NAME FROM QGPL/QAPMDISK")));
    ASSERT_TRUE(Open(Report("SELECT ASP, ARMS FROM QGPL/QAPMDISK")));
    CVantrelMergedWnd* merged = JoinHorizontally(*frame);
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->m_vecPanes.size(), 2u);
    std::vector<CWnd*> graphs;
    for (const CMergedPane& pane : merged->m_vecPanes)
    {
        CWnd* graph = pane.pGraph->GetPane(0, 0);
        auto* legend = dynamic_cast<CVantrelLegendView*>(pane.pGraph->GetPane(0, 1));
        ASSERT_TRUE(graph && legend);
        EXPECT_EQ(legend->GetGraphView(), graph);
        EXPECT_EQ(GetGraphLegendView(graph), legend);
        graphs.push_back(graph);
    }
    EXPECT_NE(graphs[0], graphs[1]);
}

// A drag of the legend's bar: a frozen legend takes its share back, a free one keeps the
// width the user gave it.
TEST_F(LegendLookupWindowTest, AFrozenLegendTakesItsWidthBackAfterADragOfItsBar)
{
    for (const BOOL frozen : {TRUE, FALSE})
    {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        CVantrelGraphWnd* window = Open(Report("SELECT ASP, NAME FROM QGPL/QAPMDISK"));
        ASSERT_TRUE(window);
        ASSERT_TRUE(dynamic_cast<CVantrelLegendView*>(window->GetLegendView(0)));
        auto* view = dynamic_cast<graphwndtest::GraphViewDouble*>(window->GetGraphView(0));
        ASSERT_TRUE(view);
        view->m_bLegendFrozen = frozen;
        CVantrelSplitterWnd& graph = window->m_wndGraphSplitter;
        int share = 0;
        int minimum = 0;
        graph.GetColumnInfo(0, share, minimum);
        ASSERT_GT(share, 120);
        // The bar right of the graph's column, as the splitter hit-tests it.
        int bar = -1;
        for (int x = share - 5; x < share + 20 && bar < 0; ++x)
            if (graph.IsOnSplitterBar(CPoint(x, 40)))
                bar = x;
        ASSERT_GE(bar, 0);
        QWidget* widget = graph.GetWidget();
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(bar, 40));
        QTest::mouseMove(widget, QPoint(bar - 100, 40));
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(bar - 100, 40));
        QCoreApplication::processEvents();
        int width = 0;
        graph.GetColumnInfo(0, width, minimum);
        if (frozen)
            EXPECT_EQ(width, share) << "the legend's share comes back";
        else
            EXPECT_LT(width, share - 50) << "the dragged width stays";
        window->DestroyWindow();
        QCoreApplication::processEvents();
    }
}
