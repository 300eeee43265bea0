#include "SRGGroupData.h"

#include <atomic>
#include <bit>
#include <thread>

namespace
{
std::atomic<uint64_t> g_nextGeneration{1};
} // namespace

uint64_t SRGGroupData::Generation()
{
    if (m_nGeneration == 0)
        m_nGeneration = g_nextGeneration.fetch_add(1, std::memory_order_relaxed);
    return m_nGeneration;
}

SRGGroupData::~SRGGroupData()
{
    WaitForReaders();
}

void SRGGroupData::WaitForReaders() const
{
    // A reader is a worker between its units: it lets go within one unit's time.
    while (m_nReaders.load(std::memory_order_acquire) != 0)
        std::this_thread::yield();
}

void SRGGroupData::Reserve(size_t count)
{
    WaitForReaders();
    m_values.reserve(count);
    m_nulls.reserve((count + 63) / 64);
}

void SRGGroupData::Grow(size_t count)
{
    if (count <= m_values.size())
        return;
    const size_t old = m_values.size();
    m_values.resize(count, 0.0);
    m_nulls.resize((count + 63) / 64, 0);
    // Items between the old end and the new one are null until set.
    for (size_t i = old; i + 1 < count; ++i)
    {
        m_nulls[i >> 6] |= uint64_t(1) << (i & 63);
        ++m_nNulls;
    }
    m_nulls[(count - 1) >> 6] |= uint64_t(1) << ((count - 1) & 63);
    ++m_nNulls;
}

void SRGGroupData::SetValue(size_t index, double value)
{
    WaitForReaders();
    Grow(index + 1);
    m_values[index] = value;
    uint64_t& word = m_nulls[index >> 6];
    const uint64_t bit = uint64_t(1) << (index & 63);
    if (word & bit)
    {
        word &= ~bit;
        --m_nNulls;
    }
    m_bTreeValid = false;
    m_nGeneration = 0;
}

void SRGGroupData::SetNull(size_t index)
{
    WaitForReaders();
    Grow(index + 1);
    m_values[index] = 0.0;
    uint64_t& word = m_nulls[index >> 6];
    const uint64_t bit = uint64_t(1) << (index & 63);
    if (!(word & bit))
    {
        word |= bit;
        ++m_nNulls;
    }
    m_bTreeValid = false;
    m_nGeneration = 0;
}

bool SRGGroupData::AnyNull(size_t first, size_t last) const
{
    if (m_nNulls == 0 || first > last || first >= m_values.size())
        return false;
    last = std::min(last, m_values.size() - 1);
    for (size_t word = first >> 6; word <= (last >> 6); ++word)
    {
        uint64_t bits = m_nulls[word];
        if (word == (first >> 6))
            bits &= ~uint64_t(0) << (first & 63);
        if (word == (last >> 6) && (last & 63) != 63)
            bits &= (uint64_t(1) << ((last & 63) + 1)) - 1;
        if (bits)
            return true;
    }
    return false;
}

bool SRGGroupData::FirstNonNull(size_t first, size_t last, size_t& out) const
{
    if (first > last || first >= m_values.size())
        return false;
    last = std::min(last, m_values.size() - 1);
    if (m_nNulls == 0)
    {
        out = first;
        return true;
    }
    for (size_t word = first >> 6; word <= (last >> 6); ++word)
    {
        uint64_t present = ~m_nulls[word];
        if (word == (first >> 6))
            present &= ~uint64_t(0) << (first & 63);
        if (present)
        {
            const size_t index = (word << 6) + static_cast<size_t>(std::countr_zero(present));
            if (index > last)
                return false;
            out = index;
            return true;
        }
    }
    return false;
}

bool SRGGroupData::LastNonNull(size_t first, size_t last, size_t& out) const
{
    if (first > last || first >= m_values.size())
        return false;
    last = std::min(last, m_values.size() - 1);
    if (m_nNulls == 0)
    {
        out = last;
        return true;
    }
    for (size_t word = (last >> 6) + 1; word-- > (first >> 6);)
    {
        uint64_t present = ~m_nulls[word];
        if (word == (last >> 6) && (last & 63) != 63)
            present &= (uint64_t(1) << ((last & 63) + 1)) - 1;
        if (present)
        {
            const size_t index = (word << 6) + 63 - static_cast<size_t>(std::countl_zero(present));
            if (index < first)
                return false;
            out = index;
            return true;
        }
    }
    return false;
}

const SRGLineTree& SRGGroupData::Tree()
{
    if (!m_bTreeValid)
    {
        WaitForReaders();
        m_tree.Build(m_values.data(), Nulls(), m_values.size());
        m_bTreeValid = true;
        ++m_nTreeBuilds;
    }
    return m_tree;
}

SRGraphStyle* SRGGroupData::ItemStyle(size_t index) const
{
    auto it = m_itemStyles.find(index);
    return it == m_itemStyles.end() ? nullptr : it->second.get();
}

SRGraphStyle* SRGGroupData::EnsureItemStyle(size_t index)
{
    auto& style = m_itemStyles[index];
    if (!style)
        style = std::make_unique<SRGraphStyle>();
    return style.get();
}

CString SRGGroupData::Annotation(size_t index) const
{
    auto it = m_annotations.find(index);
    return it == m_annotations.end() ? CString() : it->second;
}

void SRGGroupData::SetAnnotation(size_t index, const CString& text)
{
    m_annotations[index] = text;
}

void SRGGroupData::ClearStyles()
{
    m_itemStyles.clear();
    m_style = SRGraphStyle();
}

size_t SRGGroupData::StorageBytes() const
{
    return m_values.capacity() * sizeof(double) + m_nulls.capacity() * sizeof(uint64_t) + m_tree.Bytes() +
           m_itemStyles.size() * (sizeof(SRGraphStyle) + 64) + m_annotations.size() * 64 + sizeof(*this);
}
