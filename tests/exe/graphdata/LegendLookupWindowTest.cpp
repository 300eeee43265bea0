// The program's own legend in real graph windows beside test graph views: which graph a
// legend belongs to in a compare grid that shares one legend, and in two joined graph
// windows where each graph keeps its own.
#include "GraphFrameFixture.h"

#include "JoinedGraphWindows.h"

#include "VantrelGraphDefinition.h"
#include "VantrelLegendView.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QCoreApplication>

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
