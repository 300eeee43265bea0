#pragma once
// One row of the row cache: its cell texts (the cells' UTF-16 characters, then the end of
// each cell) in a block that the rows of one row set share, so that a row set costs one
// allocation however many rows and cells it has. The texts never change once built, so
// copies share them. The fill builds rows through a CCachedRowBuilder straight from the
// bound buffers.
#include "CString.h"

#include <QtCore/QStringView>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory_resource>
#include <utility>
#include <vector>

struct CCachedRowBlock;

class CCachedRow
{
public:
    CCachedRow() = default;
    CCachedRow(std::initializer_list<CString> cells);
    explicit CCachedRow(const std::vector<CString>& cells);
    CCachedRow(const CCachedRow& other) noexcept;
    CCachedRow& operator=(const CCachedRow& other) noexcept;
    // A row moved from is empty.
    CCachedRow(CCachedRow&& other) noexcept
        : m_nCells(std::exchange(other.m_nCells, 0)), m_pEnds(std::exchange(other.m_pEnds, nullptr)),
          m_pBlock(std::exchange(other.m_pBlock, nullptr))
    {
    }
    CCachedRow& operator=(CCachedRow&& other) noexcept
    {
        if (this != &other)
        {
            Release();
            m_nCells = std::exchange(other.m_nCells, 0);
            m_pEnds = std::exchange(other.m_pEnds, nullptr);
            m_pBlock = std::exchange(other.m_pBlock, nullptr);
        }
        return *this;
    }
    ~CCachedRow() { Release(); }

    size_t size() const { return m_nCells; }
    bool empty() const { return m_nCells == 0; }
    // The cell's text; the caller keeps the column below size().
    QStringView View(size_t column) const
    {
        const uint32_t begin = column == 0 ? 0 : m_pEnds[column - 1];
        return QStringView(Characters() + begin, static_cast<qsizetype>(m_pEnds[column] - begin));
    }
    // The cell's text without the trailing blanks CString::TrimRight drops.
    QStringView RightTrimmedView(size_t column) const
    {
        QStringView text = View(column);
        while (!text.isEmpty() && IsBlank(text.back()))
            text.chop(1);
        return text;
    }
    // The same without the leading blanks too, as CString::Trim.
    QStringView TrimmedView(size_t column) const
    {
        QStringView text = RightTrimmedView(column);
        while (!text.isEmpty() && IsBlank(text.front()))
            text = text.mid(1);
        return text;
    }
    CString operator[](size_t column) const { return CString(View(column).toString()); }
    std::vector<CString> Cells() const;

private:
    static bool IsBlank(QChar c)
    {
        const char16_t u = c.unicode();
        return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
    }
    friend class CCachedRowBuilder;
    template <typename Iterator>
    friend void ReleaseCachedRows(Iterator first, Iterator last);
    // Lets go of count rows of one block at once; they are empty after.
    static void ReleaseRowsOfBlock(CCachedRowBlock* block, size_t count);
    // The characters lie in the words before the ends.
    const char16_t* Characters() const
    {
        return reinterpret_cast<const char16_t*>(m_pEnds - (m_pEnds[m_nCells - 1] + 1) / 2);
    }
    void Release()
    {
        if (m_pBlock)
            ReleaseBlock();
    }
    void ReleaseBlock();

    uint32_t m_nCells = 0;
    // m_nCells ends (in characters) inside m_pBlock.
    const uint32_t* m_pEnds = nullptr;
    CCachedRowBlock* m_pBlock = nullptr;
};

// Collects the rows of a row set cell by cell and hands them over in one block; its
// buffers are kept for the next row set.
class CCachedRowBuilder
{
public:
    CCachedRowBuilder() = default;
    CCachedRowBuilder(const CCachedRowBuilder&) = delete;
    CCachedRowBuilder& operator=(const CCachedRowBuilder&) = delete;
    ~CCachedRowBuilder();

