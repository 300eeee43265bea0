#pragma once
// The min/max tree of one group's values: level 0 holds the lowest and highest value
// (with their indexes) of each block of 16 points, each higher level the same over 16
// nodes of the level below. It is built once, in one pass, after the values changed;
// a query over any index range reads at most 30 values directly (the partial blocks at
// its ends) and the rest from the tree. Without null items each point also knows, in
// two bytes, where the lowest and highest values of its block lie up to it and from it
// on, so the partial blocks at a query's ends take two reads each.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

class SRGLineTree
{
public:
    static constexpr size_t kBlock = 16;
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    struct Extremes
    {
        uint32_t minIndex = kNone;
        uint32_t maxIndex = kNone;
        double minValue = std::numeric_limits<double>::infinity();
        double maxValue = -std::numeric_limits<double>::infinity();
        bool Empty() const { return minIndex == kNone; }
    };

    // nulls: one bit per value, set for a null item; null when the group has none.
    void Build(const double* values, const uint64_t* nulls, size_t count);
    void Clear();
    // The extremes over [first, last], each the first of its value in index order;
    // rawReads grows by the values read directly.
    Extremes Query(const double* values, const uint64_t* nulls, size_t first, size_t last, uint64_t& rawReads) const;
    // The same as Query over [first, last] of values without null items, from the
    // offsets at both ends and the whole blocks between, with selects in place of
    // branches: first < last < Count().
    [[gnu::always_inline]] Extremes QueryUnbroken(const double* values, size_t first, size_t last, uint64_t& rawReads) const
    {
        const size_t blockFirst = first / kBlock;
        const size_t blockLast = last / kBlock;
        if (m_partials.empty() || blockFirst == blockLast)
            return Query(values, nullptr, first, last, rawReads);
        Extremes out;
        FromPartial(values, first, false, out);
        Extremes right;
        FromPartial(values, last, true, right);
        rawReads += 4;
        if (blockLast - blockFirst - 1 >= 2 * kBlock && m_levels.size() > 1)
            QueryNodes(0, blockFirst + 1, blockLast - 1, out);
        else
        {
            const Node* nodes = m_levels[0].data();
            for (size_t i = blockFirst + 1; i < blockLast; ++i)
                Pick(nodes[i].minValue, nodes[i].minIndex, nodes[i].maxValue, nodes[i].maxIndex, out);
        }
        Pick(right.minValue, right.minIndex, right.maxValue, right.maxIndex, out);
        return out;
    }
    size_t Bytes() const;
    size_t Count() const { return m_nCount; }

private:
    struct Node
    {
        double minValue;
        double maxValue;
        uint32_t minIndex;
        uint32_t maxIndex;
    };

    static void Scan(const double* values, const uint64_t* nulls, size_t first, size_t last, Extremes& out);
    // Of equal values the one of the lower index is kept, whatever the order of merging.
    static void Merge(const Node& node, Extremes& out)
    {
        if (node.minIndex == kNone)
            return;
        if (out.minIndex == kNone || node.minValue < out.minValue ||
            (node.minValue == out.minValue && node.minIndex < out.minIndex))
        {
            out.minValue = node.minValue;
            out.minIndex = node.minIndex;
        }
        if (out.maxIndex == kNone || node.maxValue > out.maxValue ||
            (node.maxValue == out.maxValue && node.maxIndex < out.maxIndex))
        {
            out.maxValue = node.maxValue;
            out.maxIndex = node.maxIndex;
        }
    }
    // A later part of the range: its extremes replace only lower and higher ones.
    static void Pick(double minValue, uint32_t minIndex, double maxValue, uint32_t maxIndex, Extremes& out)
    {
        const bool lower = minValue < out.minValue;
        const bool higher = maxValue > out.maxValue;
        out.minValue = lower ? minValue : out.minValue;
        out.minIndex = lower ? minIndex : out.minIndex;
        out.maxValue = higher ? maxValue : out.maxValue;
        out.maxIndex = higher ? maxIndex : out.maxIndex;
    }
    // Nodes merged in index order, so a later equal value never replaces an earlier one.
    static void MergeInOrder(const Node& node, Extremes& out)
    {
        if (node.minIndex == kNone)
            return;
        const bool none = out.minIndex == kNone;
        if (none || node.minValue < out.minValue)
        {
            out.minValue = node.minValue;
            out.minIndex = node.minIndex;
        }
        if (none || node.maxValue > out.maxValue)
        {
            out.maxValue = node.maxValue;
            out.maxIndex = node.maxIndex;
        }
    }
    void QueryNodes(size_t level, size_t first, size_t last, Extremes& out) const;

    // Per point, offsets within its block: bits 0-3 the first lowest of the block up to
    // the point, 4-7 the first highest up to it, 8-11 and 12-15 the same from it on.
    // Empty when the values hold null items.
    // Writes one block's offsets; returns its node.
    static Node BuildPartials(const double* values, size_t first, size_t count, uint16_t* out);
    // The extremes of the point's block up to the point (upTo) or from it on.
    void FromPartial(const double* values, size_t index, bool upTo, Extremes& out) const
    {
        const size_t block = index - index % kBlock;
        const uint16_t offsets = static_cast<uint16_t>(m_partials[index] >> (upTo ? 0 : 8));
        const size_t low = block + (offsets & 0xF);
        const size_t high = block + ((offsets >> 4) & 0xF);
        out.minIndex = static_cast<uint32_t>(low);
        out.maxIndex = static_cast<uint32_t>(high);
        out.minValue = values[low];
        out.maxValue = values[high];
    }

    // The extremes of [from, to], the part of one block at a range's start (upTo false,
    // to the block's end) or at its end (upTo, from the block's start), into out.
    void ReadPartial(const double* values, const uint64_t* nulls, size_t from, size_t to, bool upTo, Extremes& out,
                     uint64_t& rawReads) const;

    std::vector<std::vector<Node>> m_levels;
    std::vector<uint16_t> m_partials;
    size_t m_nCount = 0;
};
