#include "SRGLineTree.h"

#include <algorithm>

namespace
{
inline bool IsNull(const uint64_t* nulls, size_t index)
{
    return nulls && ((nulls[index >> 6] >> (index & 63)) & 1u);
}
} // namespace

void SRGLineTree::Clear()
{
    m_levels.clear();
    m_partials.clear();
    m_nCount = 0;
}

void SRGLineTree::Build(const double* values, const uint64_t* nulls, size_t count)
{
    m_levels.clear();
    m_partials.clear();
    m_nCount = count;
    if (count == 0)
        return;
    std::vector<Node> level((count + kBlock - 1) / kBlock);
    if (!nulls)
    {
        // The offsets' pass gives each block's extremes too.
        m_partials.resize(count);
        for (size_t block = 0; block < level.size(); ++block)
            level[block] =
                BuildPartials(values, block * kBlock, std::min(kBlock, count - block * kBlock), m_partials.data());
    }
    else
        for (size_t block = 0; block < level.size(); ++block)
        {
            Extremes extremes;
            Scan(values, nulls, block * kBlock, std::min(count, (block + 1) * kBlock) - 1, extremes);
            level[block] = Node{extremes.minValue, extremes.maxValue, extremes.minIndex, extremes.maxIndex};
        }
    m_levels.push_back(std::move(level));
    while (m_levels.back().size() > kBlock)
    {
        const std::vector<Node>& below = m_levels.back();
        std::vector<Node> above((below.size() + kBlock - 1) / kBlock);
        for (size_t node = 0; node < above.size(); ++node)
        {
            Extremes extremes;
            const size_t end = std::min(below.size(), (node + 1) * kBlock);
            for (size_t i = node * kBlock; i < end; ++i)
                Merge(below[i], extremes);
            above[node] = Node{extremes.minValue, extremes.maxValue, extremes.minIndex, extremes.maxIndex};
        }
        m_levels.push_back(std::move(above));
    }
}

void SRGLineTree::Scan(const double* values, const uint64_t* nulls, size_t first, size_t last, Extremes& out)
{
    // In locals: the compiler cannot keep out in registers across the stores.
    Extremes e = out;
    if (!nulls)
    {
        size_t i = first;
        if (e.minIndex == kNone && i <= last)
        {
            e.minValue = e.maxValue = values[i];
            e.minIndex = e.maxIndex = static_cast<uint32_t>(i);
            ++i;
        }
#pragma GCC unroll 4
        for (; i <= last; ++i)
        {
            const double value = values[i];
            if (value < e.minValue)
            {
                e.minValue = value;
                e.minIndex = static_cast<uint32_t>(i);
            }
            if (value > e.maxValue)
            {
                e.maxValue = value;
                e.maxIndex = static_cast<uint32_t>(i);
            }
        }
        out = e;
        return;
    }
    for (size_t i = first; i <= last; ++i)
    {
        if (IsNull(nulls, i))
            continue;
        const double value = values[i];
        if (e.minIndex == kNone || value < e.minValue)
        {
            e.minValue = value;
            e.minIndex = static_cast<uint32_t>(i);
        }
        if (e.maxIndex == kNone || value > e.maxValue)
        {
            e.maxValue = value;
            e.maxIndex = static_cast<uint32_t>(i);
        }
    }
    out = e;
}

SRGLineTree::Node SRGLineTree::BuildPartials(const double* values, size_t first, size_t count, uint16_t* out)
{
    // Each the result Scan gives over the same points, also with NaN among them: the
    // first value, then any lower (higher) one.
    const double* block = values + first;
    size_t low = 0;
    size_t high = 0;
    double lowValue = block[0];
    double highValue = block[0];
    bool nan = block[0] != block[0];
    out[first] = 0;
    for (size_t k = 1; k < count; ++k)
    {
        const double value = block[k];
        nan |= value != value;
        // Masks, not branches: the comparisons follow the data.
        const size_t lower = 0 - static_cast<size_t>(value < lowValue);
        const size_t higher = 0 - static_cast<size_t>(value > highValue);
        lowValue = value < lowValue ? value : lowValue;
        highValue = value > highValue ? value : highValue;
        low ^= (low ^ k) & lower;
        high ^= (high ^ k) & higher;
        out[first + k] = static_cast<uint16_t>(low | (high << 4));
    }
    const Node node{block[low], block[high], static_cast<uint32_t>(first + low), static_cast<uint32_t>(first + high)};
    if (nan)
    {
        for (size_t k = 0; k < count; ++k)
        {
            Extremes from;
            Scan(values, nullptr, first + k, first + count - 1, from);
            out[first + k] |= static_cast<uint16_t>(((from.minIndex - first) << 8) | ((from.maxIndex - first) << 12));
        }
        return node;
    }
    // Backwards, an equal value moves the pick to the lower index.
    low = count - 1;
    high = count - 1;
    lowValue = block[low];
    highValue = block[high];
    for (size_t k = count; k-- > 0;)
    {
        const double value = block[k];
        const size_t lower = 0 - static_cast<size_t>(value <= lowValue);
        const size_t higher = 0 - static_cast<size_t>(value >= highValue);
        lowValue = value <= lowValue ? value : lowValue;
        highValue = value >= highValue ? value : highValue;
        low ^= (low ^ k) & lower;
        high ^= (high ^ k) & higher;
        out[first + k] |= static_cast<uint16_t>((low << 8) | (high << 12));
    }
    return node;
}

