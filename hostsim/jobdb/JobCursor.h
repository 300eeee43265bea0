#pragma once
// An open cursor of a database server job. Rows come from the SQLite statement only as the
// client asks for them, under the statement's read snapshot, so a static cursor keeps its
// rows while other jobs write. Every row read is also kept, encoded, in a spill file: going
// back needs no whole result in memory, whatever its size.
#include "WireProtocol.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct sqlite3_stmt;

class JobCursor
{
public:
    JobCursor() = default;
    ~JobCursor();
    JobCursor(const JobCursor&) = delete;
    JobCursor& operator=(const JobCursor&) = delete;

    // Takes the prepared, bound statement and reads rows until about firstBlockBytes are
    // read or the result ends. The rows read first are kept in firstRows for the describer.
    // SQLITE_OK, or the code of the step that failed.
    // `source` gives each column's index in the statement, when it does not answer all of
    // its columns in order.
    int Open(sqlite3_stmt* statement, std::vector<wire::Column> columns, size_t firstBlockBytes,
             std::vector<wire::Value>* firstRows, std::vector<int> source = {});

    // The encoded rows from first on, at most count of them and about maxBytes (at least one
    // row). rows says how many. SQLITE_OK, or the code of the step that failed.
    int Rows(int64_t first, uint32_t count, size_t maxBytes, std::vector<uint8_t>& encoded, uint32_t& rows);

    // Reads at most `rows` more rows while fewer than aheadBytes of them wait past the last
    // answer, so that the next fetch finds them read; false once there is nothing to read.
    bool ReadAhead(int rows, size_t aheadBytes);

    // Reads the rest of the result into the spill file and lets the statement go, which ends
    // its read snapshot. SQLITE_OK or the failing code.
    int Drain();

    // The number of rows, or -1 while the statement has rows left to read.
    // A failed read keeps it unknown: the next fetch answers the failure.
    int64_t Total() const { return m_statement || m_failure ? -1 : m_produced; }
    bool Live() const { return m_statement != nullptr; }
    bool IsOpen() const { return m_open; }
    const std::vector<wire::Column>& Columns() const { return m_columns; }
    void SetColumns(std::vector<wire::Column> columns) { m_columns = std::move(columns); }
    // Bytes of memory the cursor holds, whatever its row count (buffers and the spill index).
    size_t MemoryBytes() const;
    // The text of the failure a read answered, for its error.
    const std::string& FailureText() const { return m_failureText; }

    std::string statementText;

private:
    // Reads one row into the spill buffer (and onto out, when given).
    int Step(std::vector<uint8_t>* out, std::vector<wire::Value>* values);
    bool FlushSpill();
    bool ReadSpill(uint64_t offset, size_t length, std::vector<uint8_t>& bytes) const;
    void Release();

    sqlite3_stmt* m_statement = nullptr;
    std::vector<wire::Column> m_columns;
    std::vector<size_t> m_padTo; // CHAR(n) columns come blank-padded to n characters
    std::vector<int> m_source;   // each column's index in the statement
    bool m_open = false;
    int m_failure = 0; // the code of a failed step, answered again on later reads
    std::string m_failureText;
    int64_t m_produced = 0;
    std::FILE* m_spill = nullptr;
    uint64_t m_flushed = 0;        // bytes in the file; the rows after them wait in m_pending
    WireWriter m_pending;          // rows not yet written to the file: a length, then the values
    std::vector<uint64_t> m_index; // spill offset of every kIndexStride-th row
    uint64_t m_answeredEnd = 0; // where the rows after the last answer begin
};
