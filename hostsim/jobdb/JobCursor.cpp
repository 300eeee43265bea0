#include "JobCursor.h"

#include <sql.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace
{
// Every so many rows the spill index keeps an offset: reading row n skips at most that many.
constexpr int64_t kIndexStride = 64;
constexpr size_t kSpillBuffer = 1024 * 1024;
constexpr size_t kReadChunk = 256 * 1024;

wire::Value CursorReadValue(sqlite3_stmt* statement, int index)
{
    wire::Value value;
    switch (sqlite3_column_type(statement, index))
    {
    case SQLITE_INTEGER:
        value.kind = wire::kInteger;
        value.integer = sqlite3_column_int64(statement, index);
        break;
    case SQLITE_FLOAT:
        value.kind = wire::kReal;
        value.real = sqlite3_column_double(statement, index);
        break;
    case SQLITE_TEXT:
        value.kind = wire::kString;
        value.bytes.assign(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)),
                           static_cast<size_t>(sqlite3_column_bytes(statement, index)));
        break;
    case SQLITE_BLOB:
        value.kind = wire::kBinary;
        if (const void* blob = sqlite3_column_blob(statement, index))
            value.bytes.assign(static_cast<const char*>(blob),
                               static_cast<size_t>(sqlite3_column_bytes(statement, index)));
        break;
    default:
        break;
    }
    return value;
}

// A column's value as wire::PutValue writes it, straight from the statement; text of a
// CHAR(n) column blank-padded to n characters.
void PutColumn(WireWriter& writer, sqlite3_stmt* statement, int index, size_t padTo)
{
    switch (sqlite3_column_type(statement, index))
    {
    case SQLITE_INTEGER:
        writer.PutU8(wire::kInteger);
        writer.PutI64(sqlite3_column_int64(statement, index));
        break;
    case SQLITE_FLOAT:
        writer.PutU8(wire::kReal);
        writer.PutDouble(sqlite3_column_double(statement, index));
        break;
    case SQLITE_TEXT:
    {
        const std::string_view text(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)),
                                    static_cast<size_t>(sqlite3_column_bytes(statement, index)));
        size_t characters = padTo;
        if (padTo > 0)
            characters =
                static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char b) { return (b & 0xC0) != 0x80; }));
        writer.PutU8(wire::kString);
        if (characters >= padTo)
            writer.PutText(text);
        else
            writer.PutText(std::string(text) + std::string(padTo - characters, ' '));
        break;
    }
    case SQLITE_BLOB:
    {
        const void* blob = sqlite3_column_blob(statement, index);
        writer.PutU8(wire::kBinary);
        writer.PutText(blob ? std::string_view(static_cast<const char*>(blob),
                                               static_cast<size_t>(sqlite3_column_bytes(statement, index)))
                            : std::string_view());
        break;
    }
    default:
        writer.PutU8(wire::kNull);
        break;
    }
}

uint32_t GetLength(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}
// Rows whose values are kept for the describer: enough to find a value in each column.
constexpr int64_t kDescribedRows = 64;
} // namespace

JobCursor::~JobCursor()
{
    Release();
    if (m_spill)
        std::fclose(m_spill);
}

void JobCursor::Release()
{
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
}

size_t JobCursor::MemoryBytes() const
{
    return m_pending.Bytes().capacity() + m_index.capacity() * sizeof(uint64_t);
}

int JobCursor::Open(sqlite3_stmt* statement, std::vector<wire::Column> columns, size_t firstBlockBytes,
                    std::vector<wire::Value>* firstRows, std::vector<int> source)
{
    m_statement = statement;
    m_columns = std::move(columns);
    m_source = std::move(source);
    if (m_source.size() != m_columns.size())
    {
        m_source.resize(m_columns.size());
        for (size_t c = 0; c < m_source.size(); ++c)
            m_source[c] = static_cast<int>(c);
    }
    m_padTo.assign(m_columns.size(), 0);
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].sqlType == SQL_CHAR)
            m_padTo[c] = m_columns[c].size;
    m_open = true;
    while (m_statement && m_pending.Size() < firstBlockBytes)
    {
        const int rc = Step(nullptr, m_produced < kDescribedRows ? firstRows : nullptr);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return rc;
    }
    return SQLITE_OK;
}

int JobCursor::Step(std::vector<uint8_t>* out, std::vector<wire::Value>* values)
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_DONE)
    {
        Release();
        return rc;
    }
    if (rc != SQLITE_ROW)
    {
        // Kept: a later fetch answers the same error, whatever the connection ran since.
        m_failure = rc;
        m_failureText = sqlite3_errmsg(sqlite3_db_handle(m_statement));
        Release();
        return rc;
    }
    if (m_produced % kIndexStride == 0)
        m_index.push_back(m_flushed + m_pending.Size());
    const size_t start = m_pending.Size();
    m_pending.PutU32(0);
    for (size_t c = 0; c < m_columns.size(); ++c)
    {
        PutColumn(m_pending, m_statement, m_source[c], m_padTo[c]);
        if (values)
            values->push_back(CursorReadValue(m_statement, m_source[c]));
    }
    m_pending.PatchU32(start, static_cast<uint32_t>(m_pending.Size() - start - 4));
    if (out)
        out->insert(out->end(), m_pending.Bytes().begin() + static_cast<std::ptrdiff_t>(start + 4),
                    m_pending.Bytes().end());
    ++m_produced;
    if (m_pending.Size() >= kSpillBuffer && !FlushSpill())
    {
        m_failure = SQLITE_IOERR;
        m_failureText = "the cursor's spill file could not be written";
        Release();
        return SQLITE_IOERR;
    }
    return SQLITE_ROW;
}