void SRGLineTree::QueryNodes(size_t level, size_t first, size_t last, Extremes& out) const
{
    if (first > last)
        return;
    const std::vector<Node>& nodes = m_levels[level];
    if (level + 1 < m_levels.size() && last - first + 1 >= kBlock)
    {
        const size_t parentFirst = (first + kBlock - 1) / kBlock;
        const size_t parentLast = (last + 1) / kBlock; // exclusive
        if (parentFirst < parentLast)
        {
            Extremes e = out;
            for (size_t i = first; i < parentFirst * kBlock; ++i)
                Merge(nodes[i], e);
            for (size_t i = parentLast * kBlock; i <= last; ++i)
                Merge(nodes[i], e);
            QueryNodes(level + 1, parentFirst, parentLast - 1, e);
            out = e;
            return;
        }
    }
    Extremes e = out;
    for (size_t i = first; i <= last; ++i)
        Merge(nodes[i], e);
    out = e;
}

void SRGLineTree::ReadPartial(const double* values, const uint64_t* nulls, size_t from, size_t to, bool upTo,
                              Extremes& out, uint64_t& rawReads) const
{
    if (!nulls && !m_partials.empty())
    {
        FromPartial(values, upTo ? to : from, upTo, out);
        rawReads += 2;
        return;
    }
    Scan(values, nulls, from, to, out);
    rawReads += to - from + 1;
}

SRGLineTree::Extremes SRGLineTree::Query(const double* values, const uint64_t* nulls, size_t first, size_t last,
                                         uint64_t& rawReads) const
{
    Extremes out;
    if (m_levels.empty() || first > last || first >= m_nCount)
        return out;
    last = std::min(last, m_nCount - 1);
    const size_t blockFirst = first / kBlock;
    const size_t blockLast = last / kBlock;
    if (blockFirst == blockLast || (blockLast - blockFirst == 1 && last - first < kBlock))
    {
        Scan(values, nulls, first, last, out);
        rawReads += last - first + 1;
        return out;
    }
    // Partial blocks at the ends are read directly, whole blocks between from the tree,
    // in index order.
    size_t wholeFirst = blockFirst;
    if (first % kBlock != 0)
    {
        ReadPartial(values, nulls, first, (blockFirst + 1) * kBlock - 1, false, out, rawReads);
        ++wholeFirst;
    }
    const bool rightPartial = (last + 1) % kBlock != 0 && last != m_nCount - 1;
    // The last whole block, exclusive.
    const size_t wholeEnd = rightPartial ? blockLast : blockLast + 1;
    if (wholeFirst < wholeEnd)
    {
        if (wholeEnd - wholeFirst < 2 * kBlock || m_levels.size() == 1)
        {
            const Node* nodes = m_levels[0].data();
            for (size_t i = wholeFirst; i < wholeEnd; ++i)
                MergeInOrder(nodes[i], out);
        }
        else
            QueryNodes(0, wholeFirst, wholeEnd - 1, out);
    }
    if (rightPartial)
    {
        Extremes right;
        ReadPartial(values, nulls, blockLast * kBlock, last, true, right, rawReads);
        MergeInOrder(Node{right.minValue, right.maxValue, right.minIndex, right.maxIndex}, out);
    }
    return out;
}

size_t SRGLineTree::Bytes() const
{
    size_t bytes = m_partials.capacity() * sizeof(uint16_t);
    for (const auto& level : m_levels)
        bytes += level.capacity() * sizeof(Node);
    return bytes;
}
