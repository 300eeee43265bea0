// chart_line: the chart kit's line against QCustomPlot's (adaptive sampling) on a
// 1,000,000-point random walk, 60 visible ranges (full, 10 % panning, zoom down to
// 0.1 %), each frame drawn by both into the same 1920 x 1080 premultiplied image with
// antialiasing off and a one-pixel pen, frames interleaved. Both draw their axes, ticks
// and labels and no grid; the image is cleared before each frame outside the timing.
// The first 20 frames show one range, which the kit lays out once; ratio_moving is the
// ratio over the 40 frames whose range changes from the last, and moving_split_ms how a
// moving frame's time divides between the line's layout, its pixels and the rest, each
// as the drawing thread alone would spend it. The kit lays a moving line out and traces
// it on its worker threads while the labels are drawn; moving_cpu_ms is the process's
// processor time over a moving kit frame, the workers' included (the peer's frame draws
// on one thread); the kit's frame ends by sending its workers to sleep, so that they
// do not spin through the peer's frame. ratio_cpu is that time against the peer's
// processor time over the same frames. A frame of either side whose line leaves more
// than a tenth of the plot's columns empty fails the run: no ratio is printed.
#include "CDC.h"
#include "ChartRanges.h"
#include "SRGLineDecimator.h"
#include "SRGLineRaster.h"
#include "SRGraph.h"
#include "SRGraphDisplay.h"

#include <qcustomplot.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

namespace
{
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kPoints = 1000000;
constexpr int kFrames = 60;
constexpr int kMovingFrames = 40;
constexpr QRgb kSeries = 0xFF0000FF;

using Clock = std::chrono::steady_clock;

// The process's processor time, every thread's, in milliseconds.
double CpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

std::vector<double> RandomWalk(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> step(0.0, 1.0);
    std::vector<double> values(static_cast<size_t>(count));
    double value = 0;
    for (double& v : values)
    {
        value += step(random);
        v = value;
    }
    return values;
}

using Range = ChartRange;

std::vector<Range> Ranges()
{
    return ChartRanges(kPoints);
}

// FNV-1a over the image's pixels.
uint64_t Checksum(const QImage& image)
{
    uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < image.height(); ++y)
    {
        const uchar* line = image.constScanLine(y);
        for (qsizetype i = 0; i < image.bytesPerLine(); ++i)
            hash = (hash ^ line[i]) * 1099511628211ull;
    }
    return hash;
}

struct Kit
{
    SRGraph graph;
    SRGraphDisplay* display = nullptr;

