#pragma once
// Lays a line of one group out for a plot: the polyline runs to draw. Where a pixel
// column holds two points or more it takes the column's first, lowest, highest and last
// point (from the group's min/max tree), in index order, so that the drawing covers the
// pixels the full polyline covers; below two points a column the points themselves are
// drawn. Points are device pixels: pixel x covers [x, x + 1). Null items break the line.
#include "SRGGroupData.h"
#include "SRGraph.h"

#include "Win32Types.h"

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

    // Lays the group out; rawReads grows by the values read directly. The same values
    // laid out the same way again keep the last runs and read nothing.
    void Layout(SRGGroupData& data, const SRGLineLayout& layout, uint64_t& rawReads);
    const PointList& Points() const { return m_points; }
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
    // Two points a column or more, on a line without null items: one run.
    void LayoutUnbroken(const double* values, const SRGLineTree& tree, size_t first, size_t end,
                        const SRGLineLayout& layout, uint64_t& rawReads);
    void Break();

    static bool SameLayout(const SRGLineLayout& a, const SRGLineLayout& b);

    PointList m_points;
    std::vector<Run> m_runs;
    bool m_bSparse = false;
    bool m_bOpen = false;
    size_t m_nLast = 0;
    uint64_t m_nLaidOutGeneration = 0;
    SRGLineLayout m_laidOut;
};
