#include "JobWaitCollectionFlags.h"

#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"

#include <sqlite3.h>

namespace
{
// The collector files whose member with rows sets a position (0-based).
const std::pair<const char*, size_t> kFilePositions[] = {
    {"QAPYVKIJVM", 8},  {"QAPYVKTDE", 9},   {"QAPYVKINTI", 10}, {"QAPYVKPRC", 11},  {"QAPYVKSTS", 12},
    {"QAPYVKSYS", 13},  {"QAPYVKBKT", 14},  {"QAPYVKSQL", 26},  {"QAPYVKSQLO", 27}, {"QAPYVKSQLP", 28},
    {"QAPYVKSQLH", 29}, {"QAPYVKAIGP", 30}, {"QAPYVKAIHP", 31}, {"QAPYVKAIPA", 32}, {"QAPYVKIJVS", 33},
    {"QAPYVKIJVT", 34}, {"QAPYVKPROC", 35}, {"QAPYVKSTK", 37}};

// The tables the collection summary leaves, as prefixes of the collection's name, and the
// positions each sets: the summary (0, 1, 2), its situations (3), the interval summary and
// its join (41, 44); the link to a plan-cache snapshot (38).
constexpr struct
{
    const char* prefix;
    size_t positions[2];
    size_t count;
} kSummaryTables[] = {{"QAZKMVKSUM_", {0}, 1},     {"QAZKMVKGAP_", {1}, 1},         {"QAZKMVKTL_", {2}, 1},
                      {"QAZKMVKANL_DTL_", {3}, 1}, {"QAZKMVKINTSUM_", {41, 44}, 2}, {"QAZKMVKPC_", {38}, 1}};

std::string TrimmedUpper(std::string value)
{
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    while (!value.empty() && value.front() == ' ')
        value.erase(0, 1);
    return AsciiUpper(value);
}

bool MemberHasRows(sqlite3* db, const std::string& library, const char* file, const std::string& collection)
{
    if (!HostCatalog::FindFile(db, library, file))
        return false;
    const auto member = HostMembers::Find(db, library, file, collection);
    if (!member)
        return false;
    HostSql any(db, ("SELECT 1 FROM " + member->SqliteName() + " LIMIT 1").c_str());
    return any.Step();
}

void FlagsFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    auto text = [](sqlite3_value* value)
    {
        const unsigned char* bytes = sqlite3_value_text(value);
        return TrimmedUpper(bytes ? reinterpret_cast<const char*>(bytes) : std::string());
    };
    const std::string flags =
        JobWaitCollectionFlags::Compute(sqlite3_context_db_handle(context), text(arguments[0]), text(arguments[1]));
    if (flags.empty())
        return sqlite3_result_null(context);
    sqlite3_result_text(context, flags.c_str(), static_cast<int>(flags.size()), SQLITE_TRANSIENT);
}
} // namespace

namespace JobWaitCollectionFlags
{
std::string Compute(sqlite3* db, const std::string& library, const std::string& collection)
{
    if (!MemberHasRows(db, library, "QAPYVKRUNI", collection))
        return std::string();
    std::string flags(kLength, '0');
    for (const auto& [file, position] : kFilePositions)
        if (MemberHasRows(db, library, file, collection))
            flags[position] = '1';
    for (const auto& table : kSummaryTables)
        if (HostCatalog::Find(db, library, table.prefix + collection, ""))
            for (size_t i = 0; i < table.count; ++i)
                flags[table.positions[i]] = '1';
    return flags;
}

bool Register(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "QZKMCNVKF4", 2, SQLITE_UTF8, nullptr, FlagsFunction, nullptr, nullptr,
                                      nullptr) == SQLITE_OK;
}
} // namespace JobWaitCollectionFlags
