// Lines laid out on the kit's workers: the points, runs and pixels are those of the line
// laid out in one pass on the drawing thread, for every kind of series and at the plot's
// edges; the drawing thread never waits for a worker, and a change of the values waits
// until no worker reads them.
#include "ChartTestSupport.h"
#include "SRGLineDecimator.h"
#include "SRGLineRaster.h"
#include "SRGLineWorkers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>
#include <thread>

using namespace charttest;

namespace
{
constexpr int kWidth = 900;
constexpr int kHeight = 400;
constexpr size_t kPoints = 60000;

struct Series
{
    const char* name;
    std::vector<double> values; // NaN: a null item
};

// A random walk kept inside the value range of -250 to 250.
std::vector<double> Walk(unsigned seed)
{
    std::vector<double> values = RandomWalk(kPoints, seed);
    double most = 1;
    for (double value : values)
        most = std::max(most, std::abs(value));
    for (double& value : values)
        value *= 240 / most;
    return values;
}

std::vector<Series> SeriesTable()
{
    std::vector<Series> table;
    table.push_back({"random walk", Walk(3)});
    // Every column one tall vertical run, turning at the plot's top and bottom edges.
    std::vector<double> square(kPoints);
    for (size_t i = 0; i < kPoints; ++i)
        square[i] = (i / 7) % 2 ? 240.0 : -240.0;
    table.push_back({"vertical runs", square});
    table.push_back({"flat", std::vector<double>(kPoints, 12.5)});
    // Past the value range: points above the plot and beyond the image's edge.
    std::vector<double> beyond = Walk(4);
    for (size_t i = 20000; i < 20400; ++i)
        beyond[i] = 1e6;
    table.push_back({"beyond the range", beyond});
    std::vector<double> gaps = Walk(5);
    for (size_t i = 300; i < kPoints; i += 997)
        gaps[i] = std::numeric_limits<double>::quiet_NaN();
    for (size_t i = 30000; i < 31500; ++i)
        gaps[i] = std::numeric_limits<double>::quiet_NaN();
    table.push_back({"NaN gaps", gaps});
    // Single points between nulls.
    std::vector<double> single(kPoints, std::numeric_limits<double>::quiet_NaN());
    for (size_t i = 5; i < kPoints; i += 211)
        single[i] = static_cast<double>(i % 300) - 150;
    table.push_back({"single points", single});
    return table;
}

void Fill(SRGraph& graph, const std::vector<double>& values)
{
    graph.Reserve(0, values.size());
    for (size_t i = 0; i < values.size(); ++i)
        if (std::isnan(values[i]))
            graph.SetNull(static_cast<int>(i), 0);
        else
            graph.SetValue(static_cast<int>(i), 0, values[i]);
}

// A line chart with its labels and axes, as a graph window draws it.
struct Chart
{
    explicit Chart(SRGLineWorkers* workers)
    {
        display = new SRGraphDisplay;
        display->SetRect(0, 0, kWidth, kHeight);
        display->SetLineWorkers(workers);
        graph.AddComponent(display);
    }
    QImage Draw(double first, double last)
    {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(kBackground);
        QPainter painter(&image);
        CDC dc(&painter);
        display->SetDisplayScope(first, last, -1, -1);
        graph.Draw(&dc, CRect(0, 0, kWidth, kHeight));
        return image;
    }
    SRGraph graph;
    SRGraphDisplay* display = nullptr;
};

template <class Done> bool WaitFor(Done done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::yield();
    }
    return true;
}
} // namespace

