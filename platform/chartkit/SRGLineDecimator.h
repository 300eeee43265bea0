#pragma once
// Lays a line of one group out for a plot: the polyline runs to draw. Where a pixel
// column holds two points or more it takes the column's first, lowest, highest and last
// point (from the group's min/max tree), in index order, so that the drawing covers the
// pixels the full polyline covers; below two points a column the points themselves are
// drawn. Points are device pixels: pixel x covers [x, x + 1). Null items break the line.
// A long line without null items is laid out in ranges of columns side by side on the
// kit's workers, each range from its own first column's points on, so that the points
// are those one pass over all columns gives.
#include "SRGGroupData.h"
#include "SRGLineRaster.h"
#include "SRGLineWorkers.h"
#include "SRGraph.h"

#include "Win32Types.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

class SRGLineDecimator
{
    // Leaves new points unset: a layout writes every point it keeps, so growing the list
    // need not clear it first.
    template <class T> struct Unset : std::allocator<T>
    {
        template <class U> struct rebind
        {
            using other = Unset<U>;
        };
        Unset() = default;
        template <class U> Unset(const Unset<U>&) noexcept {}
        template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
        template <class U, class... Args> void construct(U* p, Args&&... args)
        {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };

public:
    using PointList = std::vector<POINT, Unset<POINT>>;
    struct Run
    {
        int first = 0; // into Points()
        int count = 0;
    };

    SRGLineDecimator() = default;
    ~SRGLineDecimator();
    SRGLineDecimator(const SRGLineDecimator&) = delete;
    SRGLineDecimator& operator=(const SRGLineDecimator&) = delete;

    // Lays the group out; rawReads grows by the values read directly. The same values
    // laid out the same way again keep the last runs and read nothing.
    void Layout(SRGGroupData& data, const SRGLineLayout& layout, uint64_t& rawReads);
    // Starts laying the group out on the workers and returns; Layout with the same layout
    // or Finish takes it. A change of the values meanwhile waits until the workers let go.
    void Start(SRGGroupData& data, const SRGLineLayout& layout);
    // Ends a started layout (making here what no worker has made); rawReads grows by
    // its reads.
    void Finish(uint64_t& rawReads);
    // Lets a started layout go unfinished.
    void Done();
    // Whether the workers have made all of a started layout (and its trace).
    bool WorkersDone() const { return m_batch && m_batch->AllWorkerDone(); }
    // The threads that share the layouts; null lays every line out in one pass here.
    void SetWorkers(SRGLineWorkers* workers) { m_pWorkers = workers; }
    // Columns a range of a divided layout holds at least.
    static constexpr int kColumnsPerRange = 200;
    // The last layout, as laid out; only after it ended.
    const PointList& Points() const { return m_points; }
    // The pixels of its one run as SRGLineRaster::Trace gives them with caps, when a
    // worker traced them in time; else null.
    const std::vector<SRGLineRaster::Span>* Traced() const { return m_bTraced ? &m_traced : nullptr; }
    const std::vector<Run>& Runs() const { return m_runs; }
    // Whether the last layout drew the points themselves (under two a column).
    bool Sparse() const { return m_bSparse; }

private:
    // value: the item's value, known to the caller (the tree holds the extremes' values).
    void Add(const SRGGroupData& data, size_t index, double value, const SRGLineLayout& layout);
    // The same with the point's pixel column known.
    void Add(const SRGGroupData& data, size_t index, double value, LONG x, const SRGLineLayout& layout);
    // The last index of the column of point i, whose pixel column is given.
    static size_t ColumnEnd(const SRGLineLayout& layout, size_t i, size_t end, double column, double indexesPerPixel);
    // A line without null items, two points a column or more, laid out by ranges of
    // columns.
    struct Unbroken
    {
        const double* values = nullptr;
        const SRGLineTree* tree = nullptr;
        size_t first = 0;
        size_t end = 0;
        SRGLineLayout layout;
        double firstColumn = 0;
    };
    struct Range
    {
        double fromColumn = 0;
        double toColumn = 0;
        size_t start = 0; // into m_points
    };
    // A range's pixels as a worker traced them.
    struct Trace
    {
        std::vector<SRGLineRaster::Span> spans;
        SRGLineRaster::TraceState start;
        SRGLineRaster::TraceState end;
        bool ok = false;
    };
    // Segments of the range before that set a range's trace's state.
    static constexpr int kTraceLead = 8;
    // What the workers made, by range.
    struct WorkerResults
    {
        std::vector<std::vector<POINT>> points;
        std::vector<size_t> counts;
        std::vector<uint64_t> reads;
        std::vector<Trace> traces;
        // Set when every thread has left the batch that made them.
        std::atomic<bool> released{false};
    };
    // Sets the layout up: the ranges of an unbroken line, else the whole layout made now.
    void Plan(SRGGroupData& data, const SRGLineLayout& layout);
    // Plans the layout and offers its ranges to the workers.
    // early: started before the line is drawn, so a worker traces its pixels as well.
    void Begin(SRGGroupData& data, const SRGLineLayout& layout, bool early);

    // A range's trace: count points, after lead points of the range before it.
    static bool TraceRange(const POINT* points, size_t lead, size_t count, bool first, bool last, Trace& trace);
    static size_t LayoutRange(const Unbroken& line, const Range& range, POINT* out, uint64_t& rawReads);
    // Sparse points or a line with null items.
    void LayoutGeneral(SRGGroupData& data, const SRGLineLayout& layout, size_t first, size_t end, uint64_t& rawReads);
    // Two points a column or more, on a line without null items: columns from to last,
    // the first of them starting at index i; four points a column at most into out.
    // Returns the points written.
    static size_t LayoutColumns(const double* values, const SRGLineTree& tree, size_t first, size_t end,
                                const SRGLineLayout& layout, double from, double last, size_t i, POINT* out,
                                uint64_t& rawReads);
    // The last index in [first, end] whose x lies before past (first when none does); a
    // point lies past column c when its x reaches c + 1.
    [[gnu::always_inline]] static inline size_t LastBefore(const SRGLineLayout& layout, size_t first, size_t end,
                                                           double past, double indexesPerPixel);
    // Joins the ranges' points into one run.
    void Assemble();
    void Break();

    static bool SameLayout(const SRGLineLayout& a, const SRGLineLayout& b);

    PointList m_points;
    std::vector<Run> m_runs;
    bool m_bSparse = false;
    bool m_bOpen = false;
    size_t m_nLast = 0;
    uint64_t m_nLaidOutGeneration = 0;
    SRGLineLayout m_laidOut;
    // A started layout.
    Unbroken m_line;
    std::vector<Range> m_ranges;
    std::vector<size_t> m_rangeCounts;
    std::vector<uint64_t> m_rangeReads;
    uint64_t m_nGeneralReads = 0;
    std::shared_ptr<SRGLineWorkers::Batch> m_batch;
    std::shared_ptr<WorkerResults> m_workerResults;
    std::shared_ptr<WorkerResults> m_spareResults;
    bool m_bUnfinished = false;
    std::vector<SRGLineRaster::Span> m_traced;
    bool m_bTraced = false;
    // How long this thread took for the last part it traced itself.
    std::chrono::steady_clock::duration m_traceTime = std::chrono::microseconds(20);
    SRGLineWorkers* m_pWorkers = &SRGLineWorkers::Shared();
};
