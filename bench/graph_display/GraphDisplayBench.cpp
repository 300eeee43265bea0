// graph_display: the program's compound display, graph display, date scale and labels
// against the kit's SRGCompoundDisplay, SRGraphDisplay and SRGDateScale on a 1,000,000-
// point random walk (one point a second), 60 visible ranges (full, 10 % panning, zoom
// down to 0.1 %), each frame drawn by both into the same 1920 x 1080 image, interleaved.
// Both draw the same series on the same value scale, and the kit's date labels step as
// the program's do (the program's step for the frame, given the kit as its resolution),
// so that both draw as many labels; each side's labels over a pass are printed. A frame
// of either side whose line leaves more than a tenth of the plot's columns empty, or
// whose label counts differ by more than the ends the program adds, fails the run: no
// ratio is printed.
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
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace
{
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kPoints = 1000000;
constexpr double kSecond = 1.0 / 86400;
constexpr QRgb kSeries = 0xFF0000FF;
// The program's labels end at the range's own first and last dates; the kit's at its steps.
constexpr int kEndLabels = 2;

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
    double Covered(const QImage& image) const
    {
        const CRect plot = display->GetPlotRect();
        return ChartCoveredColumns(image, QRect(plot.left, plot.top, plot.Width(), plot.Height()), kSeries);
    }
    SRGraph graph;
    SRGCompoundDisplay* compound;
    SRGraphDisplay* display;
    SRGDateScale* scale;
};

// The program's date step for a range, as its scale chose it in the frame it last drew.
double ProgramDateStep(CVantrelSRDateScale& scale, const Range& range)
{
    const CPoint from = scale.GetStartPos();
    const CPoint to = scale.GetEndPos();
    const double length = std::hypot(double(to.x - from.x), double(to.y - from.y));
    const int places = static_cast<int>(length) / std::max(1, scale.LineHeight());
    return CVantrelSRDateScale::ChooseStep((range.last - range.first) * kSecond, places, scale.GetResolution());
}
} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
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
    auto* programScale = new CVantrelSRDateScale;
    Chart program(new CVantrelSRGraphCompoundDisplay, new CVantrelSRGraphDisplay(&definition, nullptr), programScale,
                  values);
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
    long programLabels = 0;
    long kitLabels = 0;
    int failed = 0;
    constexpr int kPasses = 5;
    const std::vector<Range> ranges = Ranges();
    for (int pass = 0; pass < kPasses; ++pass)
        for (size_t frame = 0; frame < ranges.size(); ++frame)
        {
            const Range& range = ranges[frame];
            programTotal += program.Frame(image, range, start);
            directRuns += program.display->GetDirectLineCount();
            const double programCovered = pass == 0 ? program.Covered(image) : 1;
            kit.scale->SetResolution(ProgramDateStep(*programScale, range));
            kitTotal += kit.Frame(image, range, start);
            const double kitCovered = pass == 0 ? kit.Covered(image) : 1;
            const int labels = program.scale->GetLabelCount();
            const int kitFrameLabels = kit.scale->GetLabelCount();
            if (pass == 0)
            {
                programLabels += labels;
                kitLabels += kitFrameLabels;
            }
            if (programCovered < 0.9 || kitCovered < 0.9 || std::abs(labels - kitFrameLabels) > kEndLabels)
            {
                std::printf("frame %zu: series pixels in %.1f %% (program) and %.1f %% (kit) of the plot columns, "
                            "%d and %d date labels\n",
                            frame, programCovered * 100, kitCovered * 100, labels, kitFrameLabels);
                ++failed;
            }
        }
    // One unbroken run a frame, drawn straight into the image.
    if (directRuns != static_cast<int>(ranges.size()) * kPasses)
    {
        std::printf("the program's line was drawn in %d runs over %zu frames\n", directRuns, ranges.size() * kPasses);
        ++failed;
    }
    if (failed > 0)
        return 1;
    std::printf("frame_ms %.3f\n", programTotal / (60 * kPasses));
    std::printf("kit_frame_ms %.3f\n", kitTotal / (60 * kPasses));
    std::printf("date_labels %ld\n", programLabels);
    std::printf("kit_date_labels %ld\n", kitLabels);
    std::printf("ratio %.3f\n", programTotal / kitTotal);
    return 0;
}