// Started, made wholly by the workers and taken: the same points and runs as one pass,
// and the trace sets the pixels Draw sets from those points.
TEST(LineWorkers, ALayoutTheWorkersMadeIsTheOnePassLayoutAndItsTraceItsPixels)
{
    SRGLineWorkers workers(3);
    struct View
    {
        const char* name;
        double firstIndex;
        double visible;
    };
    // The whole line, a panned tenth at a fraction of a pixel, the data's far end past
    // the plot's right edge, few points a column, and sparse points.
    const View views[] = {{"whole", 0, kPoints - 1},
                          {"panned", 12345.3, 6000.5},
                          {"far end", 52000, 9000},
                          {"three a column", 20000.5, 2600},
                          {"sparse", 100, 700}};
    for (const Series& series : SeriesTable())
    {
        SRGGroupData data;
        for (size_t i = 0; i < series.values.size(); ++i)
            if (std::isnan(series.values[i]))
                data.SetNull(i);
            else
                data.SetValue(i, series.values[i]);
        for (const View& view : views)
        {
            const std::string what = std::string(series.name) + ", " + view.name;
            SRGLineLayout layout;
            layout.plot = CRect(40, 6, 40 + 851, 380);
            layout.left = layout.plot.left;
            layout.firstIndex = view.firstIndex;
            layout.pixelsPerIndex = layout.plot.Width() / view.visible;
            layout.bottom = layout.plot.bottom;
            layout.minValue = -250;
            layout.pixelsPerValue = layout.plot.Height() / 500.0;
            SRGLineDecimator onePass;
            onePass.SetWorkers(nullptr);
            uint64_t onePassReads = 0;
            onePass.Layout(data, layout, onePassReads);

            SRGLineDecimator shared;
            shared.SetWorkers(&workers);
            shared.Start(data, layout);
            const bool divided = data.NullCount() == 0 && layout.pixelsPerIndex <= 0.5;
            if (divided)
            {
                ASSERT_TRUE(WaitFor([&] { return shared.WorkersDone(); })) << what;
            }
            uint64_t reads = 0;
            shared.Layout(data, layout, reads);
            EXPECT_EQ(reads, onePassReads) << what;
            ASSERT_EQ(shared.Points().size(), onePass.Points().size()) << what;
            for (size_t k = 0; k < onePass.Points().size(); ++k)
            {
                ASSERT_EQ(shared.Points()[k].x, onePass.Points()[k].x) << what << ", point " << k;
                ASSERT_EQ(shared.Points()[k].y, onePass.Points()[k].y) << what << ", point " << k;
            }
            ASSERT_EQ(shared.Runs().size(), onePass.Runs().size()) << what;
            for (size_t r = 0; r < onePass.Runs().size(); ++r)
                EXPECT_EQ(shared.Runs()[r].count, onePass.Runs()[r].count) << what << ", run " << r;
            // Only one unbroken run a column or denser is traced; the far points of a
            // line beyond the range are left to the painter.
            const bool far = std::string(series.name) == "beyond the range" && view.firstIndex < 20400 &&
                             view.firstIndex + view.visible > 20000;
            EXPECT_EQ(shared.Traced() != nullptr, divided && !far) << what;
            if (!shared.Traced())
                continue;
            const QRect clip(layout.plot.left, layout.plot.top, layout.plot.Width() + 1, layout.plot.Height() + 1);
            auto draw = [&](bool traced)
            {
                QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
                image.fill(kBackground);
                QPainter painter(&image);
                painter.setClipRect(clip);
                painter.setPen(ReferencePen());
                const POINT* points = onePass.Points().data();
                const int count = static_cast<int>(onePass.Points().size());
                EXPECT_TRUE(traced ? SRGLineRaster::DrawTraced(painter, points, count, true, *shared.Traced())
                                   : SRGLineRaster::Draw(painter, points, count))
                    << what;
                return image;
            };
            ASSERT_EQ(draw(true), draw(false)) << what;
        }
    }
}

