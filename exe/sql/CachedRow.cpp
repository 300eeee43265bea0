#include "CachedRow.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The rows that share it count it; the words follow. Taken from malloc, so that a row
// set's block gives back what it does not use without a copy.
struct CCachedRowBlock
{
    std::atomic<size_t> refs;
    uint32_t* Words() { return reinterpret_cast<uint32_t*>(this + 1); }

    static size_t Bytes(size_t words) { return sizeof(CCachedRowBlock) + words * sizeof(uint32_t); }
    // The block resized to words, its words kept as far as they reach.
    static CCachedRowBlock* Resize(CCachedRowBlock* block, size_t words)
    {
        void* memory = std::realloc(block, Bytes(words));
        if (!memory)
            throw std::bad_alloc();
        return static_cast<CCachedRowBlock*>(memory);
    }
};
static_assert(sizeof(CCachedRowBlock) % alignof(uint32_t) == 0);

CCachedRow::CCachedRow(std::initializer_list<CString> cells) : CCachedRow(std::vector<CString>(cells)) {}

CCachedRow::CCachedRow(const std::vector<CString>& cells)
{
    CCachedRowBuilder builder;
    for (const CString& cell : cells)
        builder.Append(cell);
    *this = builder.Take(cells.size());
}

CCachedRow::CCachedRow(const CCachedRow& other) noexcept
    : m_nCells(other.m_nCells), m_pEnds(other.m_pEnds), m_pBlock(other.m_pBlock)
{
    if (m_pBlock)
        m_pBlock->refs.fetch_add(1, std::memory_order_relaxed);
}

CCachedRow& CCachedRow::operator=(const CCachedRow& other) noexcept
{
    if (this != &other)
    {
        if (other.m_pBlock)
            other.m_pBlock->refs.fetch_add(1, std::memory_order_relaxed);
        Release();
        m_nCells = other.m_nCells;
        m_pEnds = other.m_pEnds;
        m_pBlock = other.m_pBlock;
    }
    return *this;
}