    void Append(QStringView text);
    void Append(const CString& text) { Append(QStringView(text.Q())); }
    // Bytes below 0x80 or Latin-1, widened as they are.
    void AppendLatin1(const char* text, size_t length)
    {
        char16_t* out = Extend(length);
        for (size_t i = 0; i < length; ++i)
            out[i] = static_cast<unsigned char>(text[i]);
    }
    // ASCII bytes with each NUL as a blank; false, with nothing appended, when a byte is
    // 0x80 or above.
    bool AppendAscii(const char* text, size_t length);
    void AppendEmpty() { m_ends.push_back(static_cast<uint32_t>(m_nChars)); }
    // Room for cells of up to chars characters in all, written at Cursor() and ended with
    // EndCell without a check of their own.
    void Reserve(size_t chars)
    {
        if (!m_pBlock || m_nRowStart + (m_nChars + chars + 1) / 2 > m_nCapacity)
            Grow(m_nRowStart + (m_nChars + chars + 1) / 2);
    }
    // Where the next cell's characters go, until the next Reserve or Append.
    char16_t* Cursor() { return reinterpret_cast<char16_t*>(m_pWords + m_nRowStart) + m_nChars; }
    void EndCell(size_t length)
    {
        m_nChars += length;
        m_ends.push_back(static_cast<uint32_t>(m_nChars));
    }
    size_t Count() const { return m_ends.size(); }
    // Ends the row with the cells so far, padded with empty cells to at least cells.
    void EndRow(size_t cells);
    // The rows ended so far, in the order they were ended.
    std::vector<CCachedRow> TakeRows();
    // The one row with the cells so far, padded with empty cells to at least cells; the
    // builder holds no other row.
    CCachedRow Take(size_t cells);

private:
    // Room for one more cell of length characters at the end of the row.
    char16_t* Extend(size_t length)
    {
        if (!m_pBlock || m_nRowStart + (m_nChars + length + 1) / 2 > m_nCapacity)
            Grow(m_nRowStart + (m_nChars + length + 1) / 2);
        char16_t* out = Cursor();
        m_nChars += length;
        m_ends.push_back(static_cast<uint32_t>(m_nChars));
        return out;
    }
    void Grow(size_t words);
    uint32_t* Words() { return m_pWords; }

    struct EndedRow
    {
        size_t ends;
        uint32_t cells;
    };
    // The row's cell ends so far.
    std::vector<uint32_t> m_ends;
    std::vector<EndedRow> m_rows;
    // The block being filled: the ended rows, then the row's characters. It goes to the
    // rows as it is, and the next row set starts a block of the last one's size.
    CCachedRowBlock* m_pBlock = nullptr;
    uint32_t* m_pWords = nullptr;
    size_t m_nCapacity = 0;
    size_t m_nLastWords = 0;
    // Where the row's characters begin (in words) and how many there are so far.
    size_t m_nRowStart = 0;
    size_t m_nChars = 0;
};

// Empties the rows of a range of (row number, row) entries, letting go of each block
// their texts share once for all its rows there rather than row by row.
template <typename Iterator>
void ReleaseCachedRows(Iterator first, Iterator last)
{
    CCachedRowBlock* block = nullptr;
    size_t count = 0;
    for (; first != last; ++first)
    {
        CCachedRow& row = first->second;
        if (!row.m_pBlock)
            continue;
        if (row.m_pBlock != block)
        {
            if (block)
                CCachedRow::ReleaseRowsOfBlock(block, count);
            block = row.m_pBlock;
            count = 0;
        }
        ++count;
        row.m_pBlock = nullptr;
        row.m_pEnds = nullptr;
        row.m_nCells = 0;
    }
    if (block)
        CCachedRow::ReleaseRowsOfBlock(block, count);
}

// Where the row cache's nodes come from: nodes of one size handed out from chunks and
// taken back onto a list of free ones, so that a fill or a trim of thousands of rows costs
// a pointer a node; any other size goes to the default resource.
class CRowCacheNodePool final : public std::pmr::memory_resource
{
public:
    CRowCacheNodePool() = default;
    CRowCacheNodePool(const CRowCacheNodePool&) = delete;
    CRowCacheNodePool& operator=(const CRowCacheNodePool&) = delete;
    ~CRowCacheNodePool() override { release(); }
    // Frees every chunk: no node of it may be in use.
    void release();

private:
    void* do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void* pointer, size_t bytes, size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    struct FreeNode
    {
        FreeNode* next;
    };
    // The node size, fixed by the first allocation.
    size_t m_nNodeBytes = 0;
    FreeNode* m_pFree = nullptr;
    std::vector<void*> m_chunks;
    size_t m_nChunkNodes = 64;
};

// The row cache: row number to its cells, its nodes taken from a pool of the cache's
// owner (a fill adds and a trim drops thousands of them at a time).
using CRowCacheMap = std::pmr::map<long, CCachedRow>;

class CVirtualDataManager;

// A row a fill makes and where it goes in the cache: its own empty entry, or the entry
// the row goes before.
struct CRowCachePlace
{
    long row = 0;
    CRowCacheMap::iterator place{};
    bool entry = false;
};

// The cache entry a reader found last. It stays that row's entry while its manager has
// freed no rows and the cache's size is the same (CVirtualDataManager::HintHolds); the
// next row then lies beside it.
struct CRowCacheHint
{
    const CVirtualDataManager* manager = nullptr;
    // Tells the manager from one made later at the same address.
    unsigned long long serial = 0;
    unsigned long freed = 0;
    size_t cached = 0;
    long row = -1;
    CRowCacheMap::iterator entry{};
};
