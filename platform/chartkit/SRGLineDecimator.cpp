#include "SRGLineDecimator.h"

#include "SRGLineRaster.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <thread>

void SRGLineDecimator::Break()
{
    if (m_bOpen && !m_runs.empty() && m_runs.back().count == 0)
        m_runs.pop_back();
    m_bOpen = false;
}

void SRGLineDecimator::Add(const SRGGroupData& data, size_t index, double value, const SRGLineLayout& layout)
{
    Add(data, index, value, static_cast<LONG>(std::floor(layout.X(static_cast<double>(index)))), layout);
}

void SRGLineDecimator::Add(const SRGGroupData& data, size_t index, double value, LONG x, const SRGLineLayout& layout)
{
    if (m_bOpen && index == m_nLast)
        return;
    // A null item between this point and the previous one breaks the line.
    if (m_bOpen && index > m_nLast + 1 && data.NullCount() && data.AnyNull(m_nLast + 1, index - 1))
        Break();
    if (!m_bOpen)
    {
        m_runs.push_back(Run{static_cast<int>(m_points.size()), 0});
        m_bOpen = true;
    }
    m_points.push_back(POINT{x, static_cast<LONG>(std::floor(layout.Y(value)))});
    ++m_runs.back().count;
    m_nLast = index;
}

namespace
{
// std::floor to a pixel coordinate without the library's rounding steps, where the value
// fits; the same result.
inline LONG FloorToLong(double v)
{
    if (v > -2147483648.0 && v < 2147483648.0)
    {
        const LONG t = static_cast<LONG>(v);
        return t - (v < t);
    }
    return static_cast<LONG>(std::floor(v));
}
} // namespace

size_t SRGLineDecimator::ColumnEnd(const SRGLineLayout& layout, size_t i, size_t end, double column,
                                   double indexesPerPixel)
{
    // The points whose x falls into the pixel of point i; x only grows with the index.
    auto columnOf = [&layout](size_t index) { return std::floor(layout.X(static_cast<double>(index))); };
    const double estimate = layout.firstIndex + (column + 1 - layout.left) * indexesPerPixel;
    size_t columnEnd =
        static_cast<size_t>(std::clamp(std::ceil(estimate) - 1, static_cast<double>(i), static_cast<double>(end)));
    while (columnEnd > i && columnOf(columnEnd) > column)
        --columnEnd;
    while (columnEnd < end && columnOf(columnEnd + 1) <= column)
        ++columnEnd;
    return columnEnd;
}

size_t SRGLineDecimator::LastBefore(const SRGLineLayout& layout, size_t first, size_t end, double past,
                                    double indexesPerPixel)
{
    // Indexes fit a signed 64-bit integer, whose conversion to double is one step.
    auto x = [&layout](size_t index) { return layout.X(static_cast<double>(static_cast<int64_t>(index))); };
    const double estimate = layout.firstIndex + (past - layout.left) * indexesPerPixel;
    // Only a start for the search below, which finds the index exactly.
    const double clamped = std::clamp(estimate, static_cast<double>(first), static_cast<double>(end));
    const int64_t whole = static_cast<int64_t>(clamped);
    size_t last = static_cast<size_t>(
        std::max<int64_t>(static_cast<int64_t>(first), whole - (clamped == static_cast<double>(whole))));
    while (last > first && x(last) >= past)
        --last;
    while (last < end && x(last + 1) < past)
        ++last;
    return last;
}

