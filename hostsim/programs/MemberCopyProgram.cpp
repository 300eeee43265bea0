// QZKMGUI/QZKMCPYMBR: a member's records into a user space of the job's QTEMP. The space
// holds the record count as ten characters, then the records, each cut or padded to the
// record length the caller gives, in the host's bytes of the file's columns.
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostProgramTable.h"
#include "ProgramCall.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace
{
constexpr size_t kCountWidth = 10;
constexpr long kMaximumRecordLength = 32766;
constexpr long kMaximumSpaceSize = 16 * 1024 * 1024;

int Declared(const std::string& type, size_t position, int fallback)
{
    const size_t open = type.find('(');
    if (open == std::string::npos)
        return fallback;
    size_t at = open + 1;
    for (size_t i = 0; i < position; ++i)
    {
        at = type.find(',', at);
        if (at == std::string::npos)
            return fallback;
        ++at;
    }
    return std::atoi(type.c_str() + at);
}

std::string ZonedDigits(const std::string& digits, int length, bool negative)
{
    std::string zoned(static_cast<size_t>(length), '\xF0');
    const size_t count = std::min(digits.size(), zoned.size());
    for (size_t i = 0; i < count; ++i)
        zoned[zoned.size() - 1 - i] = static_cast<char>(0xF0 | (digits[digits.size() - 1 - i] - '0'));
    if (negative && !zoned.empty())
        zoned.back() = static_cast<char>((zoned.back() & 0x0F) | 0xD0);
    return zoned;
}

// The column's value as the host stores it in a record.
std::string FieldBytes(sqlite3_stmt* row, int column, const std::string& declared, int codePage)
{
    std::string type;
    for (char c : declared)
        type += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool bits = type.find("FOR BIT DATA") != std::string::npos || type.find("BINARY") == 0;
    if (type.find("CHAR") != std::string::npos || bits)
    {
        const int length = Declared(type, 0, 1);
        const auto* data = static_cast<const char*>(sqlite3_column_blob(row, column));
        std::string bytes(data ? data : "", static_cast<size_t>(sqlite3_column_bytes(row, column)));
        if (bits)
        {
            bytes.resize(static_cast<size_t>(length), '\0');
            return bytes;
        }
        return HostBytes::ToEbcdic(bytes, static_cast<size_t>(length), codePage);
    }
    if (type.rfind("SMALLINT", 0) == 0 || type.rfind("INTEGER", 0) == 0 || type.rfind("INT", 0) == 0 ||
        type.rfind("BIGINT", 0) == 0)
    {
        const size_t width = type.rfind("SMALLINT", 0) == 0 ? 2 : type.rfind("BIGINT", 0) == 0 ? 8 : 4;
        const auto value = static_cast<uint64_t>(sqlite3_column_int64(row, column));
        std::string bytes(width, '\0');
        for (size_t i = 0; i < width; ++i)
            bytes[width - 1 - i] = static_cast<char>(value >> (8 * i) & 0xFF);
        return bytes;
    }
    if (type.rfind("DEC", 0) == 0 || type.rfind("NUMERIC", 0) == 0)
    {
        const int precision = Declared(type, 0, 5);
        const int scale = Declared(type, 1, 0);
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", scale, sqlite3_column_double(row, column));
        std::string digits;
        for (const char* c = text; *c; ++c)
            if (*c >= '0' && *c <= '9')
                digits += *c;
        const bool negative = text[0] == '-';
        if (type.rfind("NUMERIC", 0) == 0)
            return ZonedDigits(digits, precision, negative);
        return HostBytes::ToPacked((negative ? "-" : "") + digits, precision);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return HostBytes::ToEbcdic(text ? text : "", 0, codePage);
}

CommandOutcome CopyMember(ProgramCall& call)
{
    if (call.Count() != 4)
        return call.WrongCount();
    HostJob& job = call.Job();
    static const std::regex designation(R"(([A-Z$#@][A-Z0-9$#@_.]{0,9})/([A-Z$#@][A-Z0-9$#@_.]{0,9})\()"
                                        R"(([A-Z$#@*][A-Z0-9$#@_.]{0,9})\))");
    std::string member = call.Text(0);
    for (char& c : member)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::smatch parts;
    if (!std::regex_match(member, parts, designation))
        return EscapeOutcome("CPF9898", {"Member " + member + " is not library/file(member)"});
    const ClQualifiedName space = call.QualifiedName(1);
    if (space.library != "QTEMP" || space.name.empty())
        return EscapeOutcome("CPF9898", {"User space " + space.name + " can be made only in QTEMP on this host"});
    const long recordLength = std::atol(call.Text(2).c_str());
    const long spaceSize = std::atol(call.Text(3).c_str());
    if (recordLength < 1 || recordLength > kMaximumRecordLength)
        return EscapeOutcome("CPF3C1D", {"record length"});
    if (spaceSize < static_cast<long>(kCountWidth) || spaceSize > kMaximumSpaceSize)
        return EscapeOutcome("CPF3C1D", {"user space size"});
    const std::string library = parts[1], file = parts[2], name = parts[3];
    if (!HostCatalog::LibraryExists(job.db, library))
        return EscapeOutcome("CPF9810", {library});
    if (!HostCatalog::FindFile(job.db, library, file))
        return EscapeOutcome("CPF9812", {file, library});
    const auto entry = HostCatalog::Resolve(job.db, library, file, name == "*FIRST" ? std::string() : name);
    if (!entry)
        return EscapeOutcome("CPF9815", {file, library, name});
    const std::vector<HostCatalog::HostColumn> columns = HostCatalog::Columns(job.db, *entry);

    // The records that fit into the space of the given size.
    const size_t capacity = (static_cast<size_t>(spaceSize) - kCountWidth) / static_cast<size_t>(recordLength);
    std::string records;
    size_t count = 0;
    sqlite3_stmt* rows = nullptr;
    const std::string sql = "SELECT * FROM " + entry->sqliteName + " ORDER BY rowid";
    if (sqlite3_prepare_v2(job.db, sql.c_str(), -1, &rows, nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(rows);
        return EscapeOutcome("CPF9815", {file, library, name});
    }
    while (count < capacity && sqlite3_step(rows) == SQLITE_ROW)
    {
        std::string record;
        for (int i = 0; i < sqlite3_column_count(rows) && static_cast<size_t>(i) < columns.size(); ++i)
            record += FieldBytes(rows, i, columns[static_cast<size_t>(i)].type, job.CodePage());
        record.resize(static_cast<size_t>(recordLength), '\x40');
        records += record;
        ++count;
    }
    sqlite3_finalize(rows);
    char countText[kCountWidth + 1];
    std::snprintf(countText, sizeof countText, "%010zu", count);
    HostUserSpace made;
    made.bytes = HostBytes::ToEbcdic(countText, kCountWidth, job.CodePage()) + records;
    made.bytes.resize(static_cast<size_t>(spaceSize), '\0');
    made.text = "Copy of " + member;
    job.userSpaces[space.name] = std::move(made);
    return {};
}
} // namespace

void RegisterMemberCopyProgram(HostProgramTable& table)
{
    table.AddProgram("QZKMGUI", "QZKMCPYMBR", CopyMember);
}
