// The server library's RTVSTKDTA for a job-wait collection (MODTYPE VK..): the call stack
// that the collector recorded for one thread in one interval, its levels resolved through
// the collection's procedure file, unpacked into the user space QCALLSTACK of the job's
// QTEMP. A thread without a stack record gets the header with a message and no entries.
#include "CommandInterpreter.h"

#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostMembers.h"

#include <sqlite3.h>

#include <cstdio>
#include <map>

// Named apart: the file shares unity batches with others of the same helper names.
namespace JobWaitStackSpace
{
constexpr size_t kHeaderSize = 128;
constexpr size_t kEntrySize = 384;
constexpr size_t kMostEntries = 999;
constexpr size_t kLongNameSize = 747;
constexpr size_t kLongNamePart = 744;
static_assert(3 + kLongNamePart == kLongNameSize, "a long name record is its call level and the rest of the name");
constexpr size_t kShortProcedure = 256;
// Where the long names start: after the header and room for every entry.
constexpr size_t kLongNamesAt = kHeaderSize + kMostEntries * kEntrySize;
// A level of the recorded stack: instruction address, offset, reserved, TBT address.
constexpr size_t kLevelSize = 32;

struct Procedure
{
    std::string model, program, module, name;
    std::string start, end; // 8 bytes each
};

std::string Blob(sqlite3_stmt* row, int column)
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(row, column));
    return std::string(data ? data : "", static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

std::string Trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : bytes)
        hex += {digits[c >> 4], digits[c & 0x0F]};
    return hex;
}

std::string Digits(size_t value, int width)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*zu", width, value);
    return text;
}

std::map<std::string, Procedure> Procedures(sqlite3* db, const HostMember& member)
{
    std::map<std::string, Procedure> procedures;
    sqlite3_stmt* rows = nullptr;
    const std::string sql =
        "SELECT TBTADDR, MODEL, PGMNAM, MODNAME, PROCNAME, PROCSTRADR, PROCENDADR FROM " + member.SqliteName();
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr) == SQLITE_OK)
        while (sqlite3_step(rows) == SQLITE_ROW)
        {
            Procedure p;
            p.model = Trimmed(Blob(rows, 1));
            p.program = Trimmed(Blob(rows, 2));
            p.module = Trimmed(Blob(rows, 3));
            p.name = Blob(rows, 4);
            p.start = Blob(rows, 5);
            p.end = Blob(rows, 6);
            procedures[Blob(rows, 0)] = std::move(p);
        }
    sqlite3_finalize(rows);
    return procedures;
}

// Text of the host's code page in a field of the width.
void Put(std::string& space, size_t at, const std::string& text, size_t width, int codePage)
{
    space.replace(at, width, HostBytes::ToEbcdic(text.substr(0, width), width, codePage));
}

void PutBytes(std::string& space, size_t at, std::string bytes, size_t width)
{
    bytes.resize(width, '\0');
    space.replace(at, width, bytes);
}
} // namespace JobWaitStackSpace