size_t SRGLineDecimator::LayoutColumns(const double* values, const SRGLineTree& tree, size_t first, size_t end,
                                       const SRGLineLayout& layout, double from, double lastColumn, size_t i,
                                       POINT* out, uint64_t& rawReads)
{
    const double indexesPerPixel = 1.0 / layout.pixelsPerIndex;
    size_t n = 0;
    auto y = [&layout](double value) { return FloorToLong(layout.Y(value)); };
    uint64_t reads = 0;
    for (double column = from; column <= lastColumn; ++column)
    {
        // Each column's last index comes from its own x, not from the column before, so
        // the columns' arithmetic does not wait on one another.
        const size_t columnEnd = LastBefore(layout, first, end, column + 1, indexesPerPixel);
        // A pixel no point falls into.
        if (columnEnd < i)
            continue;
        const LONG x = static_cast<LONG>(column);
        const size_t head = i;
        const size_t tail = columnEnd;
        reads += 2;
        size_t early = head;
        size_t later = tail;
        double earlyValue = values[head];
        double laterValue = values[tail];
        if (tail > head + 1)
        {
            const SRGLineTree::Extremes extremes = tree.QueryUnbroken(values, head, tail, reads);
            const bool minFirst = extremes.minIndex <= extremes.maxIndex;
            early = minFirst ? extremes.minIndex : extremes.maxIndex;
            earlyValue = minFirst ? extremes.minValue : extremes.maxValue;
            later = minFirst ? extremes.maxIndex : extremes.minIndex;
            laterValue = minFirst ? extremes.maxValue : extremes.minValue;
        }
        // The column's first, its extremes in index order and its last, each point once:
        // the columns' indexes do not meet, so only neighbours within one can be equal.
        out[n] = POINT{x, y(values[head])};
        ++n;
        out[n] = POINT{x, y(earlyValue)};
        n += early != head;
        out[n] = POINT{x, y(laterValue)};
        n += later != early;
        out[n] = POINT{x, y(values[tail])};
        n += tail != later;
        i = columnEnd + 1;
    }
    rawReads += reads;
    return n;
}

void SRGLineDecimator::Assemble()
{
    size_t n = 0;
    for (size_t range = 0; range < m_ranges.size(); ++range)
    {
        const size_t start = m_ranges[range].start;
        const size_t count = m_rangeCounts[range];
        if (count && start != n)
            std::copy(m_points.begin() + static_cast<std::ptrdiff_t>(start),
                      m_points.begin() + static_cast<std::ptrdiff_t>(start + count),
                      m_points.begin() + static_cast<std::ptrdiff_t>(n));
        n += count;
    }
    m_points.resize(n);
    if (n)
        m_runs.push_back(Run{0, static_cast<int>(n)});
}

bool SRGLineDecimator::TraceRange(const POINT* points, size_t lead, size_t count, bool first, bool last, Trace& trace)
{
    if (count == 0)
        return false;
    // The lead points end on the range before's last point: the segment from it to this
    // range's first is this range's.
    const int leadSegments = lead ? static_cast<int>(lead) - 1 : 0;
    return SRGLineRaster::TracePart(points - lead, static_cast<int>(lead + count), leadSegments, first, last,
                                    trace.spans, trace.start, trace.end);
}

size_t SRGLineDecimator::LayoutRange(const Unbroken& line, const Range& range, POINT* out, uint64_t& rawReads)
{
    // The range's first index follows the last one of the column before it.
    const size_t i =
        range.fromColumn == line.firstColumn
            ? line.first
            : LastBefore(line.layout, line.first, line.end, range.fromColumn, 1.0 / line.layout.pixelsPerIndex) + 1;
    return LayoutColumns(line.values, *line.tree, line.first, line.end, line.layout, range.fromColumn, range.toColumn,
                         i, out, rawReads);
}

bool SRGLineDecimator::SameLayout(const SRGLineLayout& a, const SRGLineLayout& b)
{
    return a.firstIndex == b.firstIndex && a.lastIndex == b.lastIndex && a.pixelsPerIndex == b.pixelsPerIndex &&
           a.left == b.left && a.bottom == b.bottom && a.minValue == b.minValue &&
           a.pixelsPerValue == b.pixelsPerValue && a.plot == b.plot;
}

SRGLineDecimator::~SRGLineDecimator()
{
    Done();
}

void SRGLineDecimator::Done()
{
    if (!m_batch)
        return;
    m_batch->Leave();
    m_batch.reset();
    m_spareResults = std::move(m_workerResults);
}

