#pragma once
// One row of the row cache: its cell texts in one block (the end of each cell, then the
// cells' UTF-16 characters), so that a row costs one allocation however many cells it
// has. The fill builds rows through a CCachedRowBuilder straight from the bound buffers.
#include "CString.h"

#include <QtCore/QStringView>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class CCachedRow
{
public:
    CCachedRow() = default;
    CCachedRow(std::initializer_list<CString> cells);
    explicit CCachedRow(const std::vector<CString>& cells);
    CCachedRow(const CCachedRow& other);
    CCachedRow& operator=(const CCachedRow& other);
    // A row moved from is empty.
    CCachedRow(CCachedRow&& other) noexcept
        : m_nCells(std::exchange(other.m_nCells, 0)), m_block(std::move(other.m_block))
    {
    }
    CCachedRow& operator=(CCachedRow&& other) noexcept
    {
        m_nCells = std::exchange(other.m_nCells, 0);
        m_block = std::move(other.m_block);
        return *this;
    }

    size_t size() const { return m_nCells; }
    bool empty() const { return m_nCells == 0; }
    // The cell's text; the caller keeps the column below size().
    QStringView View(size_t column) const;
    CString operator[](size_t column) const { return CString(View(column).toString()); }
    std::vector<CString> Cells() const;

private:
    friend class CCachedRowBuilder;
    const char16_t* Characters() const { return reinterpret_cast<const char16_t*>(m_block.get() + m_nCells); }

    uint32_t m_nCells = 0;
    // m_nCells ends (in characters), then the characters.
    std::unique_ptr<uint32_t[]> m_block;
};

// Collects one row's cells and hands them over as one block; its buffers are kept for
// the next row.
class CCachedRowBuilder
{
public:
    void Append(QStringView text);
    void Append(const CString& text) { Append(QStringView(text.Q())); }
    // Bytes below 0x80 or Latin-1, widened as they are.
    void AppendLatin1(const char* text, size_t length)
    {
        char16_t* out = Extend(length);
        for (size_t i = 0; i < length; ++i)
            out[i] = static_cast<unsigned char>(text[i]);
    }
    // ASCII bytes with each NUL as a blank.
    void AppendAscii(const char* text, size_t length)
    {
        char16_t* out = Extend(length);
        for (size_t i = 0; i < length; ++i)
            out[i] = text[i] ? static_cast<char16_t>(text[i]) : u' ';
    }
    void AppendEmpty() { m_ends.push_back(static_cast<uint32_t>(m_nChars)); }
    size_t Count() const { return m_ends.size(); }
    // The row with the cells so far, padded with empty cells to at least cells.
    CCachedRow Take(size_t cells);

private:
    // Room for one more cell of length characters at the end.
    char16_t* Extend(size_t length)
    {
        if (m_nChars + length > m_nCapacity)
            Grow(length);
        char16_t* out = m_chars.get() + m_nChars;
        m_nChars += length;
        m_ends.push_back(static_cast<uint32_t>(m_nChars));
        return out;
    }
    void Grow(size_t length);

    std::vector<uint32_t> m_ends;
    // The characters so far; grown by hand, as a vector would clear what is written next.
    std::unique_ptr<char16_t[]> m_chars;
    size_t m_nChars = 0;
    size_t m_nCapacity = 0;
};
