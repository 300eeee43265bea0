#include "TraceCollectionFlags.h"

#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"

#include <sqlite3.h>

namespace
{
// Files whose member with rows sets a position.
const std::pair<const char*, size_t> kTraceFilePositions[] = {{"QAYPETIDX", 1},  {"QAYPEEVENT", 2}, {"QAYPELMET", 3},
                                                         {"QAYPESTATS", 38}, {"QAYPEIAD", 39}, {"QAYPEBASE", 41},
                                                         {"QAYPEPROCI", 42}, {"QAYPECMN", 25}};
// Event types of the event file and the position each sets: traces from 91 on, the
// event groups after 115 (46 for the other kinds).
struct TraceEventPosition
{
    int type;
    int tracePosition; // -1: only in the group list
    int groupOffset;   // -1: none
};
// Type 12 is the communications events of TCP/IP.
const TraceEventPosition kTraceEventPositions[] = {{1, 92, -1}, {2, -1, 10}, {3, 97, -1}, {6, -1, 15}, {12, 104, 18}};

std::string TraceTrimmedUpper(std::string value)
{
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    while (!value.empty() && value.front() == ' ')
        value.erase(0, 1);
    return AsciiUpper(value);
}

std::string TraceValueText(sqlite3_value* value)
{
    const unsigned char* text = sqlite3_value_text(value);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

std::optional<HostMember> TraceMemberWithRows(sqlite3* db, const std::string& library, const char* file,
                                         const std::string& collection)
{
    if (!HostCatalog::FindFile(db, library, file))
        return std::nullopt;
    auto member = HostMembers::Find(db, library, file, collection);
    if (!member)
        return std::nullopt;
    HostSql any(db, ("SELECT 1 FROM " + member->SqliteName() + " LIMIT 1").c_str());
    return any.Step() ? member : std::nullopt;
}

void TraceFlagsFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const std::string flags =
        TraceCollectionFlags::Compute(sqlite3_context_db_handle(context), TraceTrimmedUpper(TraceValueText(arguments[0])),
                                      TraceTrimmedUpper(TraceValueText(arguments[1])));
    if (flags.empty())
        return sqlite3_result_null(context);
    sqlite3_result_text(context, flags.c_str(), static_cast<int>(flags.size()), SQLITE_TRANSIENT);
}
} // namespace

namespace TraceCollectionFlags
{
std::string Compute(sqlite3* db, const std::string& library, const std::string& collection)
{
    const auto run = TraceMemberWithRows(db, library, "QAYPERUNI", collection);
    if (!run)
        return std::string();
    std::string type = "*TRACE";
    std::string organisation;
    {
        HostSql row(db, ("SELECT coalesce(QCFTYP, ''), coalesce(QCFORG, '') FROM " + run->SqliteName()).c_str());
        if (row.Step())
        {
            if (!TraceTrimmedUpper(row.Text(0)).empty())
                type = TraceTrimmedUpper(row.Text(0));
            organisation = TraceTrimmedUpper(row.Text(1));
        }
    }
    const bool trace = type == "*TRACE";
    std::string flags(trace ? kTraceLength : kOtherLength, '0');
    for (const auto& [file, position] : kTraceFilePositions)
        if (TraceMemberWithRows(db, library, file, collection) && (trace || position != 1))
            flags[position] = '1';
    // The run's options: the detail flag of every trace, its trace details, call stacks
    // when it kept them, the profile and the statistics organisation.
    if (trace)
    {
        flags[31] = '1';
        flags[21] = '1';
        if (flags[39] == '1')
            flags[5] = '1';
    }
    else if (type == "*PROFILE")
        flags[7] = '1';
    else if (organisation == "*FLAT")
        flags[17] = '1';
    else if (organisation == "*HIER")
        flags[19] = '1';
    if (const auto events = TraceMemberWithRows(db, library, "QAYPEEVENT", collection))
    {
        const size_t groups = trace ? 115 : 46;
        HostSql types(db, ("SELECT DISTINCT QEVTY FROM " + events->SqliteName()).c_str());
        while (types.Step())
            for (const TraceEventPosition& entry : kTraceEventPositions)
                if (entry.type == types.Int(0))
                {
                    if (trace && entry.tracePosition >= 0)
                        flags[static_cast<size_t>(entry.tracePosition)] = '1';
                    if (entry.groupOffset >= 0)
                        flags[groups + static_cast<size_t>(entry.groupOffset)] = '1';
                }
    }
    return flags;
}

bool Register(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "QZKMCNGVF2", 2, SQLITE_UTF8, nullptr, TraceFlagsFunction, nullptr, nullptr,
                                      nullptr) == SQLITE_OK;
}
} // namespace TraceCollectionFlags
