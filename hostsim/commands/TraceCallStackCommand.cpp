// QZKMGUI/RTVSTKDTA WCHMBR(collection) WCHLIB(library) MODTYPE(GV) RCOUNT(record): the
// call stack of one trace event, from the collection's QAYPEIAD keys resolved through its
// QAYPEPROCI procedures, written into the user space QTEMP/QCALLSTACK of the job. The
// space holds a 128-byte header, 999 entries of 384 bytes and then the long-name entries
// (747 bytes) that continue procedure names of more than 256 characters. A record without
// a stack gets the header's error text and no entries.
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostStore.h"

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr size_t kHeaderSize = 128;
constexpr size_t kEntrySize = 384;
constexpr size_t kMostEntries = 999;
constexpr size_t kLongNameSize = 747;
constexpr size_t kNameWidth = 256;
constexpr size_t kLongNameWidth = 744;
constexpr size_t kErrorAt = 60;
constexpr int kStackKeys = 16;

std::string DecimalText(size_t value, size_t width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*zu", static_cast<int>(width), value);
    return text;
}

// The program model of a procedure's kind (0 with a runtime name is LIC code, without PASE).
std::string ModelText(int64_t kind, const std::string& runtime)
{
    switch (kind)
    {
    case 0:
        return runtime.empty() ? "PASE" : "LIC";
    case 1:
        return "ILE";
    case 2:
        return "SRV";
    case 3:
        return "OPM";
    case 4:
        return "JAVA";
    default:
        return "";
    }
}

std::string HexBytes(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    bytes.resize(8, '\0');
    return bytes;
}

void PutText(std::string& space, size_t at, const std::string& text, size_t width, int codePage)
{
    space.replace(at, width, HostBytes::ToEbcdic(text.substr(0, width), width, codePage));
}

// The fault a test asked of the next retrieval ("stackspace ..."), taken once.
std::string TakeSpaceFault(HostStore* store)
{
    std::string fault;
    if (store)
        store->WithState(true,
                         [&](sqlite3* db)
                         {
                             HostSql row(db, "SELECT value FROM system_values WHERE name = 'STACKSPACEFAULT'");
                             if (row.Step())
                                 fault = row.Text(0);
                             HostSql clear(db, "DELETE FROM system_values WHERE name = 'STACKSPACEFAULT'");
                             clear.Step();
                             return true;
                         });
    return fault;
}
} // namespace