void CCachedRow::ReleaseBlock()
{
    if (m_pBlock->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
    {
        m_pBlock->refs.~atomic();
        std::free(m_pBlock);
    }
    m_pBlock = nullptr;
    m_pEnds = nullptr;
    m_nCells = 0;
}

void CCachedRow::ReleaseRowsOfBlock(CCachedRowBlock* block, size_t count)
{
    if (block->refs.fetch_sub(count, std::memory_order_acq_rel) == count)
    {
        block->refs.~atomic();
        std::free(block);
    }
}

void CRowCacheNodePool::release()
{
    for (void* chunk : m_chunks)
        std::free(chunk);
    m_chunks.clear();
    m_pFree = nullptr;
    m_nChunkNodes = 64;
}

void* CRowCacheNodePool::do_allocate(size_t bytes, size_t alignment)
{
    constexpr size_t kAlign = alignof(std::max_align_t);
    const size_t rounded = (std::max(bytes, sizeof(FreeNode)) + kAlign - 1) / kAlign * kAlign;
    if (m_nNodeBytes == 0 && alignment <= kAlign)
        m_nNodeBytes = rounded;
    if (rounded != m_nNodeBytes || alignment > kAlign)
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    if (!m_pFree)
    {
        // malloc's blocks are aligned for any scalar, and so is every node after the first.
        auto* chunk = static_cast<char*>(std::malloc(m_nChunkNodes * m_nNodeBytes));
        if (!chunk)
            throw std::bad_alloc();
        m_chunks.push_back(chunk);
        for (size_t k = m_nChunkNodes; k-- > 0;)
            m_pFree = new (chunk + k * m_nNodeBytes) FreeNode{m_pFree};
        m_nChunkNodes = std::min<size_t>(m_nChunkNodes * 2, 4096);
    }
    FreeNode* node = m_pFree;
    m_pFree = node->next;
    return node;
}

void CRowCacheNodePool::do_deallocate(void* pointer, size_t bytes, size_t alignment)
{
    constexpr size_t kAlign = alignof(std::max_align_t);
    const size_t rounded = (std::max(bytes, sizeof(FreeNode)) + kAlign - 1) / kAlign * kAlign;
    if (rounded != m_nNodeBytes || alignment > kAlign)
    {
        std::pmr::new_delete_resource()->deallocate(pointer, bytes, alignment);
        return;
    }
    m_pFree = new (pointer) FreeNode{m_pFree};
}

std::vector<CString> CCachedRow::Cells() const
{
    std::vector<CString> cells;
    cells.reserve(m_nCells);
    for (size_t column = 0; column < m_nCells; ++column)
        cells.push_back((*this)[column]);
    return cells;
}

CCachedRowBuilder::~CCachedRowBuilder()
{
    std::free(m_pBlock);
}

void CCachedRowBuilder::Grow(size_t words)
{
    // A row set's block starts with room for one as big as the last and an eighth more,
    // so that growing texts rarely make it move; it gives back what it does not use.
    const size_t capacity = std::max({size_t{256}, 2 * m_nCapacity, m_nLastWords + m_nLastWords / 8, words});
    m_pBlock = CCachedRowBlock::Resize(m_pBlock, capacity);
    m_pWords = m_pBlock->Words();
    m_nCapacity = capacity;
}

void CCachedRowBuilder::Append(QStringView text)
{
    const size_t length = static_cast<size_t>(text.size());
    char16_t* out = Extend(length);
    if (length)
        std::memcpy(out, text.utf16(), length * sizeof(char16_t));
}

bool CCachedRowBuilder::AppendAscii(const char* text, size_t length)
{
    Reserve(length);
    char16_t* out = Cursor();
    size_t i = 0;
    unsigned char high = 0;
#if defined(__SSE2__)
    // Sixteen and then eight bytes at a time, never reading past the text.
    const __m128i zero = _mm_setzero_si128();
    const __m128i blank = _mm_set1_epi8(' ');
    __m128i highs = zero;
    auto blanked = [&](__m128i bytes)
    {
        highs = _mm_or_si128(highs, bytes);
        const __m128i nul = _mm_cmpeq_epi8(bytes, zero);
        return _mm_or_si128(_mm_andnot_si128(nul, bytes), _mm_and_si128(nul, blank));
    };
    auto eight = [&](size_t at)
    {
        const __m128i bytes = blanked(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(text + at)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(bytes, zero));
    };
    for (; i + 16 <= length; i += 16)
    {
        const __m128i bytes = blanked(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(bytes, zero));
    }
    if (i + 8 <= length)
    {
        eight(i);
        i += 8;
    }
    // The last bytes of a text of eight or more as one more eight, over some done already;
    // a text of four to seven as two fours that overlap.
    if (i < length && length >= 8)
    {
        eight(length - 8);
        i = length;
    }
    else if (length >= 4 && length < 8)
    {
        auto four = [&](size_t at)
        {
            int32_t word;
            std::memcpy(&word, text + at, sizeof word);
            const __m128i bytes = blanked(_mm_cvtsi32_si128(word));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(bytes, zero));
        };
        four(0);
        four(length - 4);
        i = length;
    }
    if (_mm_movemask_epi8(highs) != 0)
        return false;
#endif
    for (; i < length; ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        high |= c;
        out[i] = c ? c : u' ';
    }
    if (high >= 0x80)
        return false;
    EndCell(length);
    return true;
}

void CCachedRowBuilder::EndRow(size_t cells)
{
    while (m_ends.size() < cells)
        AppendEmpty();
    const size_t charWords = (m_nChars + 1) / 2;
    const size_t ends = m_nRowStart + charWords;
    if (ends + m_ends.size() > m_nCapacity)
        Grow(ends + m_ends.size());
    if (!m_ends.empty())
        std::memcpy(Words() + ends, m_ends.data(), m_ends.size() * sizeof(uint32_t));
    m_rows.push_back({ends, static_cast<uint32_t>(m_ends.size())});
    m_nRowStart = ends + m_ends.size();
    m_ends.clear();
    m_nChars = 0;
}

std::vector<CCachedRow> CCachedRowBuilder::TakeRows()
{
    std::vector<CCachedRow> rows(m_rows.size());
    const size_t shared = static_cast<size_t>(
        std::count_if(m_rows.begin(), m_rows.end(), [](const EndedRow& row) { return row.cells > 0; }));
    if (shared)
    {
        // The block keeps only the words the rows use.
        CCachedRowBlock* block = CCachedRowBlock::Resize(std::exchange(m_pBlock, nullptr), m_nRowStart);
        m_pWords = nullptr;
        new (&block->refs) std::atomic<size_t>(shared);
        m_nLastWords = m_nRowStart;
        m_nCapacity = 0;
        uint32_t* words = block->Words();
        for (size_t k = 0; k < m_rows.size(); ++k)
        {
            if (m_rows[k].cells == 0)
                continue;
            rows[k].m_nCells = m_rows[k].cells;
            rows[k].m_pEnds = words + m_rows[k].ends;
            rows[k].m_pBlock = block;
        }
    }
    m_rows.clear();
    m_nRowStart = 0;
    return rows;
}

CCachedRow CCachedRowBuilder::Take(size_t cells)
{
    EndRow(cells);
    return std::move(TakeRows().back());
}