    Kit()
    {
        display = new SRGraphDisplay;
        display->SetRect(0, 0, kWidth, kHeight);
        graph.AddComponent(display);
    }
    void Frame(QImage& image, const Range& range)
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        CDC dc(&painter);
        display->SetDisplayScope(range.first, range.last, -1, -1);
        graph.Draw(&dc, CRect(0, 0, kWidth, kHeight));
    }
    QRect Plot() const
    {
        const CRect plot = display->GetPlotRect();
        return QRect(plot.left, plot.top, plot.Width(), plot.Height());
    }
};
} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const std::vector<double> values = RandomWalk(kPoints, 1);
    const double low = *std::min_element(values.begin(), values.end());
    const double high = *std::max_element(values.begin(), values.end());

    Kit kit;
    auto start = Clock::now();
    kit.graph.Reserve(0, values.size());
    for (int i = 0; i < kPoints; ++i)
        kit.graph.SetValue(i, 0, values[static_cast<size_t>(i)]);
    const double fillMs = Milliseconds(Clock::now() - start);
    start = Clock::now();
    kit.graph.GetGroupData(0)->Tree();
    const double buildMs = Milliseconds(Clock::now() - start);
    kit.display->SetFixedRange(low, high);

    QCustomPlot peer;
    peer.resize(kWidth, kHeight);
    peer.setNotAntialiasedElements(QCP::aeAll);
    // The image is cleared before each frame, outside the timing: neither side paints a
    // window background of its own.
    peer.setBackground(QBrush(Qt::NoBrush));
    peer.setAntialiasedElements(QCP::aeNone);
    QCPGraph* graph = peer.addGraph();
    graph->setPen(QPen(QColor(kSeries), 1));
    graph->setAdaptiveSampling(true);
    QVector<double> keys(kPoints);
    QVector<double> data(kPoints);
    for (int i = 0; i < kPoints; ++i)
    {
        keys[i] = i;
        data[i] = values[static_cast<size_t>(i)];
    }
    graph->setData(keys, data, true);
    peer.yAxis->setRange(low, high);
    // The kit draws no grid lines.
    peer.xAxis->grid()->setVisible(false);
    peer.yAxis->grid()->setVisible(false);

    // Qt loads its font database on the process's first text (about 15 ms here), once for
    // both sides: it is done before the frames, or the side drawing first would pay it.
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        painter.drawText(QPoint(10, 30), QStringLiteral("0"));
    }
    double kitTotal = 0;
    double peerTotal = 0;
    double kitMoving = 0;
    double kitMovingCpu = 0;
    double peerMoving = 0;
    double peerMovingCpu = 0;
    bool failed = false;
    const std::vector<Range> ranges = Ranges();
    // CHART_LINE_SIDE=kit or peer draws the 60 frames by that side alone, untimed and
    // unchecked, for a profiler to count (CHART_LINE_REPEAT=n: the sequence n times); with
    // CHART_LINE_SUMS set it prints a checksum of each frame's pixels, to compare two
    // builds' renderings; CHART_LINE_FIRST=n starts each sequence at frame n (20: the
    // moving frames alone).
    if (const char* side = std::getenv("CHART_LINE_SIDE"))
    {
        const char* firstFrame = std::getenv("CHART_LINE_FIRST");
        const size_t skip = firstFrame ? std::min<size_t>(ranges.size(), std::max(0, std::atoi(firstFrame))) : 0;
        const bool peerSide = std::strcmp(side, "peer") == 0;
        const bool sums = std::getenv("CHART_LINE_SUMS") != nullptr;
        const char* repeat = std::getenv("CHART_LINE_REPEAT");
        const int passes = repeat ? std::max(1, std::atoi(repeat)) : 1;
        int frame = 0;
        for (int pass = 0; pass < passes; ++pass)
        {
            for (size_t r = skip; r < ranges.size(); ++r)
            {
                const Range& range = ranges[r];
                image.fill(0xFFFFFFFF);
                if (!peerSide)
                    kit.Frame(image, range);
                else
                {
                    QCPPainter painter(&image);
                    painter.setRenderHint(QPainter::Antialiasing, false);
                    peer.xAxis->setRange(range.first, range.last);
                    peer.toPainter(&painter, kWidth, kHeight);
                }
                if (sums)
                    std::printf("frame %d %016llx\n", frame, static_cast<unsigned long long>(Checksum(image)));
                ++frame;
            }
        }
        return 0;
    }
    for (int frame = 0; frame < kFrames; ++frame)
    {
        const Range& range = ranges[static_cast<size_t>(frame)];
        image.fill(0xFFFFFFFF);
        const double cpuStart = CpuMilliseconds();
        start = Clock::now();
        kit.Frame(image, range);
        const double kitMs = Milliseconds(Clock::now() - start);
        const double kitCpuMs = CpuMilliseconds() - cpuStart;
        kitTotal += kitMs;
        const double kitCovered = ChartCoveredColumns(image, kit.Plot(), kSeries);

        image.fill(0xFFFFFFFF);
        const double peerCpuStart = CpuMilliseconds();
        start = Clock::now();
        {
            QCPPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            peer.xAxis->setRange(range.first, range.last);
            peer.toPainter(&painter, kWidth, kHeight);
        }
        const double peerMs = Milliseconds(Clock::now() - start);
        const double peerCpuMs = CpuMilliseconds() - peerCpuStart;
        peerTotal += peerMs;
        if (frame > 0 && (range.first != ranges[static_cast<size_t>(frame) - 1].first ||
                          range.last != ranges[static_cast<size_t>(frame) - 1].last))
        {
            kitMoving += kitMs;
            kitMovingCpu += kitCpuMs;
            peerMoving += peerMs;
            peerMovingCpu += peerCpuMs;
        }
        const double peerCovered = ChartCoveredColumns(image, peer.axisRect()->rect(), kSeries);
        if (kitCovered < 0.9 || peerCovered < 0.9)
        {
            std::printf("frame %d: series pixels in %.1f %% (kit) and %.1f %% (peer) of the plot columns\n", frame,
                        kitCovered * 100, peerCovered * 100);
            failed = true;
        }
    }

    // Where a moving frame goes: the line's layout and its pixels timed apart over the
    // layouts the kit drew in the moving frames (all drawn first, so that each is laid out
    // again by a decimator that did not lay it out last, from values read 40 frames
    // before); the rest is the labels, the axes and the frame's set-up.
    double decimationMs = 0;
    double rasterMs = 0;
    {
        std::vector<SRGLineLayout> layouts;
        for (int frame = kFrames - kMovingFrames; frame < kFrames; ++frame)
        {
            kit.Frame(image, ranges[static_cast<size_t>(frame)]);
            layouts.push_back(kit.display->LineLayout(0));
        }
        SRGLineDecimator decimators[2];
        // The work itself, on this thread alone.
        for (SRGLineDecimator& decimator : decimators)
            decimator.SetWorkers(nullptr);
        SRGGroupData* data = kit.graph.GetGroupData(0);
        for (size_t frame = 0; frame < layouts.size(); ++frame)
        {
            const SRGLineLayout& layout = layouts[frame];
            SRGLineDecimator& decimator = decimators[frame % 2];
            uint64_t reads = 0;
            start = Clock::now();
            decimator.Layout(*data, layout, reads);
            decimationMs += Milliseconds(Clock::now() - start);
            image.fill(0xFFFFFFFF);
            const QRect clip(layout.plot.left, layout.plot.top, layout.plot.Width() + 1, layout.plot.Height() + 1);
            start = Clock::now();
            for (const SRGLineDecimator::Run& run : decimator.Runs())
                SRGLineRaster::Rasterize(decimator.Points().data() + run.first, run.count, true, clip,
                                         reinterpret_cast<uint32_t*>(image.bits()), image.bytesPerLine() / 4, kSeries);
            rasterMs += Milliseconds(Clock::now() - start);
        }
    }

    // Ten million points at the full range, from the tree.
    Kit large;
    const std::vector<double> many = RandomWalk(10 * kPoints, 2);
    large.graph.Reserve(0, many.size());
    for (size_t i = 0; i < many.size(); ++i)
        large.graph.SetValue(static_cast<int>(i), 0, many[i]);
    large.display->SetFixedRange(*std::min_element(many.begin(), many.end()),
                                 *std::max_element(many.begin(), many.end()));
    large.Frame(image, {0, 10.0 * kPoints - 1}); // builds the tree
    start = Clock::now();
    for (int i = 0; i < 5; ++i)
        large.Frame(image, {0, 10.0 * kPoints - 1});
    const double frame10m = Milliseconds(Clock::now() - start) / 5;

    // A side that drew no line gives no figure.
    if (failed)
        return 1;
    std::printf("frame_ms %.3f\n", kitTotal / kFrames);
    std::printf("peer_frame_ms %.3f\n", peerTotal / kFrames);
    std::printf("moving_frame_ms %.3f\n", kitMoving / kMovingFrames);
    std::printf("peer_moving_frame_ms %.3f\n", peerMoving / kMovingFrames);
    std::printf("moving_cpu_ms %.3f\n", kitMovingCpu / kMovingFrames);
    std::printf("peer_moving_cpu_ms %.3f\n", peerMovingCpu / kMovingFrames);
    std::printf("moving_split_ms decimation %.3f raster %.3f rest %.3f\n", decimationMs / kMovingFrames,
                rasterMs / kMovingFrames, (kitMoving - decimationMs - rasterMs) / kMovingFrames);
    std::printf("fill_ms %.3f\n", fillMs);
    std::printf("build_ms %.3f\n", buildMs);
    std::printf("frame10m_ms %.3f\n", frame10m);
    std::printf("bytes_per_point_10m %.2f\n", static_cast<double>(large.graph.GetStorageBytes()) / (10.0 * kPoints));
    std::printf("ratio_moving %.3f\n", kitMoving / peerMoving);
    std::printf("ratio_cpu %.3f\n", kitMovingCpu / peerMovingCpu);
    std::printf("ratio %.3f\n", kitTotal / peerTotal);
    return 0;
}
