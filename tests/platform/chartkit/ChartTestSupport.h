#pragma once
// A graph drawn into an image, and the pixels of its series.
#include "CDC.h"
#include "SRGraph.h"
#include "SRGraphDisplay.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <vector>

namespace charttest
{
constexpr QRgb kBackground = 0xFFFFFFFF;
// The automatic colour of group 0.
constexpr QRgb kSeries = 0xFF0000FF;

std::vector<double> RandomWalk(size_t count, unsigned seed = 1);

// A graph with one line display over the whole image, labels off, fixed value range.
struct LineChart
{
    LineChart(int width, int height);
    void Fill(const std::vector<double>& values, int group = 0);
    // The display's index scope (-1: all), then a drawing into a fresh image.
    QImage Draw(int firstIndex = -1, int lastIndex = -1);

    int width;
    int height;
    SRGraph graph;
    SRGraphDisplay* display = nullptr;
};

// A point in device pixels, as the display places it: pixel x covers [x, x + 1).
QPoint DevicePoint(const SRGLineLayout& layout, double index, double value);
// The pen of the display's lines: one pixel, ends at the end points (as GDI).
QPen ReferencePen();
// The same points as one full polyline, clipped to the plot as the display laid it out.
QImage ReferenceLine(const LineChart& chart, const std::vector<double>& values);

// Each label's crop in the drawn image equals its text drawn alone by TextOut in the
// block's font and colour at the label's origin.
void ExpectLabelsAsTextOut(const QImage& image, SRGraphLabelBlock* block, const char* what);

struct ColumnSpan
{
    int top = -1;
    int bottom = -1;
};
// Per column of the plot's inside: the topmost and bottommost series pixel.
std::vector<ColumnSpan> SeriesColumns(const QImage& image, const CRect& plot, QRgb series = kSeries);
} // namespace charttest