CommandOutcome CommandInterpreter::JobWaitStackCommand(const ClCommand& command)
{
    namespace S = JobWaitStackSpace;
    const std::string member = command.Value("WCHMBR");
    const std::string library = command.Value("WCHLIB");
    const std::string interval = command.Value("RCOUNT");
    const std::string task = command.Value("TCOUNT");
    for (const auto& [keyword, value] : {std::pair{"WCHMBR", member}, {"WCHLIB", library}, {"RCOUNT", interval},
                                         {"TCOUNT", task}})
        if (value.empty())
            return ParameterError("CPD0074", {keyword});
    if (!IsValidName(library) || !IsValidName(member))
        return ParameterError("CPD0071", {IsValidName(library) ? member : library,
                                          IsValidName(library) ? "WCHMBR" : "WCHLIB"});
    if (interval.find_first_not_of("0123456789") != std::string::npos ||
        task.find_first_not_of("0123456789") != std::string::npos)
        return ParameterError("CPD0071", {interval.find_first_not_of("0123456789") == std::string::npos ? task : interval,
                                          interval.find_first_not_of("0123456789") == std::string::npos ? "TCOUNT"
                                                                                                        : "RCOUNT"});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF9810", {library});
    const auto stacks = HostMembers::Find(m_job.db, library, "QAPYVKSTK", member);
    const auto procedures = HostMembers::Find(m_job.db, library, "QAPYVKPROC", member);
    if (!stacks || stacks->name != member || !procedures || procedures->name != member)
        return EscapeOutcome("CPF9815", {stacks ? "QAPYVKPROC" : "QAPYVKSTK", library, member});

    std::string recorded;
    bool found = false;
    sqlite3_stmt* row = nullptr;
    const std::string sql = "SELECT STACK FROM " + stacks->SqliteName() + " WHERE INTERVAL = ? AND TASKCOUNT = ?";
    if (sqlite3_prepare_v2(m_job.db, sql.c_str(), -1, &row, nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(row);
        return EscapeOutcome("CPF9815", {"QAPYVKSTK", library, member});
    }
    sqlite3_bind_int64(row, 1, std::stoll(interval));
    sqlite3_bind_int64(row, 2, std::stoll(task));
    if (sqlite3_step(row) == SQLITE_ROW)
    {
        recorded = S::Blob(row, 0);
        found = true;
    }
    sqlite3_finalize(row);

    const int codePage = m_job.CodePage();
    const std::map<std::string, S::Procedure> known = S::Procedures(m_job.db, *procedures);
    const size_t levels = std::min(recorded.size() / S::kLevelSize, S::kMostEntries);
    std::string space(S::kLongNamesAt, '\x40');
    std::vector<std::pair<size_t, std::string>> longNames;
    for (size_t i = 0; i < levels; ++i)
    {
        const std::string level = recorded.substr(i * S::kLevelSize, S::kLevelSize);
        const std::string address = level.substr(0, 8);
        const std::string offset = level.substr(8, 4);
        const std::string tbt = level.substr(24, 8);
        const auto resolved = known.find(tbt);
        S::Procedure p = resolved == known.end() ? S::Procedure{"", "", "", "No Procedure Found", "", ""} : resolved->second;
        // PASE frames carry no program model.
        if (p.model == "PASE")
            p.model.clear();
        const size_t at = S::kHeaderSize + i * S::kEntrySize;
        S::Put(space, at + 0, S::Digits(i + 1, 3), 3, codePage);
        S::Put(space, at + 6, p.program, 10, codePage);
        S::Put(space, at + 16, p.module, 10, codePage);
        S::Put(space, at + 26, S::Hex(offset), 8, codePage);
        S::Put(space, at + 34, p.model, 4, codePage);
        S::Put(space, at + 38, p.name, S::kShortProcedure, codePage);
        S::PutBytes(space, at + 294, address, 8);
        S::PutBytes(space, at + 302, p.start, 8);
        S::PutBytes(space, at + 310, p.end, 8);
        S::PutBytes(space, at + 318, tbt, 8);
        if (p.name.size() > S::kShortProcedure)
            longNames.emplace_back(i + 1, p.name.substr(S::kShortProcedure, S::kLongNamePart));
    }
    // The entry after the last has call level 0.
    if (levels < S::kMostEntries)
        S::Put(space, S::kHeaderSize + levels * S::kEntrySize, "000", 3, codePage);
    for (const auto& [level, rest] : longNames)
    {
        std::string record = HostBytes::ToEbcdic(S::Digits(level, 3), 3, codePage) +
                             HostBytes::ToEbcdic(rest, S::kLongNamePart, codePage);
        space += record;
    }
    S::Put(space, 0, S::Digits(levels, 3), 3, codePage);
    S::Put(space, 3, S::Digits(longNames.size(), 3), 3, codePage);
    S::Put(space, 6, command.Value("MODTYPE"), 4, codePage);
    S::Put(space, 10, S::Digits(std::stoull(interval), 10), 10, codePage);
    S::Put(space, 20, S::Digits(std::stoull(task) % 10000000000ULL, 10), 10, codePage);
    S::Put(space, 60,
        !found ? "No call stack collected for this interval" : levels == 0 ? "Call stack is empty" : "", 50,
        codePage);
    HostUserSpace made;
    made.bytes = std::move(space);
    made.text = "Call stack of " + library + "/" + member;
    m_job.userSpaces["QCALLSTACK"] = std::move(made);
    return {};
}