bool JobCursor::FlushSpill()
{
    if (m_pending.Size() == 0)
        return true;
    if (!m_spill)
        m_spill = std::tmpfile();
    if (!m_spill)
        return false;
    const std::vector<uint8_t> bytes = m_pending.Take();
    size_t written = 0;
    while (written < bytes.size())
    {
        const ssize_t n = ::pwrite(fileno(m_spill), bytes.data() + written, bytes.size() - written,
                                   static_cast<off_t>(m_flushed + written));
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    m_flushed += bytes.size();
    return true;
}

bool JobCursor::ReadSpill(uint64_t offset, size_t length, std::vector<uint8_t>& bytes) const
{
    // From the file what it holds, the rest from the rows waiting in memory.
    bytes.resize(length);
    size_t done = 0;
    while (done < length && offset + done < m_flushed)
    {
        const size_t part = static_cast<size_t>(std::min<uint64_t>(length - done, m_flushed - offset - done));
        const ssize_t n = ::pread(fileno(m_spill), bytes.data() + done, part, static_cast<off_t>(offset + done));
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    if (done < length)
    {
        const size_t from = static_cast<size_t>(offset + done - m_flushed);
        if (from + length - done > m_pending.Size())
            return false;
        std::memcpy(bytes.data() + done, m_pending.Bytes().data() + from, length - done);
    }
    return true;
}

int JobCursor::Rows(int64_t first, uint32_t count, size_t maxBytes, std::vector<uint8_t>& encoded, uint32_t& rows)
{
    encoded.clear();
    rows = 0;
    first = std::max<int64_t>(first, 0);
    // Rows read before a failure still come; past them the failure answers.
    if (m_failure && first >= m_produced)
        return m_failure;
    while (m_statement && m_produced < first)
    {
        const int rc = Step(nullptr, nullptr);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return rc;
    }
    const bool fromSpill = first < m_produced && count > 0;
    uint64_t answeredEnd = m_flushed + m_pending.Size(); // where the rows after the answer's begin
    if (fromSpill)
    {
        // Rows read before come back from the rows waiting in memory, else from the spill file.
        const uint64_t spillSize = m_flushed + m_pending.Size();
        uint64_t offset = m_index[static_cast<size_t>(first / kIndexStride)];
        int64_t row = first / kIndexStride * kIndexStride;
        std::vector<uint8_t> chunk;
        uint64_t chunkStart = 0;
        auto bytesAt = [&](uint64_t at, size_t length) -> const uint8_t*
        {
            if (at >= m_flushed && at + length <= spillSize)
                return m_pending.Bytes().data() + (at - m_flushed);
            if (at < chunkStart || at + length > chunkStart + chunk.size())
            {
                chunkStart = at;
                const size_t wanted =
                    static_cast<size_t>(std::min<uint64_t>(std::max<size_t>(kReadChunk, length), spillSize - at));
                if (wanted < length || !ReadSpill(at, wanted, chunk))
                    return nullptr;
            }
            return chunk.data() + (at - chunkStart);
        };
        while (row < m_produced && rows < count && encoded.size() < maxBytes)
        {
            const uint8_t* header = bytesAt(offset, 4);
            if (!header)
                return SQLITE_IOERR;
            const uint32_t length = GetLength(header);
            if (row >= first)
            {
                const uint8_t* start = bytesAt(offset + 4, length);
                if (!start)
                    return SQLITE_IOERR;
                encoded.insert(encoded.end(), start, start + length);
                ++rows;
            }
            offset += 4 + length;
            ++row;
        }
        answeredEnd = offset;
    }
    // Rows read before, then new ones up to the count asked for: a first fetch of one
    // rowset is one answer, whatever the statement's first block held.
    while (m_statement && rows < count && encoded.size() < maxBytes && first + rows >= m_produced)
    {
        const size_t before = encoded.size();
        const int rc = Step(&encoded, nullptr);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
        {
            // The rows before the failing one still come; the next fetch answers the error.
            encoded.resize(before);
            return rows > 0 ? SQLITE_OK : rc;
        }
        ++rows;
        answeredEnd = m_flushed + m_pending.Size();
    }
    m_answeredEnd = answeredEnd;
    return SQLITE_OK;
}

bool JobCursor::ReadAhead(int rows, size_t aheadBytes)
{
    for (int i = 0; i < rows; ++i)
    {
        if (!m_statement || m_flushed + m_pending.Size() - m_answeredEnd >= aheadBytes)
            return false;
        if (Step(nullptr, nullptr) != SQLITE_ROW)
            return false;
    }
    return true;
}

int JobCursor::Drain()
{
    if (m_failure)
        return m_failure;
    while (m_statement)
    {
        const int rc = Step(nullptr, nullptr);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return rc;
    }
    return SQLITE_OK;
}
