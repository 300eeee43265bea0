#include "SRGLineDecimator.h"

#include <algorithm>
#include <array>
#include <cmath>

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

void SRGLineDecimator::LayoutUnbroken(const double* values, const SRGLineTree& tree, size_t first, size_t end,
                                      const SRGLineLayout& layout, uint64_t& rawReads)
{
    auto columnOf = [&layout](size_t index) { return std::floor(layout.X(static_cast<double>(index))); };
    const double indexesPerPixel = 1.0 / layout.pixelsPerIndex;
    // Four points a column at most; the columns are counted from the ends' x.
    const double columns = columnOf(end) - columnOf(first) + 1;
    const size_t most = 4 * std::min(end - first + 1, static_cast<size_t>(std::max(1.0, columns)));
    m_points.resize(most);
    POINT* out = m_points.data();
    size_t n = 0;
    auto y = [&layout](double value) { return FloorToLong(layout.Y(value)); };
    // Pixel by pixel: each column's last index comes from its own x, not from the column
    // before, so the columns' arithmetic does not wait on one another. A point lies past
    // column c when its x reaches c + 1.
    const double lastColumn = columnOf(end);
    const double low = static_cast<double>(first);
    const double high = static_cast<double>(end);
    uint64_t reads = 0;
    // Indexes fit a signed 64-bit integer, whose conversion to double is one step.
    auto x = [&layout](size_t index) { return layout.X(static_cast<double>(static_cast<int64_t>(index))); };
    size_t i = first;
    for (double column = columnOf(first); column <= lastColumn; ++column)
    {
        const double past = column + 1;
        const double estimate = layout.firstIndex + (past - layout.left) * indexesPerPixel;
        // Only a start for the search below, which finds the column's last index exactly.
        const double clamped = std::clamp(estimate, low, high);
        const int64_t whole = static_cast<int64_t>(clamped);
        size_t columnEnd = static_cast<size_t>(std::max<int64_t>(static_cast<int64_t>(first),
                                                                 whole - (clamped == static_cast<double>(whole))));
        while (columnEnd > first && x(columnEnd) >= past)
            --columnEnd;
        while (columnEnd < end && x(columnEnd + 1) < past)
            ++columnEnd;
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
    m_points.resize(n);
    if (n)
        m_runs.push_back(Run{0, static_cast<int>(n)});
}

bool SRGLineDecimator::SameLayout(const SRGLineLayout& a, const SRGLineLayout& b)
{
    return a.firstIndex == b.firstIndex && a.lastIndex == b.lastIndex && a.pixelsPerIndex == b.pixelsPerIndex &&
           a.left == b.left && a.bottom == b.bottom && a.minValue == b.minValue &&
           a.pixelsPerValue == b.pixelsPerValue && a.plot == b.plot;
}

void SRGLineDecimator::Layout(SRGGroupData& data, const SRGLineLayout& layout, uint64_t& rawReads)
{
    const uint64_t generation = data.Generation();
    if (generation == m_nLaidOutGeneration && SameLayout(layout, m_laidOut))
        return;
    m_nLaidOutGeneration = generation;
    m_laidOut = layout;
    m_points.clear();
    m_runs.clear();
    m_bOpen = false;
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
    if (data.NullCount() == 0)
    {
        LayoutUnbroken(data.Values(), tree, first, end, layout, rawReads);
        return;
    }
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
