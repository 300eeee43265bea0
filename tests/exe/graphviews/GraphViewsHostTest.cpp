// A page built by the graph data manager on a demo host, drawn through the program's
// display factory.
#include "GraphHostSuite.h"
#include "GraphViews.h"
#include "SRGraph.h"
#include "TextHelpers.h"
#include "VantrelSRGraphDisplay.h"
#include "VantrelSRGraphScales.h"

#include <gtest/gtest.h>

#include <QImage>

namespace
{
class GraphViewsHostTest : public GraphHostSuite
{
protected:
    void SetUp() override
    {
        GraphHostSuite::SetUp();
        InstallGraphViews();
    }
};
} // namespace

TEST_F(GraphViewsHostTest, AVBarPageDrawsEachBarInItsSlot)
{
    ASSERT_TRUE(EnsureTable("GVBARS", {"CREATE TABLE QGPL/GVBARS (INTNUM INTEGER, DTETIM VARCHAR(40), A INTEGER, B "
                                       "INTEGER, C INTEGER)",
                                       "INSERT INTO QGPL/GVBARS SELECT D, 'I' || D, 10 * D, 20 * D, 30 * D FROM "
                                       "QGPL/GDIGITS WHERE D BETWEEN 1 AND 4"}));
    auto g = Open("SELECT INTNUM, DTETIM, A, B, C FROM QGPL/GVBARS ORDER BY INTNUM", "VBAR", "DTETIM", "A,B,C", "", 4);
    ASSERT_TRUE(g->manager->BuildSeries(g->view.get(), 1)) << g->manager->m_strBuildError.ToStdString();
    g->manager->BuildGraph(g->view.get(), FALSE, FALSE);
    auto* display = dynamic_cast<CVantrelSRGraphDisplay*>(g->view->m_pPrimary);
    ASSERT_NE(display, nullptr);
    EXPECT_NE(dynamic_cast<CVantrelSRGraphCompoundDisplay*>(g->view->m_pCompound), nullptr);
    const QImage image = g->view->Draw();
    const CRect plot = display->GetPlotRect();
    ASSERT_GT(plot.Width(), 100);
    const int groups = display->GetGroupCount();
    const int indexes = display->GetIndexCount();
    ASSERT_EQ(groups, 3);
    ASSERT_EQ(indexes, 4);
    const CScale& scale = display->ValueScale();
    const double perUnit = plot.Height() / scale.Span();
    const double slot = plot.Width() / double(indexes);
    const double bar = plot.Width() / double(groups * indexes) / 1.1;
    for (int i = 0; i < indexes; ++i)
        for (int j = 0; j < groups; ++j)
        {
            SCOPED_TRACE(testing::Message() << "index " << i << " group " << j);
            const double value = g->view->m_graph.GetValue(display->GetMinIndex() + i, display->GetMinGroup() + j);
            EXPECT_DOUBLE_EQ(value, 10.0 * (j + 1) * (i + 1));
            const int left = static_cast<int>(i * slot + slot / 2 - groups * bar / 2 + j * bar + plot.left);
            const int top = static_cast<int>(plot.bottom - (value - scale.GetMin()) * perUnit + 0.5);
            const int x = static_cast<int>(left + bar / 2);
            // The scale starts at the smallest value: its bar has no height in the plot.
            if (top >= plot.bottom - 6)
                continue;
            const QRgb inside = image.pixel(x, (top + plot.bottom) / 2);
            EXPECT_NE(inside, 0xFFFFFFFFu);
            EXPECT_EQ(image.pixel(x, top + 3), inside);
            EXPECT_NE(image.pixel(x, top - 3), inside);
        }
}
