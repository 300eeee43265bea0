// The graph view on real mouse events: the rubber band over the graph and its zoom, zoom
// records pushed and popped, flyovers after the pointer rests, and the JPEG and BMP saves.
#include "CGraphDoc.h"
#include "ChartTestSupport.h"
#include "PumpUntil.h"
#include "SECDib.h"
#include "SECJpeg.h"
#include "SRGraphView.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <gmock/gmock.h>

using namespace charttest;

namespace
{
class CountingView : public SRGraphView
{
public:
    int m_nFlyovers = 0;
    int m_nLastIndex = -1;
    void OnFlyover(SRGraphPosition* position) override
    {
        ++m_nFlyovers;
        m_nLastIndex = position->index;
    }
    void SetTipDelay(UINT ms) { m_nTipDelay = ms; }
};

struct GraphViewTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(top.Create(nullptr, "top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 400), nullptr, 0));
        document.AddView(&view);
        view.m_pDocument = &document;
        ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 360), &top, 1));
        display = new SRGraphDisplay;
        display->SetLabelSetting(0);
        SRGraph* graph = document.GetGraph();
        graph->AddComponent(display);
        for (int i = 0; i < 200; ++i)
            graph->SetValue(i, 0, (i % 20) * 1.0);
        display->SetFixedRange(0, 20);
        Pump();
    }
    void TearDown() override
    {
        document.RemoveView(&view);
        view.m_pDocument = nullptr;
    }
    // Until the view has been shown and drawn once, so the display is laid out.
    void Pump()
    {
        ASSERT_TRUE(PumpUntil([&] { return view.GetWidget()->isVisible() && !display->GetPlotRect().IsRectEmpty(); }));
    }
    QImage Screen()
    {
        view.GetWidget()->repaint();
        return view.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    CWnd top;
    CGraphDoc document;
    CountingView view;
    SRGraphDisplay* display = nullptr;
};

TEST_F(GraphViewTest, RubberBandLeavesNoPixelAndZoomsTheDisplay)
{
    const QImage before = Screen();
    QWidget* widget = view.GetWidget();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
    QTest::mouseMove(widget, QPoint(300, 250));
    ASSERT_TRUE(PumpUntil([&] { return view.IsBandShown() && view.GetSelectionRect().right == 300; }));
    const QImage during = Screen();
    EXPECT_NE(during, before);
    const CRect plot = display->GetPlotRect();
    const int first = display->IndexAt(150);
    const int last = display->IndexAt(300);
    const SRGScope unzoomed = display->GetScope();
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    EXPECT_FALSE(view.IsBandShown());
    ASSERT_EQ(view.GetZoomCount(), 1u);
    EXPECT_EQ(display->GetScope().minIndex, first);
    EXPECT_EQ(display->GetScope().maxIndex, last);
    ASSERT_TRUE(view.PopZoom());
    EXPECT_EQ(display->GetScope(), unzoomed);
    // Unzoomed again, without the band: the very pixels of before.
    EXPECT_EQ(Screen(), before);
    EXPECT_FALSE(plot.IsRectEmpty());
}

TEST_F(GraphViewTest, ZoomRecordRestoresScopeAndRangesExactly)
{
    display->SetDisplayScope(10, 90, 0, 0);
    display->SetMinRangeX(1.25);
    display->SetMaxRangeX(7.5);
    display->SetZoomScaleY(CScale(2.5, 12.75));
    display->SetZoomScaleX(CScale(10, 90));
    SRGraph* graph = document.GetGraph();
    view.PushZoom(SRGZoom::Capture(display, graph));
    display->SetDisplayScope(40, 50, 0, 0);
    display->SetMinRangeX(3);
    display->SetMaxRangeY(99);
    display->SetZoomScaleY(CScale(5, 6));
    display->SetZoomScaleX(CScale());
    ASSERT_TRUE(view.PopZoom());
    EXPECT_EQ(display->GetScope(), (SRGScope{10, 90, 0, 0}));
    EXPECT_EQ(display->GetMinRangeX(), 1.25);
    EXPECT_EQ(display->GetMaxRangeX(), 7.5);
    EXPECT_EQ(display->GetMaxRangeY(), 20.0);
    EXPECT_EQ(display->GetZoomScaleY(), CScale(2.5, 12.75));
    EXPECT_EQ(display->GetZoomScaleX(), CScale(10, 90));
    EXPECT_FALSE(view.PopZoom());
}

TEST_F(GraphViewTest, FlyoverComesAfterThePointerRestsOnAPoint)
{
    view.SetTipDelay(50);
    Screen();
    const SRGLineLayout layout = display->LineLayout(0);
    const QPoint at(static_cast<int>(std::floor(layout.X(45))), static_cast<int>(std::floor(layout.Y(5.0))));
    QTest::mouseMove(view.GetWidget(), at);
    ASSERT_TRUE(PumpUntil([&] { return view.m_nFlyovers > 0; }));
    EXPECT_EQ(view.m_nLastIndex, 45);
}

TEST_F(GraphViewTest, JpegAndBmpSavesDecodeToTheViewsImage)
{
    QTemporaryDir folder;
    const QImage image = view.RenderImage();
    const CString bmp = CString(folder.filePath("graph.bmp"));
    const CString jpeg = CString(folder.filePath("graph.jpg"));
    ASSERT_TRUE(view.SaveToFileAsDib(bmp));
    ASSERT_TRUE(view.SaveToFileAsJpeg(jpeg));
    SECDib dib;
    ASSERT_TRUE(dib.LoadImage(bmp));
    EXPECT_EQ(dib.Image().convertToFormat(QImage::Format_RGB32), image);
    SECJpeg decoded;
    ASSERT_TRUE(decoded.LoadImage(jpeg));
    const QImage lossy = decoded.Image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(lossy.size(), image.size());
    double difference = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            difference += std::abs(qGray(lossy.pixel(x, y)) - qGray(image.pixel(x, y)));
    EXPECT_LT(difference / (image.width() * image.height()), 3.0);
    SECJpeg notJpeg;
    EXPECT_FALSE(notJpeg.LoadImage(bmp));
    const size_t before = platform::GdiObjectCount();
    HBITMAP bitmap = dib.MakeBitmap();
    ASSERT_TRUE(bitmap);
    QImage held;
    ASSERT_TRUE(platform::GetBitmapImage(bitmap, held));
    EXPECT_EQ(held.size(), image.size());
    DeleteObject(ToGdiObject(bitmap));
    EXPECT_EQ(platform::GdiObjectCount(), before);
}
} // namespace
