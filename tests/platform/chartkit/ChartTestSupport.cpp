#include "ChartTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace charttest
{
std::vector<double> RandomWalk(size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> step(0.0, 1.0);
    std::vector<double> values(count);
    double value = 0;
    for (double& v : values)
    {
        value += step(random);
        v = value;
    }
    return values;
}

LineChart::LineChart(int w, int h) : width(w), height(h)
{
    display = new SRGraphDisplay;
    display->SetRect(0, 0, w, h);
    display->SetLabelSetting(0);
    graph.AddComponent(display);
}

void LineChart::Fill(const std::vector<double>& values, int group)
{
    graph.Reserve(group, values.size());
    for (size_t i = 0; i < values.size(); ++i)
        graph.SetValue(static_cast<int>(i), group, values[i]);
    double low = 0;
    double high = 0;
    bool first = true;
    for (double v : values)
        if (std::isfinite(v))
        {
            low = first ? v : std::min(low, v);
            high = first ? v : std::max(high, v);
            first = false;
        }
    display->SetFixedRange(low, high);
}

QImage LineChart::Draw(int firstIndex, int lastIndex)
{
    display->SetDisplayScope(firstIndex, lastIndex, -1, -1);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    CDC dc(&painter);
    graph.Draw(&dc, CRect(0, 0, width, height));
    painter.end();
    return image;
}

QPoint DevicePoint(const SRGLineLayout& layout, double index, double value)
{
    return QPoint(static_cast<int>(std::floor(layout.X(index))), static_cast<int>(std::floor(layout.Y(value))));
}

QPen ReferencePen()
{
    QPen pen(QColor(kSeries), 1);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QImage ReferenceLine(const LineChart& chart, const std::vector<double>& values)
{
    const SRGLineLayout layout = chart.display->LineLayout(0);
    QImage image(chart.width, chart.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setClipRect(QRect(layout.plot.left, layout.plot.top, layout.plot.Width() + 1, layout.plot.Height() + 1));
    painter.setPen(ReferencePen());
    std::vector<QPoint> points;
    for (size_t i = 0; i < values.size(); ++i)
    {
        if (!std::isfinite(values[i]))
        {
            if (points.size() > 1)
                painter.drawPolyline(points.data(), static_cast<int>(points.size()));
            points.clear();
            continue;
        }
        points.push_back(DevicePoint(layout, static_cast<double>(i), values[i]));
    }
    if (points.size() > 1)
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.end();
    return image;
}

void ExpectLabelsAsTextOut(const QImage& image, SRGraphLabelBlock* block, const char* what)
{
    ASSERT_GE(block->GetLabelCount(), 3) << what;
    for (int i = 0; i < block->GetLabelCount(); ++i)
    {
        SRGraphLabel* label = block->GetLabel(i);
        QImage alone(image.size(), image.format());
        alone.fill(kBackground);
        {
            QPainter painter(&alone);
            CDC dc(&painter);
            dc.SelectObject(block->GetFont());
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(block->GetTextColor());
            dc.TextOut(label->GetTextOrigin().x, label->GetTextOrigin().y, label->GetAnnotation());
        }
        const CRect rect = label->GetTextRect();
        const QRect crop(rect.left, rect.top, rect.Width(), rect.Height());
        EXPECT_EQ(image.copy(crop), alone.copy(crop)) << what << ": " << label->GetAnnotation().GetString();
    }
}

std::vector<ColumnSpan> SeriesColumns(const QImage& image, const CRect& plot, QRgb series)
{
    std::vector<ColumnSpan> columns;
    for (int x = plot.left + 1; x < plot.right; ++x)
    {
        ColumnSpan span;
        for (int y = plot.top + 1; y < plot.bottom; ++y)
            if (image.pixel(x, y) == series)
            {
                if (span.top < 0)
                    span.top = y;
                span.bottom = y;
            }
        columns.push_back(span);
    }
    return columns;
}
} // namespace charttest
