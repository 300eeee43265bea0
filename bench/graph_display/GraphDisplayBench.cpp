// graph_display: the program's compound display, graph display, date scale and labels
// against the kit's SRGCompoundDisplay, SRGraphDisplay and SRGDateScale on a 1,000,000-
// point random walk (one point a second), 60 visible ranges (full, 10 % panning, zoom
// down to 0.1 %), each frame drawn by both into the same 1920 x 1080 image, interleaved.
#include "CDC.h"
#include "ChartRanges.h"
#include "SRGDecimalScale.h"
#include "SRGraph.h"
#include "VantrelGraphDefinition.h"
#include "VantrelSRGraphDisplay.h"
#include "VantrelSRGraphScales.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace
{
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kPoints = 1000000;
constexpr double kSecond = 1.0 / 86400;

using Clock = std::chrono::steady_clock;

using Range = ChartRange;

std::vector<Range> Ranges()
{
    return ChartRanges(kPoints);
}

// One chart: a compound with a line display, a date scale below and values on the left.
struct Chart
{
    Chart(SRGCompoundDisplay* made, SRGraphDisplay* line, SRGDateScale* dates, const std::vector<double>& values)
        : compound(made), display(line), scale(dates)
    {
        display->SetGraphStyle(1);
        compound->SetDisplayA(display);
        compound->SetXLabelA(scale);
        compound->SetYLabelA(new SRGDecimalScale);
        graph.AddComponent(compound);
        graph.Reserve(0, values.size());
        for (size_t i = 0; i < values.size(); ++i)
            graph.SetValue(static_cast<int>(i), 0, values[i]);
        display->SetFixedRange(*std::min_element(values.begin(), values.end()),
                               *std::max_element(values.begin(), values.end()));
    }
    double Frame(QImage& image, const Range& range, double start)
    {
        image.fill(0xFFFFFFFF);
        const auto begin = Clock::now();
        {
            QPainter painter(&image);
            CDC dc(&painter);
            display->SetDisplayScope(range.first, range.last, -1, -1);
            scale->SetMinDate(start + range.first * kSecond);
            scale->SetMaxDate(start + range.last * kSecond);
            graph.Draw(&dc, CRect(0, 0, kWidth, kHeight));
        }
        return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    }
    SRGraph graph;
    SRGCompoundDisplay* compound;
    SRGraphDisplay* display;
    SRGDateScale* scale;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::mt19937 random(1);
    std::normal_distribution<double> step(0.0, 1.0);
    std::vector<double> values(kPoints);
    double value = 0;
    for (double& v : values)
        v = value += step(random);
    SRGDateFields fields;
    fields.year = 2026;
    fields.month = 1;
    fields.day = 5;
    const double start = SRGDateScale::DateFromFields(fields);

    CVantrelGraphDefinition definition;
    Chart program(new CVantrelSRGraphCompoundDisplay, new CVantrelSRGraphDisplay(&definition, nullptr),
                  new CVantrelSRDateScale, values);
    Chart kit(new SRGCompoundDisplay, new SRGraphDisplay, new SRGDateScale, values);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        painter.drawText(QPoint(10, 30), QStringLiteral("0"));
    }
    // Each side's first frame builds its line tree: outside the timing.
    program.Frame(image, {0, kPoints - 1.0}, start);
    kit.Frame(image, {0, kPoints - 1.0}, start);
    double programTotal = 0;
    double kitTotal = 0;
    int directRuns = 0;
    constexpr int kPasses = 5;
    for (int pass = 0; pass < kPasses; ++pass)
        for (const Range& range : Ranges())
        {
            programTotal += program.Frame(image, range, start);
            directRuns += program.display->GetDirectLineCount();
            kitTotal += kit.Frame(image, range, start);
        }
    std::printf("ratio %.3f\n", programTotal / kitTotal);
    std::printf("frame_ms %.3f\n", programTotal / (60 * kPasses));
    std::printf("kit_frame_ms %.3f\n", kitTotal / (60 * kPasses));
    std::printf("date_labels %d\n", program.scale->GetLabelCount());
    std::printf("kit_date_labels %d\n", kit.scale->GetLabelCount());
    // One unbroken run a frame, drawn straight into the image.
    return directRuns == 60 * kPasses ? 0 : 1;
}
