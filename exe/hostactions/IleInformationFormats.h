#pragma once
// What the module, program and service-program details pages read of the host's ILE
// retrieve receivers and list entries: each format as a table of rows or columns with
// offsets and conversions, and the readers that walk them over the bytes received.
// Nothing here calls the host.
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <vector>

namespace ileinfo
{
// The two views of a receiver or of a piece of a user space, and how many bytes are valid.
struct View
{
    const BYTE* text = nullptr;
    const BYTE* raw = nullptr;
    int length = 0;
};

enum class Conv
{
    Text,      // offset, length
    TextAt,    // offset: the text's offset field, length: its length field
    Integer,   // offset
    Bytes,     // offset, scale
    Timestamp, // offset
    YesNo,     // offset
    Code,      // offset, codes
    Separator,
    Heading,
};

// A code compared with the text view's one character, or (text null) with the raw byte.
struct Code
{
    const char* text;
    int byte;
    const char* shown;
};
struct CodeTable
{
    std::vector<Code> codes;
    const char* other = nullptr; // null: anything else shows as it is
};

enum class Section
{
    None,
    Sql, // only when the format's SQL statement count is above 0
    Ile, // only for an ILE program
    Opm, // only for an OPM program
};

struct Row
{
    const char* label;
    Conv conv;
    int offset = 0;
    int length = 0;
    const CodeTable* codes = nullptr;
    bool always = false;
    Section section = Section::None;
    int scale = 1;
};

struct InfoFormat
{
    const char* name;
    std::vector<Row> rows;
    int sqlCountOffset = -1;
    int programTypeOffset = -1; // "B": an ILE program
};

// A row as the page adds it: shown even when empty when always.
struct ValueRow
{
    CString label;
    CString value;
    bool always = false;
};

enum class ColumnConv
{
    Text,
    Integer,
    Timestamp,
    Choice, // a one-character field: empty (a zero byte) the first text, else the second
    TextAt, // offset and length fields, the offset from the start of the user space
};

struct Column
{
    const char* heading;
    ColumnConv conv;
    int offset = 0;
    int length = 0;
    const char* first = nullptr;
    const char* second = nullptr;
};

struct ListFormat
{
    const char* name;
    std::vector<Column> columns; // in the list's column order
    bool varying = false;        // entries of their own length (the module lists)
    bool emptyFirstEndsChunk = false;
};

// The page's formats.
const InfoFormat& Modi0100();
const InfoFormat& Modi0200();
const InfoFormat& Pgmi0200();
const InfoFormat& Pgmi0300();
const InfoFormat& Spgi0100();
const InfoFormat& Spgi0200();
// MODI0100/0200, PGMI0200/0300, SPGI0100/0200 by name; null for another.
const InfoFormat* FindInfoFormat(const CString& name);
// MODL0100..0500, PGML0100..0500, SPGL0100..0800 by name; null for another.
const ListFormat* FindListFormat(const CString& name);

// The rows of a receiver in the format's order, sections by their conditions; data rows
// may have empty values (the page skips them).
std::vector<ValueRow> ReadRows(const InfoFormat& format, const View& receiver);
// Whether a PGMI0200 receiver describes an ILE program.
bool IsIleProgram(const InfoFormat& format, const View& receiver);
// A value by its conversion; empty when the field lies outside the view.
CString ReadValue(const Row& row, const View& receiver);

// The texts of one entry by the format's columns. base: where the entry starts in the
// view; listOffset: the user-space offset of the view's first byte (for TextAt).
std::vector<CString> ReadEntry(const ListFormat& format, const View& view, int base, int size, int listOffset);

// Entries of their own length from the start of the piece: the visitor gets each entry's
// position and size; the walk stops at the count, at a size below 1, or at an entry that
// does not lie wholly in the piece.
void WalkVaryingEntries(const View& piece, int count, const std::function<void(int position, int size)>& visit);

// Entries of a fixed size read in chunks of whole entries of at most 50,000 bytes (one
// chunk when the list fits). read(start, length, view) reads the space at a 1-based
// position; visit(view, base) returns false to end its chunk. FALSE when a read fails.
using SpaceReader = std::function<bool(int start, int length, View& view)>;
using ChunkVisitor = std::function<bool(const View& chunk, int base)>;
std::vector<int> ChunkEntries(int count, int size);
bool ReadFixedEntries(int start, int count, int size, const SpaceReader& read, const ChunkVisitor& visit);
} // namespace ileinfo