CommandOutcome CommandInterpreter::TraceCallStackCommand(const ClCommand& command)
{
    const std::string collection = command.Value("WCHMBR");
    const std::string library = command.Value("WCHLIB");
    const std::string record = command.Value("RCOUNT");
    if (collection.empty() || library.empty() || record.empty())
        return ParameterError("CPD0074", {collection.empty() ? "WCHMBR" : library.empty() ? "WCHLIB" : "RCOUNT"});
    if (!IsValidName(library) || !IsValidName(collection))
        return ParameterError("CPD0071",
                              {IsValidName(library) ? collection : library, IsValidName(library) ? "WCHMBR" : "WCHLIB"});
    if (record.size() > 10 || record.find_first_not_of("0123456789") != std::string::npos)
        return ParameterError("CPD0071", {record, "RCOUNT"});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    const auto stacks = HostMembers::Find(m_job.db, library, "QAYPEIAD", collection);
    const auto procedures = HostMembers::Find(m_job.db, library, "QAYPEPROCI", collection);
    if (!stacks || stacks->name != collection || !procedures || procedures->name != collection)
        return EscapeOutcome("CPF9898",
                             {"Collection " + collection + " in library " + library + " has no call stacks"});

    const int codePage = m_job.ccsid;
    // "zerolevel N" writes entry N's call level as 0; "cutlongnames" leaves the space
    // without the long-name entries its header counts.
    const std::string fault = TakeSpaceFault(m_job.store);
    const size_t zeroEntry = fault.rfind("zerolevel ", 0) == 0 ? static_cast<size_t>(std::atoi(fault.c_str() + 10)) : 0;
    std::string space(kHeaderSize + kMostEntries * kEntrySize, HostBytes::ToEbcdic(" ")[0]);
    std::vector<std::string> keys;
    {
        std::string columns;
        for (int key = 1; key <= kStackKeys; ++key)
            columns += std::string(key > 1 ? ", " : "") + "hex(QIAKEY" + std::to_string(key) + ")";
        const std::string sql = "SELECT " + columns + " FROM " + stacks->SqliteName() + " WHERE QRECN = ?";
        HostSql row(m_job.db, sql.c_str());
        row.Bind(1, static_cast<int64_t>(std::stoll(record)));
        if (row.Step())
            for (int key = 0; key < kStackKeys; ++key)
            {
                const std::string hex = row.Text(key);
                if (!hex.empty() && hex.find_first_not_of('0') != std::string::npos)
                    keys.push_back(hex);
            }
    }
    std::vector<std::pair<size_t, std::string>> longNames; // level, the name's rest
    size_t level = 0;
    for (const std::string& key : keys)
    {
        const std::string sql = "SELECT QPRPMD, QPRRUN, QPRPQL, QPRPGN, QPRMNM, QPRPNM, QPRMQL, QPRLMD, QPROFS, "
                                "hex(QPRIAD), hex(QPRSAD), hex(QPREAD), hex(QPRTBT) FROM " +
                                procedures->SqliteName() + " WHERE hex(QPRKEY) = ?";
        HostSql procedure(m_job.db, sql.c_str());
        procedure.Bind(1, key);
        if (!procedure.Step() || level == kMostEntries)
            continue;
        ++level;
        const size_t at = kHeaderSize + (level - 1) * kEntrySize;
        PutText(space, at + 0, DecimalText(level == zeroEntry ? 0 : level, 3), 3, codePage);
        PutText(space, at + 6, procedure.Text(3), 10, codePage);
        PutText(space, at + 16, procedure.Text(4), 10, codePage);
        PutText(space, at + 26, procedure.Text(8), 8, codePage);
        PutText(space, at + 34, ModelText(procedure.Int(0), procedure.Text(1)), 4, codePage);
        const std::string name = procedure.Text(5);
        PutText(space, at + 38, name, kNameWidth, codePage);
        for (int address = 0; address < 4; ++address)
            space.replace(at + 294 + address * 8, 8, HexBytes(procedure.Text(9 + address)));
        PutText(space, at + 326, procedure.Text(2), 10, codePage);
        PutText(space, at + 336, procedure.Text(7), 35, codePage);
        PutText(space, at + 372, procedure.Text(6), 10, codePage);
        if (name.size() > kNameWidth)
            longNames.emplace_back(level, name.substr(kNameWidth, kLongNameWidth));
    }
    PutText(space, 0, DecimalText(level, 3), 3, codePage);
    PutText(space, 3, DecimalText(longNames.size(), 3), 3, codePage);
    PutText(space, 6, "0100", 4, codePage);
    PutText(space, 10, collection, 10, codePage);
    PutText(space, 20, library, 10, codePage);
    if (level == 0)
        PutText(space, kErrorAt, "No call stack for record " + std::to_string(std::stoll(record)), 50, codePage);
    for (const auto& [owner, rest] : longNames)
    {
        if (fault == "cutlongnames")
            break;
        std::string entry = HostBytes::ToEbcdic(DecimalText(owner, 3), 3, codePage);
        entry += HostBytes::ToEbcdic(rest, kLongNameWidth, codePage);
        space += entry;
    }
    HostUserSpace& made = m_job.userSpaces["QCALLSTACK"];
    made.bytes = std::move(space);
    made.extendible = true;
    made.text = "Call stack of record " + record;
    return Completed("CPC9801", {"Call stack of record " + record + " retrieved"});
}
