#include "CDC.h"
#include "DrawingObjects.h"
#include "GraphViewsTestSupport.h"
#include "VantrelSRGraphScales.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace
{
// An index scale over a graph of `points` points along a vertical axis of `length` pixels.
struct IndexAxis
{
    IndexAxis(int points, TestLabelHost* view) : scale(new CVantrelSRIndexScale(view))
    {
        for (int i = 0; i < points; ++i)
            graph.SetValue(i, 0, i);
        scale->SetParent(&graph);
        scale->SetFontSize(10);
    }
    ~IndexAxis() { delete scale; }
    QImage Draw(int lengthInLines)
    {
        QImage image(300, 1200, QImage::Format_ARGB32_Premultiplied);
        image.fill(kWhite);
        QPainter painter(&image);
        CDC dc(&painter);
        graph.Draw(&dc, CRect(0, 0, 300, 1200));
        const int height = QFontMetrics(QFont("Arial", 10)).height();
        scale->SetNodeAdjust(TRUE);
        scale->SetStartPos(CPoint(150, 1150));
        scale->SetEndPos(CPoint(150, 1150 - lengthInLines * height));
        scale->Draw(&dc, nullptr);
        painter.end();
        return image;
    }
    SRGraph graph;
    CVantrelSRIndexScale* scale;
};

int Count(const QImage& image, const CRect& rect, QRgb color)
{
    int n = 0;
    for (int y = std::max(0, int(rect.top)); y < std::min(image.height(), int(rect.bottom)); ++y)
        for (int x = std::max(0, int(rect.left)); x < std::min(image.width(), int(rect.right)); ++x)
            n += image.pixel(x, y) == color;
    return n;
}
} // namespace

TEST(GraphLabels, IndexScaleStepsFitTheAxisAndNumberItsLabels)
{
    TestLabelHost view;
    IndexAxis axis(100, &view);
    axis.Draw(30);
    ASSERT_EQ(axis.scale->GetLabelCount(), 10);
    for (int a = 0; a < 10; ++a)
    {
        auto* label = dynamic_cast<CVantrelSRGraphLabel*>(axis.scale->GetLabel(a));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetAnnotation(), CString(QString::number(a * 10)));
        EXPECT_EQ(label->GetOutlineKind(), 1000);
        EXPECT_EQ(label->GetLabelNumber(), a);
    }
    // Labels are hit by their outline: group 1000, their number as the index.
    const CRect rect = axis.scale->GetLabel(4)->GetTextRect();
    SRGraphPosition hit;
    ASSERT_TRUE(axis.graph.HitTest(rect.CenterPoint(), hit));
    EXPECT_EQ(hit.group, 1000);
    EXPECT_EQ(hit.index, 4);
}

TEST(GraphLabels, OnePointGivesTwoLabelsAtTheAxisStart)
{
    TestLabelHost view;
    IndexAxis axis(1, &view);
    axis.Draw(30);
    ASSERT_EQ(axis.scale->GetLabelCount(), 2);
    // Both at the start (moved only by the label offset beside the axis).
    const CPoint start = axis.scale->GetLabel(0)->GetTextPosition();
    EXPECT_EQ(axis.scale->GetLabel(1)->GetTextPosition(), start);
    EXPECT_EQ(start.y, 1150);
    EXPECT_NEAR(start.x, 150, 10);
    EXPECT_EQ(axis.scale->GetLabel(1)->GetAnnotation(), "0");
}

TEST(GraphLabels, FoundLabelsGetTheFindBackgrounds)
{
    TestLabelHost view;
    view.m_found = {3, 7};
    view.m_iFindPosition = 1;
    IndexAxis axis(100, &view);
    const QImage image = axis.Draw(30);
    ASSERT_EQ(view.m_drawn.size(), 10u);
    EXPECT_EQ(view.m_drawn[7], "70");
    const CRect eighth = axis.scale->GetLabel(7)->GetTextRect();
    const CRect fourth = axis.scale->GetLabel(3)->GetTextRect();
    const CRect plain = axis.scale->GetLabel(5)->GetTextRect();
    EXPECT_GT(Count(image, eighth, Rgb(g_crOrange)), 0);
    EXPECT_EQ(Count(image, eighth, Rgb(g_crYellow)), 0);
    EXPECT_GT(Count(image, fourth, Rgb(g_crYellow)), 0);
    EXPECT_EQ(Count(image, plain, Rgb(g_crYellow)) + Count(image, plain, Rgb(g_crOrange)), 0);
}

TEST(GraphLabels, LineBreaksDrawThreeCentredLinesAndAGoneWindowNothing)
{
    for (BOOL window : {TRUE, FALSE})
    {
        TestLabelHost view;
        view.m_bWindow = window;
        SRGraph graph;
        auto* label = new CVantrelSRGraphLabel(&view);
        label->SetAnnotation("first line\nsecond\nthe third line");
        label->SetFontSize(10);
        label->SetTextPosition(20, 20);
        graph.AddComponent(label);
        QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(kWhite);
        {
            QPainter painter(&image);
            CDC dc(&painter);
            graph.Draw(&dc, CRect(0, 0, 400, 200));
        }
        // Ink per text line: rows of ink form three bands, each centred on x = 200.
        std::vector<std::pair<int, int>> bands;
        int inkLeft = 400;
        int inkRight = -1;
        bool inBand = false;
        for (int y = 0; y < 200; ++y)
        {
            int left = 400;
            int right = -1;
            for (int x = 0; x < 400; ++x)
                if (image.pixel(x, y) != kWhite)
                {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            if (right >= 0 && !inBand)
                bands.push_back({y, y});
            if (right >= 0)
            {
                bands.back().second = y;
                inkLeft = std::min(inkLeft, left);
                inkRight = std::max(inkRight, right);
            }
            inBand = right >= 0;
        }
        if (!window)
        {
            EXPECT_TRUE(bands.empty());
            EXPECT_TRUE(view.m_drawn.empty());
            continue;
        }
        EXPECT_EQ(bands.size(), 3u);
        EXPECT_NEAR((inkLeft + inkRight) / 2.0, 200, 3);
        ASSERT_EQ(view.m_drawn.size(), 1u);
    }
}
