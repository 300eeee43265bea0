#include "CachedRow.h"

#include <algorithm>
#include <cstring>

CCachedRow::CCachedRow(std::initializer_list<CString> cells) : CCachedRow(std::vector<CString>(cells)) {}

CCachedRow::CCachedRow(const std::vector<CString>& cells)
{
    CCachedRowBuilder builder;
    for (const CString& cell : cells)
        builder.Append(cell);
    *this = builder.Take(cells.size());
}

CCachedRow::CCachedRow(const CCachedRow& other)
{
    *this = other;
}

CCachedRow& CCachedRow::operator=(const CCachedRow& other)
{
    if (this == &other)
        return *this;
    if (!other.m_block)
    {
        m_block.reset();
        m_nCells = 0;
        return *this;
    }
    const uint32_t characters = other.m_nCells ? other.m_block[other.m_nCells - 1] : 0;
    const size_t words = other.m_nCells + (characters + 1) / 2;
    auto block = std::make_unique_for_overwrite<uint32_t[]>(words);
    std::memcpy(block.get(), other.m_block.get(), words * sizeof(uint32_t));
    m_block = std::move(block);
    m_nCells = other.m_nCells;
    return *this;
}

QStringView CCachedRow::View(size_t column) const
{
    const uint32_t begin = column == 0 ? 0 : m_block[column - 1];
    return QStringView(Characters() + begin, static_cast<qsizetype>(m_block[column] - begin));
}

std::vector<CString> CCachedRow::Cells() const
{
    std::vector<CString> cells;
    cells.reserve(m_nCells);
    for (size_t column = 0; column < m_nCells; ++column)
        cells.push_back((*this)[column]);
    return cells;
}

void CCachedRowBuilder::Grow(size_t length)
{
    const size_t capacity = std::max<size_t>(256, std::max(2 * m_nCapacity, m_nChars + length));
    auto chars = std::make_unique_for_overwrite<char16_t[]>(capacity);
    if (m_nChars)
        std::memcpy(chars.get(), m_chars.get(), m_nChars * sizeof(char16_t));
    m_chars = std::move(chars);
    m_nCapacity = capacity;
}

void CCachedRowBuilder::Append(QStringView text)
{
    const size_t length = static_cast<size_t>(text.size());
    char16_t* out = Extend(length);
    if (length)
        std::memcpy(out, text.utf16(), length * sizeof(char16_t));
}

CCachedRow CCachedRowBuilder::Take(size_t cells)
{
    while (m_ends.size() < cells)
        AppendEmpty();
    CCachedRow row;
    row.m_nCells = static_cast<uint32_t>(m_ends.size());
    if (row.m_nCells)
    {
        const size_t words = m_ends.size() + (m_nChars + 1) / 2;
        row.m_block = std::make_unique_for_overwrite<uint32_t[]>(words);
        std::memcpy(row.m_block.get(), m_ends.data(), m_ends.size() * sizeof(uint32_t));
        if (m_nChars)
            std::memcpy(row.m_block.get() + m_ends.size(), m_chars.get(), m_nChars * sizeof(char16_t));
    }
    m_ends.clear();
    m_nChars = 0;
    return row;
}