// Whole charts, labels and axes included, over a sequence of frames that pan and zoom,
// with the values changed between two frames: the same pictures as without workers.
TEST(LineWorkers, ChartsDrawTheSamePicturesWithTheWorkersAsWithout)
{
    SRGLineWorkers workers(3);
    for (const Series& series : SeriesTable())
    {
        Chart shared(&workers);
        Chart alone(nullptr);
        Fill(shared.graph, series.values);
        Fill(alone.graph, series.values);
        shared.display->SetFixedRange(-250, 250);
        alone.display->SetFixedRange(-250, 250);
        const double n = kPoints - 1;
        std::vector<std::pair<double, double>> frames{{0, n}, {0, n}};
        for (int i = 0; i < 8; ++i)
            frames.push_back({std::floor(n * 0.9 * i / 7), std::floor(n * 0.9 * i / 7) + std::floor(n * 0.1)});
        for (int i = 0; i < 6; ++i)
        {
            const double span = std::floor(n * 0.1 * std::pow(0.02, i / 5.0));
            frames.push_back({std::floor(n / 2 - span / 2), std::floor(n / 2 - span / 2) + span});
        }
        // The data's ends at the plot's edges.
        frames.push_back({n - 3000, n});
        frames.push_back({0, 4000});
        for (size_t f = 0; f < frames.size(); ++f)
        {
            if (f == 5)
            {
                // A change right after a frame: it waits for any worker still reading.
                for (int i = 0; i < 3000; ++i)
                {
                    shared.graph.SetValue(2000 + i * 7, 0, -200.0 + i % 400);
                    alone.graph.SetValue(2000 + i * 7, 0, -200.0 + i % 400);
                }
            }
            const QImage expected = alone.Draw(frames[f].first, frames[f].second);
            ASSERT_EQ(shared.Draw(frames[f].first, frames[f].second), expected)
                << series.name << ", frame " << f << " (" << frames[f].first << ".." << frames[f].second << ")";
        }
    }
}

// A unit a worker is still making is made again by the drawing thread, which goes on
// without it; the values are let go only when that worker has left the batch.
TEST(LineWorkers, TheDrawingThreadNeverWaitsForAWorker)
{
    SRGLineWorkers workers(1);
    std::atomic<bool> inside{false};
    std::atomic<bool> go{false};
    std::atomic<int> released{0};
    std::atomic<int> made[3] = {0, 0, 0};
    auto batch = std::make_shared<SRGLineWorkers::Batch>(
        3,
        [&](const SRGLineWorkers::Batch&, size_t unit)
        {
            inside = true;
            while (!go)
                std::this_thread::yield();
            ++made[unit];
        },
        [&] { ++released; });
    workers.Start(batch);
    ASSERT_TRUE(WaitFor([&] { return inside.load(); }));
    // The worker holds unit 0; the drawing thread takes the others and makes unit 0 too.
    EXPECT_FALSE(batch->Claim(0));
    EXPECT_TRUE(batch->Claim(1));
    EXPECT_TRUE(batch->Claim(2));
    EXPECT_FALSE(batch->WorkerDone(0));
    batch->Leave();
    EXPECT_TRUE(batch->Left());
    EXPECT_EQ(released, 0);
    go = true;
    ASSERT_TRUE(WaitFor([&] { return released.load() == 1; }));
    EXPECT_EQ(made[0], 1);
    // Units the drawing thread claimed are not made by a worker.
    EXPECT_EQ(made[1], 0);
    EXPECT_EQ(made[2], 0);
    batch.reset();
    EXPECT_EQ(released, 1);
}

// A batch offered to sleeping workers reaches every one of them, after a wake of the
// frame or without one, however the wake is passed on among them.
TEST(LineWorkers, EverySleepingWorkerTakesPartInABatch)
{
    SRGLineWorkers workers(3);
    for (const bool woken : {false, true, true})
    {
        ASSERT_TRUE(WaitFor([&] { return workers.Asleep() == 3; })) << workers.Asleep();
        std::mutex mutex;
        std::set<std::thread::id> threads;
        std::atomic<int> released{0};
        // Each unit holds its worker until three threads are inside, so one thread
        // cannot take every unit.
        auto batch = std::make_shared<SRGLineWorkers::Batch>(
            3,
            [&](const SRGLineWorkers::Batch&, size_t)
            {
                {
                    std::lock_guard lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                for (;;)
                {
                    {
                        std::lock_guard lock(mutex);
                        if (threads.size() == 3)
                            break;
                    }
                    if (std::chrono::steady_clock::now() > until)
                        break;
                    std::this_thread::yield();
                }
            },
            [&] { ++released; });
        if (woken)
            workers.Wake();
        workers.Start(batch);
        // The drawing thread's part: it leaves once the workers made every unit.
        EXPECT_TRUE(WaitFor([&] { return batch->AllWorkerDone(); }));
        batch->Leave();
        ASSERT_TRUE(WaitFor([&] { return released.load() == 1; }));
        workers.Rest();
        std::lock_guard lock(mutex);
        EXPECT_EQ(threads.size(), 3u) << (woken ? "after a wake" : "without a wake");
    }
}