void SRGLineDecimator::Finish(uint64_t& rawReads)
{
    if (!m_bUnfinished)
        return;
    m_bUnfinished = false;
    rawReads += m_nGeneralReads;
    m_nGeneralReads = 0;
    if (m_ranges.empty())
    {
        Done();
        return;
    }
    // The workers take ranges from the first on, this thread from the last back.
    std::vector<bool> mine(m_ranges.size(), false);
    for (size_t range = m_ranges.size(); range-- > 0;)
        if (!m_batch || m_batch->Claim(range))
        {
            m_rangeCounts[range] =
                LayoutRange(m_line, m_ranges[range], m_points.data() + m_ranges[range].start, m_rangeReads[range]);
            mine[range] = true;
        }
    for (size_t range = 0; range < m_ranges.size(); ++range)
    {
        if (mine[range])
            continue;
        POINT* out = m_points.data() + m_ranges[range].start;
        if (m_batch->WorkerDone(range))
        {
            const std::vector<POINT>& points = m_workerResults->points[range];
            m_rangeCounts[range] = m_workerResults->counts[range];
            m_rangeReads[range] = m_workerResults->reads[range];
            std::copy(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(m_rangeCounts[range]), out);
        }
        else
            // Not waited for: made again here, the same points.
            m_rangeCounts[range] = LayoutRange(m_line, m_ranges[range], out, m_rangeReads[range]);
    }
    Assemble();
    // The line's pixels by range: each range's part from the workers where they traced it
    // already, else traced here, from the points just laid out; used where each part
    // begins in the state the part before it ended in.
    const size_t ranges = m_ranges.size();
    if (m_batch && m_batch->Units() == 2 * ranges)
    {
        std::vector<Trace> own(ranges);
        std::vector<const Trace*> parts(ranges, nullptr);
        std::vector<size_t> offsets(ranges, 0);
        for (size_t k = 1; k < ranges; ++k)
            offsets[k] = offsets[k - 1] + m_rangeCounts[k - 1];
        auto trace = [&](size_t k)
        {
            const auto start = std::chrono::steady_clock::now();
            const size_t take = k > 0 ? std::min(m_rangeCounts[k - 1], static_cast<size_t>(kTraceLead) + 1) : 0;
            own[k].ok =
                TraceRange(m_points.data() + offsets[k], take, m_rangeCounts[k], k == 0, k + 1 == ranges, own[k]);
            parts[k] = &own[k];
            m_traceTime = std::chrono::steady_clock::now() - start;
        };
        // The parts no worker took, from the last back; then the workers' ones, each
        // waited for at most as long as making it here takes.
        for (size_t k = ranges; k-- > 0;)
            if (m_batch->Claim(ranges + k))
                trace(k);
        for (size_t k = 0; k < ranges; ++k)
        {
            if (parts[k])
                continue;
            const auto until = std::chrono::steady_clock::now() + m_traceTime;
            while (!m_batch->WorkerDone(ranges + k) && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            const Trace& theirs = m_workerResults->traces[k];
            if (m_batch->WorkerDone(ranges + k) && theirs.ok)
                parts[k] = &theirs;
            else
                trace(k);
        }
        bool traced = true;
        for (size_t k = 0; k < ranges; ++k)
            traced = traced && parts[k]->ok && (k == 0 || parts[k]->start == parts[k - 1]->end);
        if (traced)
        {
            m_traced.clear();
            for (const Trace* part : parts)
                m_traced.insert(m_traced.end(), part->spans.begin(), part->spans.end());
            m_bTraced = true;
        }
    }
    Done();
    for (uint64_t reads : m_rangeReads)
        rawReads += reads;
}

void SRGLineDecimator::Begin(SRGGroupData& data, const SRGLineLayout& layout, bool early)
{
    // A layout started for another plot is let go unfinished.
    Done();
    m_bUnfinished = false;
    Plan(data, layout);
    m_bUnfinished = true;
    SRGLineWorkers* workers = m_pWorkers;
    // Laid out while the labels are drawn, the line is also traced; laid out when it is
    // drawn, its ranges are shared only when there are several.
    if (!workers || workers->Threads() == 0 || m_ranges.empty() || (!early && m_ranges.size() < 2))
        return;
    // Each worker's points go into results of the batch's own: a worker may still be
    // making a range when this layout has made it itself and moved on. The last batch's
    // results are made again once every thread has left that batch.
    std::shared_ptr<WorkerResults> results;
    if (m_spareResults && m_spareResults->released.load(std::memory_order_acquire))
        results = std::move(m_spareResults);
    else
        results = std::make_shared<WorkerResults>();
    m_spareResults.reset();
    results->released.store(false, std::memory_order_relaxed);
    results->points.resize(m_ranges.size());
    results->counts.assign(m_ranges.size(), 0);
    results->reads.assign(m_ranges.size(), 0);
    for (Trace& trace : results->traces)
        trace.ok = false;
    m_workerResults = results;
    data.AddReader();
    SRGGroupData* group = &data;
    const size_t units = m_ranges.size() * (early ? 2 : 1);
    results->traces.resize(early ? m_ranges.size() : 0);
    m_batch = std::make_shared<SRGLineWorkers::Batch>(
        units,
        [results, line = m_line, ranges = m_ranges](const SRGLineWorkers::Batch& batch, size_t unit)
        {
            if (unit < ranges.size())
            {
                std::vector<POINT>& points = results->points[unit];
                points.resize(static_cast<size_t>(4 * (ranges[unit].toColumn - ranges[unit].fromColumn + 1)));
                results->counts[unit] = LayoutRange(line, ranges[unit], points.data(), results->reads[unit]);
                return;
            }
            // Range k's pixels, from the state the last points of the range before it
            // leave: it waits for the workers' ranges and gives up when the drawing
            // thread made one of them itself or has drawn without the trace.
            const size_t k = unit - ranges.size();
            for (size_t range = k == 0 ? 0 : k - 1; range <= k; ++range)
                while (!batch.WorkerDone(range))
                {
                    if (batch.Claimed(range) || batch.Left())
                        return;
                    std::this_thread::yield();
                }
            const size_t take = k > 0 ? std::min(results->counts[k - 1], static_cast<size_t>(kTraceLead) + 1) : 0;
            std::vector<POINT> part;
            part.reserve(take + results->counts[k]);
            if (take)
            {
                const std::vector<POINT>& before = results->points[k - 1];
                const size_t from = results->counts[k - 1] - take;
                part.insert(part.end(), before.begin() + static_cast<std::ptrdiff_t>(from),
                            before.begin() + static_cast<std::ptrdiff_t>(from + take));
            }
            part.insert(part.end(), results->points[k].begin(),
                        results->points[k].begin() + static_cast<std::ptrdiff_t>(results->counts[k]));
            Trace& trace = results->traces[k];
            trace.ok = TraceRange(part.data() + take, take, results->counts[k], k == 0, k + 1 == ranges.size(), trace);
        },
        [group, results]
        {
            results->released.store(true, std::memory_order_release);
            group->ReleaseReader();
        });
    workers->Start(m_batch);
}

void SRGLineDecimator::Start(SRGGroupData& data, const SRGLineLayout& layout)
{
    if (data.Generation() == m_nLaidOutGeneration && SameLayout(layout, m_laidOut))
        return;
    Begin(data, layout, true);
}

void SRGLineDecimator::Layout(SRGGroupData& data, const SRGLineLayout& layout, uint64_t& rawReads)
{
    if (data.Generation() != m_nLaidOutGeneration || !SameLayout(layout, m_laidOut))
        Begin(data, layout, false);
    Finish(rawReads);
}

void SRGLineDecimator::Plan(SRGGroupData& data, const SRGLineLayout& layout)
{
    m_nLaidOutGeneration = data.Generation();
    m_laidOut = layout;
    m_points.clear();
    m_runs.clear();
    m_bOpen = false;
    m_ranges.clear();
    m_nGeneralReads = 0;
    m_bTraced = false;
    const size_t count = data.Count();
    if (count == 0 || layout.pixelsPerIndex <= 0)
        return;
    const double last = static_cast<double>(count - 1);
    const double indexAtLeft = layout.firstIndex + (layout.plot.left - layout.left) / layout.pixelsPerIndex;
    const double indexAtRight = layout.firstIndex + (layout.plot.right + 1 - layout.left) / layout.pixelsPerIndex;
    if (indexAtRight < 0 || indexAtLeft > last)
        return;
    // One point beyond each edge, so the line runs out of the plot as the full one does;
    // never further than one past the scope. A scope of one index has no neighbours on
    // its scale: it is that index's point alone.
    double from = std::floor(indexAtLeft) - 1;
    double to = std::ceil(indexAtRight) + 1;
    if (layout.lastIndex >= layout.firstIndex)
    {
        const bool single = layout.lastIndex == layout.firstIndex;
        from = std::max(from, layout.firstIndex - (single ? 0 : 1));
        to = std::min(to, layout.lastIndex + (single ? 0 : 1));
    }
    if (to < 0 || from > last || from > to)
        return;
    const size_t first = static_cast<size_t>(std::max(0.0, from));
    const size_t end = static_cast<size_t>(std::min(last, to));
    m_bSparse = layout.pixelsPerIndex > 0.5;
    if (m_bSparse || data.NullCount() != 0)
    {
        LayoutGeneral(data, layout, first, end, m_nGeneralReads);
        return;
    }
    auto columnOf = [&layout](size_t index) { return std::floor(layout.X(static_cast<double>(index))); };
    m_line = Unbroken{data.Values(), &data.Tree(), first, end, layout, columnOf(first)};
    const double lastColumn = columnOf(end);
    const size_t columns = static_cast<size_t>(lastColumn - m_line.firstColumn + 1);
    // Four points a column at most, each range from its own first column's place.
    m_points.resize(4 * columns);
    const int threads = m_pWorkers ? m_pWorkers->Threads() : 0;
    const size_t ranges =
        threads == 0 ? 1 : std::clamp<size_t>(columns / kColumnsPerRange, 1, 2 * static_cast<size_t>(threads + 1));
    for (size_t range = 0; range < ranges; ++range)
    {
        const size_t offset = columns * range / ranges;
        const double fromColumn = m_line.firstColumn + static_cast<double>(offset);
        const double toColumn = m_line.firstColumn + static_cast<double>(columns * (range + 1) / ranges) - 1;
        m_ranges.push_back(Range{fromColumn, toColumn, 4 * offset});
    }
    m_rangeCounts.assign(ranges, 0);
    m_rangeReads.assign(ranges, 0);
}

void SRGLineDecimator::LayoutGeneral(SRGGroupData& data, const SRGLineLayout& layout, size_t first, size_t end,
                                     uint64_t& rawReads)
{
    if (m_bSparse)
    {
        for (size_t i = first; i <= end; ++i)
        {
            if (data.IsNull(i))
            {
                Break();
                continue;
            }
            Add(data, i, data.Value(i), layout);
        }
        rawReads += end - first + 1;
        Break();
        return;
    }
    const SRGLineTree& tree = data.Tree();
    const double* values = data.Values();
    const uint64_t* nulls = data.Nulls();
    auto columnOf = [&layout](size_t index) { return std::floor(layout.X(static_cast<double>(index))); };
    // An estimate of a column's last index; the exact one is found from the points' own x.
    const double indexesPerPixel = 1.0 / layout.pixelsPerIndex;
    size_t i = first;
    double column = columnOf(i);
    while (i <= end)
    {
        const size_t columnEnd = ColumnEnd(layout, i, end, column, indexesPerPixel);
        const double nextColumn = columnEnd < end ? columnOf(columnEnd + 1) : column;
        size_t head = i;
        size_t tail = columnEnd;
        if (data.FirstNonNull(i, columnEnd, head) && data.LastNonNull(i, columnEnd, tail))
        {
            rawReads += 2;
            std::array<size_t, 4> picks{head, head, tail, tail};
            std::array<double, 4> picked{values[head], values[head], values[tail], values[tail]};
            if (tail > head + 1)
            {
                const SRGLineTree::Extremes extremes = tree.Query(values, nulls, head, tail, rawReads);
                if (!extremes.Empty())
                {
                    const bool minFirst = extremes.minIndex <= extremes.maxIndex;
                    picks[1] = minFirst ? extremes.minIndex : extremes.maxIndex;
                    picked[1] = minFirst ? extremes.minValue : extremes.maxValue;
                    picks[2] = minFirst ? extremes.maxIndex : extremes.minIndex;
                    picked[2] = minFirst ? extremes.maxValue : extremes.minValue;
                }
            }
            // Every pick lies in this column.
            for (size_t k = 0; k < picks.size(); ++k)
                Add(data, picks[k], picked[k], static_cast<LONG>(column), layout);
        }
        else
            Break();
        i = columnEnd + 1;
        column = nextColumn;
    }
    Break();
}
